#pragma once
// Actions that happen at once.

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

#include <functional>

namespace eng {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;
private:
    Vec2 position_;
};

// Calls a handler. The handler's owner must outlive the action (a layer calling itself
// through its own child's action is fine: the layer keeps the child).
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> handler);
    void update(float t) override;
    CallFunc* clone() const override;
private:
    std::function<void()> handler_;
};

// Calls a handler with the action's target.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> handler);
    void update(float t) override;
    CallFuncN* clone() const override;
private:
    std::function<void(Node*)> handler_;
};

}  // namespace eng
