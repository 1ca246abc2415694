#pragma once
// Treatment 2 (and 21): six chocolate stains on the teeth of an open mouth. The finger carries
// a foam effect and a brushing sound; every movement over a stain fades it by 5 of 255. When
// the sixth stain is gone the scrubbing ends at once, the six cleaned teeth sparkle one every
// 0.5 s with a spoken line each, and at stage 7 the key is written, 3 s before the popup.
// No physics, no opening voice line.

#include "kit/TreatmentScene.h"

#include "treatments/germs/MouthLayout.h"
#include "treatments/germs/TapStar.h"

namespace eng {
class ParticleSystem;
class Sprite;
}

class DentClinicView : public TreatmentScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::DentClinicView;
    static DentClinicView* create();
    static eng::Scene* scene();
    bool init() override;

    // Every 0.5 s once the teeth are clean: one sparkle and line per stage, completion at 7.
    void EnabledTeeth(float dt);
    void LevelCompleteAnimation(float dt);
    // The dentist's own per-frame zoom step: the scene zoom again on every report.
    void ScaleMyView(float dt) override;

    void touchesBegan(const eng::TouchList& touches) override;
    void touchesMoved(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;
    void touchesCancelled(const eng::TouchList& touches) override;

    static constexpr int kStains = 6;
    static constexpr int kLastStage = 7;
    static constexpr unsigned char kFadeStep = 5;
    static constexpr const char* kBrushingSound = "brushing teeth.mp3";

    int toothStage() const { return stage_; }
    eng::Sprite* stain(int n) const { return stains_[n - 1]; }
    eng::ParticleSystem* foam() const { return foam_; }
    unsigned brushingSoundId() const { return brushingId_; }
    const germs::MouthLayout& mouth() const { return mouth_; }
    eng::Sprite* star() const { return star_.sprite(); }
    // The tooth under stain n (1..6), which also gets its sparkle.
    eng::Sprite* stainedTooth(int n) const;

protected:
    DentClinicView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addStains();
    void addFoam();
    void scrubAt(const eng::Vec2& point);
    bool allClean() const;
    void teethClean();
    void stopBrushing();
    void fingerUp(const eng::TouchList& touches);

    germs::MouthLayout mouth_;
    germs::TapStar star_;
    eng::Sprite* stains_[kStains] = {};
    eng::ParticleSystem* foam_ = nullptr;
    unsigned brushingId_ = 0;
    int stage_ = 0;
    eng::Vec2 touchPoint_;
};
