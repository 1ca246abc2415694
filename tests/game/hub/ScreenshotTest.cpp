// Pictures of the title, the hub in each area, the bonus popup in three languages and the
// language chooser, written under screenshots/hub/ in the test's working folder for a look
// by eye. Each test checks that its picture was written.

#include "HubTestSupport.h"

#include "frame/SettingsKeys.h"
#include "hub/HelloWorld.h"
#include "hub/LevelScreen.h"

#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"
#include "engine/testing/Screenshot.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

bool written(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && info.st_size > 1000;
}

void shoot(const std::string& name) {
    const std::string path = screenshotPath(name);
    ASSERT_TRUE(eng::takeScreenshot(path)) << path;
    EXPECT_TRUE(written(path)) << path;
}

TEST(Screenshots, TitleAfterItsAnimations) {
    HubGame game;
    game.wait(3.0);
    shoot("title");
}

TEST(Screenshots, HubInEachArea) {
    HubBoot boot;
    boot.bools.emplace_back(keys::ToolInApp1, true);
    HubGame game(boot);
    game.playToHub();
    // Treatments finished in this visit (the title cleared the earlier ones).
    for (int n : {1, 6, 11, 16, 17})
        eng::SettingsStore::instance().setBool(keyWithNumber(keys::isViewDone, n), true);
    shoot("hub-start");
    for (int area : {1, 2, 3, 4, 0}) {
        game.walkDoctor();
        shoot("hub-area-" + std::to_string(area));
    }
}

TEST(Screenshots, BonusPopupInThreeLanguages) {
    struct Shot { const char* name; int language; };
    for (const Shot& shot : {Shot{"bonus-english", 10}, Shot{"bonus-russian", 4}, Shot{"bonus-arabic", 8}}) {
        HubBoot boot;
        boot.bonusSeen = false;
        boot.now = "2026-03-10 10:00:00";
        boot.bools.emplace_back(keys::IsLocalAppLanguage, true);
        boot.ints.emplace_back(keys::MyLanguageCode, shot.language);
        HubGame game(boot);
        ASSERT_NE(game.title()->getChildByTag(HelloWorld::kRewardsTag), nullptr);
        game.wait(2.0);
        shoot(shot.name);
    }
}

TEST(Screenshots, LanguageChooser) {
    HubGame game;
    game.wait(2.5);
    game.tapNode(game.title()->languageButton());
    game.wait(0.8);
    shoot("language-chooser");
}

}  // namespace
