/*
 * Builds one popup that serves both the pause and the game-over result, and switches between the
 * two. build makes all the nodes once and leaves them hidden; open shows the pause form, while the
 * result uses reveal, showCoinPanel and leaveOnlyQuit. The buttons and the backdrop all report to
 * the one handler passed to build, which tells them apart by tag.
 */
#include "minigames/MiniGamePausePopup.h"

#include "minigames/FrameText.h"

#include "coins/ORBRewards.h"

#include "ui/AddSprite.h"
#include "ui/DimBackdrop.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Layer.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/WindowBackdrop.h"

#include <string>
#include <utility>

namespace {

constexpr const char* kButtonPicture = "Pausegame_Button.png";

}  // namespace

void MiniGamePausePopup::build(eng::Node& frame, int z, const eng::Vec2& coinPanelAt, Handler onButton) {
    // The callbacks below capture this object and look up onButton_ when tapped, so the popup must
    // stay at the same address for as long as its nodes can be touched.
    onButton_ = std::move(onButton);
    layer_ = eng::Layer::create();
    frame.addChild(layer_, z);

    // Added first, so that the box, the panel and the buttons lie above it.
    eng::WindowBackdrop* backdrop = ui::dimBackdrop(kBackdrop, [this](eng::Node* item) { onButton_(item); });
    backdropMenu_ = eng::Menu::create(backdrop);
    backdropMenu_->setPosition(384, 512);
    layer_->addChild(backdropMenu_);
    box_ = ui::addSprite(layer_, "Pausegame_Box.png", {384, 512}, 0);

    coinPanel_ = ui::addSprite(layer_, "coin-panel.png", coinPanelAt, 0);
    // Shown only for a shop-mode result, through showCoinPanel.
    coinPanel_->setVisible(false);
    coinLabel_ = eng::Label::create(std::to_string(ORBRewards::getCoins()), "Babycakes", 35);
    coinLabel_->setPosition(120, 40);
    coinLabel_->setColor(eng::colors::white);
    coinPanel_->addChild(coinLabel_, 100);

    // Shares its tag with the resume button, so the handler needs one case for both.
    closeButton_ = addButton("Pausegame_Close.png", kCloseTag, {625, 800}, &closeMenu_);
    // Back to play is a button as big as the others, above them (the cross in the corner is
    // small for a child's finger); the three stand evenly spaced in the box.
    resumeButton_ = addButton("Pausegame_Resume.png", kCloseTag, {384, 676}, &resumeMenu_);
    restartButton_ = addButton(kButtonPicture, kRestartTag, {384, 512}, &restartMenu_);
    quitButton_ = addButton(kButtonPicture, kQuitTag, {384, 348}, &quitMenu_);
    addCaptions();
    // Last step: the popup starts out of sight and without touches until open() or reveal().
    hide();
}

// Gives each button a menu of its own, returned through `menu`. The position is set on the menu,
// so leaveOnlyQuit can hide, disable or move one button without the others, while open() scales
// the item itself.
eng::MenuItemImage* MiniGamePausePopup::addButton(const char* picture, int tag, const eng::Vec2& at,
                                                  eng::Menu** menu) {
    eng::MenuItemImage* button =
        eng::MenuItemImage::create(picture, picture, [this](eng::Node* item) { onButton_(item); });
    button->setTag(tag);
    *menu = eng::Menu::create(button);
    (*menu)->setPosition(at);
    layer_->addChild(*menu);
    return button;
}

void MiniGamePausePopup::addCaptions() {
    const struct {
        eng::MenuItemImage* button;
        const char* key;
        float size;
    } captions[] = {{restartButton_, "Restart", 50}, {quitButton_, "Quit", 60}};
    // Captions are children of their buttons, so they follow the bounce. The resume button gets
    // none.
    for (const auto& caption : captions) {
        eng::Label* text = frametext::heading(caption.key, caption.size);
        text->setColor(eng::colors::black);
        const eng::Size size = caption.button->getContentSize();
        text->setPosition(size.width / 2, size.height / 2);
        caption.button->addChild(text);
    }
}

void MiniGamePausePopup::open() {
    reveal();
    coinPanel_->setVisible(false);
    // Only the box and the buttons bounce, from 0.8 to full size in half a second. The layer keeps
    // its scale, so the backdrop does not shrink with them.
    for (eng::Node* node : {static_cast<eng::Node*>(box_), static_cast<eng::Node*>(closeButton_),
                            static_cast<eng::Node*>(resumeButton_), static_cast<eng::Node*>(restartButton_),
                            static_cast<eng::Node*>(quitButton_)}) {
        node->setScale(0.8f);
        node->runAction(eng::EaseBounceOut::create(eng::ScaleTo::create(0.5f, 1.0f)));
    }
    eng::AudioPlayer::instance().playEffect(kPopupSound, false);
}

void MiniGamePausePopup::hide() {
    layer_->setVisible(false);
    layer_->setTouchEnabled(false);
}

// Shared by the pause and the result; the bounce and the popup sound of a pause belong to open().
void MiniGamePausePopup::reveal() {
    layer_->setVisible(true);
    layer_->setTouchEnabled(true);
}

// One way: nothing in this class shows these three menus again, so a popup turned into a result
// stays one.
void MiniGamePausePopup::leaveOnlyQuit() {
    for (eng::Menu* menu : {restartMenu_, closeMenu_, resumeMenu_}) {
        menu->setVisible(false);
        menu->setEnabled(false);
    }
    quitMenu_->setPositionY(350);
}

// The backdrop's menu is not in the list, so its state does not change when the buttons are
// switched off. Passing true would also enable the menus that leaveOnlyQuit disabled.
void MiniGamePausePopup::enableButtons(bool enabled) {
    for (eng::Menu* menu : {closeMenu_, resumeMenu_, restartMenu_, quitMenu_}) menu->setEnabled(enabled);
}

void MiniGamePausePopup::showCoinPanel() { coinPanel_->setVisible(true); }
void MiniGamePausePopup::showCoins(int coins) { coinLabel_->setString(std::to_string(coins)); }
