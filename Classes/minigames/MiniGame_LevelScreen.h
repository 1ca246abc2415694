#pragma once
// The mini-game chooser: a popup layer the title (tag 9), the hub (tag 9), the settings panel
// (tag 2222) and the tools shop's not-enough-coins popup (tag 333) add over themselves. A game
// button pushes that game's scene (the chooser stays underneath, so quitting the game comes
// back here); the close button removes the chooser. Every press, the backdrop's included,
// first sets every game's help flag, so the next game shows its hint card.
//
// Starting a game marks its slot "RemainingMiniGameToPlay_N" 1 (never started -> started); the
// next title, hub or settings panel counts it on the untried-games badge (MiniGameBadge).
// Positions in design points.

#include "minigames/MiniGameTable.h"

#include "engine/core/Layer.h"

#include <vector>

namespace eng {
class MenuItemImage;
class WindowBackdrop;
class Scene;
}  // namespace eng

class MiniGame_LevelScreen : public eng::Layer {
public:
    static MiniGame_LevelScreen* create();
    // The opener's factory type (frame/Navigation).
    static eng::Layer* createLayer() { return create(); }
    static eng::Scene* scene();
    bool init() override;

    // The one handler of every button, by the item's tag.
    void Menu(eng::Node* item);

    eng::MenuItemImage* gameButton(int slot) const;
    eng::MenuItemImage* closeButton() const { return close_; }
    eng::WindowBackdrop* backdrop() const { return backdrop_; }

    static constexpr const char* kButtonSound = MiniGameTable::kButtonSound;

protected:
    MiniGame_LevelScreen() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    eng::MenuItemImage* addButton(const char* picture, const eng::Vec2& position, int tag);
    static void setAllHelpFlags();
    void startGame(const MiniGameInfo& game);
    void close();

    // Children of this layer's menus; non-owning.
    eng::WindowBackdrop* backdrop_ = nullptr;
    eng::MenuItemImage* close_ = nullptr;
    std::vector<eng::MenuItemImage*> games_;  // by slot, from 1
};
