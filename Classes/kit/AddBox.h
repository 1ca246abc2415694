#pragma once
// A sprite that carries its own Box2D body and draws wherever the body is.
//
// Its node-to-parent transform is computed from the body every time it is asked for (the
// dirty query always answers true): translation = body position × 32, turned by the body's
// angle about the sprite's anchor point. The sprite's own position and rotation are not used.
// The body belongs to the world; the box never destroys it. setBody does not set the body's
// user data: the owner links it to the box right after, if it wants to.

#include "engine/render/Sprite.h"

#include <box2d/box2d.h>

#include <string>

class AddBox : public eng::Sprite {
public:
    static AddBox* create(const std::string& pictureName);

    // Stores value and creates a dynamic body at (x, y) points with one box fixture of half
    // extents 2 × w/768 by 2.35 × h/1024 metres (portrait or square window w×h; landscape:
    // 2 × w/1024 by 2.35 × h/768): friction 1, restitution 0.5, density 0 (mass 1, no turning);
    // bullet on.
    void setBody(b2World* world, float x, float y, int value);
    b2Body* getBody() const { return body_; }
    // Lets go of the body before its owner destroys it: the sprite stays where the body last
    // put it (its own position and rotation take over) and getBody() answers nullptr.
    // Returns the body (nullptr when there was none).
    b2Body* releaseBody();

    int getValue() const { return value_; }
    void replaceValue(int value) { value_ = value; }
    bool isExist() const { return exists_; }
    void death() { exists_ = false; }

    eng::AffineTransform nodeToParentTransform() const override;
    bool isTransformDirty() const override { return true; }

    // Whether the anchor point is ignored for positioning (sprites never ignore it).
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void ignoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }

protected:
    AddBox() = default;
    ~AddBox() override = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    int value_ = 0;
    bool exists_ = true;
    bool ignoreAnchor_ = false;
    b2Body* body_ = nullptr;  // owned by the world
};
