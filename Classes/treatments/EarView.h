#pragma once
// Treatment 17: three pieces of the ear fall to the left (the world's gravity pulls
// sideways) and the child drags each back to its place. A piece whose square reaches its
// outline is let go by the physics (the body stays, without its picture) and glides in; the
// treatment finishes when the finger lifts with all three in place.

#include "treatments/DragPuzzleScene.h"

class EarView : public DragPuzzleScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::EarView;
    static EarView* create();
    static eng::Scene* scene();
    bool init() override;

    // The body of piece `index` at (x, y) points from "Zuli_Doctor_Sheet.plist"; no user
    // data (the scene links the piece's sprite).
    b2Body* AddBox(int index, float x, float y);
    void LevelCompleteAnimation(float dt);
    // The finger lifted: with every piece in place the treatment is finished.
    void touchesEnded(const eng::TouchList& touches) override;

    static constexpr int kPieces = 3;
    static constexpr int kFirstTag = 300;  // outline and piece n share tag 299 + n
    eng::Sprite* piece(int n) const { return pieces_[n - 1]; }

protected:
    EarView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

    void piecePicked(b2Body* body) override;

private:
    void addPieces();
    void place(b2Body* body, int n) override;

    eng::Sprite* pieces_[kPieces] = {};
};
