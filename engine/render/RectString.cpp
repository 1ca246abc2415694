#include "engine/render/RectString.h"

#include <cstdlib>

namespace eng {

// Scans for a character that can start a number and lets strtof take as much as it can; braces,
// commas and blanks are stepped over. "{{2,3},{10,20}}" gives 2, 3, 10, 20.
int parseNumbers(const std::string& text, float* out, int max) {
    int count = 0;
    const char* p = text.c_str();
    while (*p && count < max) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            const float value = std::strtof(p, &end);
            // A lone sign or dot is no number and strtof does not advance; without this step the
            // loop would never end.
            if (end == p) {
                ++p;
                continue;
            }
            out[count++] = value;
            p = end;
        } else {
            ++p;
        }
    }
    return count;
}

bool parsePoint(const std::string& text, Vec2* out) {
    float v[2];
    // The numbers go to a local array first, so a text with too few leaves `out` as the caller set
    // it. The sheet reader depends on that for its zero defaults.
    if (parseNumbers(text, v, 2) < 2) {
        return false;
    }
    *out = Vec2(v[0], v[1]);
    return true;
}

bool parseRect(const std::string& text, Rect* out) {
    float v[4];
    if (parseNumbers(text, v, 4) < 4) {
        return false;
    }
    *out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

}  // namespace eng
