#pragma once
// Treatment 18: twenty wriggling germs under a magnifying glass, no physics. A tap kills the
// first live germ whose 60 × 60 square holds the finger; the first frame in which no germ is
// visible any more finishes the treatment.
//
// Germs are children of the layer found by tag, from the first germ tag (50) up to one below
// the next germ tag. A dying germ is marked by opacity 254 until it hides.

#include "kit/TreatmentScene.h"

#include "treatments/germs/GermTapFeedback.h"

namespace eng {
class Sprite;
}

class GermsMagniView : public TreatmentScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::GermsMagniView;
    static GermsMagniView* create();
    static eng::Scene* scene();
    bool init() override;

    // A germ at `point` (points): kind 2 when arc4random() & 1 is 0, else kind 1.
    void AddGerms_1(const eng::Vec2& point);
    // A germ of kind 2 at `point`.
    void AddGerms_2(const eng::Vec2& point);
    void LevelCompleteAnimation(float dt);

    void touchesBegan(const eng::TouchList& touches) override;
    void touchesMoved(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;
    void update(float dt) override;

    static constexpr int kGerms = 20;
    static constexpr int kFirstGermTag = 50;
    static constexpr unsigned char kAlive = 255;
    static constexpr unsigned char kDying = 254;
    static constexpr float kHitSquare = 60.0f;  // design points

    int firstGermTag() const { return firstGermTag_; }
    int nextGermTag() const { return nextGermTag_; }
    eng::Sprite* germ(int tag) const;
    eng::Sprite* magnifier() const { return magnifier_; }
    germs::GermTapFeedback& feedback() { return feedback_; }

protected:
    GermsMagniView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addGerm(int kind, const eng::Vec2& point);
    bool killGermAt(const eng::Vec2& point);
    bool anyGermVisible() const;

    germs::GermTapFeedback feedback_;
    eng::Sprite* magnifier_ = nullptr;
    eng::Vec2 touchPoint_;
    int firstGermTag_ = kFirstGermTag;
    int nextGermTag_ = kFirstGermTag;
};
