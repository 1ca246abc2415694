#pragma once
// Particle effects from the common particle property-list format: gravity and radial emitters,
// life, rate, duration or endless, angle, speed, gravity, radial and tangential acceleration,
// start/end size, colour and spin with variances, position variance, blend function, texture by
// file or embedded gzip+base64 data. Particles live in the node's parent space unless
// positionType says otherwise.

#include "engine/core/Node.h"

#include <string>
#include <vector>

namespace eng {

class Texture;

class ParticleSystem : public Node {
public:
    // From a particle file; an empty, inactive system (one log line) when the file is missing.
    static ParticleSystem* create(const std::string& plistName);
    bool initWithFile(const std::string& plistName);

    void resetSystem();  // start again
    void stopSystem();   // stop emitting; live particles finish
    bool isActive() const { return active_; }
    size_t particleCount() const;
    // Remove from the parent once finished (duration over and no particles left).
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    void setDuration(float seconds);
    float getDuration() const;
    void setTotalParticles(unsigned count);
    // Where new particles are born, in the node's space.
    void setSourcePosition(const Vec2& p);
    Texture* getTexture() const { return texture_; }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;
    void onEnter() override;
    std::string pictureName() const override;

protected:
    ParticleSystem();
    ~ParticleSystem() override;
    // One new particle; `worldOrigin` is the emitter's origin in world points.
    void emit(const Vec2& worldOrigin);
    void advanceParticles(float dt);

    struct Config;
    struct Particle;
    Config* config_ = nullptr;
    std::vector<Particle>* particles_ = nullptr;
    Texture* texture_ = nullptr;  // retained
    float emitCounter_ = 0;
    float elapsed_ = 0;
    bool active_ = false;
    bool autoRemove_ = false;
};

}  // namespace eng
