/*
 * Pairs targets with the shots that overlap them and turns a direction into a rotation angle,
 * without keeping state between calls.
 */
#include "minigames/ShooterHits.h"

#include <cmath>

namespace shooter {

std::vector<std::pair<size_t, size_t>> findHits(const std::vector<Piece>& targets, const std::vector<Piece>& shots,
                                                float topLimit) {
    std::vector<std::pair<size_t, size_t>> hits;
    // A shot counts once: if one ball overlaps two targets, the earlier target in the list gets
    // it.
    std::vector<bool> spent(shots.size(), false);
    for (size_t t = 0; t < targets.size(); ++t) {
        if (!targets[t].live || targets[t].y >= topLimit) continue;
        for (size_t s = 0; s < shots.size(); ++s) {
            if (!shots[s].live || spent[s] || !targets[t].box.intersectsRect(shots[s].box)) continue;
            spent[s] = true;
            hits.emplace_back(t, s);
            break;  // on with the next target
        }
    }
    return hits;
}

float aimDegrees(const eng::Vec2& from, const eng::Vec2& to) {
    // With x as the first argument, straight up is 0 degrees, right is 90 and left is -90; the
    // factor turns radians into degrees.
    return std::atan2(to.x - from.x, to.y - from.y) * 57.29578f;
}

}  // namespace shooter
