/*
 * Places sprites scaled to the window and tests whether a piece is close enough to its outline.
 * The rectangle tests compare bounding box centres, while the ear test compares node positions.
 */
#include "treatments/PuzzleSupport.h"

#include "ui/DesignSpace.h"

#include "engine/core/Layer.h"
#include "engine/render/Sprite.h"

namespace puzzles {

eng::Sprite* addPicture(eng::Layer* layer, const std::string& picture, const eng::Vec2& at, int z) {
    return addPictureAt(layer, picture, DesignSpace::point(at), z);
}

eng::Sprite* addPictureAt(eng::Layer* layer, const std::string& picture, const eng::Vec2& at, int z) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    eng::Vec2 scale = DesignSpace::perAxisScale();
    sprite->setScale(scale.x, scale.y);
    sprite->setPosition(at);
    layer->addChild(sprite, z);
    return sprite;
}

eng::Sprite* addPiece(eng::Layer* layer, const std::string& picture, const eng::Vec2& at, int tag, int z) {
    eng::Sprite* sprite = addPictureAt(layer, picture, at, z);
    sprite->setTag(tag);
    return sprite;
}

eng::Vec2 boxCentre(const eng::Node* node) {
    eng::Rect box = node->boundingBox();
    return {box.midX(), box.midY()};
}

bool brainRectsOverlap(const eng::Node* outline, const eng::Node* piece) {
    eng::Vec2 s = DesignSpace::perAxisScale();
    eng::Vec2 o = boxCentre(outline);
    eng::Vec2 p = boxCentre(piece);
    // At scale 1 an outline centred at 100 gives a hole from 80 to 110, and a piece centred at p
    // covers p to p + 30. They meet for p from 50 to 110 on each axis, so the tolerance is wider
    // on the left and below.
    eng::Rect hole(o.x - 20.0f * s.x, o.y - 20.0f * s.y, 30.0f * s.x, 30.0f * s.y);
    eng::Rect disc(p.x, p.y, 30.0f * s.x, 30.0f * s.y);
    return hole.intersectsRect(disc);
}

bool prokitRectsOverlap(const eng::Node* outline, const eng::Node* piece) {
    eng::Vec2 s = DesignSpace::perAxisScale();
    eng::Vec2 o = boxCentre(outline);
    eng::Vec2 p = boxCentre(piece);
    // Both squares are shifted alike, so they meet when the centres are at most 50 scaled points
    // apart on each axis.
    eng::Rect shadow(o.x, o.y, 50.0f * s.x, 50.0f * s.y);
    eng::Rect tool(p.x, p.y, 50.0f * s.x, 50.0f * s.y);
    return shadow.intersectsRect(tool);
}

bool earSquareContains(const eng::Node* piece, const eng::Node* outline) {
    eng::Vec2 s = DesignSpace::perAxisScale();
    const eng::Vec2& p = piece->getPosition();
    eng::Rect square(p.x - 25.0f * s.x, p.y - 25.0f * s.y, 50.0f, 50.0f);
    return square.containsPoint(outline->getPosition());
}

}  // namespace puzzles
