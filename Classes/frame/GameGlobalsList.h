#pragma once
// The catalogue of process-wide globals as one list: type, exact name, initial value.
// GameGlobals.cpp defines them from it, resetGlobals() and globalsAsJson() walk it, so the
// definitions, the reset and the state dump can never drift apart. The declarations that game
// code reads are spelt out in GameGlobals.h.

#define WELLBO_GAME_GLOBALS(X)                  \
    X(float, ScaleingRatio, 1.0f)               \
    X(int, iplus, 0)                            \
    X(int, extraIplus, 0)                       \
    X(int, IsIphone, 0)                         \
    X(float, FixScale, 1.0f)                    \
    X(float, ScalePixels, 100.0f)               \
    X(float, Prev_ScalePixels, 100.0f)          \
    X(bool, IsScaleWithAnimation, false)        \
    X(int, isViewScale, 0)                      \
    X(int, isscaleInit, 0)                      \
    X(int, LanguageID, 10)                      \
    X(int, isPlaySound, 1)                      \
    X(int, isAccelometerEnabled, 1)             \
    X(int, remainingGameToPlay, 6)              \
    X(int, isFromMainScreen, 1)                 \
    X(int, SelectedLevel, 0)                    \
    X(bool, isExitView, false)                  \
    X(bool, isOpenSettingPanel, false)          \
    X(int, isOpenMiniGameFromSettingPanel, 0)   \
    X(int, isOpenMultiLanguage, 0)              \
    X(int, isOpenMiniLevel, 0)                  \
    X(int, isOpenReward, 0)                     \
    X(int, isOpenShopScreen, 0)                 \
    X(int, isComeFromToolsShopScreen, 0)        \
    X(bool, isLevelScreen, false)               \
    X(int, isShowMore, 1)                       \
    X(int, isShowMorePopup, 0)                  \
    X(int, isStartCoinAnimation, 0)             \
    X(bool, isIphoneActivate, false)            \
    X(int, TAGVOCALS, 0)                        \
    X(int, idVocal, 0)                          \
    X(int, var_timer, 60)                       \
    X(int, var_type, 1)                         \
    X(int, var_score, 0)                        \
    X(int, Current_Level_Score, 0)              \
    X(int, I5, 0)
