// The named moves between screens and the back key's order, as tables: the flags before, the
// move, the flags after; the flags and the screen, what the back key does first.

#include "frame/GameGlobals.h"
#include "frame/NavigationState.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>

using Flags = NavigationState::Flags;

// Prints the flags in the same order as the columns of flags(), so a state in a failure message
// can be laid against its table row. The true and false flags come out as 1 and 0, because the
// stream is not switched to words. A new flag needs a place here, in flags() and in the column
// headings.
std::ostream& operator<<(std::ostream& out, const Flags& f) {
    return out << "{panel " << f.isOpenSettingPanel << ", panel chooser " << f.isOpenMiniGameFromSettingPanel
               << ", language " << f.isOpenMultiLanguage << ", chooser " << f.isOpenMiniLevel << ", bonus "
               << f.isOpenReward << ", shop " << f.isOpenShopScreen << ", from shop " << f.isComeFromToolsShopScreen
               << ", over hub " << f.isLevelScreen << ", more " << f.isShowMore << ", more popup "
               << f.isShowMorePopup << ", from title " << f.isFromMainScreen << ", exit " << f.isExitView << "}";
}

namespace {

// The flags in the columns of the tables below.
Flags flags(int panel, int panelChooser, int language, int chooser, int bonus, int shop, int fromShop, int overHub,
            int more, int morePopup, int fromTitle, int exit) {
    // Fills the struct by position, so this order must match the order in which Flags declares its
    // members; two int members swapped there would still compile and quietly shift the tables. The
    // three comparisons with 0 are needed because braces do not accept an int variable for a bool.
    // The other columns stay integers, since some count steps: the shop column runs from 0 to 4.
    return {panel != 0, panelChooser, language, chooser, bonus,     shop,
            fromShop,   overHub != 0, more,     morePopup, fromTitle, exit != 0};
}

// One row of the move table. A row carries its complete starting state, so it depends on no other
// row and rows can be added or reordered freely.
struct MoveCase {
    // Goes into the failure message; the loop reports no row number.
    const char* name;
    Flags before;
    // A plain function pointer: the moves take no arguments and work on the shared flags alone, so
    // a row can name one directly.
    void (*move)();
    // The complete state, including the flags the move must leave alone. The row for shopClosing,
    // for example, still has from shop at 1, while the one for shopClosed has it at 0.
    Flags after;
};

// clang-format off
//                 panel pCh lang choo bonus shop fromShop overHub more mPopup fromTitle exit
const MoveCase kMoves[] = {
    {"a fresh process opens the title",
     flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0), &NavigationState::titleOpened,
     flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0)},
    {"the title again after the hub",
     flags(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), &NavigationState::titleOpened,
     flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0)},
    {"the daily bonus opens",
     flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0), &NavigationState::dailyBonusOpened,
     flags(0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0)},
    {"the daily bonus closes",
     flags(0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0), &NavigationState::dailyBonusClosed,
     flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0)},
    {"the chooser opens on the title",
     flags(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0), &NavigationState::chooserOpenedOnTitle,
     flags(0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 0)},
    {"the language chooser opens on the title",
     flags(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0), &NavigationState::languageChooserOpenedOnTitle,
     flags(0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0)},
    {"the hub opens from the title",
     flags(0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0), &NavigationState::hubOpened,
     flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0)},
    {"the chooser opens on the hub",
     flags(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0), &NavigationState::chooserOpenedOnHub,
     flags(0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0)},
    {"the language chooser opens on the hub",
     flags(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0), &NavigationState::languageChooserOpenedOnHub,
     flags(0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0)},
    {"the curtains close over the hub",
     flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1), &NavigationState::treatmentOpening,
     flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0)},
    {"a treatment is pushed over the hub",
     flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0), &NavigationState::treatmentPushed,
     flags(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0)},
    {"the completion popup closes the treatment",
     flags(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0), &NavigationState::treatmentClosedByPopup,
     flags(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1)},
    {"the hub sees the treatment gone",
     flags(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1), &NavigationState::backFromTreatment,
     flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1)},
    {"a treatment leaves for a new hub",
     flags(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0), &NavigationState::leavingForNewHub,
     flags(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)},
    {"the back key closes the chooser",
     flags(0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0), &NavigationState::chooserClosedByBackKey,
     flags(0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0)},
    {"the language chooser closes",
     flags(0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0), &NavigationState::languageChooserClosed,
     flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0)},
    {"the doctor opens the tools shop",
     flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0), &NavigationState::shopOpened,
     flags(0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0)},
    {"the shop closes with what it counted for",
     flags(0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 1, 0), &NavigationState::shopClosed,
     flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0)},
    {"the shop slides out",
     flags(0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 1, 0), &NavigationState::shopClosing,
     flags(0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0)},
    {"the shop is gone",
     flags(0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0), &NavigationState::shopGone,
     flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0)},
    {"the not-enough-coins popup opens",
     flags(0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0), &NavigationState::coinsPopupOpened,
     flags(0, 0, 0, 0, 0, 2, 1, 0, 1, 0, 1, 0)},
    {"the not-enough-coins popup closes",
     flags(0, 0, 0, 0, 0, 2, 1, 0, 1, 0, 1, 0), &NavigationState::coinsPopupClosed,
     flags(0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0)},
    {"the popup's play button opens the chooser",
     flags(0, 0, 0, 0, 0, 2, 1, 0, 1, 0, 1, 0), &NavigationState::chooserOpenedFromShop,
     flags(0, 0, 0, 0, 0, 3, 1, 0, 1, 0, 1, 0)},
    {"the popup's back key takes its chooser away",
     flags(0, 0, 0, 0, 0, 3, 1, 0, 1, 0, 1, 0), &NavigationState::chooserClosedOverShop,
     flags(0, 0, 0, 0, 0, 2, 0, 0, 1, 0, 1, 0)},
    {"the settings panel opens",
     flags(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), &NavigationState::panelOpened,
     flags(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)},
    {"the settings panel is removed",
     flags(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), &NavigationState::panelClosed,
     flags(0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)},
    {"the panel goes with its chooser",
     flags(1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), &NavigationState::panelLeft,
     flags(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)},
    {"the panel opens the chooser",
     flags(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0), &NavigationState::chooserOpenedFromPanel,
     flags(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0)},
    {"the panel's back key",
     flags(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0), &NavigationState::panelBackKey,
     flags(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)},
    {"a game starts from the panel's chooser",
     flags(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), &NavigationState::gameStarted,
     flags(1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)},
    {"a game starts from the shop's chooser",
     flags(0, 0, 0, 0, 0, 3, 1, 0, 1, 0, 1, 0), &NavigationState::gameStarted,
     flags(0, 0, 0, 0, 0, 4, 1, 0, 1, 0, 1, 0)},
    {"a game starts from the title's chooser",
     flags(0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 0), &NavigationState::gameStarted,
     flags(0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 0)},
    {"a game goes back to the panel's chooser",
     flags(1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), &NavigationState::gameLeftForChooser,
     flags(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)},
    {"a game goes back to the shop's chooser",
     flags(0, 0, 0, 0, 0, 4, 1, 0, 1, 0, 1, 0), &NavigationState::gameLeftForChooser,
     flags(0, 0, 0, 0, 0, 3, 1, 0, 1, 0, 1, 0)},
    {"the chooser over the shop closes",
     flags(0, 0, 0, 0, 0, 3, 1, 0, 1, 0, 1, 0), &NavigationState::chooserClosed,
     flags(0, 0, 0, 0, 0, 2, 0, 0, 1, 0, 1, 0)},
    {"the chooser over the hub closes",
     flags(0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0), &NavigationState::chooserClosed,
     flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0)},
    {"the chooser over the panel closes at any step",
     flags(1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), &NavigationState::chooserClosed,
     flags(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)},
    {"a chooser closes with the shop open but not under it",
     flags(0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0), &NavigationState::chooserClosed,
     flags(0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0)},
};
// clang-format on

TEST(NavigationState, EachMoveSetsItsFlagsTogetherAndLeavesTheOthers) {
    // Runs the table row by row. A failed expectation does not stop the loop, so one run shows
    // every row that is off.
    for (const MoveCase& c : kMoves) {
        NavigationState::restore(c.before);
        // Confirms that the starting state went in and reads back unchanged. A flag lost by
        // restore is then reported here and not blamed on the move.
        EXPECT_EQ(NavigationState::current(), c.before) << c.name;
        // The same move can act differently by state. gameStarted takes the panel's chooser from 1
        // to 2 when it is up there, the shop from 3 to 4 when the chooser stands over it, and
        // changes nothing for the title's chooser.
        c.move();
        // Compares the whole state, so a move that also touches a flag it should not is caught. In
        // the row where chooserClosed runs over the shop, the shop has to go from 3 to 2 and from
        // shop from 1 to 0, with the other ten flags as before.
        EXPECT_EQ(NavigationState::current(), c.after) << c.name;
    }
    // The flags are process-wide, so the last row's state would otherwise be what the next test
    // starts from.
    resetGameGlobals();
}

TEST(NavigationState, TheFlagsAreTheGlobalsThemselves) {
    resetGameGlobals();
    // The state after a reset is not all zeros: more and from title start at 1. The tests below
    // that begin with a reset build on this.
    EXPECT_EQ(NavigationState::current(), flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0));
    // The values differ from those after the reset in all twelve places, so a flag that restore
    // failed to write would keep its old value and be noticed if it is read below.
    NavigationState::restore(flags(1, 2, 1, 1, 1, 4, 1, 1, 2, 1, 0, 1));
    EXPECT_TRUE(isOpenSettingPanel);
    // Steps above 1 must survive as numbers. If one were squeezed into true or false on the way,
    // this 2 and the 4 below would come back as 1.
    EXPECT_EQ(isOpenMiniGameFromSettingPanel, 2);
    EXPECT_EQ(isOpenShopScreen, 4);
    EXPECT_EQ(isShowMore, 2);
    // Checks the opposite direction: the reset leaves this one at 1, so reading 0 shows that
    // restore also clears flags.
    EXPECT_EQ(isFromMainScreen, 0);
    EXPECT_TRUE(isExitView);
    resetGameGlobals();
    // Here the globals are changed without going through NavigationState, and current() has to
    // follow. A copy kept on the side would still show the values restored above.
    EXPECT_EQ(NavigationState::current(), flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0));
}

// One question to backStep and its expected answer. The screen is part of the question because the
// same flags mean different things to different screens: with the shop at 2, the hub answers
// Nothing while the shop itself answers CloseCoinsPopup.
struct BackCase {
    BackScreen screen;
    // Several flags may be set at once, which is how a row shows priority. The first row has
    // bonus, chooser and language all at 1 and expects the bonus to close; the next drops the
    // bonus, and the chooser's turn comes.
    Flags state;
    // The step is an answer, not an action. The caller still has to make the matching move.
    BackStep step;
};

// clang-format off
//                 panel pCh lang choo bonus shop fromShop overHub more mPopup fromTitle exit
const BackCase kBackKey[] = {
    // The title: the bonus first, then the chooser, then the language chooser.
    {BackScreen::Title, flags(0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0), BackStep::CloseDailyBonus},
    {BackScreen::Title, flags(0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0), BackStep::CloseChooser},
    {BackScreen::Title, flags(0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0), BackStep::CloseLanguageChooser},
    {BackScreen::Title, flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0), BackStep::Nothing},
    // The hub: the shop first; its own popups keep the key; with nothing open, the title.
    {BackScreen::Hub, flags(0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 0), BackStep::CloseShop},
    {BackScreen::Hub, flags(0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0), BackStep::CloseChooser},
    {BackScreen::Hub, flags(0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0), BackStep::CloseLanguageChooser},
    {BackScreen::Hub, flags(0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0), BackStep::LeaveForTitle},
    {BackScreen::Hub, flags(0, 0, 0, 0, 0, 2, 1, 0, 1, 0, 1, 0), BackStep::Nothing},
    {BackScreen::Hub, flags(0, 0, 0, 0, 0, 3, 1, 0, 1, 0, 1, 0), BackStep::Nothing},
    {BackScreen::Hub, flags(0, 0, 0, 0, 0, 4, 1, 0, 1, 0, 1, 0), BackStep::Nothing},
    // A treatment: a game from the panel's chooser has the key, at either step.
    {BackScreen::Treatment, flags(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), BackStep::Nothing},
    {BackScreen::Treatment, flags(1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), BackStep::Nothing},
    {BackScreen::Treatment, flags(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), BackStep::ClosePanel},
    {BackScreen::Treatment, flags(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0), BackStep::LeaveForHub},
    // The panel takes its chooser away only while that chooser is up, not under a game.
    {BackScreen::SettingPanel, flags(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), BackStep::CloseChooser},
    {BackScreen::SettingPanel, flags(1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), BackStep::Nothing},
    {BackScreen::SettingPanel, flags(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), BackStep::Nothing},
    // The shop closes its popup; the popup closes its chooser; each only at its own step.
    {BackScreen::ToolsShop, flags(0, 0, 0, 0, 0, 2, 1, 0, 1, 0, 1, 0), BackStep::CloseCoinsPopup},
    {BackScreen::ToolsShop, flags(0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0), BackStep::Nothing},
    {BackScreen::ToolsShop, flags(0, 0, 0, 0, 0, 3, 1, 0, 1, 0, 1, 0), BackStep::Nothing},
    {BackScreen::CoinsPopup, flags(0, 0, 0, 0, 0, 3, 1, 0, 1, 0, 1, 0), BackStep::CloseChooser},
    {BackScreen::CoinsPopup, flags(0, 0, 0, 0, 0, 2, 1, 0, 1, 0, 1, 0), BackStep::Nothing},
    {BackScreen::CoinsPopup, flags(0, 0, 0, 0, 0, 4, 1, 0, 1, 0, 1, 0), BackStep::Nothing},
};
// clang-format on

TEST(NavigationState, TheBackKeyClosesInTheTablesOrder) {
    // Counts the rows because they have no names; the message gives the row number, starting at 0,
    // and the state.
    for (size_t i = 0; i < std::size(kBackKey); ++i) {
        const BackCase& c = kBackKey[i];
        NavigationState::restore(c.state);
        // For a given state one screen at a time should take the key. With the shop at 3, the hub
        // and the shop answer Nothing and the coins popup answers CloseChooser; if two of them
        // answered, one press could close two things.
        EXPECT_EQ(NavigationState::backStep(c.screen), c.step) << "row " << i << " " << c.state;
        // Asking must leave the flags alone, since several screens may be asked about the same
        // state and an earlier question must not alter a later answer.
        EXPECT_EQ(NavigationState::current(), c.state) << "asking changes nothing, row " << i;
    }
    resetGameGlobals();
}

// A whole visit to the tools shop from the hub, through its popup, chooser and a game, and back
// out by the back key at every step: the moves chain into the hub's state at rest.
TEST(NavigationState, AShopVisitThereAndBackEndsWhereItStarted) {
    resetGameGlobals();
    NavigationState::hubOpened();
    // Kept as a copy, so the moves that follow do not change it and it can serve as the expected
    // end state.
    const Flags hub = NavigationState::current();
    // From here the shop flag counts the way in: 1 for the shop, 2 for the coins popup, 3 for the
    // chooser, 4 for the game. The moves have to run in this order, as gameStarted counts on from
    // the step it finds.
    NavigationState::shopOpened();
    NavigationState::coinsPopupOpened();
    NavigationState::chooserOpenedFromShop();
    NavigationState::gameStarted();
    EXPECT_EQ(isOpenShopScreen, 4);
    // Back from 4 to 3: the chooser is up again, and the popup can now take the key.
    NavigationState::gameLeftForChooser();
    EXPECT_EQ(NavigationState::backStep(BackScreen::CoinsPopup), BackStep::CloseChooser);
    NavigationState::chooserClosedOverShop();
    // The shop is at 2 again, but from shop was already cleared by the move above, unlike in the
    // table row for this screen, where it is 1. The answer therefore has to depend on the shop's
    // step and not on that flag.
    EXPECT_EQ(NavigationState::backStep(BackScreen::ToolsShop), BackStep::CloseCoinsPopup);
    NavigationState::coinsPopupClosed();
    // With the popup gone the shop is back at 1, the one step at which the hub takes the key to
    // close it; from 2 to 4 the hub answers Nothing.
    EXPECT_EQ(NavigationState::backStep(BackScreen::Hub), BackStep::CloseShop);
    NavigationState::shopClosed();
    // Compares all the flags, so a leftover from any step shows up, for instance from shop still
    // being set after the popup's chooser was used.
    EXPECT_EQ(NavigationState::current(), hub);
    // A leftover shop step would make the hub answer something else; leaving for the title shows
    // that nothing is considered open any more.
    EXPECT_EQ(NavigationState::backStep(BackScreen::Hub), BackStep::LeaveForTitle);
    resetGameGlobals();
}

}  // namespace
