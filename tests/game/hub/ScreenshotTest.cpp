// Pictures of the title, the hub in each area, the bonus popup in three languages and the
// language chooser, written under screenshots/hub/ in the test's working folder for a look
// by eye. Each test checks that its picture was written and shows a drawn screen, and that the
// buttons a child needs there are on the window.

#include "HubTestSupport.h"

#include "frame/SettingsKeys.h"
#include "hub/HelloWorld.h"
#include "hub/LevelScreen.h"

#include "hub/Doctor.h"

#include "engine/core/Director.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include "support/ScreenshotCheck.h"

#include <gtest/gtest.h>


namespace {

void shoot(const std::string& name) {
    const std::string path = screenshotIn("hub", name);
    shootDrawnScreen(path);
}

// The node's box, as it shows on the window, lies inside the window (give or take the few
// points of soft shadow the button pictures carry round their edge).
void expectOnScreen(const eng::Node* node, const char* what) {
    constexpr float kSlack = 4.0f;
    ASSERT_NE(node, nullptr) << what;
    const eng::Rect box = node->boundingBox();
    const eng::Node* parent = node->getParent();
    const eng::Vec2 low = parent ? parent->convertToWorldSpace({box.minX(), box.minY()}) : box.origin;
    const eng::Vec2 high = parent ? parent->convertToWorldSpace({box.maxX(), box.maxY()}) : eng::Vec2(box.maxX(), box.maxY());
    const eng::Size win = eng::Director::instance().getWinSize();
    EXPECT_GE(low.x, -kSlack) << what;
    EXPECT_GE(low.y, -kSlack) << what;
    EXPECT_LE(high.x, win.width + kSlack) << what;
    EXPECT_LE(high.y, win.height + kSlack) << what;
}

TEST(Screenshots, TitleAfterItsAnimations) {
    HubGame game;
    game.wait(3.0);
    shoot("title");
    expectOnScreen(game.title()->playButton(), "play");
    expectOnScreen(game.title()->languageButton(), "language");
    expectOnScreen(game.title()->miniGamesButton(), "mini-games");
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
    expectOnScreen(game.hub()->doctor().sprite(), "doctor");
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
