// The title screen: what its build leaves, touches, the title sound's lock, play to the hub,
// the sound button and the back key.

#include "HubTestSupport.h"

#include "frame/GameGlobals.h"
#include "frame/SettingsKeys.h"
#include "hub/HelloWorld.h"
#include "kit/TreatmentTable.h"
#include "frame/Navigation.h"
#include "hub/LevelScreen.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

// On surfaces outside the device table (4:3 tablets, other phones) the top row stays on the
// screen, whole, and round buttons stay round.
TEST(Title, TopRowIsOnScreenAndRoundOnSurfacesOutsideTheTable) {
    // These are 1.33, 1.33, 1.6 and 1.67 times as tall as wide, all squatter than the 1.78 of a
    // 1080 x 1920 phone. The first two share one shape at two pixel sizes, so a result that
    // depended on pixels instead of shape would show.
    const eng::Size surfaces[] = {{768, 1024}, {1536, 2048}, {1200, 1920}, {1080, 1800}};
    for (const eng::Size surface : surfaces) {
        SCOPED_TRACE(std::to_string(surface.width) + "x" + std::to_string(surface.height));
        HubBoot boot;
        boot.surface = surface;
        HubGame game(boot);
        // By now the entrances have ended, so the buttons are measured where they come to rest and
        // not in flight.
        game.wait(2.0);
        HelloWorld* title = game.title();
        ASSERT_NE(title, nullptr);
        for (const eng::Node* button : {static_cast<const eng::Node*>(title->languageButton()),
                                        static_cast<const eng::Node*>(title->miniGamesButton())}) {
            const eng::Size size = button->getContentSize();
            // The corners go through every parent's transform, so a squeeze on the title layer
            // counts as well as the button's own scale.
            const eng::Vec2 low = button->convertToWorldSpace({0, 0});
            const eng::Vec2 high = button->convertToWorldSpace({size.width, size.height});
            EXPECT_GE(low.x, 0.0f);
            // The window is 768 x 1024 points on each of these surfaces; only the pixels behind a
            // point differ.
            EXPECT_LE(high.x, 768.0f);
            EXPECT_GE(low.y, 0.0f);
            EXPECT_LE(high.y, 1024.0f);
            // Drawn on the surface: as tall as wide in pixels for a round picture.
            const float wide = (high.x - low.x) * surface.width / 768.0f;
            // A point is not square in pixels on a tall surface. At 1080 x 1800 it is 1.41 pixels
            // wide and 1.76 tall, so a round button left unsqueezed would come out 1.25 times as
            // tall as wide.
            const float tall = (high.y - low.y) * surface.height / 1024.0f;
            EXPECT_NEAR(tall / wide, size.height / size.width, 0.02f);
        }
    }
}

TEST(Title, BuildClearsTreatmentProgressAndSetsTheGlobals) {
    HubBoot boot;
    // Key 23 lies one past the range the title clears. It is set too, so that its survival shows
    // where the clearing stops.
    for (int n = 1; n <= 23; ++n) boot.bools.emplace_back(keyWithNumber(keys::isViewDone, n), true);
    HubGame game(boot);
    eng::SettingsStore& store = eng::SettingsStore::instance();
    // Every spot's key, the dentist's second number's and one more: 1 to 22 for twenty spots.
    ASSERT_EQ(TreatmentTable::lastNumber() + 1, 22);
    for (int n = 1; n <= 22; ++n) EXPECT_FALSE(store.getBool(keyWithNumber(keys::isViewDone, n))) << n;
    EXPECT_TRUE(store.getBool(keyWithNumber(keys::isViewDone, 23)));
    EXPECT_EQ(isFromMainScreen, 1);
    EXPECT_EQ(SelectedLevel, 0);
    EXPECT_EQ(isShowMorePopup, 1);
    EXPECT_EQ(remainingGameToPlay, 6);
    HelloWorld* title = game.title();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->miniGamesCount()->getString(), "6");
    // The squeeze of a full-size build: the layer by the device ratio, the background back.
    EXPECT_FLOAT_EQ(title->getScaleY(), 0.8f);
    EXPECT_FLOAT_EQ(title->getScaleX(), 1.0f);
    // The background sits inside the squeezed layer, and 0.8 x 1.25 = 1 gives it back its full
    // height.
    EXPECT_FLOAT_EQ(title->background()->getScaleY(), 1.25f);
    EXPECT_TRUE(store.getBool(keys::isMainScreen));
    EXPECT_EQ(game.java().count("mainScreenTrue"), 1u);
    EXPECT_EQ(title->getChildByTag(HelloWorld::kRewardsTag), nullptr);
    EXPECT_GE(game.java().count("showMore"), 1u);
}

// A mini-game's own key holds 1 when it has been started but not yet counted, and 2 once a title
// build has taken it off the total. Of the two games here only number 3 is new, so the total goes
// from 2 to 1 and number 5 is not counted again.
TEST(Title, BadgeCountsGamesStartedSinceTheLastScreen) {
    HubGame game;
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setInt(keys::RemainingGameToPlay, 2);
    store.setInt(keyWithNumber(keys::RemainingMiniGameToPlay, 3), 1);
    store.setInt(keyWithNumber(keys::RemainingMiniGameToPlay, 5), 2);
    eng::Director::instance().replaceScene(HelloWorld::scene());
    // The new title is in place only after the director has run, and the old one is gone by then,
    // so title() is asked again after each change of scene.
    game.wait(0.1);
    ASSERT_NE(game.title(), nullptr);
    EXPECT_EQ(remainingGameToPlay, 1);
    EXPECT_EQ(store.getInt(keys::RemainingGameToPlay), 1);
    EXPECT_EQ(store.getInt(keyWithNumber(keys::RemainingMiniGameToPlay, 3)), 2);
    EXPECT_EQ(game.title()->miniGamesCount()->getString(), "1");
    EXPECT_TRUE(game.title()->miniGamesCount()->isVisible());
    // One more new game brings the stored 1 down to 0, and at 0 the badge is hidden instead of
    // showing a zero.
    store.setInt(keyWithNumber(keys::RemainingMiniGameToPlay, 1), 1);
    eng::Director::instance().replaceScene(HelloWorld::scene());
    game.wait(0.1);
    EXPECT_EQ(remainingGameToPlay, 0);
    EXPECT_FALSE(game.title()->miniGamesCount()->isVisible());
}

TEST(Title, AnimationsLandOnTheirPoints) {
    HubGame game;
    game.wait(1.9);  // entrances done, idle animations not yet started
    HelloWorld* title = game.title();
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->logo()->getPositionX(), 384);
    EXPECT_FLOAT_EQ(title->logo()->getPositionY(), 645);
    EXPECT_FLOAT_EQ(title->logo()->getScale(), 1);
    EXPECT_FLOAT_EQ(title->languageButton()->getPositionX(), 80.614609f);
    // The top row sits iplus (131 on a 1080 x 1920 surface) higher.
    EXPECT_FLOAT_EQ(title->languageButton()->getPositionY(), 958.298035f + 131);
    EXPECT_FLOAT_EQ(title->soundButton()->getPositionX(), 655.615051f);
    EXPECT_EQ(title->logo()->pictureName(), "Wellbo_Title.png");
    EXPECT_EQ(title->props().wheel1->numberOfRunningActions(), 0u);
    // This reaches 2.2 s, so the idle animations have to begin between 1.9 s and here.
    game.wait(0.3);
    // The idle animations run once the first decoration has grown in.
    EXPECT_GT(title->props().wheel1->numberOfRunningActions(), 0u);
    EXPECT_GT(title->miniGamesButton()->numberOfRunningActions(), 0u);
}

TEST(Title, TouchesAreIgnoredForTheFirstPointThreeSeconds) {
    HubGame game;
    HelloWorld* title = game.title();
    ASSERT_NE(title, nullptr);
    game.wait(0.15);
    EXPECT_FALSE(title->isTouchEnabled());
    game.tapNode(title->logo());  // lands on the logo as it flies in
    EXPECT_EQ(game.plays(HelloWorld::kTitleSound), 0u);
    // 0.15 + 0.2 = 0.35 s, just past the 0.3 s at which touches open and the title sound plays. A
    // count of exactly one also shows that the early tap was dropped, not kept for later.
    game.wait(0.2);
    EXPECT_TRUE(title->isTouchEnabled());
    EXPECT_EQ(game.plays(HelloWorld::kTitleSound), 1u);  // TitleSound at 0.3 s
}

TEST(Title, LogoTappedTwiceWithinTwoSecondsPlaysTheTitleSoundOnce) {
    HubGame game;
    game.wait(2.5);  // the opening title sound's lock is over
    HelloWorld* title = game.title();
    ASSERT_EQ(game.plays(HelloWorld::kTitleSound), 1u);
    game.tapNode(title->logo());
    EXPECT_EQ(game.plays(HelloWorld::kTitleSound), 2u);
    EXPECT_TRUE(title->isTitleSoundLocked());
    game.wait(1.0);
    game.tapNode(title->logo());
    EXPECT_EQ(game.plays(HelloWorld::kTitleSound), 2u);
    // 2.1 s after the tap that played, but only 1.1 s after the one that was ignored. The lock
    // being over shows that an ignored tap does not start the two seconds again.
    game.wait(1.1);
    EXPECT_FALSE(title->isTitleSoundLocked());
    game.tapNode(title->logo());
    EXPECT_EQ(game.plays(HelloWorld::kTitleSound), 3u);
}

TEST(Title, PlayLeadsToTheHubThroughTheFade) {
    HubGame game;
    game.wait(2.5);
    // Drops the calls made while the title was built, so the count below belongs to the tap on
    // play.
    game.java().clear();
    game.tapNode(game.title()->playButton());
    EXPECT_EQ(game.plays("play button.mp3"), 1u);
    // Touches go off at once, although the scene changes only about a second later, so a second
    // tap in that gap finds the title closed.
    EXPECT_FALSE(game.title()->isTouchEnabled());
    game.wait(0.9);
    EXPECT_EQ(game.scenes(), std::vector<std::string>{"HelloWorld"});
    game.wait(0.2);
    EXPECT_TRUE(eng::Director::instance().isFading());
    EXPECT_EQ(game.java().count("mainScreenFalse"), 1u);
    // 2.2 s after the tap the fade is over, and the hub must be the one scene left.
    game.wait(1.1);
    EXPECT_FALSE(eng::Director::instance().isFading());
    EXPECT_EQ(game.scenes(), std::vector<std::string>{"LevelScreen"});
    EXPECT_EQ(isShowMorePopup, 0);
}

TEST(Title, SoundButtonSwitchesBothVolumes) {
    HubGame game;
    game.wait(2.5);
    HelloWorld* title = game.title();
    eng::RecordingAudioPlayer& audio = game.harness().audio();
    game.tapNode(title->soundButton());
    EXPECT_EQ(isPlaySound, 0);
    // Sound is switched off by taking both volumes to 0.
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0);
    EXPECT_EQ(title->soundButton()->pictureName(), "Zuli_Doctor_Sound-off.png");
    game.wait(0.5);
    game.tapNode(title->soundButton());
    EXPECT_EQ(isPlaySound, 1);
    // Music and effects come back to different levels, so each volume has to be restored by
    // itself.
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 5.0f);
    EXPECT_EQ(title->soundButton()->pictureName(), "Zuli_Doctor_Sound-on.png");
}

TEST(Title, BackKeyWithNoPopupGoesToTheJavaSide) {
    HubGame game;
    game.wait(0.5);
    game.back();
    EXPECT_EQ(game.java().count("getInstance"), 1u);
    EXPECT_TRUE(game.loggedContaining("Back Key Click"));
    EXPECT_EQ(game.scenes(), std::vector<std::string>{"HelloWorld"});
}

TEST(Title, MiniGamesButtonWithoutTheChooserChangesNothing) {
    HubGame game;  // starting the game wires the chooser in; take it out again
    // The replaced factory is handed back here and kept, to be put in again at the end of the
    // test.
    const PopupFactory chooser = Navigation::replaceMiniGameChooser(nullptr);
    game.wait(2.5);
    game.java().clear();
    game.tapNode(game.title()->miniGamesButton());
    EXPECT_TRUE(game.loggedContaining("mini-game chooser is not there yet"));
    EXPECT_EQ(isOpenMiniLevel, 0);
    EXPECT_EQ(game.java().calls().size(), 0u);
    EXPECT_EQ(game.title()->getChildByTag(HelloWorld::kMiniGameChooserTag), nullptr);
    // The checks above are all EXPECT, which carry on after a failure, so the chooser is put back
    // even when one of them fails.
    Navigation::replaceMiniGameChooser(chooser);
}

TEST(Title, LogoFollowsTheLanguage) {
    struct Row { const char* device; int id; const char* logo; };
    // Italian has an id of its own but shows the same logo as a default boot, so the id and the
    // picture are checked separately.
    const Row rows[] = {{"zh", 0, "Chinese.png"}, {"ko", 5, "Korian.png"}, {"it", 11, "Wellbo_Title.png"},
                        {"hi", 9, "Hindi.png"}};
    for (const Row& row : rows) {
        // The device language is read from the boot settings, so each row needs a game started
        // afresh.
        HubBoot boot;
        boot.language = row.device;
        HubGame game(boot);
        EXPECT_EQ(LanguageID, row.id) << row.device;
        EXPECT_EQ(game.title()->logo()->pictureName(), row.logo) << row.device;
    }
}

}  // namespace
