#pragma once
// The sliding mini-game (chooser slot 1). A little cart sits on a board of 7 rows by 6 columns;
// a swipe sends it sliding until the board's edge or an obstacle stops it (BooSlideBoard). A
// star shows on a random cell the cart can get to in at most four slides; driving over it scores 1, and a star left
// for about 11 seconds jumps elsewhere. The frame (hint, countdown, clock, pause, game over,
// target 15 in tools-shop mode) is MiniGameFrame, its HUD 10 points higher.

#include "minigames/BooSlideBoard.h"
#include "minigames/MiniGameFrame.h"

#include <memory>

namespace eng {
class Scene;
class Sprite;
}  // namespace eng

class Boo_Slide : public MiniGameFrame {
public:
    static Boo_Slide* create();
    static eng::Scene* scene();
    bool init() override;

    static int Generate_Int_Value(int a, int b);
    void Generate_Star();
    void Schedule_Star(float dt);
    void Reset_Boo_Postion(float dt);
    void Reset_Intersect(float dt);
    void update(float dt) override;

    void touchesBegan(const eng::TouchList& touches) override;
    void touchesMoved(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;

    // --- state, for the scene's tests ------------------------------------------------------
    const booslide::Board& board() const { return *board_; }
    int layoutNumber() const { return layout_; }
    eng::Sprite* cart() const { return cart_; }
    eng::Sprite* star() const { return star_; }
    // The cell the cart stands on, or will once its slide ends.
    booslide::Cell cartCell() const;
    bool isSliding() const { return sliding_; }
    int starSeconds() const { return starSeconds_; }
    // Puts the cart on a cell at once (tests).
    void placeCartForTest(const booslide::Cell& cell);

    static constexpr float kSlideSeconds = 0.15f;
    static constexpr int kStarPatience = 10;  // seconds; the star moves on the 11th
    // A star is drawn only where the cart can get to it in this many slides or fewer.
    static constexpr int kMostSlides = 4;

protected:
    Boo_Slide() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

    void startPlay() override;

private:
    static constexpr int kNoStar = 1000;
    bool starFits(const booslide::Cell& cart, const booslide::Cell& star, int mostSlides) const;
    int nearestStarSlides(const booslide::Cell& cart) const;
    void slideCart(booslide::Direction direction);
    void collectStar();
    void afterStar(float dt);

    std::unique_ptr<booslide::Board> board_;
    int layout_ = 1;
    eng::Sprite* cart_ = nullptr;
    eng::Sprite* star_ = nullptr;
    eng::Vec2 cartTarget_;
    eng::Vec2 touchStart_;
    bool moveGate_ = false;
    bool sliding_ = false;
    bool starArmed_ = true;
    int starSeconds_ = 0;
};
