/*
 * Boots the hub with preset keys and plays it by spot number: the current area's table turns a
 * number into a circle sprite, the sprite is tapped, and after the treatment the same lookup
 * checks that its picture became the tick. Each lookup reads SelectedLevel at the time of the
 * call, so the doctor must already stand in the spot's area.
 */
#include "GameBoot.h"

#include "kit/LevelCompleted.h"

#include "frame/GameGlobals.h"
#include "hub/LevelScreen.h"

#include "engine/render/Sprite.h"

namespace {

HubBoot bootWith(const std::vector<std::pair<std::string, bool>>& bools, eng::Size surface) {
    HubBoot boot;
    boot.surface = surface;
    boot.bools = bools;
    return boot;
}

}  // namespace

GameBoot::GameBoot(const std::vector<std::pair<std::string, bool>>& bools, eng::Size surface)
    : HubGame(bootWith(bools, surface)) {}

eng::Sprite* GameBoot::spotCircle(int number) const {
    const TreatmentSpots::Area& area = TreatmentSpots::area(SelectedLevel);
    for (int k = 0; k < TreatmentSpots::circleCount(); ++k) {
        if (area[static_cast<size_t>(k)].number == number) return hub()->spots().circle(k);
    }
    return nullptr;
}

// Returns false, with nothing tapped, when the current area has no such spot.
bool GameBoot::tapSpot(int number) {
    eng::Sprite* circle = spotCircle(number);
    if (!circle) return false;
    tapNode(circle);
    return true;
}

void GameBoot::closePopupToTheTick(int number) {
    eng::Harness& h = harness();
    h.tap(384, 512);
    h.advance(0.8);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(h.sceneNames(), std::vector<std::string>{"LevelScreen"});
    const eng::Sprite* circle = spotCircle(number);
    EXPECT_TRUE(circle && circle->pictureName() == TreatmentSpots::kTickPicture) << "spot " << number;
}

bool hasCompletionPopup(const eng::Node* layer) {
    for (const eng::Node* child : layer->getChildren()) {
        if (dynamic_cast<const LevelCompleted*>(child)) return true;
    }
    return false;
}
