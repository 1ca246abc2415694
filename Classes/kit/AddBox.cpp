#include "kit/AddBox.h"

#include "kit/PhysicsUnits.h"
#include "kit/PhysicsWorld.h"

#include "engine/core/Director.h"

#include <cmath>

AddBox* AddBox::create(const std::string& pictureName) {
    AddBox* box = new AddBox();
    if (box->initWithFile(pictureName)) {
        box->autorelease();
        return box;
    }
    box->release();
    return nullptr;
}

void AddBox::setBody(b2World* world, float x, float y, int value) {
    value_ = value;
    if (!world) return;
    eng::Size win = eng::Director::instance().getWinSize();

    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x * physics::kMetresPerPoint, y * physics::kMetresPerPoint);
    body_ = world->CreateBody(&def);

    const bool landscape = win.width > win.height;
    float hx = landscape ? 2.0f * win.width / 1024.0f : 2.0f * win.width / 768.0f;
    float hy = landscape ? 2.35f * win.height / 768.0f : 2.35f * win.height / 1024.0f;
    physics::addBoxFixture(body_, hx, hy, 1.0f);
    body_->SetBullet(true);
}

eng::AffineTransform AddBox::nodeToParentTransform() const {
    if (!body_) return eng::Sprite::nodeToParentTransform();
    const b2Vec2& p = body_->GetPosition();
    float x = p.x * physics::kPtmRatio;
    float y = p.y * physics::kPtmRatio;
    eng::Vec2 anchor = getAnchorPointInPoints();
    if (ignoreAnchor_) {
        x += anchor.x;
        y += anchor.y;
    }
    const float angle = body_->GetAngle();
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    if (anchor.x != 0.0f || anchor.y != 0.0f) {
        x += c * -anchor.x + s * anchor.y;
        y += s * -anchor.x + c * -anchor.y;
    }
    eng::AffineTransform t;
    t.a = c;
    t.b = s;
    t.c = -s;
    t.d = c;
    t.tx = x;
    t.ty = y;
    return t;
}
