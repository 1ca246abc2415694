#pragma once
// Treatment 13: eight lice and ticks hop on a head of hair under weak gravity, each kicked
// upwards now and then. A tap kills the newest germ under the finger; the finger's lift after
// the last kill finishes the treatment: a hat drops onto the head and bounces.

#include "kit/TreatmentScene.h"

#include "treatments/germs/GermTapFeedback.h"

class HairViewGerms : public TreatmentScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::HairViewGerms;
    static HairViewGerms* create();
    static eng::Scene* scene();
    bool init() override;

    // Germ of kind `index` (1 or 2) at (x, y) points with `tag`: sprite at z 5 with its eye
    // and wriggle, and a dynamic body with fixed rotation from "LegBandaidViewSergery.plist".
    b2Body* AddBox(int index, float x, float y, int tag);
    // Every 0.5 s for the life of the scene: one random hop.
    void generateRandomForce(float dt);
    void LevelCompleteAnimation(float dt);

    void touchesBegan(const eng::TouchList& touches) override;
    void touchesMoved(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;
    void update(float dt) override;

    static constexpr int kGerms = 8;
    static constexpr int kGermZ = 5;
    static const eng::Vec2 kGermStarts[kGerms];

    eng::Sprite* hair() const { return hair_; }
    eng::Sprite* hat() const { return hat_; }
    germs::GermTapFeedback& feedback() { return feedback_; }

protected:
    HairViewGerms() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addGerms();
    void finish();

    germs::GermTapFeedback feedback_;
    eng::Sprite* hair_ = nullptr;
    eng::Sprite* hat_ = nullptr;
};
