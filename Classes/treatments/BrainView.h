#pragma once
// Treatment 4: five coloured discs tumble onto the floor and the child drags each back into
// its own hole in the brain. A disc close enough to its hole (after the first 3 s) leaves the
// physics world and glides into place; the fifth finishes the treatment.

#include "treatments/DragPuzzleScene.h"

class BrainView : public DragPuzzleScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::BrainView;
    static BrainView* create();
    static eng::Scene* scene();
    bool init() override;

    // One disc: sprite "Zuli_Brain_Rotate_Circle_Color_<index>.png" at (x, y) points with
    // `tag`, and its dynamic body from "BrainShape.plist".
    b2Body* AddBox(int index, float x, float y, int tag);
    void LevelCompletedAction(float dt);

    static constexpr int kPieces = 5;
    eng::Sprite* characters() const { return characters_; }

protected:
    BrainView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addPictures();
    void place(b2Body* body, int i) override;
    void finish();

    eng::Sprite* characters_ = nullptr;
};
