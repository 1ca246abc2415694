#pragma once
// Keeps a label (or any node) inside the box it was laid out for: a text that turns out wider
// or taller than its box, as translations often do, is scaled down uniformly until it fits;
// a text that fits keeps the scale it was given. Sizes are in the parent's points.

#include "engine/core/Geometry.h"

namespace eng {

class Node;

// `scale` is the node's full size scale; the node gets min(scale, what fits `box`). A node with
// no content keeps `scale`. Returns the scale set.
float shrinkToFit(Node* node, const Size& box, float scale = 1.0f);

}  // namespace eng
