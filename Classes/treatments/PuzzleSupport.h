#pragma once
// Small helpers the four drag-into-place puzzles share: pictures and pieces added at design
// points scaled to the window (ui/DesignSpace), and the three ways a piece is matched with its
// outline.

#include "engine/core/Geometry.h"

#include <string>

namespace eng {
class Layer;
class Node;
class Sprite;
}

namespace puzzles {

// A sprite scaled per axis at design point `at` (scaled to the window), added at `z`.
eng::Sprite* addPicture(eng::Layer* layer, const std::string& picture, const eng::Vec2& at, int z);
// The same at `at` in window points.
eng::Sprite* addPictureAt(eng::Layer* layer, const std::string& picture, const eng::Vec2& at, int z);
// A piece sprite scaled per axis at `at` (window points already), tagged and added at `z`.
eng::Sprite* addPiece(eng::Layer* layer, const std::string& picture, const eng::Vec2& at, int tag, int z);

// Centre of a node's bounding box in its parent's space.
eng::Vec2 boxCentre(const eng::Node* node);

// Brain and organs: the outline's 30-point square starts 20 points left of and below its
// centre, the piece's starts at its centre; touching edges count.
bool brainRectsOverlap(const eng::Node* outline, const eng::Node* piece);
// Doctor's bag: both 50-point squares start at their centres.
bool prokitRectsOverlap(const eng::Node* outline, const eng::Node* piece);
// Ear: the unscaled 50 x 50 square around the piece's position (origin 25 scaled points
// left of and below it) contains the outline's position.
bool earSquareContains(const eng::Node* piece, const eng::Node* outline);

}  // namespace puzzles
