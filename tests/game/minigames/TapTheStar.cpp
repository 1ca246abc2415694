#include "TapTheStar.h"

#include "ui/AddSprite.h"

#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"

bool TapTheStar::init() {
    if (!initFrame("TapTheStar")) return false;  // the row of MiniGameTable with this class name
    sendScreenView();
    setTouchEnabled(true);
    star_ = ui::addSprite(this, "Boo_Star_1.png", {384, 512});
    Create_Gameover_PauseScreen();  // the HUD, the pause popup and the hint card, last
    setKeypadEnabled(true);
    return true;
}

void TapTheStar::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty()) return;
    const eng::Vec2 at = convertToNodeSpace(touches.front()->getLocation());
    if (pauseIconContains(at)) {
        pauseFromIcon();
        return;
    }
    if (!isPlaying() || isGameOver() || !star_->boundingBox().containsPoint(at)) return;
    addScore(1);
    // Somewhere else on the play field, under the HUD.
    star_->setPosition(120.0f + static_cast<float>(arc4random() % 528), 150.0f + static_cast<float>(arc4random() % 600));
}
