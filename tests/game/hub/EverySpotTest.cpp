// Every treatment spot of the clinic, reached the way a child reaches it (the doctor walked over
// its body area, with his tools bought): its circle stands where the area puts it, and a tap on
// it draws the curtains and opens its treatment over the hub. The expected areas, positions and
// scenes are the game's, written out here.

#include "support/HubGame.h"

#include "frame/GameGlobals.h"
#include "frame/SettingsKeys.h"
#include "hub/LevelScreen.h"
#include "hub/TreatmentSpots.h"
#include "kit/TreatmentTable.h"

#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Spot {
    int area;    // SelectedLevel
    int circle;  // 0..3
    int number;
    eng::Vec2 at;
    const char* className;
};

void PrintTo(const Spot& s, std::ostream* out) { *out << s.number << " " << s.className; }

const Spot kSpots[] = {
    {1, 0, 1, {223, 427}, "HandView"},
    {1, 1, 2, {522, 721}, "DentClinicView"},
    {1, 2, 3, {497, 249}, "LegSergery"},
    {1, 3, 4, {292, 912}, "BrainView"},
    {2, 0, 5, {376, 566}, "Stomach_Puzzle"},
    {2, 1, 6, {413, 665}, "VegetableView"},
    {2, 2, 7, {353, 376}, "StomachCandyView"},
    {2, 3, 8, {481, 391}, "StomachCarView"},
    {3, 0, 9, {246, 867}, "FaceView"},
    {3, 1, 10, {493, 596}, "Stomach_HeartView"},
    {3, 2, 11, {346, 238}, "LegPlasterView"},
    {3, 3, 12, {364, 380}, "RedInjuryView"},
    {4, 0, 13, {307, 966}, "HairViewGerms"},
    {4, 1, 14, {296, 607}, "InjectionView"},
    {4, 2, 19, {539, 773}, "NoseView"},
    {4, 3, 16, {308, 142}, "LegViewFork"},
    {0, 0, 17, {327, 796}, "EarView"},
    {0, 1, 18, {477, 349}, "GermsMagniView"},
    {0, 2, 15, {505, 706}, "MouthGermView"},
    {0, 3, 20, {487, 822}, "RedEyeView"},
};

HubBoot withTools() {
    HubBoot boot;
    boot.bools.emplace_back(keys::ToolInApp1, true);
    return boot;
}

class EverySpot : public ::testing::TestWithParam<Spot> {};

TEST_P(EverySpot, StandsWhereItsAreaPutsItAndOpensItsTreatment) {
    const Spot& s = GetParam();
    HubGame game(withTools());
    game.playToHub();
    // The first walk leads to area 1; area 0 comes after area 4.
    const int walks = s.area == 0 ? 5 : s.area;
    for (int i = 0; i < walks; ++i) game.walkDoctor();
    ASSERT_EQ(SelectedLevel, s.area);
    LevelScreen* hub = game.hub();
    ASSERT_NE(hub, nullptr);
    const eng::Sprite* circle = hub->spots().circle(s.circle);
    EXPECT_TRUE(circle->isVisible());
    EXPECT_EQ(circle->getPosition(), s.at);

    game.tapNode(circle);
    game.wait(2.2);  // the curtains, then the push
    EXPECT_EQ(game.scenes(), (std::vector<std::string>{"LevelScreen", s.className}));
    EXPECT_TRUE(game.logged("Transition Tag : " + std::to_string(s.number)));
}

INSTANTIATE_TEST_SUITE_P(AllSpots, EverySpot, ::testing::ValuesIn(kSpots),
                         [](const ::testing::TestParamInfo<Spot>& row) { return std::string(row.param.className); });

}  // namespace

namespace {

// A treatment is reachable only through its spot: every numbered row of the treatment table
// has exactly one among the areas, and every spot opens a row; no area has more spots than
// the hub has circles.
TEST(HubSpots, EveryNumberedTreatmentHasExactlyOneSpot) {
    std::map<int, int> spotsOf;
    for (int level = 0; level < TreatmentSpots::kAreas; ++level) {
        const TreatmentSpots::Area& area = TreatmentSpots::area(level);
        EXPECT_LE(static_cast<int>(area.size()), TreatmentSpots::circleCount()) << level;
        for (const TreatmentSpots::Spot& spot : area) {
            ++spotsOf[spot.number];
            const TreatmentInfo* row = TreatmentTable::forNumber(spot.number);
            ASSERT_NE(row, nullptr) << spot.number;
            EXPECT_EQ(row->number, spot.number) << "a spot opens the dentist's second number";
        }
    }
    for (size_t i = 0; i < TreatmentTable::rowCount(); ++i) {
        const TreatmentInfo& row = TreatmentTable::rows()[i];
        if (row.number <= 0) continue;  // the bag opens from its button
        EXPECT_EQ(spotsOf[row.number], 1) << row.className;
    }
    EXPECT_EQ(static_cast<int>(spotsOf.size()), TreatmentTable::spotCount());
}

}  // namespace
