#pragma once
// Turns a string into a picture: splits it into lines (line breaks, then wrapping to the box
// width), each line into runs of one script and one font, shapes each run with HarfBuzz
// (Arabic right to left, Devanagari with its conjuncts), and lays the runs out
// on a shared baseline. The text is white on transparent so a label's colour can tint it.

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Label.h"

#include <string>

namespace eng {

struct TextStyle {
    std::string fontName;
    float fontSize = 12;  // points = pixels at the design size
    Size box;             // 0 width: no wrapping; 0 height: as tall as the text
    TextAlign align = TextAlign::Center;
    VerticalAlign valign = VerticalAlign::Top;
};

// The text's picture, or an empty bitmap for empty text or when no font is usable.
Bitmap renderText(const std::string& utf8, const TextStyle& style);

// The size renderText would give, without drawing.
Size measureText(const std::string& utf8, const TextStyle& style);

}  // namespace eng
