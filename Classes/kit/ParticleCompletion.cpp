#include "kit/ParticleCompletion.h"

#include "frame/GameGlobals.h"
#include "ui/DesignSpace.h"

#include "engine/render/ParticleSystem.h"

ParticleCompletion* ParticleCompletion::create() { return eng::createAutoreleased<ParticleCompletion>(); }

bool ParticleCompletion::init() {
    if (!eng::Layer::init()) return false;
    particle_ = eng::ParticleSystem::create("CompletitionParticle.plist");
    if (!particle_) return true;  // the engine logged the missing file
    particle_->setScale(DesignSpace::scaleX(), DesignSpace::scaleY());
    // The emitter sits at (or below) the bottom edge, in the middle.
    particle_->setPosition(DesignSpace::scaleX() * 384.0f, -static_cast<float>(iplus));
    particle_->resetSystem();
    addChild(particle_, 0);
    return true;
}
