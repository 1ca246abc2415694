// The language chooser and the localised text lookup.

#include "HubTestSupport.h"

#include "frame/GameGlobals.h"
#include "frame/OrbMultiLanguageString.h"
#include "frame/SettingsKeys.h"
#include "hub/HelloWorld.h"
#include "hub/LanguageSelection.h"
#include "hub/LevelScreen.h"

#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

// Null means that the screen is missing or that no chooser hangs on it, so the tests use this for
// both the open and the closed state.
LanguageSelection* chooserOn(eng::Node* screen) {
    return screen ? dynamic_cast<LanguageSelection*>(screen->getChildByTag(LanguageSelection::kTag)) : nullptr;
}

TEST(LanguageChooser, SpanishOnTheHubGivesASpanishTitleThatSurvivesARestart) {
    // Declared outside the inner block: the first game shuts down at the block's end while the
    // settings file stays for the second boot.
    KeptStore kept;
    {
        HubBoot boot;
        boot.storePath = kept.path();
        HubGame game(boot);
        game.playToHub();
        game.tapNode(game.hub()->languageButton());
        EXPECT_EQ(isOpenMultiLanguage, 1);
        game.wait(0.6);
        LanguageSelection* chooser = chooserOn(game.hub());
        ASSERT_NE(chooser, nullptr);
        // Drops the calls made by booting and by opening the chooser, so the counts below belong
        // to the tap on the language alone.
        game.java().clear();
        game.tapNode(chooser->languageButton(3));
        // One frame is enough for the change of scene. The chooser was opened on the hub, yet the
        // choice leads to a newly built title.
        game.wait(1.0 / 60);
        ASSERT_NE(game.title(), nullptr);
        EXPECT_EQ(game.title()->logo()->pictureName(), "Spanish.png");
        EXPECT_EQ(isOpenMultiLanguage, 0);
        EXPECT_EQ(game.java().count("call_multilang"), 1u);
        EXPECT_TRUE((game.java().calls().back() == RecordingJavaBridge::Call{"call_multilang", "3"}));
        EXPECT_TRUE(eng::SettingsStore::instance().getBool(keys::IsLocalAppLanguage));
        EXPECT_EQ(eng::SettingsStore::instance().getInt(keys::MyLanguageCode), 3);
    }
    HubBoot restart;
    restart.storePath = kept.path();
    // The device now reports German, so a Spanish title can come only from the stored choice, code
    // 3.
    restart.language = "de";
    HubGame game(restart);
    EXPECT_EQ(LanguageID, 3);
    EXPECT_EQ(game.title()->logo()->pictureName(), "Spanish.png");
}

TEST(LanguageChooser, ChoosingTheActiveLanguageStillRebuildsTheTitle) {
    HubGame game;
    game.wait(2.5);
    // Kept for comparison: the tap must put another title object in its place, even though the
    // language does not change.
    HelloWorld* first = game.title();
    game.tapNode(first->languageButton());
    game.wait(0.6);
    LanguageSelection* chooser = chooserOn(first);
    ASSERT_NE(chooser, nullptr);
    game.tapNode(chooser->languageButton(10));
    game.wait(1.0 / 60);
    EXPECT_NE(game.title(), nullptr);
    EXPECT_NE(game.title(), first);
    EXPECT_EQ(game.java().count("call_multilang"), 1u);
    EXPECT_EQ(eng::SettingsStore::instance().getInt(keys::MyLanguageCode), 10);
}

TEST(LanguageChooser, ClosingOnTheTitleMakesItTheMainScreenAgainButNotOnTheHub) {
    // The same steps run on both screens, with a fresh boot for each, because closing tells the
    // Java side about the main screen on the title but not on the hub.
    for (bool onTitle : {true, false}) {
        HubGame game;
        if (onTitle) {
            game.wait(2.5);
        } else {
            game.playToHub();
        }
        eng::Layer* screen = onTitle ? static_cast<eng::Layer*>(game.title()) : game.hub();
        // The two buttons are reached through different classes, so one branch is cast to
        // eng::Node to give the conditional a common type.
        game.tapNode(onTitle ? static_cast<eng::Node*>(game.title()->languageButton())
                             : game.hub()->languageButton());
        game.wait(0.6);
        LanguageSelection* chooser = chooserOn(screen);
        ASSERT_NE(chooser, nullptr);
        // Building the title has already sent one mainScreenTrue. Without this clear the title
        // case would count 2 and the hub case would not be 0.
        game.java().clear();
        game.tapNode(chooser->closeButton());
        EXPECT_EQ(chooserOn(screen), nullptr);
        EXPECT_EQ(isOpenMultiLanguage, 0);
        EXPECT_EQ(game.java().count("mainScreenTrue"), onTitle ? 1u : 0u);
        EXPECT_GE(game.java().count("showMore"), 1u);
    }
}

TEST(LanguageChooser, BackKeyClosesIt) {
    HubGame game;
    game.wait(2.5);
    game.tapNode(game.title()->languageButton());
    game.wait(0.6);
    ASSERT_NE(chooserOn(game.title()), nullptr);
    game.back();
    EXPECT_EQ(chooserOn(game.title()), nullptr);
    EXPECT_EQ(isOpenMultiLanguage, 0);
    // The chooser uses up the key press. With no popup open, the same key does reach getInstance
    // on the Java side, as the title tests check.
    EXPECT_EQ(game.java().count("getInstance"), 0u);
}

TEST(LanguageChooser, TheGridHoldsElevenButtonsAtTheirPlaces) {
    HubGame game;
    LanguageSelection* chooser = LanguageSelection::create();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getTag(), LanguageSelection::kTag);
    for (int n = 0; n < LanguageSelection::kLanguages; ++n) {
        eng::MenuItemImage* button = chooser->languageButton(n);
        EXPECT_EQ(button->getTag(), n);
        EXPECT_FLOAT_EQ(button->getScale(), 0.6f);
        const eng::Vec2 at = button->getParent()->getPosition();
        // The position is read from the button's parent. Three columns stand 200 apart: n = 0, 1,
        // 2 give x = 180, 380, 580, and the last button, n = 10, has remainder 1 and stands at
        // 380. The rows' heights are not checked.
        EXPECT_FLOAT_EQ(at.x, 180.0f + 200.0f * static_cast<float>(n % 3)) << n;
    }
}

// One lookup: the device language, an optional choice made in the game, the word asked for, and
// the text and language index expected. The field chosen counts only when chosenInGame is true.
struct TextCase {
    const char* device;
    bool chosenInGame;
    int chosen;
    const char* key;
    const char* expected;
    int index;
};

class TextLookup : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextLookup, PicksTheLanguagesString) {
    const TextCase c = GetParam();
    HubBoot boot;
    boot.language = c.device;
    // Both keys are needed for a choice: the flag says that one was made, the code says which.
    // With neither written, the device language decides.
    if (c.chosenInGame) {
        boot.bools.emplace_back(keys::IsLocalAppLanguage, true);
        boot.ints.emplace_back(keys::MyLanguageCode, c.chosen);
    }
    HubGame game(boot);
    EXPECT_EQ(OrbMultiLanguageString(c.key), c.expected);
    EXPECT_TRUE(game.loggedContaining(std::string("String ") + c.expected));
    // This is the index the lookup logs, which can differ from the device's own: Italian is 11 on
    // the title but is looked up as 10.
    EXPECT_TRUE(game.loggedContaining("LanguageID " + std::to_string(c.index)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLookup,
    ::testing::Values(TextCase{"it", false, 0, "High Score", "High Score", 10},  // 11 reads English
                      TextCase{"fr", false, 0, "Quit", "Quitter", 1},
                      TextCase{"ru", true, 3, "High Score", "Récord", 3},  // the game's choice wins
                      TextCase{"en", true, 8, "Quit", "خروج", 8}));

TEST(TextLookupDecision, EveryCallDecidesTheLanguageAfresh) {
    HubGame game;
    EXPECT_EQ(OrbMultiLanguageString("Quit"), "Quit");
    // The settings change under a running game, with no restart. "Quit" must turn into "Beenden"
    // on the next call, so a language remembered from boot would fail here. The lookup also
    // updates the global LanguageID, from which other code can read the result.
    eng::SettingsStore::instance().setBool(keys::IsLocalAppLanguage, true);
    eng::SettingsStore::instance().setInt(keys::MyLanguageCode, 2);
    EXPECT_EQ(OrbMultiLanguageString("Quit"), "Beenden");
    EXPECT_EQ(LanguageID, 2);
    // A word the table lacks comes back as itself.
    EXPECT_EQ(OrbMultiLanguageString("No such word"), "No such word");
}

}  // namespace
