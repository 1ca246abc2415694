#pragma once
// The smallest treatment, the worked example of Classes/README.md: one plaster the child carries
// onto one cut; let go over it, the plaster sticks and the treatment is finished.

#include "kit/TreatmentScene.h"

#include "engine/core/Scene.h"

class OnePieceView : public TreatmentScene {
public:
    // In the game, the value the class adds to enum class TreatmentKind (kit/TreatmentKind.h);
    // the test that plays this example, which cannot add one, takes the first number after them.
    static constexpr TreatmentKind kKind = static_cast<TreatmentKind>(static_cast<int>(TreatmentKind::RedEyeView) + 1);
    static OnePieceView* create() { return eng::createAutoreleased<OnePieceView>(); }
    static eng::Scene* scene() { return eng::sceneWith<OnePieceView>(); }
    bool init() override;
    void touchesBegan(const eng::TouchList& touches) override;
    void touchesMoved(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;
    void LevelCompleteAnimation(float dt);

    eng::Sprite* plaster() const { return plaster_; }
    eng::Sprite* cut() const { return cut_; }

protected:
    OnePieceView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    eng::Sprite* plaster_ = nullptr;
    eng::Sprite* cut_ = nullptr;
    bool carrying_ = false;
};
