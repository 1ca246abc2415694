// Rect and point string fuzz target: "{x,y}" and "{{x,y},{w,h}}" readers take any text.

#include "engine/render/RectString.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::Vec2 point;
    eng::Rect rect;
    eng::parsePoint(text, &point);
    eng::parseRect(text, &rect);
    float numbers[8];
    if (eng::parseNumbers(text, numbers, 8) > 8) __builtin_trap();
    return 0;
}
