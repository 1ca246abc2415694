#pragma once
// The celebration particles a finished treatment adds over itself: one effect
// ("CompletitionParticle.plist") rising from the middle of the bottom edge. It emits for as
// long as the scene lives.

#include "engine/core/Layer.h"

namespace eng {
class ParticleSystem;
}

class ParticleCompletion : public eng::Layer {
public:
    static ParticleCompletion* create();
    bool init() override;

    eng::ParticleSystem* particle() const { return particle_; }

protected:
    ParticleCompletion() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    eng::ParticleSystem* particle_ = nullptr;  // a child of this layer
};
