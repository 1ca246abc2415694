#pragma once
// A picture's first and last pixel rows carried out to the window's top and bottom edges, where
// the picture as it is placed and scaled leaves the window uncovered: a background on a window
// taller than the background's own shape gets its sky or floor colour out to the edges instead
// of empty bands, without being stretched any further. Nothing is drawn on an edge the picture
// reaches. Where the edge row is an outline or has something crossing it, a row a little
// further in is repeated instead (see StripRow) and the strip covers the rows out to the edge.
//
// The node is a child of the sprite (drawn just over it, under its siblings' pictures) or a node
// anywhere in the same scene (drawn at its own z, for instance above a play field so that what
// leaves the field disappears under the strip as it does at the window's edge on a tablet).
// The sprite must show a whole, unturned picture; anything else is left without strips.

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace eng {

class Sprite;
class Texture;

class EdgeRows : public Node {
public:
    // Strips for `picture`, added to it as a child.
    static EdgeRows* attachTo(Sprite* picture);
    // Strips for `picture`, to be added elsewhere (the picture is kept alive by the node).
    static EdgeRows* create(Sprite* picture);

    // The top strip starts this low in the picture (its content points, from the bottom) when
    // there is a strip at all: a band of the picture that something else hid on a taller
    // window is hidden under the strip too, and the strip repeats the first row shown below
    // the band (2 points lower, so no sliver of the band shows) instead of the picture's
    // first row. The picture's top edge and first row by default.
    void setTopStripFrom(float contentY) { topFrom_ = contentY; }
    // The same for the bottom strip and a band at the picture's foot: the strip ends this high
    // in the picture, a little above the band's edge. The picture's bottom edge by default.
    void setBottomStripFrom(float contentY) { bottomFrom_ = contentY; }

    // Window design points each strip spans this frame (0 when the picture reaches the edge).
    float topStripHeight() const { return topHeight_; }
    float bottomStripHeight() const { return bottomHeight_; }

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    EdgeRows() = default;
    ~EdgeRows() override;
    bool initFor(Sprite* picture, bool child);
    static EdgeRows* make(Sprite* picture, bool child);

private:
    // The row (from the picture's top as shown) the `top` or bottom strip repeats instead of
    // row `start`: the nearest within reach that is plain and that the inside continues.
    // Looked at once for each picture, place and start, then kept.
    int repeatedRow(Texture& texture, const Rect& rect, bool top, int start, int reachIn, int reachOut);
    int chooseRow(Texture& texture, const Rect& rect, bool top, int start, int reachIn, int reachOut) const;
    // The picture's node-to-window transform at this draw.
    AffineTransform pictureToWorld(const AffineTransform& toWorld) const;

    Sprite* picture_ = nullptr;   // the parent, or kept by `kept_`
    RefPtr<Sprite> kept_;
    bool child_ = false;
    float topFrom_ = -1.0f;       // < 0: the picture's top edge
    float bottomFrom_ = -1.0f;    // < 0: the picture's bottom edge
    struct RowChoice {
        const Texture* texture = nullptr;
        Rect rect;
        bool flipY = false;
        int start = -1;
        int row = 0;
    };
    RowChoice topChoice_, bottomChoice_;
    float topHeight_ = 0.0f;
    float bottomHeight_ = 0.0f;
};

}  // namespace eng
