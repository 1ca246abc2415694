#pragma once
// The splinter scenes' shared game: twigs stuck in the skin, each pulled out by moving the finger
// away from its home in its own direction. Every move pulls a grabbed twig 2 points and
// stretches its skin patch by 0.15; at twice its height the skin snaps, the twig comes loose and
// follows the finger, and lifting the finger flings it spinning off the bottom of the screen.
// Letting go before the snap springs the twig back. No physics.
//
// A concrete scene gives its twig table (design points, y before the iplus + 20 lift), its snap
// sound, and what happens once the last twig is out.

#include "kit/TreatmentScene.h"

#include <vector>

enum class PullDirection { Up, Down, Left, Right };

struct TwigSpec {
    eng::Vec2 twig;        // design points, before the lift
    float twigRotation;    // degrees clockwise
    eng::Vec2 skin;
    float skinRotation;
    PullDirection pull;
};

class SplinterScene : public TreatmentScene {
public:
    enum TwigState { InSkin = 0, Grabbed = 1, Removed = 2 };

    void touchesBegan(const eng::TouchList& touches) override;
    void touchesMoved(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;
    void touchesCancelled(const eng::TouchList& touches) override;

    size_t twigCount() const { return twigs_.size(); }
    eng::Sprite* twig(size_t i) const { return twigs_[i].twig; }
    eng::Sprite* skin(size_t i) const { return twigs_[i].skin; }
    const eng::Vec2& home(size_t i) const { return twigs_[i].home; }
    int state(size_t i) const { return twigs_[i].state; }
    bool isFree(size_t i) const { return twigs_[i].free; }
    bool allRemoved() const;

    static constexpr float kPullStep = 2.0f;      // points per move
    static constexpr float kStretchStep = 0.15f;  // skin height per move
    static constexpr float kSnapStretch = 2.0f;

protected:
    SplinterScene() = default;

    // Twigs and skins ("Zuli_HandView_twigStick.png", "Zuli_HandView_skin.png") from the
    // table, lifted by iplus + 20.
    void addTwigs(const TwigSpec* specs, size_t count, const char* snapSound);
    // Moves every twig (with its skin and home) down as far as needed to keep it inside the
    // part of the layer the window shows. Call after the zoom presentation set the layer's scale.
    void keepTwigsOnScreen();
    // The lift every y of the tables gets: iplus + 20.
    static float lift();

    // The touch end that flung the last twig out.
    virtual void onAllTwigsRemoved() = 0;

private:
    struct Twig {
        eng::Sprite* twig = nullptr;
        eng::Sprite* skin = nullptr;
        eng::Vec2 home;
        PullDirection pull = PullDirection::Up;
        int state = InSkin;
        bool free = false;
    };

    eng::Vec2 touchPoint(const eng::TouchList& touches) const;
    bool isBeyondHome(const Twig& twig, const eng::Vec2& finger) const;
    void pull(Twig& twig);
    void snap(Twig& twig);
    // Touch end of one twig: spring back, fling, or (grabbed but never pulled) nothing.
    void letGo(Twig& twig);
    void releaseAll();

    std::vector<Twig> twigs_;
    const char* snapSound_ = nullptr;
};
