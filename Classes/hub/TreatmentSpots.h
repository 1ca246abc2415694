#pragma once
// The treatment circles of the clinic hub and the table of the five body areas.
//
// Area (SelectedLevel 0..4) -> its spots (four each), each a treatment number and a circle
// position in design points. A treatment is reachable only through its spot: every numbered row
// of kit/TreatmentTable has exactly one here. The same circle sprites (as many as the widest
// area has spots) are reused for every area; circle k stands for column k, and an area with
// fewer spots hides the rest. A finished spot ("isViewDone%d" true) shows a tick and stops pulsing. The hub's
// layer owns the sprites (the pointers here are non-owning).

#include "engine/core/Geometry.h"

#include <array>
#include <cstddef>
#include <vector>

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class TreatmentSpots {
public:
    static constexpr int kAreas = 5;
    struct Spot {
        int number;
        eng::Vec2 at;
    };
    using Area = std::vector<Spot>;
    using Areas = std::array<Area, kAreas>;

    // As many circles as the widest area has spots.
    static int circleCount();

    // The spots of area 0..4 (other values read area 0).
    static const Area& area(int level);
    // The area whose spots hold treatment `number`, or -1 when none does.
    static int areaOf(int number);
    // Tests put areas of their own in place (a spot for a treatment the game does not have);
    // returns the areas that were there. Set them before the hub is built.
    static Areas replaceAreas(Areas areas);

    // Adds the circles to the hub, parked off the stage and hidden.
    void build(eng::Node* hub);
    // The area's circles shown with their plain picture, ticks set, placed at its positions
    // (circles beyond its spots hidden).
    void layOut(int level);
    // Every circle pulses forever.
    void startPulse();
    // Ticks the finished spots of the area and stops their pulse (`CheckIsRight`).
    void CheckIsRight(int level);
    // The treatment number under `point` (hub layer space), or 0 (`CheckViewSelection`).
    // Area 1 counts only visible circles; the others every circle.
    int CheckViewSelection(const eng::Vec2& point, int level) const;

    eng::Sprite* circle(int k) const { return circles_.at(static_cast<std::size_t>(k)); }

    static constexpr const char* kCirclePicture = "Zuli_Level_Circle.png";
    static constexpr const char* kTickPicture = "Zuli_Level_Right.png";

private:
    std::vector<eng::Sprite*> circles_;
};
