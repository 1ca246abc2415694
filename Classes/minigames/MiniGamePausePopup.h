#pragma once
// The popup over a paused mini-game: a dimmed backdrop that swallows touches, the box, the
// coin panel (shown by the game over in tools-shop mode), a small close cross, a resume button
// as big as Restart and Quit above them. Its layer is a child of the game's layer; the buttons
// call back with their tag and the frame decides what they do. The game over shows its result
// on the same layer.

#include "engine/core/Geometry.h"

#include <functional>

namespace eng {
class Label;
class Layer;
class Menu;
class MenuItemImage;
class Node;
class Sprite;
}  // namespace eng

class MiniGamePausePopup {
public:
    using Handler = std::function<void(eng::Node* item)>;

    // Adds the popup's layer to `frame` at `z`, hidden; `onButton` hears every button and the
    // backdrop (whose tag is none of the three below).
    void build(eng::Node& frame, int z, const eng::Vec2& coinPanelAt, Handler onButton);

    // Shown over the play: the box and its buttons bounce in, with the popup sound.
    void open();
    void hide();
    // Shown as it stands (the game over fills it).
    void reveal();
    // The game over's popup: only Quit, lower down.
    void leaveOnlyQuit();
    void enableButtons(bool enabled);
    void showCoinPanel();
    void showCoins(int coins);

    eng::Layer* layer() const { return layer_; }
    eng::Sprite* box() const { return box_; }
    eng::Sprite* coinPanel() const { return coinPanel_; }
    eng::Label* coinLabel() const { return coinLabel_; }
    eng::MenuItemImage* closeButton() const { return closeButton_; }
    eng::MenuItemImage* resumeButton() const { return resumeButton_; }
    eng::MenuItemImage* restartButton() const { return restartButton_; }
    eng::MenuItemImage* quitButton() const { return quitButton_; }

    static constexpr int kCloseTag = 2222;  // the cross and the resume button
    static constexpr int kRestartTag = 2223;
    static constexpr int kQuitTag = 2224;
    static constexpr const char* kBackdrop = "Pausegame_Bg.png";
    static constexpr const char* kPopupSound = "pop up_2.mp3";

private:
    eng::MenuItemImage* addButton(const char* picture, int tag, const eng::Vec2& at, eng::Menu** menu);
    void addCaptions();

    Handler onButton_;
    eng::Layer* layer_ = nullptr;
    eng::Sprite* box_ = nullptr;
    eng::Sprite* coinPanel_ = nullptr;
    eng::Label* coinLabel_ = nullptr;
    eng::Menu* backdropMenu_ = nullptr;
    eng::Menu* closeMenu_ = nullptr;
    eng::Menu* resumeMenu_ = nullptr;
    eng::Menu* restartMenu_ = nullptr;
    eng::Menu* quitMenu_ = nullptr;
    eng::MenuItemImage* closeButton_ = nullptr;
    eng::MenuItemImage* resumeButton_ = nullptr;
    eng::MenuItemImage* restartButton_ = nullptr;
    eng::MenuItemImage* quitButton_ = nullptr;
};
