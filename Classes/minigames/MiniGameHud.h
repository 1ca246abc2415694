#pragma once
// The bar across a mini-game's top: the clock and the seconds left, the score, the pause icon
// and, in tools-shop mode, the target beside the score. Its nodes are children of the game's
// layer (so the game's squeeze and its pause reach them as before); the HUD only builds them
// and writes the numbers.

#include "engine/core/Geometry.h"

#include <string>

namespace eng {
class LabelBMFont;
class Node;
class Sprite;
}  // namespace eng

class MiniGameHud {
public:
    struct Spec {
        float lift = 0.0f;         // points added to every y (the game's own lift and the window's)
        int time = 0;              // seconds shown at the start
        std::string scoreText;     // the score label's first text
        bool showsTarget = false;  // tools-shop mode: the target beside the score
        int target = 0;
    };

    // Adds the HUD's nodes to `layer` at z kZ.
    void build(eng::Node& layer, const Spec& spec);
    void showTime(int seconds);
    void showScore(int score);
    bool pauseIconContains(const eng::Vec2& layerPoint) const;

    eng::Sprite* bar() const { return bar_; }
    eng::Sprite* pauseIcon() const { return pauseIcon_; }
    eng::LabelBMFont* timeLabel() const { return timeLabel_; }
    eng::LabelBMFont* scoreLabel() const { return scoreLabel_; }
    eng::LabelBMFont* targetLabel() const { return targetLabel_; }

    static constexpr int kZ = 50;
    static constexpr float kBarY = 950.0f;        // the bar's centre on the design
    static constexpr float kShopScoreX = 500.0f;  // the score beside the target in tools-shop mode
    static constexpr float kShopTargetX = 300.0f;

private:
    // One plate with its heading above the number; returns the number's label.
    eng::LabelBMFont* addPlate(eng::Node& layer, float x, float lift, const std::string& key, const std::string& text);

    eng::Sprite* bar_ = nullptr;
    eng::Sprite* pauseIcon_ = nullptr;
    eng::LabelBMFont* timeLabel_ = nullptr;
    eng::LabelBMFont* scoreLabel_ = nullptr;
    eng::LabelBMFont* targetLabel_ = nullptr;
};
