#include "ui/PointsLabel.h"

#include "engine/render/OutlinedLabel.h"

namespace ui {

eng::OutlinedLabel* pointsLabel(const std::string& text, const std::string& fontName, float fontSize,
                                const eng::Color3B& fill) {
    // A warm dark brown edge and a darker shadow, as thick for every size (5 and 3 x 6 points at 100).
    const float k = fontSize / 100.0f;
    eng::OutlineStyle style;
    style.fill = fill;
    style.outline = {90, 50, 20};
    style.shadow = {40, 20, 5};
    style.width = 5.0f * k;
    style.shadowOffset = {3.0f * k, -6.0f * k};
    return eng::OutlinedLabel::create(text, fontName, fontSize, style);
}

}  // namespace ui
