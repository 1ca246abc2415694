#pragma once
// Keeping pieces on the visible surface: the window as seen from inside a (scaled, moved)
// scene layer, the box a holder's pictures cover, and the shift that brings a box inside.
// All boxes are axis-aligned rectangles in the points of the space named.

#include "engine/core/Geometry.h"

namespace eng {
class Node;
}

namespace surface {

// The window (0, 0) .. window size, in the coordinates of `layer` (a child of the scene).
eng::Rect visibleRect(const eng::Node* layer);
// The box covered by `holder`'s visible children that have a size, in the holder's parent's
// coordinates. Empty (size 0 at the holder's position) when none has.
eng::Rect childrenBox(const eng::Node* holder);
// The smallest shift that puts `box` inside `bounds`; a box taller or wider than the bounds
// keeps its lower or left edge on theirs.
eng::Vec2 shiftInside(const eng::Rect& box, const eng::Rect& bounds);

}  // namespace surface
