#include "kit/ParticleCompletion.h"

#include "frame/GameGlobals.h"

#include "engine/core/Director.h"
#include "engine/render/ParticleSystem.h"

ParticleCompletion* ParticleCompletion::create() { return eng::createAutoreleased<ParticleCompletion>(); }

bool ParticleCompletion::init() {
    if (!eng::Layer::init()) return false;
    eng::Size win = eng::Director::instance().getWinSize();
    particle_ = eng::ParticleSystem::create("CompletitionParticle.plist");
    if (!particle_) return true;  // the engine logged the missing file
    particle_->setScale(win.width / 768.0f, win.height / 1024.0f);
    // The emitter sits at (or below) the bottom edge, in the middle.
    particle_->setPosition(win.width / 768.0f * 384.0f, -static_cast<float>(iplus));
    particle_->resetSystem();
    addChild(particle_, 0);
    return true;
}
