#include "JsonText.h"

#include <charconv>
#include <cmath>

std::string JsonText::number(float value) {
    if (!std::isfinite(value)) return "0";  // JSON has no NaN or infinity
    if (value == 0.0f) return "0";          // also for -0
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);  // shortest round trip
    return std::string(text, result.ptr);
}
