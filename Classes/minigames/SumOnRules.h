#pragma once
// The sum game's rules, apart from the scene: the four stack layouts, the target made from the
// boxes still present, and the running selection (tap numbers until they add up to the target;
// going over releases them all).

#include <array>
#include <vector>

namespace sumon {

struct Edge {
    float x1, y1, x2, y2;
};

// One stack layout: its grid and the four wall edges that hold it (design points).
struct Layout {
    int columns;
    int rows;
    float originX, originY;
    Edge floor, leftWall, top, rightWall;
};

// By the two low bits of a random number. Layout 1's right wall and ceiling sit at 768 and
// 1024, inside the portrait field, as the other layouts have them.
const std::array<Layout, 4>& layouts();
const Layout& layoutFor(unsigned random);

// The sum of the first three values (fewer when fewer are left; 0 when none).
int targetOf(const std::vector<int>& presentValues);

// What one tap on a box did to the selection.
enum class TapResult { Selected, Released, Matched };

class Selection {
public:
    void setTarget(int target) { target_ = target; }
    int target() const { return target_; }
    int sum() const { return sum_; }
    // Adds a tapped box's value: Matched when the sum is the target, Released when it went over
    // (both put the sum back to 0), Selected otherwise.
    TapResult add(int value);
    void reset() { sum_ = 0; }

private:
    int target_ = 0;
    int sum_ = 0;
};

}  // namespace sumon
