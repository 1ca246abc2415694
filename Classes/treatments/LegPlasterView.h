#pragma once
// Treatment 11: an x-ray of a broken leg. The two pieces of the bone stand crooked; rubbing a
// piece to the left turns it straight, any other movement turns it back. A piece let go within
// 10 degrees of straight snaps to 0; when the second one snaps the bone is set, and a plaster
// cast, a heart and a kiss appear.

#include "kit/TreatmentScene.h"

class LegPlasterView : public TreatmentScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::LegPlasterView;
    static LegPlasterView* create();
    static eng::Scene* scene();
    bool init() override;

    void touchesBegan(const eng::TouchList& touches) override;
    void touchesMoved(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;

    void EnabledPlasterOnLeg(float dt);
    void playSound(float dt);
    void LevelCompleteAnimation(float dt);

    enum Grab { None = 0, Lower = 1, Upper = 2 };
    int grab() const { return grab_; }
    eng::Sprite* lowerPiece() const { return pieces_[0].sprite; }
    eng::Sprite* upperPiece() const { return pieces_[1].sprite; }
    bool isStraight(int grab) const { return piece(grab).straight; }
    eng::Sprite* plaster() const { return plaster_; }
    eng::Sprite* heart() const { return heart_; }
    eng::Sprite* kiss() const { return kiss_; }
    eng::Sprite* arrow(int i) const { return arrows_[i]; }

    // A piece let go strictly inside (-10, 10) degrees snaps straight.
    static constexpr float kSnapBound = 10.0f;
    // The lowest rotation a wiggle leaves the lower piece at, so it can still be turned.
    static constexpr float kLowestWiggle = -25.0f;

protected:
    LegPlasterView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    struct Piece {
        eng::Sprite* sprite = nullptr;
        const char* firstGrabKey = nullptr;  // "fall down" sound played once ever per piece
        // Decided straight at a release; the snap animation may still be turning it.
        bool straight = false;
        // Where the last wiggle leaves it (the rotation a new grab starts from).
        float resting = 0.0f;
    };
    Piece& piece(int grab) { return pieces_[grab - 1]; }
    const Piece& piece(int grab) const { return pieces_[grab - 1]; }

    void addArrows();
    void turn(Piece& piece, bool movingLeft);
    void letGo(Piece& piece);
    void boneSet();

    Piece pieces_[2];  // lower, upper
    eng::Sprite* plaster_ = nullptr;
    eng::Sprite* heart_ = nullptr;
    eng::Sprite* kiss_ = nullptr;
    eng::Sprite* arrows_[2] = {};
    int grab_ = None;
    eng::Vec2 touchPoint_;
    eng::Vec2 previousTouchPoint_;
};
