#pragma once
// Process-wide game state that lives only while the process runs (never saved).
//
// Every screen reads these directly, on the rendering thread only, so they are plain variables
// without locks. The popup and navigation flags below are written only by the moves of
// frame/NavigationState.h; the others are written directly. The initial values are the ones a fresh process starts with.
// The zoom callback from the Java side may arrive on another thread: it never touches these
// itself but hands its value over (frame/ZoomCallback.h).
//
// Units: design points for offsets, fractions for scales, percent of the screen height for the
// zoom values.

// --- screen metrics and zoom ---------------------------------------------------------------
extern float ScaleingRatio;        // 1.0; 0.8 or 0.85 from the device-size table at start-up
extern int iplus;                  // 0; vertical layout offset in design points
extern int extraIplus;             // 0; iplus as computed at start-up (restores iplus)
extern int IsIphone;               // 0; 1 from start-up on (phone layouts everywhere)
extern float FixScale;             // 1.0; vertical scale of screens built while zoomed (0.92)
extern float ScalePixels;          // 100.0; requested zoom: the Java side's percentage + 3
extern float Prev_ScalePixels;     // 100.0; the zoom last applied
extern bool IsScaleWithAnimation;  // false; a zoom request waits to be applied
extern int isViewScale;            // 0; 1 while the screens are shown zoomed in
extern int isscaleInit;            // 0; 1 once a zoom request arrived, 0 after one of exactly 100

// --- language ------------------------------------------------------------------------------
extern int LanguageID;             // 10; game language 0..11 (11 shows the English texts)

// --- popups and navigation -----------------------------------------------------------------
extern int isPlaySound;                     // 1; sound on (1) or off (0)
extern int isAccelometerEnabled;            // 1; tilt input is applied
extern int remainingGameToPlay;             // 6; copy of "RemainingGameToPlay"
extern int isFromMainScreen;                // 1; the hub was entered from the title
extern int SelectedLevel;                   // 0; body area 0..4 shown in the hub
extern bool isExitView;                     // false; a treatment closed by its completion popup
extern bool isOpenSettingPanel;             // false; the settings panel is open
extern int isOpenMiniGameFromSettingPanel;  // 0; 1 or 2: chooser opened from the settings panel
extern int isOpenMultiLanguage;             // 0; the language chooser is open
extern int isOpenMiniLevel;                 // 0; the mini-game chooser is open
extern int isOpenReward;                    // 0; the daily-bonus popup is open
extern int isOpenShopScreen;                // 0; tools shop state 0..4
extern int isComeFromToolsShopScreen;       // 0; the chooser was reached from the tools shop
extern bool isLevelScreen;                  // false; the chooser was opened from the hub
extern int isShowMore;                      // 1; show the more-games button when a popup closes
extern int isShowMorePopup;                 // 0; the title is the screen under the open popup
extern int isStartCoinAnimation;            // 0; a coin-reward animation is running
extern bool isIphoneActivate;               // false; the running scene stretched its own content
extern int TAGVOCALS;                       // 0; the voice line playing
extern int idVocal;                         // 0; the voice line requested next

// --- mini-game play values -----------------------------------------------------------------
extern int var_timer;            // 60; seconds left in a timed game
extern int var_type;             // 1
extern int var_score;            // 0
extern int Current_Level_Score;  // 0
extern int I5;                   // 0

// Puts every global back to its initial value (what a new process starts with). Tests use it
// to start each case from a fresh process's state.
void resetGameGlobals();
