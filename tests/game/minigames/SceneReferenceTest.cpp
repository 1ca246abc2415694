// The scene benchmark's reference of the matching game: recorded 3 s after the build, when the
// game shows its whole heap (every piece popped in from nothing and tinted), it draws the
// picture the game draws.

#include "minigames/Matching.h"
#include "minigames/MiniGameRegistry.h"
#include "minigames/MiniGameTable.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/HeadlessRenderer.h"
#include "engine/testing/FrameRecorder.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ReplayedDraw.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SceneReference, TheMatchingGameThreeSecondsInShowsItsWholeHeapAndIsDrawnAlike) {
    eng::Harness harness;
    const MiniGameInfo* matching = MiniGameTable::forClass("Matching");
    ASSERT_NE(matching, nullptr);
    harness.run(MiniGameRegistry::forSlot(matching->slot)());
    harness.step(180);
    auto* game = dynamic_cast<Matching*>(harness.runningScene()->mainLayer());
    ASSERT_NE(game, nullptr);
    int shown = 0;
    for (int row = 0; row < Matching::kRows; ++row) {
        for (int col = 0; col < Matching::kCols; ++col) shown += game->piece(row, col)->getScale() == 1.0f ? 1 : 0;
    }
    EXPECT_EQ(shown, Matching::kRows * Matching::kCols);

    auto renderer = eng::HeadlessRenderer::create(eng::Size(768, 1024));
    ASSERT_NE(renderer, nullptr);
    eng::Scene& scene = *harness.runningScene();
    renderer->drawTree(scene);
    const std::vector<uint8_t> played = renderer->framePixels();
    eng::RefPtr<eng::Scene> reference = eng::ReplayedDraw::sceneOf(eng::FrameRecorder::record(scene));
    renderer->drawTree(*reference);
    EXPECT_TRUE(renderer->framePixels() == played);
}

}  // namespace
