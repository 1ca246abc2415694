/*
 * Keeps a tree of reference-counted nodes and carries placement, lifecycle, timers and drawing
 * through it. Children sit in one list sorted by z, then by arrival, and both drawing and tag
 * lookup follow that order. Entering or leaving the scene spreads from parent to child and resumes
 * or pauses each node's timers and actions, which live in the Director's scheduler and action
 * manager, not in the node. Setters only mark the transform dirty; it is rebuilt when next asked
 * for. Enter and exit handlers may change the tree while it is being walked, so those walks use
 * retained copies and check each child again.
 */
#include "engine/core/Node.h"

#include "engine/actions/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Platform.h"

#include <cxxabi.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Equal z keeps the order of adding: every insertion takes the next arrival number.
unsigned nextArrival() {
    static unsigned counter = 0;
    return ++counter;
}

Scheduler& scheduler() { return Director::instance().scheduler(); }
ActionManager& actions() { return Director::instance().actionManager(); }

}  // namespace

Node::Node() = default;

// Children may be retained elsewhere and outlive this node, so their parent pointer is cleared
// before the reference is dropped.
Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // A node released without cleanup must not leave timers or actions pointing at it.
    scheduler().unscheduleAllForTarget(this);
    actions().removeAllActionsFromTarget(this);
}

Node* Node::create() {
    Node* node = new Node();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    node->release();
    return nullptr;
}

bool Node::init() { return true; }

// --- properties -------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
    markTransformDirty();
}

// Goes through the virtual per-axis setters, so a subclass that overrides those sees this call
// too.
void Node::setScale(float sx, float sy) {
    setScaleX(sx);
    setScaleY(sy);
}

void Node::setScaleX(float sx) {
    scaleX_ = sx;
    markTransformDirty();
}

void Node::setScaleY(float sy) {
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setVisible(bool visible) { visible_ = visible; }
void Node::setOpacity(uint8_t opacity) { opacity_ = opacity; }
void Node::setColor(const Color3B& color) { color_ = color; }

// A node in a tree must move within its parent's sorted list, so the parent does the work. Without
// a parent the value is just stored, and addChild(child) uses it later.
void Node::setZOrder(int zOrder) {
    if (parent_) {
        parent_->reorderChild(this, zOrder);
    } else {
        zOrder_ = zOrder;
    }
}

// --- tree -------------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kNoTag); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kNoTag); }

// The tree takes its own reference, so the caller's is untouched. A null child, the node itself or
// a child that already has a parent is refused and logged; the last also asserts in debug builds.
void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child == this) {
        log("Node::addChild: %s child ignored", child ? "self as" : "null");
        return;
    }
    if (child->parent_) {
        log("Node::addChild: %s already has a parent; ignored", child->className().c_str());
        assert(false && "child already has a parent");
        return;
    }
    child->retain();
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child, zOrder);
    // Entered last, so the child's handler already finds its parent and its place among the
    // siblings.
    if (running_) {
        child->onEnter();
    }
}

// Needs a sorted list for the binary search. With siblings at z 0, 0 and 5, a new child at z 0
// goes in at index 2, before the 5.
void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = nextArrival();
    // Children stay sorted by z; a newcomer goes after every sibling of the same z.
    auto at = std::upper_bound(children_.begin(), children_.end(), zOrder,
                               [](int z, const Node* n) { return z < n->zOrder_; });
    children_.insert(at, child);
}

// With cleanup false, timers and actions are only paused by the exit, and they resume if the child
// is added to a running parent again.
void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) {
        return;
    }
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Keeps the child alive to the end of this method, even if a handler below drops the other
    // references.
    RetainGuard keep(child);
    if (child->running_) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // Searched only after the handlers have run, since they may have changed the list and made an
    // earlier iterator invalid.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end() || child->parent_ != this) {
        return;  // an exit handler already took it out
    }
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<Node*> old;
    // The list is emptied first, so handlers see no children and can add new ones without
    // disturbing this loop; those new ones stay.
    old.swap(children_);
    for (Node* child : old) {
        if (child->running_) {
            child->onExit();
        }
        if (cleanup) {
            child->cleanup();
        }
        child->parent_ = nullptr;
        child->release();
    }
}

// Moves the child without exit, enter or a change of reference count. It takes a new arrival
// number even if z is the same: with A, B, C all at 0, reordering A to 0 gives B, C, A.
void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) {
        return;
    }
    auto it = std::find(children_.begin(), children_.end(), child);
    children_.erase(it);
    insertChild(child, zOrder);
}

void Node::sortChildrenIfNeeded() {
    if (!childrenDirty_) {
        return;
    }
    // Insertion sort: stable, no allocation, and the list is nearly sorted when it runs.
    for (size_t i = 1; i < children_.size(); ++i) {
        Node* n = children_[i];
        size_t j = i;
        while (j > 0 && (children_[j - 1]->zOrder_ > n->zOrder_ ||
                         (children_[j - 1]->zOrder_ == n->zOrder_ &&
                          children_[j - 1]->orderOfArrival_ > n->orderOfArrival_))) {
            children_[j] = children_[j - 1];
            --j;
        }
        children_[j] = n;
    }
    childrenDirty_ = false;
}

// Looks at direct children only, lowest z first. kNoTag is compared like any other value, so
// asking for it finds the first untagged child.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Scene* Node::getScene() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (const Scene* scene = dynamic_cast<const Scene*>(n)) {
            return const_cast<Scene*>(scene);
        }
    }
    return nullptr;
}

// --- lifecycle --------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are walked, so a child added by a handler is entered by addChild
    // straight away.
    running_ = true;
    if (!userPaused_) {
        scheduler().resumeTarget(this);
        actions().resumeTarget(this);
    }
    // A child's enter handler may change the list; walk a retained copy.
    std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot) {
        child->retain();
    }
    for (Node* child : snapshot) {
        // Skips a child that an earlier handler removed or that addChild has already entered, and
        // stops entering more once this node itself has left.
        if (child->parent_ == this && !child->running_ && running_) {
            child->onEnter();
        }
        child->release();
    }
}

void Node::onExit() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    // Cleared before the children exit, so a child added by one of their handlers is not entered
    // under a node that is leaving. userPaused_ is kept for the next enter.
    running_ = false;
    std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot) {
        child->retain();
    }
    for (Node* child : snapshot) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
        child->release();
    }
}

// Works down the whole subtree but leaves the tree and the running flags as they are. The size is
// read again on each pass.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->cleanup();
    }
}

// --- transforms -------------------------------------------------------------------------------

const AffineTransform& Node::cachedTransform(const Vec2& origin) const {
    // The origin is read only when the flag is set, so callers must derive it from values whose
    // setters mark the transform dirty, as position, anchor and size do.
    if (transformDirty_) {
        const Vec2 pivot = getAnchorPointInPoints();
        AffineTransform t = AffineTransform::translation(origin.x, origin.y);
        if (rotation_ != 0.0f) {
            // Stored degrees run clockwise, hence the sign: 90 becomes about -1.571 radians.
            t = t * AffineTransform::rotationRadians(-rotation_ * kPi / 180.0f);
        }
        if (scaleX_ != 1.0f || scaleY_ != 1.0f) {
            t = t * AffineTransform::scaling(scaleX_, scaleY_);
        }
        if (pivot.x != 0.0f || pivot.y != 0.0f) {
            // The rightmost factor acts on a point first. A 40x20 node at (100,50) with anchor
            // (0.5,0.5) and scale 2 has pivot (20,10), so its corner (0,0) goes to (-20,-10), then
            // (-40,-20), then (60,30).
            t = t * AffineTransform::translation(-pivot.x, -pivot.y);
        }
        transform_ = t;
        transformDirty_ = false;
    }
    return transform_;
}

AffineTransform Node::nodeToParentTransform() const { return cachedTransform(position_); }

AffineTransform Node::parentToNodeTransform() const { return nodeToParentTransform().inverted(); }

// Each ancestor is multiplied on the left, up to the root. The virtual call lets a Layer or other
// subclass supply its own placement, and the product is worked out anew on every call.
AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) {
        t = p->nodeToParentTransform() * t;
    }
    return t;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

// With the pivot at (20,10), a world point that falls on (30,15) in node space gives (10,5).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// The box encloses the turned content: a 40x20 node rotated by 90 degrees gives one 20 wide and 40
// high.
Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

bool Node::isCollapsed() const { return !nodeToWorldTransform().isInvertible(); }

bool Node::boundingBoxContains(const Vec2& pointInParent) const {
    return !isCollapsed() && boundingBox().containsPoint(pointInParent);
}

// --- actions ----------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        return nullptr;
    }
    // Added as paused when the node is off-scene or paused by hand; onEnter or
    // resumeSchedulerAndActions sets it going.
    actions().addAction(action, this, timersPaused());
    return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    if (action) {
        actions().removeAction(action);
    }
}

void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }

size_t Node::numberOfRunningActions() const { return actions().numberOfRunningActions(this); }

// --- timers -----------------------------------------------------------------------------------

void Node::schedule(SchedulerKey key, std::function<void(float)> handler, float interval, unsigned repeat,
                    float delay) {
    scheduler().schedule(this, key, std::move(handler), interval, repeat, delay, timersPaused());
}

// Zero extra fires leave just the first, and the delay stands in for its wait: a delay of 2 fires
// once after two seconds.
void Node::scheduleOnce(SchedulerKey key, std::function<void(float)> handler, float delay) {
    schedule(std::move(key), std::move(handler), 0.0f, 0, delay);
}

void Node::unschedule(const SchedulerKey& key) { scheduler().unschedule(this, key); }

bool Node::isScheduled(const SchedulerKey& key) const { return scheduler().isScheduled(this, key); }

void Node::scheduleUpdate() { scheduler().scheduleUpdate(this, timersPaused()); }

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::update(float dt) { (void)dt; }

void Node::unscheduleAllSelectors() { scheduler().unscheduleAllForTarget(this); }

// The flag outlasts leaving and entering the scene, so onEnter does not restart a node that was
// paused by hand.
void Node::pauseSchedulerAndActions() {
    userPaused_ = true;
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

// Off-scene this only clears the flag, and the next onEnter does the resuming.
void Node::resumeSchedulerAndActions() {
    userPaused_ = false;
    if (running_) {
        scheduler().resumeTarget(this);
        actions().resumeTarget(this);
    }
}

// --- drawing ----------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Returning here hides the whole subtree, since children are visited only from this method.
    if (!visible_) {
        return;
    }
    const AffineTransform toWorld = parentToWorld * nodeToParentTransform();
    sortChildrenIfNeeded();
    size_t i = 0;
    // Both loops share the index, which relies on the z order of the list. With children at -2,
    // -1, 0 and 3, the first two are drawn, then this node, then the other two.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
        children_[i]->visit(renderer, toWorld);
    }
    draw(renderer, toWorld);
    for (; i < children_.size(); ++i) {
        children_[i]->visit(renderer, toWorld);
    }
}

void Node::draw(Renderer& renderer, const AffineTransform& toWorld) {
    (void)renderer;
    (void)toWorld;
}

// Uses the dynamic type, so a subclass reports its own name. If demangling fails, the mangled name
// is used instead.
std::string Node::className() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    // The demangler allocates its result with malloc. The text has been copied into name by now,
    // and freeing null does nothing.
    std::free(demangled);
    // Strip the namespace of the class itself, not of template arguments ("Box<eng::Node>").
    const size_t angle = name.find('<');
    // In "eng::Box<eng::Node>" the search runs back from the "<" at 8, finds "::" at 3 and leaves
    // "Box<eng::Node>".
    const size_t colon = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    if (colon != std::string::npos && (angle == std::string::npos || colon < angle)) {
        name.erase(0, colon + 2);
    }
    return name;
}

}  // namespace eng
