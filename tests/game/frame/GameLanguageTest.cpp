// The game language from the device and the Java side's two keys.

#include "FrameTestSupport.h"

#include "frame/GameGlobals.h"
#include "frame/GameLanguage.h"
#include "frame/SettingsKeys.h"

#include <gtest/gtest.h>

namespace {

struct LanguageCase {
    const char* device;
    int setManually;  // "IsSeTLanguageManually"
    int tag;          // "LanguageTag"
    int languageId;
};

class LanguageDecision : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageDecision, AtStartUp) {
    const LanguageCase c = GetParam();
    BootOptions options;
    options.language = c.device;
    options.ints = {{keys::IsSeTLanguageManually, c.setManually}, {keys::LanguageTag, c.tag}};
    BootedGame game(options);
    EXPECT_EQ(LanguageID, c.languageId);
    EXPECT_TRUE(game.logged("value of var_get_key is=" + std::to_string(c.tag)));
    EXPECT_EQ(GameLanguage::decide(c.device, c.setManually, c.tag), c.languageId);
}

INSTANTIATE_TEST_SUITE_P(
    DeviceCodes, LanguageDecision,
    ::testing::Values(LanguageCase{"zh", 0, 0, 0}, LanguageCase{"fr", 0, 0, 1}, LanguageCase{"de", 0, 0, 2},
                      LanguageCase{"es", 0, 0, 3}, LanguageCase{"ru", 0, 0, 4}, LanguageCase{"ko", 0, 0, 5},
                      LanguageCase{"ja", 0, 0, 6}, LanguageCase{"nl", 0, 0, 7}, LanguageCase{"hi", 0, 0, 9},
                      LanguageCase{"en", 0, 0, 10}, LanguageCase{"it", 0, 0, 11},
                      // not in the table: English; Arabic has no device code
                      LanguageCase{"pt", 0, 0, 10}, LanguageCase{"ar", 0, 0, 10}, LanguageCase{"hu", 0, 0, 10},
                      LanguageCase{"", 0, 0, 10}));

INSTANTIATE_TEST_SUITE_P(
    JavaSideOverride, LanguageDecision,
    ::testing::Values(LanguageCase{"en", 1, 0, 0}, LanguageCase{"it", 1, 3, 3}, LanguageCase{"zh", 1, 8, 8},
                      LanguageCase{"en", 1, 10, 10},
                      // only exactly 1 switches the override on
                      LanguageCase{"de", 2, 4, 2}, LanguageCase{"de", 0, 4, 2},
                      // a tag outside 0..10 falls back to the device; then "hu" gives 11
                      LanguageCase{"hu", 1, 11, 11}, LanguageCase{"hu", 1, -1, 11},
                      LanguageCase{"fr", 1, 42, 1}, LanguageCase{"it", 1, 11, 11},
                      LanguageCase{"pt", 1, 99, 10}));

}  // namespace
