#pragma once
// The whole game booted on a phone (the shared hub boot) with some keys written first, played
// from the title into the clinic hub and on to a treatment spot.

#include "support/HubGame.h"

class GameBoot : public HubGame {
public:
    // Keys written into the store before the game starts.
    explicit GameBoot(const std::vector<std::pair<std::string, bool>>& bools = {}, eng::Size surface = {1080, 1920});

    // Taps the circle of the current area that stands for treatment `number`.
    bool tapSpot(int number);
};
