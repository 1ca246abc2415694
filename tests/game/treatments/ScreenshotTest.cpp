// Pictures of each puzzle at its start, half done, done and with its popup, written to
// screenshots/puzzles/ in the test's working folder (the build's tests folder) to look at.

#include "PuzzleDriver.h"

#include "treatments/BrainView.h"
#include "treatments/EarView.h"
#include "treatments/ProkitView.h"
#include "treatments/Stomach_Puzzle.h"

#include "frame/GameGlobals.h"


#include "support/ScreenshotCheck.h"

#include <gtest/gtest.h>


#include <string>

namespace {

void shoot(const std::string& name) {
    const std::string path = screenshotIn("puzzles", name);
    shootDrawnScreen(path);
}

template <class P>
void photograph(const std::string& name, int pieces, double delay, bool phone) {
    eng::HarnessOptions options;
    options.surface = phone ? eng::Size(1080, 1920) : eng::Size(768, 1024);
    eng::Harness harness(options);
    resetGlobalsFor(phone);
    // The suffix keeps the tablet and phone runs of one puzzle from writing to the same file
    // names.
    const std::string prefix = name + (phone ? "_phone" : "");
    pushOverStandIn(harness, P::scene());
    P* puzzle = runningLayer<P>(harness);
    ASSERT_NE(puzzle, nullptr);
    harness.advance(delay);
    shoot(prefix + "_start");
    PuzzleDriver driver(harness, puzzle);
    // The halving rounds down: with 5 pieces, 1 and 2 go in before the middle picture and 3 to 5
    // after it.
    for (int i = 1; i <= pieces / 2; ++i) placePiece(driver, puzzle, i);
    harness.advance(1.0);
    shoot(prefix + "_mid");
    for (int i = pieces / 2 + 1; i <= pieces; ++i) ASSERT_TRUE(placePiece(driver, puzzle, i)) << i;
    harness.advance(1.0);
    shoot(prefix + "_done");
    // The wait is read from the puzzle itself, plus 0.2 s, so the picture falls after the popup is
    // due.
    harness.advance(puzzle->info().completionDelay + 0.2);
    shoot(prefix + "_popup");
}

TEST(PuzzleScreenshots, BrainView) { photograph<BrainView>("BrainView", BrainView::kPieces, 3.2, false); }
TEST(PuzzleScreenshots, ProkitView) { photograph<ProkitView>("ProkitView", ProkitView::kPieces, 5.2, false); }
TEST(PuzzleScreenshots, StomachPuzzle) { photograph<Stomach_Puzzle>("Stomach_Puzzle", Stomach_Puzzle::kPieces, 3.2, false); }
TEST(PuzzleScreenshots, EarView) { photograph<EarView>("EarView", EarView::kPieces, 2.0, false); }
TEST(PuzzleScreenshots, EarViewOnAPhone) { photograph<EarView>("EarView", EarView::kPieces, 2.0, true); }
TEST(PuzzleScreenshots, BrainViewOnAPhone) { photograph<BrainView>("BrainView", BrainView::kPieces, 3.2, true); }

}  // namespace
