#pragma once
// Treatment 14: the child carries a syringe onto a pimple, pushes the plunger up until the
// pimple has shrunk away, then drags a bandaid onto the injection dot.
//
// Stages: 0 the syringe resting; 1 carried by the finger; 2 resting at the pimple; 3 the
// plunger being pushed; 4 the bandaid on the floor, draggable.

#include "treatments/CleaningScene.h"
#include "treatments/LoopingSound.h"

#include <array>

namespace eng {
class Sprite;
}

class InjectionView : public CleaningScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::InjectionView;
    static InjectionView* create();
    static eng::Scene* scene();
    bool init() override;

    // The bandaid: picture "Zuli_InjectionView_Bandaids3.png" (uniform scale, z 5) at (x, y)
    // points with `tag`, and its dynamic body (gravity scale 10). `n` is not used.
    b2Body* AddBox(int n, float x, float y, int tag);
    void LevelCompleteAnimation(float dt);

    void touchesBegan(const eng::TouchList& touches) override;
    void touchesMoved(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;
    void update(float dt) override;

    enum Stage { Resting = 0, Carried = 1, AtThePimple = 2, Pushing = 3, Bandaging = 4 };
    static constexpr int kBandaidTag = 1;
    static constexpr int kParts = 4;

    int stage() const { return stage_; }
    eng::Sprite* skin() const { return skin_; }
    eng::Sprite* dot() const { return dot_; }
    eng::Sprite* pimple() const { return pimple_; }
    eng::Node* holder() const { return holder_; }
    // Part n = 1..4: barrel, liquid, needle, plunger (children of the holder).
    eng::Sprite* part(int n) const { return parts_[static_cast<size_t>(n - 1)]; }
    eng::Sprite* plunger() const { return part(4); }
    const LoopingSound& pressSound() const { return pressSound_; }

protected:
    InjectionView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addPatient();
    void addSyringe();
    // The syringe (while it rests or is carried) and the bandaid's floor moved back onto the
    // visible surface where the layout offset would put them off it.
    void keepSyringeOnScreen();
    void keepFloorOnScreen();
    // What lifting the finger does in the current stage.
    void letGo();
    void carry(const eng::Vec2& touch);
    void push(const eng::Vec2& touch, const eng::Vec2& previous);
    void dropBandaid();
    void putBandaidOn(b2Body* bandaid);

    eng::Sprite* skin_ = nullptr;
    eng::Sprite* dot_ = nullptr;
    eng::Sprite* pimple_ = nullptr;
    eng::Node* holder_ = nullptr;
    std::array<eng::Sprite*, kParts> parts_{};
    LoopingSound pressSound_{"injection press.mp3"};
    int stage_ = Resting;
};
