#pragma once
// Where a finger picks up a piece of a physics scene: its centre when a touch there takes it,
// otherwise the first point of a 12 x 12 grid over its box that does (a piece above it may
// cover the centre). What the puzzle tests and the puzzle recorder touch.

#include "engine/core/Geometry.h"

namespace eng {
class Node;
}
class TreatmentScene;

// A window point (design points) where a touch picks `piece` up, or false if none.
bool findPickPoint(TreatmentScene* scene, const eng::Node* piece, eng::Vec2* window);
