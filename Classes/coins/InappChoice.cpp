/*
 * Builds the popup in one pass and then runs on button, timer and key callbacks. The play button
 * puts the mini-game chooser on top as a child and starts a timer that rereads the wallet; the
 * cancel button slides the popup out and removes it after a delay. Opening and closing are also
 * reported to NavigationState, which the back key handler asks before it acts.
 */
#include "coins/InappChoice.h"

#include "coins/ORBRewards.h"

#include "frame/GameGlobals.h"
#include "frame/JavaBridge.h"
#include "frame/Navigation.h"
#include "frame/NavigationState.h"
#include "ui/ButtonFeedback.h"

#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"

#include <string>

namespace {

constexpr const char* kFont = "Arial Black";
constexpr float kFontSize = 40;
constexpr uint8_t kBackdropOpacity = 100;
// The label keeps this much of the button's width clear on each side.
constexpr float kTextMargin = 24;
// The play button's face sits above its drop shadow: its middle is this far above the picture's.
constexpr float kFaceRise = 2;

}  // namespace

// The size is a starting value, 35 for language 4, 37 for 8 and 40 for the others, which
// addPlayLabel may shrink. Ids outside 0..9 get the English text.
InappChoice::PlayText InappChoice::playTextFor(int languageId) {
    switch (languageId) {
        case 0: return {"玩迷你遊戲", kFontSize};
        case 1: return {"Jouer Mini Jeux", kFontSize};
        case 2: return {"Spielen Sie Mini-Spiele", kFontSize};
        case 3: return {"Juega Mini Juegos", kFontSize};
        case 4: return {"Играть в мини-игры", kFontSize - 5};
        case 5: return {"미니 게임을", kFontSize};
        case 6: return {"ミニゲームをプレイ", kFontSize};
        case 7: return {"Speel mini-games", kFontSize};
        case 8: return {"لعب الألعاب البسيطة", kFontSize - 3};
        case 9: return {"मिनी खेल खेलते हैं", kFontSize};
        default: return {"Play Mini Games", kFontSize};
    }
}

InappChoice* InappChoice::create() { return eng::createAutoreleased<InappChoice>(); }

bool InappChoice::init() {
    if (!initPopup(kBackdropOpacity)) return false;
    setTouchEnabled(true);
    JavaBridge::instance().ORBPromotion_HideMoreButton();
    eng::Sprite* panel = eng::Sprite::create("Minigame_Background-panel.png");
    panel->setPosition(393, 543);
    container()->addChild(panel);
    cancel_ = addButton("Minigame_cancel.png", {586, 759}, menu_, [this](eng::Node* item) { CloseAction(item); });
    cancel_->setTag(kCancelTag);
    play_ = addButton("Minigame_play-mini-game-panel.png", {392, 549}, menu_, [this](eng::Node* item) { InAppAction(item); });
    // InAppAction ignores an item without this tag, so the button would do nothing if it were not
    // set.
    play_->setTag(kPlayTag);
    addPlayLabel();
    slideIn();
    addWallet();
    setKeypadEnabled(true);
    return true;
}

void InappChoice::addPlayLabel() {
    const PlayText text = playTextFor(LanguageID);
    const eng::Size button = play_->getContentSize();
    playLabel_ = eng::Label::create(text.text, kFont, text.fontSize);
    // Long words in some languages would run past the button: the text shrinks to fit it.
    const float room = button.width - 2 * kTextMargin;
    // From 40 the label steps down through 38, 36 and so on to 12 at the lowest; from 35 or 37 the
    // last step lands on 11. The floor wins over the fit, so the words stay readable.
    for (float size = text.fontSize; playLabel_->getContentSize().width > room && size > 12; size -= 2) {
        playLabel_->setFontSize(size - 2);
    }
    // Centred on the button's face, which sits over its drop shadow a little above the
    // picture's middle.
    playLabel_->setPosition(button.width / 2, button.height / 2 + kFaceRise);
    play_->addChild(playLabel_);
}

void InappChoice::addWallet() {
    eng::Sprite* coin = eng::Sprite::create("Tools_coin.png");
    coin->setPosition(388, 671);
    container()->addChild(coin);
    wallet_ = eng::Label::create(std::to_string(ORBRewards::getCoins()), kFont, kFontSize);
    placeBesideCoin(wallet_, coin);
}

void InappChoice::InAppAction(eng::Node* item) {
    if (!item || item->getTag() != kPlayTag) return;
    ButtonFeedback::playSound();
    // The state changes before the chooser is created, so anything that reads it during the build
    // already sees shop mode.
    NavigationState::chooserOpenedFromShop();
    if (eng::Layer* chooser = Navigation::newMiniGameChooser()) addChild(chooser, kChooserZ, kChooserTag);
    // The wallet text is set once when the popup is built and followed only from here on. Nothing
    // in this class stops the timer, so closing the chooser leaves it running.
    schedule(&InappChoice::UpdateCoin, 0.0f);
}

void InappChoice::UpdateCoin(float) { wallet_->setString(std::to_string(ORBRewards::getCoins())); }

void InappChoice::CloseAction(eng::Node* item) {
    NavigationState::coinsPopupClosed();
    ButtonFeedback::playSound();
    slideOut(menu_, item, true);
    // Removal waits so that the slide-out has time to show.
    scheduleOnce(&InappChoice::RemoveView, kRemoveAfter);
}

void InappChoice::RemoveView(float) { removeFromParent(); }

void InappChoice::keyBackClicked() {
    // Any other step leaves the popup as it is, so this handler does not close the popup itself.
    if (NavigationState::backStep(BackScreen::CoinsPopup) != BackStep::CloseChooser) return;
    removeChildByTag(kChooserTag);
    NavigationState::chooserClosedOverShop();
}
