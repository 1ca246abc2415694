/*
 * Turns a parsed particle dictionary into a ParticleConfig. fromPlist() reads the keys through
 * num() and color(), and picks enum values from the file's integers, with blendFromGl() mapping
 * the two blend factors. Nothing is reported for odd values: they fall into a default case or are
 * passed on as they are.
 */
#include "engine/render/ParticleConfig.h"

#include "engine/services/Plist.h"

#include <algorithm>

namespace eng {

namespace {

float num(const PlistValue& d, const char* key, float fallback = 0.0f) {
    return static_cast<float>(d[key].asDouble(fallback));
}

// Joins the prefix with four endings, so "startColor" reads startColorRed, startColorGreen,
// startColorBlue and startColorAlpha.
Color4F color(const PlistValue& d, const std::string& prefix) {
    return Color4F{num(d, (prefix + "Red").c_str()), num(d, (prefix + "Green").c_str()),
                   num(d, (prefix + "Blue").c_str()), num(d, (prefix + "Alpha").c_str())};
}

}  // namespace

BlendMode ParticleConfig::blendFromGl(int source, int destination) {
    constexpr int kZero = 0, kOne = 1, kSrcColor = 0x0300, kOneMinusSrcAlpha = 0x0303, kDstColor = 0x0306;
    // The order of the tests decides overlaps: a destination of ONE gives Additive whatever the
    // source, even DST_COLOR. Pairs that match no test end as Alpha.
    if (destination == kOne) {
        return BlendMode::Additive;
    }
    if (source == kDstColor || (source == kZero && destination == kSrcColor)) {
        return BlendMode::Multiply;
    }
    if (source == kOne && destination == kZero) {
        return BlendMode::None;
    }
    // ONE / ONE_MINUS_SRC_ALPHA is meant for premultiplied pictures; ours are straight alpha,
    // so both that and SRC_ALPHA / ONE_MINUS_SRC_ALPHA are plain alpha blending.
    (void)kOneMinusSrcAlpha;
    return BlendMode::Alpha;
}

ParticleConfig ParticleConfig::fromPlist(const PlistValue& d) {
    ParticleConfig c;
    // Values other than 1 mean Gravity, and below, position types other than 1 and 2 mean Free.
    c.mode = d["emitterType"].asInt() == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    const int64_t position = d["positionType"].asInt(0);
    c.positionType = position == 2 ? ParticlePositionType::Grouped
                     : position == 1 ? ParticlePositionType::Relative : ParticlePositionType::Free;
    // Clamped before the cast, since -5 would otherwise become a huge unsigned count. With 0 the
    // emission rate is 0 and nothing is born.
    c.maxParticles = static_cast<unsigned>(std::max<int64_t>(0, d["maxParticles"].asInt()));
    // The fallback is -1 (endless), because 0 would end the effect after its first step.
    c.duration = num(d, "duration", -1);
    c.life = num(d, "particleLifespan");
    c.lifeVar = num(d, "particleLifespanVariance");
    c.angle = num(d, "angle");
    c.angleVar = num(d, "angleVariance");
    c.startSize = num(d, "startParticleSize");
    c.startSizeVar = num(d, "startParticleSizeVariance");
    // A negative end size keeps the start size, whereas 0 would shrink particles to nothing.
    c.endSize = num(d, "finishParticleSize", -1);
    c.endSizeVar = num(d, "finishParticleSizeVariance");
    c.startColor = color(d, "startColor");
    c.startColorVar = color(d, "startColorVariance");
    c.endColor = color(d, "finishColor");
    c.endColorVar = color(d, "finishColorVariance");
    c.startSpin = num(d, "rotationStart");
    c.startSpinVar = num(d, "rotationStartVariance");
    c.endSpin = num(d, "rotationEnd");
    c.endSpinVar = num(d, "rotationEndVariance");
    c.positionVar = Vec2(num(d, "sourcePositionVariancex"), num(d, "sourcePositionVariancey"));
    // The file's source position goes to emitterPosition, which moves the node itself.
    // sourcePosition keeps its default, so births centre on the node's origin until it is set
    // elsewhere.
    c.emitterPosition = Vec2(num(d, "sourcePositionx"), num(d, "sourcePositiony"));
    c.gravity = Vec2(num(d, "gravityx"), num(d, "gravityy"));
    c.speed = num(d, "speed");
    c.speedVar = num(d, "speedVariance");
    c.radialAccel = num(d, "radialAcceleration");
    c.radialAccelVar = num(d, "radialAccelVariance");
    c.tangentialAccel = num(d, "tangentialAcceleration");
    c.tangentialAccelVar = num(d, "tangentialAccelVariance");
    c.maxRadius = num(d, "maxRadius");
    c.maxRadiusVar = num(d, "maxRadiusVariance");
    c.minRadius = num(d, "minRadius");
    c.minRadiusVar = num(d, "minRadiusVariance");
    c.rotatePerSecond = num(d, "rotatePerSecond");
    c.rotatePerSecondVar = num(d, "rotatePerSecondVariance");
    // The fallbacks 770 and 771 are SRC_ALPHA and ONE_MINUS_SRC_ALPHA, which map to Alpha.
    c.blend = blendFromGl(static_cast<int>(d["blendFuncSource"].asInt(770)),
                          static_cast<int>(d["blendFuncDestination"].asInt(771)));
    c.textureFile = d["textureFileName"].asString();
    c.textureData = d["textureImageData"].asString();
    return c;
}

}  // namespace eng
