#pragma once
// A popup's backdrop of one colour, as a menu item, standing for a one-colour picture that was
// made larger than the window so it would cover it. Under a screen layer squeezed vertically
// (a tall phone) that picture no longer would; the backdrop keeps covering: it draws its
// colour (times its opacity) over its picture's rectangle as the window shows it, only as tall
// as it would be unsqueezed (its height scale never below its width scale), about the same
// centre, and takes the touches there. Unsqueezed it is exactly its picture's rectangle, so a
// tablet sees what the picture gave, sliding and growing in included; moved off the window (the
// game parks what it is done with far away) or scaled to nothing it shows and takes nothing.
// Its content size is the picture's size, so children placed on it (a panel at its centre)
// sit where they sat on that picture.

#include "engine/ui/MenuItem.h"

#include <string>

namespace eng {

class WindowBackdrop : public MenuItem {
public:
    // `standsFor` names the picture this backdrop replaces (shown in dumps); the handler may be
    // empty (then the backdrop only swallows touches).
    static WindowBackdrop* create(const Color4B& color, const Size& contentSize, const std::string& standsFor,
                                  MenuHandler handler);

    const Color4B& fillColor() const { return fill_; }
    // The colour drawn: the fill with its alpha times the node's opacity.
    Color4B drawnColor() const;

    // The window rectangle it covers now (empty when it is nowhere).
    Rect coverOnWindow() const { return coverFor(nodeToWorldTransform()); }
    // Whether that rectangle holds the whole window.
    bool coversWindow() const;

    bool containsTouch(const Vec2& worldPoint) const override;
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;
    std::string pictureName() const override { return standsFor_; }

protected:
    WindowBackdrop() = default;

private:
    Rect coverFor(const AffineTransform& toWorld) const;

    Color4B fill_;
    std::string standsFor_;
};

}  // namespace eng
