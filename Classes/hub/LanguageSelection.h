#pragma once
// The language chooser: a dimmed popup with eleven language buttons and a close button,
// opened from the title or the hub (tag 101, z-order 10000000, slid in from below).
//
// Choosing a language stores it ("IsLocalAppLanguage", "MyLanguageCode"), tells the Java side
// (`call_multilang`) and starts again on a fresh title in that language at once. Closing on the
// title makes the title the Java side's main screen again. Positions in design points.

#include "engine/core/Layer.h"

#include <array>

namespace eng {
class MenuItemImage;
class WindowBackdrop;
class Node;
class Scene;
}  // namespace eng

class LanguageSelection : public eng::Layer {
public:
    static LanguageSelection* create();
    static eng::Scene* scene();
    bool init() override;

    // Every button's handler, by the button's tag.
    void Button_TouchMethod(eng::Node* item);

    static constexpr int kTag = 101;
    static constexpr int kDimTag = 1000;
    static constexpr int kCloseTag = 1001;
    static constexpr int kLanguages = 11;  // LanguageID 0..10; the button tag is the id

    eng::MenuItemImage* languageButton(int id) const { return buttons_[static_cast<size_t>(id)]; }
    eng::MenuItemImage* closeButton() const { return close_; }

protected:
    LanguageSelection() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    eng::MenuItemImage* addButton(const std::string& picture, int tag, float scale, const eng::Vec2& at);
    void close();
    void choose(int languageId);

    float sx_ = 1, sy_ = 1;
    eng::WindowBackdrop* dim_ = nullptr;  // each in its own menu, children of this layer
    eng::MenuItemImage* close_ = nullptr;
    std::array<eng::MenuItemImage*, kLanguages> buttons_{};
};
