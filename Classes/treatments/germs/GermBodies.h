#pragma once
// Germ bookkeeping of the two germ scenes with a world (MouthGermView, HairViewGerms).
//
// A germ is a dynamic body carrying its sprite; walls carry nothing and the static lips carry
// their sprite but never move. Positions in the body list count from 1 at the newest body, the
// order Box2D keeps (so while all germs live, 1..8 are the germs, newest first).

#include <box2d/box2d.h>

#include "engine/core/Geometry.h"

class PhysicsComponent;

namespace eng {
class Node;
}

namespace germs {

class GermTapFeedback;

// How a random kick is drawn and sounded, per scene.
struct KickRules {
    const char* className;
    float interval;          // seconds between kicks
    float vxMin, vxSpan;     // vx = r1 × span / 4294967295 + min, m/s
    float vyMin, vySpan;     // vy likewise with its own draw r2
    // MouthGermView: `sound` when a draw % 5 is 0, else `otherSound` when a second draw % 5
    // is 1. HairViewGerms (otherSound null): `sound` at every kick.
    const char* sound;
    const char* otherSound;
};

extern const KickRules kMouthKick;
extern const KickRules kHairKick;

// The body at position n (1 = newest), or nullptr past the end of the list.
b2Body* bodyAt(b2World& world, int position);

// One kick: a position 1..8 is drawn; the body there, if it carries a sprite, gets a random
// velocity (the static lips ignore it) and its sound is drawn. A wall or a position past the
// end does nothing. Returns the body that was given a velocity, or nullptr.
b2Body* kickRandomBody(b2World& world, const KickRules& rules);

// How the finger finds a germ: the sprite's box alone (MouthGermView), or the first fixture
// first and then the sprite's box (HairViewGerms).
enum class GermHit { SpriteBox, FixtureOrSpriteBox };

// The first germ in the list under `touchPoint` (layer points), or nullptr.
b2Body* germUnder(b2World& world, const eng::Vec2& touchPoint, GermHit rule);

// How many germs are left.
int germCount(const b2World& world);

// One germ: a sprite from `picture` at (x, y) points, scaled uniformly to the window, with
// `tag`, added to `layer` at `z`; and its dynamic body with fixed rotation from the fixtures of
// `shape` in "LegBandaidViewSergery.plist", counted as a piece.
b2Body* addGerm(eng::Node& layer, PhysicsComponent& physics, const char* picture, const char* shape, float x,
                float y, int tag, int z);

// The touch began at `touchPoint`: the first germ under it dies (bright star, kill sound, now
// and then praise), its body destroyed and its sprite removed. At most one per touch.
bool killGermUnder(PhysicsComponent& physics, const eng::Vec2& touchPoint, GermHit rule, GermTapFeedback& feedback);

// Moves the germs' sprites after their bodies; static bodies keep their sprite where it is.
void syncGerms(b2World& world);

}  // namespace germs
