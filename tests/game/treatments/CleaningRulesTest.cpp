// The rubbing, placing and pushing rules of the cleaning and bandaging scenes, on their own.

#include "treatments/CleaningRules.h"
#include "treatments/SurfaceFit.h"

#include <gtest/gtest.h>

namespace {

using namespace cleaning;

// Thirty points off each side leave an area from 319 to 529 across and from 635.7 to 725.7 up. A
// cotton at 219, 100 wide, ends exactly at 319 and rubs, so touching edges count; at 218.9 it ends
// at 318.9 and does not.
TEST(CleaningRules, TheScrapesCleaningAreaLiesThirtyPointsInsideItsBox) {
    const eng::Rect scrape(289, 605.7f, 270, 150);  // the red scrape's box in the scene
    struct Case { eng::Rect cotton; bool rubs; const char* what; };
    const Case cases[] = {
        {{380, 650, 100, 80}, true, "over the middle"},
        {{219, 650, 100, 80}, true, "right edge exactly on the area's left edge (319)"},
        {{218.9f, 650, 100, 80}, false, "just left of the area, still over the red"},
        {{400, 726, 100, 80}, false, "over the top 30 points of the red only"},
        {{400, 725, 100, 80}, true, "reaching the area's top edge (725.7)"},
        {{529.1f, 650, 100, 80}, false, "over the right rim only"},
        {{0, 0, 100, 80}, false, "far away on the shelf"},
    };
    for (const Case& c : cases) EXPECT_EQ(rubsScrape(c.cotton, scrape), c.rubs) << c.what;
}

TEST(CleaningRules, AScrapeOfSixtyPointsOrLessHasNoCleaningArea) {
    // The cotton covers every area tested here, so only the scrape's size can decide. A side of 60
    // minus 30 at both ends leaves 0, hence no area; 61 by 61 leaves a single point square, which
    // is enough.
    const eng::Rect cotton(0, 0, 500, 500);  // covers everything below
    struct Case { eng::Rect scrape; bool rubs; };
    const Case cases[] = {{{100, 100, 60, 200}, false}, {{100, 100, 200, 60}, false}, {{100, 100, 40, 40}, false},
                          {{100, 100, 61, 61}, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(rubsScrape(cotton, c.scrape), c.rubs) << c.scrape.size.width << "x" << c.scrape.size.height;
    }
    EXPECT_FALSE(hasArea(insetBox({100, 100, 60, 60}, kScrapeInset)));
}

TEST(CleaningRules, TheRedReachesOneAfter127RubsAndStaysThere) {
    uint8_t red = 255;
    int rubs = 0;
    // Each rub takes 2, so 255 - 2 x 127 = 1, the first value that counts as clean. The start has
    // to be odd: from an even one the red would stop at 2, where it neither fades nor is clean.
    // The limit of 1000 ends the loop in such a case.
    while (!scrapeIsClean(red) && rubs < 1000) {
        red = rubScrape(red);
        ++rubs;
    }
    EXPECT_EQ(rubs, 127);
    EXPECT_EQ(red, 1);
    EXPECT_EQ(rubScrape(1), 1);
    EXPECT_EQ(rubScrape(2), 2);  // fades only above 2
    EXPECT_EQ(rubScrape(3), 1);
    EXPECT_FALSE(scrapeIsClean(2));
}

TEST(CleaningRules, AnInjurySnapsToZeroOnceFourOrLessIsLeft) {
    struct Case { uint8_t before, after; };
    // Two is taken first and the result is then judged: 7 gives 5 and stays, 6 gives 4 and becomes
    // 0. A value of 2 is left as it is, because nothing fades at 2 or below; counting down from
    // 255 passes only odd values and never meets it.
    const Case cases[] = {{255, 253}, {7, 5}, {6, 0}, {5, 0}, {3, 0}, {2, 2}, {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(rubInjury(c.before), c.after) << int(c.before);
    uint8_t red = 255;
    int frames = 0;
    while (injuryNeedsCleaning(red)) {
        red = rubInjury(red);
        ++frames;
    }
    EXPECT_EQ(frames, 126);  // 125 rubs leave 5; the next leaves 3, which snaps to 0
    EXPECT_EQ(red, 0);
}

TEST(CleaningRules, ABandaidFitsItsOutlineWithinFiftyPointsOnBothAxes) {
    const eng::Vec2 outline(280.2f, 645.8f);
    struct Case { eng::Vec2 piece; bool fits; };
    // The limit applies to each axis by itself. At (230.3, 596) the piece is 49.9 off across and
    // 49.8 off in height and fits, though it is about 70 points away in a straight line. At 230.1
    // it is 50.1 off and does not.
    const Case cases[] = {{{280.2f, 645.8f}, true}, {{320, 680}, true}, {{240, 610}, true},
                          {{230.3f, 645.8f}, true}, {{230.3f, 596}, true}, {{230.1f, 645.8f}, false},
                          {{331.3f, 645.8f}, false}, {{280.2f, 594}, false}, {{280.2f, 697}, false}};
    for (const Case& c : cases) EXPECT_EQ(centreSquaresOverlap(outline, c.piece), c.fits) << c.piece.x << "," << c.piece.y;
}

TEST(CleaningRules, TheRedBandaidSticksOnlyWhileMovingUpIntoTheTarget) {
    const eng::Rect over(300, 680, 300, 110);  // overlaps the target
    const eng::Rect beside(100, 300, 300, 110);
    struct Case { eng::Rect box; float vy; bool sticks; };
    // Both conditions must hold: an overlap with the target and a speed strictly above zero. A
    // bandaid resting on the target does not stick, nor does one rising beside it.
    const Case cases[] = {{over, 0.5f, true}, {over, 0.0f, false}, {over, -3.0f, false}, {beside, 4.0f, false}};
    for (const Case& c : cases) EXPECT_EQ(bandaidSticks(c.box, c.vy), c.sticks) << c.vy;
}

TEST(CleaningRules, TheInjectionBandaidCountsWhenItsSquareTouchesTheDot) {
    const eng::Rect dot(541.8f, 90.6f, 36, 36);
    struct Case { eng::Vec2 centre; bool on; };
    // The 50-point square starts at the given centre and reaches right and up; it is not spread
    // around it. So 491.8 + 50 = 541.8 just touches the dot's left edge, while on the other side
    // the centre itself may go no further than the dot's right edge, 541.8 + 36 = 577.8.
    const Case cases[] = {{{559.8f, 108.6f}, true}, {{491.8f, 40.6f}, true}, {{491.7f, 108}, false},
                          {{577.8f, 126.6f}, true}, {{577.9f, 108}, false}};
    for (const Case& c : cases) EXPECT_EQ(bandaidOnDot(c.centre, dot), c.on) << c.centre.x << "," << c.centre.y;
}

TEST(CleaningRules, TheSyringeGoesDownOnlyStrictlyInsideThePimplesArea) {
    struct Case { eng::Vec2 touch; bool at; };
    // The area runs from 543 to 580 across and from 560 to 600 up, and a touch on any of the four
    // edges is outside.
    const Case cases[] = {{{560, 580}, true}, {{543.01f, 560.01f}, true}, {{543, 580}, false}, {{580, 580}, false},
                          {{560, 560}, false}, {{560, 600}, false}, {{300, 300}, false}};
    for (const Case& c : cases) EXPECT_EQ(fingerAtPimple(c.touch), c.at) << c.touch.x << "," << c.touch.y;
}

TEST(CleaningRules, APlungerPushedByAFingerMovingDownOrStandingStillStays) {
    // The values are the plunger's height, the liquid's scale and the pimple's scale. pushPlunger
    // takes the finger's new height first and the previous one second; a rise of any size counts
    // as one push of 2 points and 0.01 of scale.
    Plunger p{300, 0, 1};
    EXPECT_FALSE(pushPlunger(p, 400, 401));
    EXPECT_FALSE(pushPlunger(p, 400, 400));
    EXPECT_FLOAT_EQ(p.plungerY, 300);
    EXPECT_FLOAT_EQ(p.pimpleScale, 1);
    EXPECT_TRUE(pushPlunger(p, 401, 400));
    EXPECT_FLOAT_EQ(p.plungerY, 302);
    EXPECT_FLOAT_EQ(p.liquidScaleY, 0.01f);
    EXPECT_FLOAT_EQ(p.pimpleScale, 0.99f);
    Plunger top{kPlungerTopY, 0.5f, 0.5f};
    EXPECT_FALSE(pushPlunger(top, 500, 400));  // at the top it goes no further
}

// Zoomed in (no layout offset) the plunger starts 200 points below its top: a hundred pushes.
// The pimple's scale is then a hair above 0 in single precision, and still counts as gone.
TEST(CleaningRules, AHundredPushesFromTheZoomedStartMakeThePimpleGo) {
    Plunger p{408.26001f, 0.0f, 1.0f};
    int pushes = 0;
    for (float y = 0; pushes < 1000 && !pimpleIsGone(p.pimpleScale); y += 1) {
        // A refused push means the plunger is at its top. Both run out together: 100 pushes of 2
        // points use up the 200, and 100 times 0.01 uses up the scale, so the pimple has to count
        // as gone by the last push.
        if (!pushPlunger(p, y + 1, y)) break;
        ++pushes;
    }
    EXPECT_EQ(pushes, 100);
    EXPECT_TRUE(pimpleIsGone(p.pimpleScale));
    EXPECT_GT(p.pimpleScale, 0.0f);  // the value a "<= 0" test would never accept
    EXPECT_FALSE(pimpleIsGone(0.0051f));
}

TEST(SurfaceFit, ShiftsABoxBackInsideItsBounds) {
    const eng::Rect bounds(0, -90, 768, 1204);
    struct Case { eng::Rect box; eng::Vec2 shift; };
    // The bounds reach from 0 to 768 across and from -90 to 1114 up. A box ending at 800 and 1200
    // moves by -32 and -86. The last box is 2000 high and cannot fit in 1204, so its bottom edge
    // is lined up with -90 and the top sticks out.
    const Case cases[] = {{{100, 0, 100, 100}, {0, 0}},        {{100, -170, 100, 400}, {0, 80}},
                          {{-20, 0, 100, 100}, {20, 0}},       {{700, 1100, 100, 100}, {-32, -86}},
                          {{100, -200, 100, 2000}, {0, 110}}};
    for (const Case& c : cases) {
        eng::Vec2 s = surface::shiftInside(c.box, bounds);
        EXPECT_FLOAT_EQ(s.x, c.shift.x) << c.box.minX() << "," << c.box.minY();
        EXPECT_FLOAT_EQ(s.y, c.shift.y) << c.box.minX() << "," << c.box.minY();
    }
}

}  // namespace
