// All twenty treatments finished in one visit to the clinic, the way a child plays them: from the
// title into the hub, each spot of each area tapped and its treatment played through the touch
// path (the touches and tilts of its play script in tests/play), the popup tapped, the doctor
// walked on; then the bag, which appears only now, opened and played too.

#include "GameBoot.h"
#include "support/PlayScript.h"
#include "PuzzleDriver.h"

#include "frame/GameGlobals.h"
#include "frame/SettingsKeys.h"
#include "hub/LevelScreen.h"
#include "app/TreatmentRegistry.h"
#include "hub/TreatmentSpots.h"

#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Platform.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string scriptOf(int number) {
    return PlayScript::pathOf(TreatmentRegistry::classNameOf(number));
}

// The finger down and up on `node` in one frame, the script's second: the hub then pushes the
// treatment at the very frame the runner's --open does (it opens the spot before the first frame,
// and the hub's timers start with that frame).
constexpr int kFramesBeforeTheScript = 2;
void tapAtOnce(GameBoot& game, const eng::Node* node) {
    game.harness().step();
    const eng::Vec2 at = HubGame::onWindow(node);
    eng::Director& director = eng::Director::instance();
    director.queueTouch(static_cast<int>(eng::TouchPhase::Began), 0, at);
    director.queueTouch(static_cast<int>(eng::TouchPhase::Ended), 0, at);
    game.harness().step();
}

const eng::Node* spotCircle(GameBoot& game, int number) {
    const TreatmentSpots::Area& area = TreatmentSpots::area(SelectedLevel);
    for (int k = 0; k < TreatmentSpots::circleCount(); ++k) {
        if (area[static_cast<size_t>(k)].number == number) return game.hub()->spots().circle(k);
    }
    return nullptr;
}

bool done(int number) { return eng::SettingsStore::instance().getBool(keyWithNumber(keys::isViewDone, number)); }

// The treatment pushed over the hub has been played to its popup, which is tapped. (A script that
// keeps sweeping the screen for pieces may tap the popup itself once the last one is done.)
void playAndCloseThePopup(GameBoot& game, const std::string& script, const std::string& className,
                          int framesAlreadyRun) {
    std::string error;
    ASSERT_TRUE(PlayScript(game.harness(), framesAlreadyRun).play(script, error)) << error;
    if (game.harness().sceneNames() == std::vector<std::string>{"LevelScreen", className}) {
        game.harness().tap(384, 512);
    }
    game.harness().advance(1.8);  // back to the hub, its curtains open
    ASSERT_EQ(game.harness().sceneNames(), std::vector<std::string>{"LevelScreen"});
}

TEST(AllTreatmentsInOneVisit, TwentySpotsThroughTheTouchPathThenTheBag) {
    // The doctor's tools already bought, on the tablet size the play scripts are written for.
    GameBoot game({{keys::ToolInApp1, true}}, {768, 1024});
    game.playToHub();
    const int areasInOrder[] = {1, 2, 3, 4, 0};
    int finished = 0;
    for (int area : areasInOrder) {
        if (area != 1 || SelectedLevel != 1) game.walkDoctor();
        ASSERT_EQ(SelectedLevel, area);
        for (const TreatmentSpots::Spot& spot : TreatmentSpots::area(area)) {
            SCOPED_TRACE(TreatmentRegistry::classNameOf(spot.number));
            EXPECT_FALSE(game.hub()->bagButton()->isVisible());
            // The random source where the play scripts find it: the runner's --open seeds it
            // afresh as it opens a treatment.
            eng::Random::seed(1);
            const eng::Node* circle = spotCircle(game, spot.number);
            ASSERT_NE(circle, nullptr);
            tapAtOnce(game, circle);
            playAndCloseThePopup(game, scriptOf(spot.number), TreatmentRegistry::classNameOf(spot.number),
                                 kFramesBeforeTheScript);
            ASSERT_TRUE(done(spot.number));
            ++finished;
        }
    }
    EXPECT_EQ(finished, 20);
    LevelScreen* hub = game.hub();
    ASSERT_TRUE(hub->bagButton()->isVisible());
    // The bag writes the dentist's key: clear it to see the bag write it.
    eng::SettingsStore::instance().setBool(keyWithNumber(keys::isViewDone, 2), false);
    eng::Random::seed(1);
    tapAtOnce(game, hub->bagButton());
    const std::string bag = TreatmentRegistry::classNameOf(TreatmentRegistry::kBag);
    playAndCloseThePopup(game, PlayScript::pathOf(bag), bag, kFramesBeforeTheScript);
    EXPECT_TRUE(done(2));
}

}  // namespace
