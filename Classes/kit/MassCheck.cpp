#include "kit/MassCheck.h"

#include <cmath>

namespace physics {

namespace {

// What inertia about the centre must keep of the inertia about the origin. Real pieces keep
// most of it; a piece that keeps less than this is lost to rounding and might come out
// negative in Box2D's own float sum.
constexpr float kKeptInertia = 1e-4f;

struct MassSum {
    float mass = 0.0f;
    b2Vec2 weighted{0.0f, 0.0f};  // sum of mass x centre
    float inertia = 0.0f;         // about the body's origin

    void add(const b2Shape& shape, float density) {
        if (density == 0.0f) return;
        b2MassData data;
        shape.ComputeMass(&data, density);
        mass += data.mass;
        weighted += data.mass * data.center;
        inertia += data.I;
    }
};

}  // namespace

bool massStaysUsable(const b2Body& body, const b2FixtureDef& def) {
    if (body.GetType() != b2_dynamicBody || body.IsFixedRotation()) return true;
    if (!def.shape || !(def.density > 0.0f)) return true;  // Box2D leaves the mass as it is
    // The same sum Box2D makes, in its order: the new fixture heads the body's list.
    MassSum sum;
    sum.add(*def.shape, def.density);
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) sum.add(*f->GetShape(), f->GetDensity());
    if (!std::isfinite(sum.mass) || !std::isfinite(sum.inertia) || !(sum.inertia > 0.0f)) return false;
    float mass = sum.mass;
    b2Vec2 centre = sum.weighted;
    if (mass > 0.0f) {
        centre *= 1.0f / mass;
    } else {
        mass = 1.0f;  // Box2D gives a dynamic body without mass a mass of 1
    }
    const float aboutCentre = sum.inertia - mass * b2Dot(centre, centre);
    return std::isfinite(aboutCentre) && aboutCentre > kKeptInertia * sum.inertia;
}

}  // namespace physics
