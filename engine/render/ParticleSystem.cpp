/*
 * Turns a particle file into a live effect that can be drawn. initWithFile fills the config and
 * picks a picture; after that update emits births and then ages and moves the pool, and draw makes
 * one textured quad per visible particle. The random variances are drawn once, in emit, and stored
 * as start values and rates, so moving a particle needs no more random numbers. The active flag
 * gates births only: after stopSystem the remaining particles keep moving until their lives run
 * out, and auto-removal waits for that.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/platform/Platform.h"
#include "engine/render/EmbeddedImage.h"
#include "engine/render/ParticleConfig.h"
#include "engine/core/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/services/Plist.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

// Adds nothing to ParticleConfig; as a nested type it can be forward declared in the class, so
// that header need not include the config's own.
struct ParticleSystem::Config : ParticleConfig {};

// The delta fields are rates per second, fixed at birth so that the end value is reached just as
// timeToLive hits zero. Only the group of the config's mode is filled in.
struct ParticleSystem::Particle {
    Vec2 pos;        // from the source position, node space
    Vec2 bornAt;     // the emitter's world origin at birth (free particles stay there)
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float spin = 0, deltaSpin = 0;
    float timeToLive = 0;
    // Gravity mode.
    Vec2 velocity;
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode.
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

namespace {

constexpr float kRadians = 0.017453292519943295f;

// -1 .. 1 from the particles' own seeded source: seeded runs repeat exactly, and what a
// particle file asks for never moves the game's own draws.
float randomMinus1To1() { return static_cast<float>(Random::nextForParticles() / 4294967295.0 * 2.0 - 1.0); }

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

Color4F varied(const Color4F& base, const Color4F& var) {
    return Color4F{clamp01(base.r + var.r * randomMinus1To1()), clamp01(base.g + var.g * randomMinus1To1()),
                   clamp01(base.b + var.b * randomMinus1To1()), clamp01(base.a + var.a * randomMinus1To1())};
}

// A soft white dot for effects whose picture is missing, so they still show.
Texture* fallbackDot() {
    static const char* const kName = "#particle-dot";
    if (Texture* cached = TextureCache::instance().find(kName)) {
        return cached;
    }
    const int n = 16;
    Bitmap dot(n, n);
    if (dot.empty()) {
        return nullptr;
    }
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Distance from the picture's centre as a share of the radius, 8. Pixel (8, 8) has d
            // of about 0.088 and gets alpha 253; a corner has d of about 1.33 and is clamped to 0.
            const float d = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f) / (n / 2.0f);
            const auto a = static_cast<uint8_t>(255.0f * clamp01(1.0f - d * d));
            dot.setPixel(x, y, Bitmap::pack(255, 255, 255, a));
        }
    }
    Texture* texture = Texture::fromBitmap(std::move(dot), kName);
    TextureCache::instance().add(kName, texture);
    return texture;
}

}  // namespace

ParticleSystem::ParticleSystem() : config_(new Config()), particles_(new std::vector<Particle>()) {}

ParticleSystem::~ParticleSystem() {
    if (texture_) {
        texture_->release();
    }
    delete particles_;
    delete config_;
}

ParticleSystem* ParticleSystem::create(const std::string& plistName) {
    auto* system = new ParticleSystem();
    system->initWithFile(plistName);  // a missing file still gives an (inactive) node
    system->autorelease();
    return system;
}

bool ParticleSystem::initWithFile(const std::string& plistName) {
    Node::init();
    std::string error;
    const PlistValue dict = Plist::readFile(plistName, &error);
    if (!dict.isDict()) {
        if (error.empty()) {  // the reader logs missing and malformed files itself
            log("ParticleSystem: \"%s\" is not a particle dictionary", plistName.c_str());
        }
        active_ = false;
        return false;
    }
    // Assigned through the base because fromPlist returns a plain ParticleConfig, not a Config.
    static_cast<ParticleConfig&>(*config_) = ParticleConfig::fromPlist(dict);
    setPosition(config_->emitterPosition);
    particles_->reserve(config_->maxParticles);

    // Three sources in order: the named file, the embedded data, the dot. A null result from one
    // falls through to the next.
    Texture* texture = nullptr;
    if (!config_->textureFile.empty() && FileUtils::instance().exists(config_->textureFile)) {
        texture = Texture::fromFile(config_->textureFile);
    }
    if (!texture && !config_->textureData.empty()) {
        const std::string name = plistName + "#texture";
        texture = TextureCache::instance().find(name);  // decoded once per file
        if (!texture) {
            texture = Texture::fromBitmap(decodeEmbeddedImage(config_->textureData, plistName), name);
            TextureCache::instance().add(name, texture);  // nothing is added when it failed
        }
    }
    if (!texture) {
        log("ParticleSystem: no picture for \"%s\", using a dot", plistName.c_str());
        texture = fallbackDot();
    }
    if (texture) {
        texture->retain();
        texture_ = texture;
    }
    active_ = true;
    return true;
}

size_t ParticleSystem::particleCount() const { return particles_->size(); }

void ParticleSystem::setDuration(float seconds) { config_->duration = seconds; }

float ParticleSystem::getDuration() const { return config_->duration; }

// Changes the birth rate as well as the limit, as emissionRate() is maxParticles / life: with a
// life of 2 seconds, going from 100 to 200 raises it from 50 to 100 a second. Lowering the limit
// removes no live particles; births wait until the count drops below it.
void ParticleSystem::setTotalParticles(unsigned count) { config_->maxParticles = count; }

void ParticleSystem::setSourcePosition(const Vec2& p) { config_->sourcePosition = p; }

std::string ParticleSystem::pictureName() const { return config_->textureFile; }

// Unlike stopSystem, this drops the live particles at once.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_->clear();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = config_->duration;
    emitCounter_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    const Config& c = *config_;
    const Vec2 origin = nodeToWorldTransform().apply(Vec2());
    if (active_ && c.emissionRate() > 0) {
        const float interval = 1.0f / c.emissionRate();
        // Time is banked only while there is room, so a full pool does not save up a burst for
        // later.
        if (particles_->size() < c.maxParticles) {
            emitCounter_ += dt;
        }
        // With 100 particles and a life of 2 seconds the interval is 0.02: a tick of 0.05 gives
        // two births and carries 0.01 over to the next tick.
        while (particles_->size() < c.maxParticles && emitCounter_ > interval) {
            emit(origin);
            emitCounter_ -= interval;
        }
        elapsed_ += dt;
        // A negative duration never ends.
        if (c.duration >= 0 && elapsed_ > c.duration) {
            stopSystem();
        }
    }
    // Runs for stopped systems too, and moves this tick's newborns by the full dt.
    advanceParticles(dt);
    if (!active_ && particles_->empty() && autoRemove_ && getParent()) {
        RetainGuard keep(this);  // the parent lets go; finish this call first
        removeFromParent();
    }
}

void ParticleSystem::emit(const Vec2& worldOrigin) {
    const Config& c = *config_;
    Particle p;
    // Settled first because the rates below divide by it. A draw of zero or less gives no
    // particle, though update still spends the interval.
    p.timeToLive = std::max(0.0f, c.life + c.lifeVar * randomMinus1To1());
    if (p.timeToLive <= 0) {
        return;
    }
    p.pos = Vec2(c.sourcePosition.x + c.positionVar.x * randomMinus1To1(),
                 c.sourcePosition.y + c.positionVar.y * randomMinus1To1());
    p.bornAt = worldOrigin;
    p.color = varied(c.startColor, c.startColorVar);
    const Color4F end = varied(c.endColor, c.endColorVar);
    p.deltaColor = Color4F{(end.r - p.color.r) / p.timeToLive, (end.g - p.color.g) / p.timeToLive,
                           (end.b - p.color.b) / p.timeToLive, (end.a - p.color.a) / p.timeToLive};
    p.size = std::max(0.0f, c.startSize + c.startSizeVar * randomMinus1To1());
    if (c.endSize >= 0) {
        const float endSize = std::max(0.0f, c.endSize + c.endSizeVar * randomMinus1To1());
        p.deltaSize = (endSize - p.size) / p.timeToLive;
    }
    p.spin = c.startSpin + c.startSpinVar * randomMinus1To1();
    const float endSpin = c.endSpin + c.endSpinVar * randomMinus1To1();
    p.deltaSpin = (endSpin - p.spin) / p.timeToLive;
    const float angle = (c.angle + c.angleVar * randomMinus1To1()) * kRadians;
    if (c.mode == EmitterMode::Gravity) {
        const float speed = c.speed + c.speedVar * randomMinus1To1();
        p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = c.radialAccel + c.radialAccelVar * randomMinus1To1();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * randomMinus1To1();
    } else {
        // Radius mode runs from maxRadius at birth to minRadius at death.
        p.radius = c.maxRadius + c.maxRadiusVar * randomMinus1To1();
        const float endRadius = c.minRadius + c.minRadiusVar * randomMinus1To1();
        p.deltaRadius = (endRadius - p.radius) / p.timeToLive;
        p.angle = angle;
        // Held in radians per second despite the field's name, as advanceParticles adds it
        // straight to an angle in radians.
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVar * randomMinus1To1()) * kRadians;
    }
    particles_->push_back(p);
}

void ParticleSystem::advanceParticles(float dt) {
    const Config& c = *config_;
    auto& list = *particles_;
    for (size_t i = 0; i < list.size();) {
        Particle& p = list[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The index stays put, so the particle moved into this slot is handled next.
            list[i] = list.back();  // order does not matter; keep the pool dense
            list.pop_back();
            continue;
        }
        if (c.mode == EmitterMode::Gravity) {
            Vec2 radial;
            const Vec2 offset = p.pos - c.sourcePosition;
            // A particle exactly on the source has no outward direction, and normalising its
            // offset would divide by zero.
            if (offset.x != 0 || offset.y != 0) {
                radial = offset / offset.length();
            }
            // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
            const Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
            p.velocity += (radial * p.radialAccel + tangential + c.gravity) * dt;
            p.pos += p.velocity * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The minus signs put the particle opposite its angle: angle 0 with radius 10 lies at
            // (-10, 0) from the source.
            p.pos = c.sourcePosition + Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.spin += p.deltaSpin * dt;
        ++i;
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (!texture_ || particles_->empty()) {
        return;
    }
    const Size& ts = texture_->size();
    if (ts.width <= 0 || ts.height <= 0) {
        return;
    }
    const Rect whole(0, 0, ts.width, ts.height);
    const Vec2 origin = toWorld.apply(Vec2());
    for (const Particle& p : *particles_) {
        if (p.size <= 0) {
            continue;
        }
        AffineTransform space = toWorld;
        // Born at x = 100 with the node now at 130, the shift becomes 130 + (100 - 130) = 100.
        // Only the move is undone; the node's current rotation and scale still apply.
        if (config_->positionType == ParticlePositionType::Free) {
            // Stays where it was born: undo the emitter's move since then.
            space.tx += p.bornAt.x - origin.x;
            space.ty += p.bornAt.y - origin.y;
        }
        // Read from the right: centre the picture on the origin, scale it, turn it, move it to the
        // particle, then into the world. Both sides are scaled to p.size, so a picture that is not
        // square is drawn as a square.
        const AffineTransform quad = space * AffineTransform::translation(p.pos.x, p.pos.y) *
                                     AffineTransform::rotationRadians(-p.spin * kRadians) *
                                     AffineTransform::scaling(p.size / ts.width, p.size / ts.height) *
                                     AffineTransform::translation(-ts.width / 2, -ts.height / 2);
        // Clamped because the stepped colour can run slightly past 0 or 1; the added half rounds,
        // so 0.5 becomes 128.
        const auto channel = [](float v) { return static_cast<uint8_t>(clamp01(v) * 255.0f + 0.5f); };
        const Color4B color{channel(p.color.r), channel(p.color.g), channel(p.color.b), channel(p.color.a)};
        renderer.drawQuad(*texture_, whole, ts, quad, color, config_->blend, false, false);
    }
}

}  // namespace eng
