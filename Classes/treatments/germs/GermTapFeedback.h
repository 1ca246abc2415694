#pragma once
// The tap feedback every germ scene shares: the star, the hit flag and the sounds.
//
// A scene calls germKilled() when a touch began killed a germ (at most once per touch), and
// fingerLifted() at every touch end it does not use for something else: a lift that follows
// no kill shows the dark star under the finger and plays the miss sound. The hit flag is
// cleared at every lift, so the next touch starts fresh.

#include "treatments/germs/GermTapRules.h"
#include "treatments/germs/TapStar.h"

#include "engine/core/Geometry.h"

namespace eng {
class Node;
}

namespace germs {

class GermTapFeedback {
public:
    // The star at the row's z on `layer`. A null row leaves the feedback silent.
    void create(eng::Node* layer, const GermTapRules* rules);

    // Bright star on the germ, the kill sound, now and then a word of appreciation; hit set.
    void germKilled(const eng::Vec2& germPosition);
    // The finger lifted at `touchPoint`: a miss unless this touch killed a germ.
    void fingerLifted(const eng::Vec2& touchPoint);
    // Clears the hit flag without any feedback (a lift the scene used itself).
    void clearHit() { hit_ = false; }
    // Writes the position log line of a lift.
    static void logLift(const eng::Vec2& touchPoint);

    bool hit() const { return hit_; }
    TapStar& star() { return star_; }
    const GermTapRules* rules() const { return rules_; }

private:
    const GermTapRules* rules_ = nullptr;
    TapStar star_;
    bool hit_ = false;
};

}  // namespace germs
