/*
 * Creates, places and attaches a picture, returning the sprite so the caller can adjust it.
 */
#include "ui/AddSprite.h"

#include "engine/render/Sprite.h"

namespace ui {

eng::Sprite* addSprite(eng::Node* parent, const char* picture, const eng::Vec2& at, int z) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace ui
