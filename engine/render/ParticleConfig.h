#pragma once
// The settings of a particle effect, as read from the common particle property-list format.

#include "engine/core/Geometry.h"
#include "engine/core/Renderer.h"

#include <string>

namespace eng {

class PlistValue;

enum class EmitterMode { Gravity, Radius };
// Free: particles stay where they were born when the emitter moves; Relative and Grouped:
// they move with it.
enum class ParticlePositionType { Free, Relative, Grouped };

struct ParticleConfig {
    EmitterMode mode = EmitterMode::Gravity;
    ParticlePositionType positionType = ParticlePositionType::Free;
    unsigned maxParticles = 0;
    float duration = -1;  // seconds; -1 = endless
    float life = 0, lifeVar = 0;
    float angle = 0, angleVar = 0;  // degrees, counter-clockwise from +x
    float startSize = 0, startSizeVar = 0, endSize = -1, endSizeVar = 0;  // endSize -1: stays
    Color4F startColor, startColorVar, endColor, endColorVar;
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;  // degrees
    Vec2 sourcePosition;  // where births centre, node space
    Vec2 positionVar;
    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    // Radius mode.
    float maxRadius = 0, maxRadiusVar = 0, minRadius = 0, minRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;  // degrees
    BlendMode blend = BlendMode::Alpha;
    std::string textureFile;
    std::string textureData;  // base64 (of gzip'd PNG, usually)
    Vec2 emitterPosition;     // the file's own position for the emitter

    // Births per second: the whole pool renewed once per life.
    float emissionRate() const { return life > 0 ? static_cast<float>(maxParticles) / life : 0.0f; }

    static ParticleConfig fromPlist(const PlistValue& dict);
    // GL blend factors of the file to our blend modes.
    static BlendMode blendFromGl(int source, int destination);
};

}  // namespace eng
