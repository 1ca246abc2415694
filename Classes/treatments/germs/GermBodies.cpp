/*
 * Creates, kicks, finds, counts and removes germs by walking the Box2D body list, so no separate
 * list has to be kept in step. Body and sprite are tied through physics::spriteOf(), and a body
 * without a sprite is passed over. A scene adds germs with addGerm(), kicks them with
 * kickRandomBody(), copies the bodies' motion to the sprites with syncGerms() and hands touches to
 * killGermUnder(). The last removes body and sprite together and reports the kill to the feedback
 * object.
 */
#include "treatments/germs/GermBodies.h"

#include "treatments/germs/GermTapFeedback.h"

#include "kit/PhysicsComponent.h"
#include "kit/PhysicsUnits.h"
#include "kit/PhysicsWorld.h"
#include "ui/DesignSpace.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"

namespace germs {
namespace {

constexpr double kRandMax = 4294967295.0;

// Both ends can be reached: with min -20 and span 40, a draw of 0 gives -20 and the largest draw
// gives 20. The product is formed in double because a float cannot hold every 32-bit draw exactly.
float drawIn(float min, float span) {
    return static_cast<float>(arc4random() * static_cast<double>(span) / kRandMax + min);
}

bool isGerm(const b2Body* body) {
    return body->GetType() == b2_dynamicBody && physics::spriteOf(body) != nullptr;
}

// With two sounds, the second draw is made when the first fails. The first sound therefore plays
// in 20% of kicks, the other in 0.8 × 0.2 = 16%, and 64% stay silent.
void playKickSound(const KickRules& rules) {
    eng::AudioPlayer& audio = eng::AudioPlayer::instance();
    if (!rules.otherSound) {
        audio.playEffect(rules.sound, false);
        return;
    }
    if (arc4random() % 5 == 0) {
        audio.playEffect(rules.sound, false);
    } else if (arc4random() % 5 == 1) {
        audio.playEffect(rules.otherSound, false);
    }
}

}  // namespace

// Both velocity parts range from -20 to 20, so a kick can go in any direction.
const KickRules kMouthKick = {"MouthGermView", 0.1f, -20.0f, 40.0f, -20.0f, 40.0f,
                              "MouthGermView_jump.mp3", "MouthGermView_jump 2.mp3"};
// Sideways speed ranges from -10 to 10 and vertical from 0 to 20, so a kick does not push
// downwards.
const KickRules kHairKick = {"HairViewGerms", 0.5f, -10.0f, 20.0f, 0.0f, 20.0f,
                             "Hairview_germs jump.mp3", nullptr};

// Counting starts at 1, so a position of 0 or less matches nothing and gives nullptr.
b2Body* bodyAt(b2World& world, int position) {
    int counted = 0;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (++counted == position) return body;
    }
    return nullptr;
}

b2Body* kickRandomBody(b2World& world, const KickRules& rules) {
    // The mask keeps three bits, 0 to 7, and adding 1 gives 1 to 8. The range stays the same as
    // germs die, so more draws then land on older bodies or past the end.
    const int position = static_cast<int>(arc4random() & 7) + 1;
    b2Body* body = bodyAt(world, position);
    if (!body || !physics::spriteOf(body)) return nullptr;
    const float vx = drawIn(rules.vxMin, rules.vxSpan);
    const float vy = drawIn(rules.vyMin, rules.vySpan);
    // Box2D leaves a static body's velocity alone: the lips stay put, but the sound plays.
    body->SetLinearVelocity(b2Vec2(vx, vy));
    playKickSound(rules);
    return body;
}

// List order decides between overlapping germs, so the newest wins even if an older one is hit
// more exactly. Static bodies are skipped under SpriteBox alone; the other rule accepts any body
// with a sprite.
b2Body* germUnder(b2World& world, const eng::Vec2& touchPoint, GermHit rule) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        const eng::Node* sprite = physics::spriteOf(body);
        if (!sprite) continue;
        if (rule == GermHit::SpriteBox && body->GetType() != b2_dynamicBody) continue;
        if (rule == GermHit::FixtureOrSpriteBox) {
            const b2Fixture* first = body->GetFixtureList();
            // Fixtures are tested in metres, whereas the sprite's box below is in layer points.
            if (first && first->TestPoint(physics::toMetres(touchPoint))) return body;
        }
        if (sprite->boundingBox().containsPoint(touchPoint)) return body;
    }
    return nullptr;
}

int germCount(const b2World& world) {
    int count = 0;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (isGerm(body)) ++count;
    }
    return count;
}

b2Body* addGerm(eng::Node& layer, PhysicsComponent& physics, const char* picture, const char* shape, float x,
                float y, int tag, int z) {
    eng::Sprite* germ = eng::Sprite::create(picture);
    germ->setScale(DesignSpace::uniformScale());
    germ->setPosition(x, y);
    germ->setTag(tag);
    layer.addChild(germ, z);
    b2BodyDef def = PhysicsComponent::pieceBodyDef();
    // Kicks and collisions can push a germ but not turn it, so its picture keeps its angle.
    def.fixedRotation = true;
    return physics.addPiece(germ, x, y, "LegBandaidViewSergery.plist", shape, def);
}

// Returns true when a germ died. The sprite and its position are read before anything is
// destroyed, because the sprite is reached through the body and may be freed once it leaves its
// parent.
bool killGermUnder(PhysicsComponent& physics, const eng::Vec2& touchPoint, GermHit rule, GermTapFeedback& feedback) {
    if (!physics.world()) return false;
    b2Body* germ = germUnder(*physics.world(), touchPoint, rule);
    if (!germ) return false;
    eng::Node* sprite = physics::spriteOf(germ);
    const eng::Vec2 at = sprite->getPosition();
    physics.destroyPiece(germ);
    sprite->removeFromParent();
    feedback.germKilled(at);
    return true;
}

// Call it after the world has stepped, or the sprites show the previous positions.
void syncGerms(b2World& world) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        eng::Node* sprite = physics::spriteOf(body);
        if (!sprite || body->GetType() != b2_dynamicBody) continue;
        sprite->setPosition(physics::toPoints(body->GetPosition()));
        sprite->setRotation(physics::spriteRotation(body->GetAngle()));
    }
}

}  // namespace germs
