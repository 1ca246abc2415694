#pragma once
// Treatment 19: a runny nose. Two drops of blood run from the nostrils; the child drags a
// tissue (a body on a soft spring, grabbed wherever the finger lands) over each drop and rubs
// until it has faded away. The rubbing sound plays only while the tissue is really wiping.
// When both drops are gone the tissue is taken away and the treatment is done.

#include "kit/TreatmentScene.h"

class NoseView : public TreatmentScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::NoseView;
    static NoseView* create();
    static eng::Scene* scene();
    bool init() override;

    b2Body* AddBox(float x, float y);
    void Do_Blood_Animation_L(float dt);
    void Do_Blood_Animation_R(float dt);
    void LevelCompletedAnimation(float dt);

    void touchesMoved(const eng::TouchList& touches) override;
    // The finger lifted: the rubbing loop stops.
    void touchesEnded(const eng::TouchList& touches) override;
    void update(float dt) override;

    static constexpr int kTissueTag = 10;
    static constexpr int kLeftDropTag = 101;
    static constexpr int kWipePerMove = 5;
    eng::Sprite* leftDrop() const { return leftDrop_; }
    eng::Sprite* rightDrop() const { return rightDrop_; }
    eng::Sprite* tissue() const { return tissue_; }
    bool isLeftClean() const { return leftClean_; }
    bool isRightClean() const { return rightClean_; }
    bool isRubSoundPlaying() const { return rubPlaying_; }
    unsigned rubSoundId() const { return rubSoundId_; }

protected:
    NoseView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addDrops();
    void bleed(eng::Sprite* drop, const eng::Vec2& from, float runDown);
    void piecePicked(b2Body* body) override;
    // One touch-moved worth of wiping: the left drop first, then the right one.
    void wipe();
    bool wipes(eng::Sprite* drop, bool clean) const;
    void rubAudible(bool audible);
    void stopRubSound();
    void finish();

    eng::Sprite* leftDrop_ = nullptr;
    eng::Sprite* rightDrop_ = nullptr;
    eng::Sprite* tissue_ = nullptr;
    bool leftClean_ = false;
    bool rightClean_ = false;
    unsigned rubSoundId_ = 0;
    bool rubPlaying_ = false;
};
