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
    // The fixture has density 0. Box2D 2.2 gave such a body a mass of 1 and no rotational
    // inertia; 2.4 leaves it massless, and a massless body does not feel gravity. Give it the
    // mass the box was made for, so the stack falls (and, as before, never turns).
    if (body_->GetMass() <= 0.0f) {
        b2MassData mass;
        mass.mass = 1.0f;
        mass.center.SetZero();
        mass.I = 0.0f;
        body_->SetMassData(&mass);
    }
    body_->SetBullet(true);
}

b2Body* AddBox::releaseBody() {
    b2Body* body = body_;
    if (!body) return nullptr;
    const b2Vec2& p = body->GetPosition();
    setPosition(p.x * physics::kPtmRatio, p.y * physics::kPtmRatio);
    setRotation(-body->GetAngle() * physics::kDegreesPerRadian);
    body_ = nullptr;
    return body;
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
