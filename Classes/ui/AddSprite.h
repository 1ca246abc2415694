#pragma once
// The plainest way a screen puts a picture up: a sprite of `picture` at `at` (the parent's
// points, no scaling), added to `parent` at `z`. Screens that scale or tag their pictures
// keep their own helpers.

#include "engine/core/Geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace ui {

eng::Sprite* addSprite(eng::Node* parent, const char* picture, const eng::Vec2& at, int z = 0);

}  // namespace ui
