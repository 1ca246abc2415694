#pragma once
// The look of points a child has just won ("+1", "+3 seconds", "+50"): the display face with
// one dark outline and drop shadow on every screen, in the colour the screen gives it, so the
// number reads over any background.

#include "engine/core/Geometry.h"

#include <string>

namespace eng {
class OutlinedLabel;
}

namespace ui {

eng::OutlinedLabel* pointsLabel(const std::string& text, const std::string& fontName, float fontSize,
                                const eng::Color3B& fill);

}  // namespace ui
