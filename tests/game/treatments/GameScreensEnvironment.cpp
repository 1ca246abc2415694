// The treatment tests push scenes without starting the whole game; the game's screens are
// wired in once for all of them as GameApp wires them, so a back key finds the hub.

#include "app/GameScreens.h"

#include <gtest/gtest.h>

namespace {

class GameScreensEnvironment : public ::testing::Environment {
public:
    void SetUp() override { GameScreens::install(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GameScreensEnvironment);

}  // namespace
