#pragma once
// Which popup is open and where the player came from, as named moves between screens.
//
// The flags themselves stay the process-wide globals every screen reads (frame/GameGlobals.h);
// only the moves below write them, each one setting together the flags one step of play
// changes. The tools shop's state `isOpenShopScreen` runs through:
//   0  no shop                                   1  the shop is open over the hub
//   2  its not-enough-coins popup is open        3  the chooser is open over that popup
//   4  a game was started from that chooser
// and `isOpenMiniGameFromSettingPanel` through 0 (no chooser over the panel), 1 (the chooser is
// open over it) and 2 (a game was started from it).
//
// The back key of each screen asks backStep() what it closes first; the order lives in one table
// in NavigationState.cpp.

enum class BackScreen { Title, Hub, Treatment, SettingPanel, ToolsShop, CoinsPopup };

enum class BackStep {
    Nothing,               // the key does nothing here (another screen has it, or nothing is open)
    CloseDailyBonus,
    CloseChooser,          // the mini-game chooser
    CloseLanguageChooser,
    CloseShop,             // the tools shop over the hub
    CloseCoinsPopup,       // the shop's not-enough-coins popup
    ClosePanel,            // the settings panel over a treatment
    LeaveForTitle,
    LeaveForHub,
};

class NavigationState {
public:
    // Every navigation flag at one moment, with the globals' own types.
    struct Flags {
        bool isOpenSettingPanel;
        int isOpenMiniGameFromSettingPanel;
        int isOpenMultiLanguage;
        int isOpenMiniLevel;
        int isOpenReward;
        int isOpenShopScreen;
        int isComeFromToolsShopScreen;
        bool isLevelScreen;
        int isShowMore;
        int isShowMorePopup;
        int isFromMainScreen;
        bool isExitView;
        bool operator==(const Flags& other) const;
        bool operator!=(const Flags& other) const { return !(*this == other); }
    };
    static Flags current();
    // Puts a saved moment back (tests start a case from it).
    static void restore(const Flags& flags);

    // What the back key of `screen` does first, from the flags as they are now.
    static BackStep backStep(BackScreen screen);

    // --- the title ------------------------------------------------------------------------
    static void titleOpened();                   // the title is the screen under every popup
    static void dailyBonusOpened();
    static void dailyBonusClosed();              // its close button, the back key, or the title going
    static void chooserOpenedOnTitle();
    static void languageChooserOpenedOnTitle();

    // --- the hub --------------------------------------------------------------------------
    static void hubOpened();
    static void chooserOpenedOnHub();
    static void languageChooserOpenedOnHub();
    static void treatmentOpening();              // the curtains close over the hub
    static void treatmentPushed();
    static void backFromTreatment();             // the hub's return watcher saw the treatment close
    static void treatmentClosedByPopup();        // the completion popup took the treatment away
    static void leavingForNewHub();              // a treatment or its panel leaves for a new hub

    // --- popups on the title and the hub ---------------------------------------------------
    static void chooserClosedByBackKey();        // the screen's back key took the chooser away
    static void languageChooserClosed();

    // --- the tools shop ---------------------------------------------------------------------
    static void shopOpened();
    static void shopClosed();                    // the shop and what it counted for, at once
    static void shopClosing();                   // its close button: it slides out...
    static void shopGone();                      // ...and is gone
    static void coinsPopupOpened();
    static void coinsPopupClosed();
    static void chooserOpenedFromShop();         // the not-enough-coins popup's play button
    static void chooserClosedOverShop();         // the popup's back key took its chooser away

    // --- the settings panel -------------------------------------------------------------------
    static void panelOpened();
    static void panelClosed();
    static void panelLeft();                     // the panel goes with any chooser it opened
    static void chooserOpenedFromPanel();
    static void panelBackKey();

    // --- the mini-game chooser and its games --------------------------------------------------
    static void gameStarted();
    static void gameLeftForChooser();            // back to the chooser (quit or back key)
    static void chooserClosed();                 // its close button
};
