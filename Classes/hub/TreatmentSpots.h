#pragma once
// The four treatment circles of the clinic hub and the table of the five body areas.
//
// Area (SelectedLevel 0..4) -> four spots, each a treatment number and a circle position in
// design points. The same four circle sprites are reused for every area; circle k stands for
// column k. A finished spot ("isViewDone%d" true) shows a tick and stops pulsing. The hub's
// layer owns the sprites (the pointers here are non-owning).

#include "engine/core/Geometry.h"

#include <array>
#include <cstddef>

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class TreatmentSpots {
public:
    static constexpr int kCircles = 4;
    static constexpr int kAreas = 5;
    struct Spot {
        int number;
        eng::Vec2 at;
    };
    using Area = std::array<Spot, kCircles>;

    // The spots of area 0..4 (other values read area 0).
    static const Area& area(int level);
    // The area whose spots hold treatment `number`, or -1 when none does.
    static int areaOf(int number);

    // Adds the four circles to the hub, parked off the stage and hidden.
    void build(eng::Node* hub);
    // Every circle shown with its plain picture, ticks set, placed at the area's positions.
    void layOut(int level);
    // Every circle pulses forever.
    void startPulse();
    // Ticks the finished spots of the area and stops their pulse (`CheckIsRight`).
    void CheckIsRight(int level);
    // The treatment number under `point` (hub layer space), or 0 (`CheckViewSelection`).
    // Area 1 counts only visible circles; the others every circle.
    int CheckViewSelection(const eng::Vec2& point, int level) const;

    eng::Sprite* circle(int k) const { return circles_[static_cast<std::size_t>(k)]; }

    static constexpr const char* kCirclePicture = "Zuli_Level_Circle.png";
    static constexpr const char* kTickPicture = "Zuli_Level_Right.png";

private:
    std::array<eng::Sprite*, kCircles> circles_{};
};
