#include "engine/render/ShrinkToFit.h"

#include "engine/core/Node.h"

#include <algorithm>

namespace eng {

// Takes the smallest of `scale` and the two box-to-content ratios, so it never enlarges. Content
// 200 x 20 in a box 100 x 40 gives min(1, 0.5, 2) = 0.5. A side that is zero or negative sets no
// limit.
float shrinkToFit(Node* node, const Size& box, float scale) {
    if (!node) {
        return scale;
    }
    const Size content = node->getContentSize();
    float fitted = scale;
    if (content.width > 0.0f && box.width > 0.0f) {
        fitted = std::min(fitted, box.width / content.width);
    }
    if (content.height > 0.0f && box.height > 0.0f) {
        fitted = std::min(fitted, box.height / content.height);
    }
    node->setScale(fitted);
    return fitted;
}

}  // namespace eng
