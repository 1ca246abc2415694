/*
 * Holds the sum game's arithmetic with no scene or physics: a layout is picked, a target is added
 * up from box values, and a running sum is compared with that target after every tap.
 */
#include "minigames/SumOnRules.h"

#include <algorithm>
#include <numeric>

namespace sumon {

const std::array<Layout, 4>& layouts() {
    static const std::array<Layout, 4> kLayouts = {{
        {3, 3, 80, 370, {0, 300, 768, 300}, {0, 0, 0, 768}, {0, 1024, 768, 1024}, {768, 1024, 768, 0}},
        {4, 3, 0, 345, {0, 300, 768, 300}, {0, 0, 0, 768}, {0, 1024, 768, 1024}, {768, 1024, 768, 0}},
        {4, 4, 0, 320, {0, 200, 768, 200}, {0, 0, 0, 1024}, {0, 1024, 768, 1024}, {768, 1024, 768, 0}},
        {3, 4, 80, 370, {0, 200, 768, 200}, {0, 0, 0, 768}, {0, 1024, 768, 1024}, {768, 1024, 768, 0}},
    }};
    return kLayouts;
}

// Masking keeps any random number within the table: 6 & 3 is 2, the 4 x 4 layout.
const Layout& layoutFor(unsigned random) { return layouts()[random & 3u]; }

int targetOf(const std::vector<int>& presentValues) {
    const auto end = presentValues.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(3, presentValues.size()));
    return std::accumulate(presentValues.begin(), end, 0);
}

TapResult Selection::add(int value) {
    sum_ += value;
    // Going over is judged after adding, and the value that went over is dropped too: with target
    // 10, taps of 7 and 5 reach 12, so the next tap starts from 0.
    if (sum_ > target_) {
        sum_ = 0;
        return TapResult::Released;
    }
    if (sum_ == target_) {
        sum_ = 0;
        return TapResult::Matched;
    }
    return TapResult::Selected;
}

}  // namespace sumon
