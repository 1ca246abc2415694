#pragma once
// The fixture the physics germ scenes' tests share: the scene pushed over a stand-in with a
// chosen seed, its germs by tag, and a way to hold them still.

#include "PuzzleDriver.h"

#include "treatments/germs/GermBodies.h"

#include "kit/PhysicsWorld.h"

#include "frame/GameGlobals.h"

#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <cstdint>

// View is a germ scene with scene(), physics() and a scheduled generateRandomForce;
// `doneKey` is the settings key it writes once finished.
template <class View>
class GermViewFixture : public ::testing::Test {
protected:
    explicit GermViewFixture(const char* doneKey) : doneKey_(doneKey) {}

    void SetUp() override { build(1); }
    void build(uint64_t seed) {
        resetGameGlobals();
        eng::Random::seed(seed);
        pushOverStandIn(harness, View::scene());
        view = runningLayer<View>(harness);
        ASSERT_NE(view, nullptr);
    }
    eng::Sprite* germ(int tag) const { return dynamic_cast<eng::Sprite*>(view->getChildByTag(tag)); }
    int germsLeft() const { return germs::germCount(*view->physics()->world()); }
    // Holds the germs still: no kicks, no pull.
    void freeze() {
        view->unschedule(&View::generateRandomForce);
        view->physics()->world()->SetGravity(b2Vec2(0, 0));
        for (b2Body* body = view->physics()->world()->GetBodyList(); body; body = body->GetNext()) {
            body->SetLinearVelocity(b2Vec2(0, 0));
        }
    }
    bool key() { return eng::SettingsStore::instance().getBool(doneKey_); }
    // The view's first direct child of type T, or nullptr.
    template <class T>
    T* child() const {
        for (eng::Node* node : view->getChildren()) {
            if (T* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }

    eng::Harness harness;
    View* view = nullptr;

private:
    const char* doneKey_;
};
