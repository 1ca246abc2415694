/*
 * Builds the strip along the top of a mini-game and rewrites its numbers during play. The nodes go
 * straight onto the given layer, and the labels are kept as pointers that showTime and showScore
 * write through, so build must come before either.
 */
#include "minigames/MiniGameHud.h"

#include "minigames/FrameText.h"

#include "ui/AddSprite.h"

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

void MiniGameHud::build(eng::Node& layer, const Spec& spec) {
    const float lift = spec.lift;
    bar_ = ui::addSprite(&layer, "Panel_penal.png", {384, kBarY + lift}, kZ);
    pauseIcon_ = ui::addSprite(&layer, "FallDown_Pause.png", {700, 970 + lift}, kZ);
    pauseIcon_->setScale(1.4f, 1.2f);
    ui::addSprite(&layer, "Panel_clock.png", {50, 970 + lift}, kZ)->setScale(1.0f, 0.9f);
    timeLabel_ = eng::LabelBMFont::create(std::to_string(spec.time), frametext::kNumberFont);
    timeLabel_->setPosition(140, 966 + lift);
    timeLabel_->setScale(0.7f);
    layer.addChild(timeLabel_, kZ);

    // Without a target the score sits in the middle at 384; with one it moves to 500 and leaves
    // 300 for the target.
    scoreLabel_ = addPlate(layer, spec.showsTarget ? kShopScoreX : 384.0f, lift, "Score", spec.scoreText);
    // The HUD always says "Target"; the game-over popup uses the game's own heading.
    if (spec.showsTarget) targetLabel_ = addPlate(layer, kShopTargetX, lift, "Target", std::to_string(spec.target));
}

eng::LabelBMFont* MiniGameHud::addPlate(eng::Node& layer, float x, float lift, const std::string& key,
                                        const std::string& text) {
    ui::addSprite(&layer, "Panel_score.png", {x, 950 + lift}, kZ);
    // The heading stands 45 points above the plate's centre and the number 4 below it. All three
    // take the same lift, so a plate moves as one piece.
    eng::Label* plateHeading = frametext::heading(key, 40);
    plateHeading->setPosition(x, 995 + lift);
    layer.addChild(plateHeading, kZ);
    eng::LabelBMFont* number = eng::LabelBMFont::create(text, frametext::kNumberFont);
    number->setPosition(x, 946 + lift);
    number->setScale(0.5f);
    layer.addChild(number, kZ);
    return number;
}

void MiniGameHud::showTime(int seconds) { timeLabel_->setString(std::to_string(seconds)); }
void MiniGameHud::showScore(int score) { scoreLabel_->setString(std::to_string(score)); }

// The point must already be in the layer's points, as the icon's box is. Before build there is no
// icon and the answer is false.
bool MiniGameHud::pauseIconContains(const eng::Vec2& layerPoint) const {
    return pauseIcon_ && pauseIcon_->boundingBox().containsPoint(layerPoint);
}
