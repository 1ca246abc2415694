#include "frame/NavigationState.h"

#include "frame/GameGlobals.h"

namespace {

// The flags a back-key row looks at.
enum class Flag { Always, DailyBonus, Chooser, LanguageChooser, Shop, PanelChooser, Panel };

int valueOf(Flag flag) {
    switch (flag) {
        case Flag::Always: return 0;
        case Flag::DailyBonus: return isOpenReward;
        case Flag::Chooser: return isOpenMiniLevel;
        case Flag::LanguageChooser: return isOpenMultiLanguage;
        case Flag::Shop: return isOpenShopScreen;
        case Flag::PanelChooser: return isOpenMiniGameFromSettingPanel;
        case Flag::Panel: return isOpenSettingPanel ? 1 : 0;
    }
    return 0;
}

// One row: on `screen`, when `flag` is (or with `equal` false: is not) `value`, the back key
// does `step`. A screen's rows are asked in order; its Always row ends them.
struct BackRow {
    BackScreen screen;
    Flag flag;
    bool equal;
    int value;
    BackStep step;
};

constexpr BackRow kBackRows[] = {
    // The title: the daily bonus over everything, then the chooser, then the language chooser.
    {BackScreen::Title, Flag::DailyBonus, true, 1, BackStep::CloseDailyBonus},
    {BackScreen::Title, Flag::Chooser, true, 1, BackStep::CloseChooser},
    {BackScreen::Title, Flag::LanguageChooser, true, 1, BackStep::CloseLanguageChooser},
    {BackScreen::Title, Flag::Always, true, 0, BackStep::Nothing},
    // The hub: the tools shop first; with the shop's own popups open the shop has the key.
    {BackScreen::Hub, Flag::Shop, true, 1, BackStep::CloseShop},
    {BackScreen::Hub, Flag::Chooser, true, 1, BackStep::CloseChooser},
    {BackScreen::Hub, Flag::LanguageChooser, true, 1, BackStep::CloseLanguageChooser},
    {BackScreen::Hub, Flag::Shop, true, 0, BackStep::LeaveForTitle},
    {BackScreen::Hub, Flag::Always, true, 0, BackStep::Nothing},
    // A treatment: a game started from its panel's chooser has the key, then the panel.
    {BackScreen::Treatment, Flag::PanelChooser, false, 0, BackStep::Nothing},
    {BackScreen::Treatment, Flag::Panel, true, 1, BackStep::ClosePanel},
    {BackScreen::Treatment, Flag::Always, true, 0, BackStep::LeaveForHub},
    // The settings panel takes away the chooser it opened (and always puts its flags back).
    {BackScreen::SettingPanel, Flag::PanelChooser, true, 1, BackStep::CloseChooser},
    {BackScreen::SettingPanel, Flag::Always, true, 0, BackStep::Nothing},
    // The tools shop closes its not-enough-coins popup, which closes the chooser over it.
    {BackScreen::ToolsShop, Flag::Shop, true, 2, BackStep::CloseCoinsPopup},
    {BackScreen::ToolsShop, Flag::Always, true, 0, BackStep::Nothing},
    {BackScreen::CoinsPopup, Flag::Shop, true, 3, BackStep::CloseChooser},
    {BackScreen::CoinsPopup, Flag::Always, true, 0, BackStep::Nothing},
};

bool matches(const BackRow& row) {
    if (row.flag == Flag::Always) return true;
    return (valueOf(row.flag) == row.value) == row.equal;
}

}  // namespace

bool NavigationState::Flags::operator==(const Flags& o) const {
    return isOpenSettingPanel == o.isOpenSettingPanel &&
           isOpenMiniGameFromSettingPanel == o.isOpenMiniGameFromSettingPanel &&
           isOpenMultiLanguage == o.isOpenMultiLanguage && isOpenMiniLevel == o.isOpenMiniLevel &&
           isOpenReward == o.isOpenReward && isOpenShopScreen == o.isOpenShopScreen &&
           isComeFromToolsShopScreen == o.isComeFromToolsShopScreen && isLevelScreen == o.isLevelScreen &&
           isShowMore == o.isShowMore && isShowMorePopup == o.isShowMorePopup &&
           isFromMainScreen == o.isFromMainScreen && isExitView == o.isExitView;
}

NavigationState::Flags NavigationState::current() {
    return {isOpenSettingPanel, isOpenMiniGameFromSettingPanel, isOpenMultiLanguage, isOpenMiniLevel,
            isOpenReward,       isOpenShopScreen,               isComeFromToolsShopScreen, isLevelScreen,
            isShowMore,         isShowMorePopup,                isFromMainScreen,          isExitView};
}

void NavigationState::restore(const Flags& f) {
    isOpenSettingPanel = f.isOpenSettingPanel;
    isOpenMiniGameFromSettingPanel = f.isOpenMiniGameFromSettingPanel;
    isOpenMultiLanguage = f.isOpenMultiLanguage;
    isOpenMiniLevel = f.isOpenMiniLevel;
    isOpenReward = f.isOpenReward;
    isOpenShopScreen = f.isOpenShopScreen;
    isComeFromToolsShopScreen = f.isComeFromToolsShopScreen;
    isLevelScreen = f.isLevelScreen;
    isShowMore = f.isShowMore;
    isShowMorePopup = f.isShowMorePopup;
    isFromMainScreen = f.isFromMainScreen;
    isExitView = f.isExitView;
}

BackStep NavigationState::backStep(BackScreen screen) {
    for (const BackRow& row : kBackRows) {
        if (row.screen == screen && matches(row)) return row.step;
    }
    return BackStep::Nothing;
}

// --- the title ------------------------------------------------------------------------------

void NavigationState::titleOpened() {
    isShowMore = 1;
    isFromMainScreen = 1;
    isShowMorePopup = 1;
}

void NavigationState::dailyBonusOpened() { isOpenReward = 1; }
void NavigationState::dailyBonusClosed() { isOpenReward = 0; }

void NavigationState::chooserOpenedOnTitle() {
    isShowMore = 1;
    isShowMorePopup = 1;
    isOpenMiniLevel = 1;
}

void NavigationState::languageChooserOpenedOnTitle() {
    isShowMorePopup = 1;
    isOpenMultiLanguage = 1;
    isShowMore = 1;
}

// --- the hub --------------------------------------------------------------------------------

void NavigationState::hubOpened() {
    isShowMorePopup = 0;
    isShowMore = 1;
}

void NavigationState::chooserOpenedOnHub() {
    isOpenMiniLevel = 1;
    isShowMore = 1;
    isLevelScreen = true;
}

void NavigationState::languageChooserOpenedOnHub() {
    isOpenMultiLanguage = 1;
    isShowMore = 1;
}

void NavigationState::treatmentOpening() { isExitView = false; }
void NavigationState::treatmentPushed() { isShowMore = 0; }
void NavigationState::backFromTreatment() { isShowMore = 1; }
void NavigationState::treatmentClosedByPopup() { isExitView = true; }
void NavigationState::leavingForNewHub() { isFromMainScreen = 0; }

// --- popups on the title and the hub -----------------------------------------------------------

void NavigationState::chooserClosedByBackKey() { isOpenMiniLevel = 0; }
void NavigationState::languageChooserClosed() { isOpenMultiLanguage = 0; }

// --- the tools shop -----------------------------------------------------------------------------

void NavigationState::shopOpened() { isOpenShopScreen = 1; }

void NavigationState::shopClosed() {
    isOpenShopScreen = 0;
    // The shop is gone: the games no longer count for it.
    isComeFromToolsShopScreen = 0;
}

void NavigationState::shopClosing() { isOpenShopScreen = 0; }
void NavigationState::shopGone() { isComeFromToolsShopScreen = 0; }

void NavigationState::coinsPopupOpened() {
    isComeFromToolsShopScreen = 1;
    isOpenShopScreen = 2;
}

void NavigationState::coinsPopupClosed() {
    isOpenShopScreen = 1;
    // The popup went: the games it opens no longer count for the shop.
    isComeFromToolsShopScreen = 0;
}

void NavigationState::chooserOpenedFromShop() {
    isComeFromToolsShopScreen = 1;
    isOpenShopScreen = 3;
}

void NavigationState::chooserClosedOverShop() {
    isOpenShopScreen = 2;
    isComeFromToolsShopScreen = 0;
}

// --- the settings panel ---------------------------------------------------------------------------

void NavigationState::panelOpened() { isOpenSettingPanel = true; }
void NavigationState::panelClosed() { isOpenSettingPanel = false; }

void NavigationState::panelLeft() {
    // A chooser flag left at 1 would keep every later treatment's back key dead.
    isOpenMiniGameFromSettingPanel = 0;
    isOpenSettingPanel = false;
}

void NavigationState::chooserOpenedFromPanel() { isOpenMiniGameFromSettingPanel = 1; }

void NavigationState::panelBackKey() {
    isOpenMiniGameFromSettingPanel = 0;
    isFromMainScreen = 0;
}

// --- the mini-game chooser and its games -------------------------------------------------------------

void NavigationState::gameStarted() {
    if (isOpenMiniGameFromSettingPanel == 1) isOpenMiniGameFromSettingPanel = 2;
    if (isOpenShopScreen == 3) isOpenShopScreen = 4;
}

void NavigationState::gameLeftForChooser() {
    // The tools shop's and the settings panel's popups are the chooser's openers again.
    if (isOpenShopScreen == 4) isOpenShopScreen = 3;
    if (isOpenMiniGameFromSettingPanel == 2) isOpenMiniGameFromSettingPanel = 1;
}

void NavigationState::chooserClosed() {
    if (isOpenShopScreen == 3) isOpenShopScreen = 2;
    // Whatever step it was at: a chooser that has gone leaves no open chooser above the panel
    // (left at 1, the treatment under the panel would ignore the back key for good).
    isOpenMiniGameFromSettingPanel = 0;
    isOpenMiniLevel = 0;
    isLevelScreen = false;
    isComeFromToolsShopScreen = 0;
}
