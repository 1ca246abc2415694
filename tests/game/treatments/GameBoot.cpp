#include "GameBoot.h"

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

bool GameBoot::tapSpot(int number) {
    const TreatmentSpots::Area& area = TreatmentSpots::area(SelectedLevel);
    for (int k = 0; k < TreatmentSpots::kCircles; ++k) {
        if (area[static_cast<size_t>(k)].number != number) continue;
        tapNode(hub()->spots().circle(k));
        return true;
    }
    return false;
}
