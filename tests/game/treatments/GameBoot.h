#pragma once
// The whole game booted on a phone (the shared hub boot) with some keys written first, played
// from the title into the clinic hub and on to a treatment spot.

#include "PuzzleDriver.h"

#include "support/HubGame.h"

#include "frame/GameGlobals.h"
#include "hub/TreatmentSpots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
class Sprite;
}

class GameBoot : public HubGame {
public:
    // Keys written into the store before the game starts.
    explicit GameBoot(const std::vector<std::pair<std::string, bool>>& bools = {}, eng::Size surface = {1080, 1920});

    // The circle of the current area that stands for treatment `number`, or nullptr.
    eng::Sprite* spotCircle(int number) const;
    // Taps the circle of the current area that stands for treatment `number`.
    bool tapSpot(int number);

    // Title, hub, the doctor walked to the area of spot `number` (his walks visit areas 1, 2,
    // 3, 4, then 0), the spot tapped and its screen opened: that screen's layer as Scene.
    template <class Scene>
    Scene* openSpot(int number, const char* className) {
        playToHub();
        const int area = TreatmentSpots::areaOf(number);
        for (int walk = 0; walk < (area == 0 ? TreatmentSpots::kAreas : area); ++walk) walkDoctor();
        EXPECT_EQ(SelectedLevel, area);
        return openSpotHere<Scene>(number, className);
    }
    // Spot `number` of the area the hub shows tapped and its screen opened: its layer as Scene.
    template <class Scene>
    Scene* openSpotHere(int number, const char* className) {
        EXPECT_TRUE(tapSpot(number));
        harness().advance(2.2);
        EXPECT_EQ(harness().sceneNames(), (std::vector<std::string>{"LevelScreen", className}));
        return runningLayer<Scene>(harness());
    }

    // Taps the completion popup away and checks the hub is back with spot `number` ticked.
    void closePopupToTheTick(int number);
};

// Whether the level's completion popup stands on `layer`.
bool hasCompletionPopup(const eng::Node* layer);
