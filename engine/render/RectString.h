#pragma once
// Reads the brace notation of sprite-sheet files: "{x,y}" and "{{x,y},{w,h}}".

#include "engine/core/Geometry.h"

#include <string>

namespace eng {

// Every number in the text, in order, into `out` (at most `max`); returns how many.
int parseNumbers(const std::string& text, float* out, int max);
// A point "{x,y}"; false when the text has fewer than two numbers.
bool parsePoint(const std::string& text, Vec2* out);
// A rectangle "{{x,y},{w,h}}"; false when the text has fewer than four numbers.
bool parseRect(const std::string& text, Rect* out);

}  // namespace eng
