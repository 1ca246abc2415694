#pragma once
// The not-enough-coins popup over the tools shop: the wallet, a cancel button, and "Play Mini
// Games", which opens the mini-game chooser in tools-shop mode (each game there pays 50 coins
// when its target is reached). The wallet label follows the coins while the games pay.
//
// The back key closes the chooser on top of it (state 3 -> 2).

#include "coins/SlideInPopup.h"

namespace eng {
class Label;
class Sprite;
}

class InappChoice : public SlideInPopup {
public:
    static InappChoice* create();
    bool init() override;

    void InAppAction(eng::Node* item);
    void CloseAction(eng::Node* item);
    void RemoveView(float dt);
    void UpdateCoin(float dt);
    void keyBackClicked() override;

    eng::MenuItemImage* playButton() const { return play_; }
    eng::MenuItemImage* cancelButton() const { return cancel_; }
    eng::Label* playLabel() const { return playLabel_; }
    eng::Label* walletLabel() const { return wallet_; }

    static constexpr int kCancelTag = 999;
    static constexpr int kPlayTag = 1002;
    static constexpr int kChooserTag = 333;
    static constexpr int kChooserZ = 100000;

    // The play button's text in the game's language and its font size, as the popup shows
    // them; the label is centred on the button in every language.
    struct PlayText {
        const char* text;
        float fontSize;
    };
    static PlayText playTextFor(int languageId);

protected:
    InappChoice() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addWallet();
    void addPlayLabel();

    eng::MenuItemImage* play_ = nullptr;
    eng::MenuItemImage* cancel_ = nullptr;
    eng::Menu* menu_ = nullptr;
    eng::Label* playLabel_ = nullptr;
    eng::Label* wallet_ = nullptr;
};
