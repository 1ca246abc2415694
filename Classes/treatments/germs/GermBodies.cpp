#include "treatments/germs/GermBodies.h"

#include "kit/PhysicsUnits.h"
#include "kit/PhysicsWorld.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Node.h"
#include "engine/platform/Platform.h"

namespace germs {
namespace {

constexpr double kRandMax = 4294967295.0;

float drawIn(float min, float span) {
    return static_cast<float>(arc4random() * static_cast<double>(span) / kRandMax + min);
}

bool isGerm(const b2Body* body) {
    return body->GetType() == b2_dynamicBody && physics::spriteOf(body) != nullptr;
}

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

const KickRules kMouthKick = {"MouthGermView", 0.1f, -20.0f, 40.0f, -20.0f, 40.0f,
                              "MouthGermView_jump.mp3", "MouthGermView_jump 2.mp3"};
const KickRules kHairKick = {"HairViewGerms", 0.5f, -10.0f, 20.0f, 0.0f, 20.0f,
                             "Hairview_germs jump.mp3", nullptr};

b2Body* bodyAt(b2World& world, int position) {
    int counted = 0;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (++counted == position) return body;
    }
    return nullptr;
}

b2Body* kickRandomBody(b2World& world, const KickRules& rules) {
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

b2Body* germUnder(b2World& world, const eng::Vec2& touchPoint, GermHit rule) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        const eng::Node* sprite = physics::spriteOf(body);
        if (!sprite) continue;
        if (rule == GermHit::SpriteBox && body->GetType() != b2_dynamicBody) continue;
        if (rule == GermHit::FixtureOrSpriteBox) {
            const b2Fixture* first = body->GetFixtureList();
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

}  // namespace germs
