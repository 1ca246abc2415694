#pragma once
// The settings panel a treatment scene opens from its settings button: it dims the scene,
// slides a panel in from below and offers back to the hub (1000), sound on/off (1001),
// close (1002) and the mini-game chooser (1003). Tilting is off while it is open.
//
// The opening scene gives it the scene's panel tag, adds it at z 10000 and sets
// `isOpenSettingPanel`. The scene's back key removes it by that tag; the panel's own back key
// only takes away a mini-game chooser it opened (tag 2222).

#include "engine/core/Layer.h"

namespace eng {
class Label;
class Menu;
class MenuItemImage;
class WindowBackdrop;
}

class SettingPanel : public eng::Layer {
public:
    static SettingPanel* create();
    // However the panel goes (closed, the back key, its scene popped under it by the completion
    // popup or left some other way), tilting and the back key are given back.
    ~SettingPanel() override;
    static eng::Scene* scene();
    bool init() override;

    // The one handler of every button, by the button's tag.
    void TempAction(eng::Node* sender);
    void keyBackClicked() override;
    void CheckMiniGameCounter();

    enum Tag { kHubButton = 1000, kSoundButton = 1001, kCloseButton = 1002, kMiniGameButton = 1003 };
    static constexpr int kLayerTag = 99;
    static constexpr int kChooserTag = 2222;
    static constexpr int kChooserZ = 1000;

    eng::Layer* content() const { return content_; }
    eng::MenuItemImage* button(int tag) const;
    eng::WindowBackdrop* dimmingButton() const { return dimming_; }
    eng::Label* miniGamesCount() const { return count_; }

protected:
    SettingPanel() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addDimmingButton();
    void addContent();
    void addButtons();
    void goToHub();
    void toggleSound(eng::MenuItemImage* button);
    void close();
    void leave();
    void openMiniGames(eng::Node* button);
    void removeSelf(float dt);
    void everyFrame(float dt);

    eng::WindowBackdrop* dimming_ = nullptr;
    eng::Menu* dimmingMenu_ = nullptr;
    eng::Layer* content_ = nullptr;
    eng::Menu* buttonMenu_ = nullptr;
    eng::MenuItemImage* buttons_[4] = {nullptr, nullptr, nullptr, nullptr};
    eng::Label* count_ = nullptr;
    eng::Layer* chooser_ = nullptr;  // child with tag 2222 while open
    eng::Vec2 touchPoint_;
};
