#pragma once
// Treatment 15: eight germs bounce inside an open mouth, kicked about at random every 0.1 s
// under a weak pull to the left. A tap kills the newest germ under the finger. When the last
// one is gone the five missing teeth grow back one every 0.5 s, each with a sparkle and a
// line, and the treatment completes.
//
// The lips are a static body: a closed ring around the whole opening, so no kick can throw a
// germ off the screen; a ceiling wall above backs it up.

#include "kit/TreatmentScene.h"

#include "treatments/germs/GermTapFeedback.h"
#include "treatments/germs/MouthLayout.h"

class MouthGermView : public TreatmentScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::MouthGermView;
    static MouthGermView* create();
    static eng::Scene* scene();
    bool init() override;

    // Germ of kind `index` (1 or 2) at (x, y) points with `tag`: its sprite at z 100001 and a
    // dynamic body with fixed rotation from "LegBandaidViewSergery.plist".
    b2Body* AddBox(int index, float x, float y, int tag);
    // Every 0.1 s while germs live: one random kick; with no germ left, the teeth rebuild.
    void generateRandomForce(float dt);
    // Hides the five missing teeth.
    void DisabledTeeth();
    // Every 0.5 s after the last germ: the next missing tooth back, completion after the fifth.
    void EnabledTeeth(float dt);
    void LevelCompleteAnimation(float dt);

    void touchesBegan(const eng::TouchList& touches) override;
    void touchesMoved(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;
    void update(float dt) override;

    static constexpr int kGerms = 8;
    static constexpr int kGermZ = 100001;
    static constexpr int kLipsZ = 1000;
    static constexpr int kMissingTeeth = 5;
    // Germ start points in design points; the second sits just below the bar at y 700.
    static const eng::Vec2 kGermStarts[kGerms];

    int toothStage() const { return stage_; }
    const germs::MouthLayout& mouth() const { return mouth_; }
    b2Body* lipsBody() const { return lipsBody_; }
    germs::GermTapFeedback& feedback() { return feedback_; }
    // Missing tooth n (1..5) in the order they grow back.
    eng::Sprite* missingTooth(int n) const;

protected:
    MouthGermView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addWallsAndLips();
    void addGerms();
    void startRebuild();

    germs::MouthLayout mouth_;
    germs::GermTapFeedback feedback_;
    b2Body* lipsBody_ = nullptr;
    int stage_ = 0;
};
