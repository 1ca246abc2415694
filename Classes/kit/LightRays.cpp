/*
 * Builds a fan of translucent triangles once, at creation, and on each draw only transforms and
 * fades it. init fills shape_ with the wedges and then the glow, in node space with the alphas of
 * full opacity. draw writes every vertex through the world transform and the node's opacity into
 * frame_, so shape_ stays as built and fading does not add up from frame to frame.
 */
#include "kit/LightRays.h"

#include "engine/core/Ref.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWedges = 16;        // every other sixteenth of the circle is lit
constexpr float kWedgeAlpha = 0.34f;
constexpr float kGlowAlpha = 0.30f;
constexpr float kGlowRadius = 150.0f;
constexpr int kGlowSegments = 48;
// The light fades with the distance from the centre: full, three quarters at the knee, none
// at the rim.
constexpr float kKneeRadius = 220.5f;
constexpr float kKneeFade = 0.75f;
constexpr float kRimRadius = 490.0f;
constexpr float kPi = 3.14159265f;

const eng::Color3B kPale{255, 243, 176};
const eng::Color3B kWarm{255, 226, 122};
const eng::Color3B kGlow{255, 248, 214};

// Two straight lines that meet at the knee: radius 150 gives 1 - 0.25 x 150 / 220.5, about 0.83,
// the knee gives 0.75, and halfway from knee to rim gives 0.375. Past the rim the second line
// turns negative, so it is held at 0.
float fadeAt(float radius) {
    if (radius <= kKneeRadius) return 1.0f - (1.0f - kKneeFade) * radius / kKneeRadius;
    return std::max(0.0f, kKneeFade * (kRimRadius - radius) / (kRimRadius - kKneeRadius));
}

eng::Vec2 around(float radians, float radius) {
    const float c = LightRays::kSide * 0.5f;
    return eng::Vec2(c + radius * std::cos(radians), c + radius * std::sin(radians));
}

}  // namespace

LightRays* LightRays::create() { return eng::createAutoreleased<LightRays>(); }

bool LightRays::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(kSide, kSide));
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    for (int i = 0; i < kWedges; ++i) {
        const float from = 2.0f * kPi * static_cast<float>(i) / kWedges;
        // A wedge fills the first half of its step and leaves the rest dark: wedge 1 runs from
        // 22.5 to 33.75 degrees, and the next starts at 45.
        addWedge(from, from + kPi / kWedges, i % 2 ? kWarm : kPale);
    }
    addGlow();
    // Must follow the last triangle, because draw indexes frame_ by shape_'s count: 48 wedge and
    // 48 glow triangles make 288 vertices.
    frame_.resize(shape_.size());
    return true;
}

void LightRays::addTriangle(const eng::Vec2& a, float alphaA, const eng::Vec2& b, float alphaB, const eng::Vec2& c,
                            float alphaC, const eng::Color3B& colour) {
    const auto vertex = [&](const eng::Vec2& p, float alpha) {
        // Alpha has to lie in 0 to 1 to fit the byte; 0.34 becomes 86.7 and rounds to 87.
        const auto a8 = static_cast<uint8_t>(std::lround(255.0f * alpha));
        return eng::Vertex2D{p, eng::Vec2(0, 0), eng::Color4B{colour.r, colour.g, colour.b, a8}};
    };
    shape_.push_back(vertex(a, alphaA));
    shape_.push_back(vertex(b, alphaB));
    shape_.push_back(vertex(c, alphaC));
}

// A wedge in two bands, centre to knee and knee to rim, so its fade follows the light's.
void LightRays::addWedge(float from, float to, const eng::Color3B& colour) {
    const eng::Vec2 centre = around(0, 0);
    const eng::Vec2 knee0 = around(from, kKneeRadius), knee1 = around(to, kKneeRadius);
    const eng::Vec2 rim0 = around(from, kRimRadius), rim1 = around(to, kRimRadius);
    const float atCentre = kWedgeAlpha, atKnee = kWedgeAlpha * kKneeFade;
    addTriangle(centre, atCentre, knee0, atKnee, knee1, atKnee, colour);
    // The outer band has four corners, so it is split along the diagonal from knee0 to rim1.
    addTriangle(knee0, atKnee, rim0, 0, rim1, 0, colour);
    addTriangle(knee0, atKnee, rim1, 0, knee1, atKnee, colour);
}

void LightRays::addGlow() {
    const eng::Vec2 centre = around(0, 0);
    const float atRim = kGlowAlpha * fadeAt(kGlowRadius);
    for (int i = 0; i < kGlowSegments; ++i) {
        const float from = 2.0f * kPi * static_cast<float>(i) / kGlowSegments;
        const float to = 2.0f * kPi * static_cast<float>(i + 1) / kGlowSegments;
        addTriangle(centre, kGlowAlpha, around(from, kGlowRadius), atRim, around(to, kGlowRadius), atRim, kGlow);
    }
}

void LightRays::draw(eng::Renderer& renderer, const eng::AffineTransform& toWorld) {
    const uint8_t opacity = getOpacity();
    if (opacity == 0) return;
    for (size_t i = 0; i < shape_.size(); ++i) {
        const eng::Vertex2D& v = shape_[i];
        frame_[i] = v;
        frame_[i].position = toWorld.apply(v.position);
        // The product is computed as an int, so it cannot overflow a byte: 87 at opacity 128 gives
        // 43.
        frame_[i].color.a = static_cast<uint8_t>(v.color.a * opacity / 255);
    }
    renderer.drawTriangles(nullptr, frame_, eng::BlendMode::Alpha);
}
