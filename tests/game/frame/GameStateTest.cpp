// The catalogue of globals and settings keys.

#include "FrameTestSupport.h"

#include "frame/GameGlobals.h"
#include "frame/GlobalsJson.h"
#include "frame/NavigationState.h"
#include "frame/SettingsKeys.h"

#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

// The whole string is compared, so field order and number format count, and so does the split
// between flags printed as 0 or 1 and those printed as true or false. Adding, renaming or
// reordering a field in the JSON means changing this text too. The reset comes first because
// globals outlive a single test in the process.
TEST(GlobalsJson, EveryGlobalByNameWithItsInitialValue) {
    resetGameGlobals();
    EXPECT_EQ(globalsAsJson(),
              "{\"ScaleingRatio\":1,\"iplus\":0,\"extraIplus\":0,\"IsIphone\":0,\"FixScale\":1,"
              "\"ScalePixels\":100,\"Prev_ScalePixels\":100,\"IsScaleWithAnimation\":false,"
              "\"isViewScale\":0,\"isscaleInit\":0,\"LanguageID\":10,\"isPlaySound\":1,"
              "\"isAccelometerEnabled\":1,\"remainingGameToPlay\":6,\"isFromMainScreen\":1,"
              "\"SelectedLevel\":0,\"isExitView\":false,\"isOpenSettingPanel\":false,"
              "\"isOpenMiniGameFromSettingPanel\":0,\"isOpenMultiLanguage\":0,\"isOpenMiniLevel\":0,"
              "\"isOpenReward\":0,\"isOpenShopScreen\":0,\"isComeFromToolsShopScreen\":0,"
              "\"isLevelScreen\":false,\"isShowMore\":1,\"isShowMorePopup\":0,"
              "\"isStartCoinAnimation\":0,\"isIphoneActivate\":false,\"TAGVOCALS\":0,\"idVocal\":0,"
              "\"var_timer\":60,\"var_type\":1,\"var_score\":0,\"Current_Level_Score\":0,\"I5\":0}");
}

// Each pattern ends in the comma after its value, so a longer number cannot pass: "iplus":131,
// does not match 1310. Only the listed fields are checked.
TEST(GlobalsJson, ShowsTheStartedGame) {
    BootedGame game;
    const std::string json = globalsAsJson();
    for (const char* field : {"\"ScaleingRatio\":0.8,", "\"iplus\":131,", "\"extraIplus\":131,",
                              "\"IsIphone\":1,", "\"LanguageID\":10,"})
        EXPECT_NE(json.find(field), std::string::npos) << field;
}

TEST(GlobalsJson, ResetPutsBackWhatAFreshProcessHas) {
    resetGameGlobals();
    // Taken after a reset, so the snapshot does not depend on which tests ran before.
    const std::string fresh = globalsAsJson();
    iplus = 77;
    FixScale = 0.92f;
    NavigationState::treatmentClosedByPopup();
    var_timer = 3;
    // Without this check the last comparison could pass even if none of the changes reached the
    // JSON.
    EXPECT_NE(globalsAsJson(), fresh);
    // As a float, 0.92 is really about 0.92000002; the JSON has to give the short form.
    EXPECT_NE(globalsAsJson().find("\"FixScale\":0.92,"), std::string::npos);
    resetGameGlobals();
    EXPECT_EQ(globalsAsJson(), fresh);
}

struct KeyCase {
    const char* format;
    int n;
    const char* key;
};

class FormattedKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FormattedKeys, PlainDecimal) {
    EXPECT_EQ(keyWithNumber(GetParam().format, GetParam().n), GetParam().key);
}

// The number is written without padding and keeps its minus sign, so -3 gives "isEnabled-3". In
// "odd%s%d" the %s stays as text and just the %d is filled, giving "odd%s2"; a plain printf call
// would take the 2 for a string pointer.
INSTANTIATE_TEST_SUITE_P(
    Keys, FormattedKeys,
    ::testing::Values(KeyCase{keys::isViewDone, 7, "isViewDone7"}, KeyCase{keys::isViewDone, 22, "isViewDone22"},
                      KeyCase{keys::isEnabled, 1, "isEnabled1"}, KeyCase{keys::isEnabled, 31, "isEnabled31"},
                      KeyCase{keys::RemainingMiniGameToPlay, 6, "RemainingMiniGameToPlay_6"},
                      KeyCase{keys::isRewardsOpenToday, 5, "isRewardsOpenToday5"},
                      KeyCase{keys::isEnabled, 0, "isEnabled0"}, KeyCase{keys::isEnabled, -3, "isEnabled-3"},
                      // no directive to fill: the text as it stands
                      KeyCase{keys::TotalCoins, 4, "TotalCoins"}, KeyCase{"odd%s%d", 2, "odd%s2"}));

TEST(SettingsKeys, FreshInstallReadsFalseAndZero) {
    BootedGame game({}, false);
    eng::SettingsStore& store = eng::SettingsStore::instance();
    // The numbers run from 1 to 22 inclusive, giving the keys isViewDone1 to isViewDone22.
    for (int n = 1; n <= 22; ++n) EXPECT_FALSE(store.getBool(keyWithNumber(keys::isViewDone, n)));
    for (const char* key : {keys::SlidingHelp, keys::BubbleHelp, keys::MatchingHelp, keys::ShootJellyHelp,
                            keys::SumOnHelp, keys::BicycleHelp, keys::ToolInApp1, keys::isMainScreen})
        EXPECT_FALSE(store.getBool(key)) << key;
    // TotalCoins must read 0 here, while the tools shop tests set their amount after playToHub,
    // because the first launch fills the wallet.
    for (const char* key : {keys::Boo_SlideHighScore, keys::BubbleShooterHighScore, keys::MatchingHighScore,
                            keys::ShootTheJellyHighScore, keys::SumOn_PlayareaHighScore,
                            keys::PlayareaHighScore, keys::TotalCoins})
        EXPECT_EQ(store.getInt(key), 0) << key;
}

}  // namespace
