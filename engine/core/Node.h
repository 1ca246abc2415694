#pragma once
// The scene-graph node: position, anchor, scale, rotation, visibility, opacity, colour, tag,
// z-order, content size, parent and children, plus its timers and actions.
//
// Units: points in the parent's space; rotation in degrees, clockwise; anchor in fractions of
// the content size. A parent retains its children; removing a child releases it.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/SchedulerKey.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Action;
class Renderer;
class Scene;

constexpr int kNoTag = -1;
constexpr unsigned kRepeatForever = 0xffffffffu;

class Node : public Ref {
public:
    static Node* create();
    virtual bool init();

    // --- properties -------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    // Both axes at once.
    virtual void setScale(float scale);
    void setScale(float sx, float sy);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    // The x scale (the usual meaning when both axes are equal).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    // Opacity and colour belong to this node only; children keep their own.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    int getZOrder() const { return zOrder_; }
    // Moves this node among its siblings (after the others of the same z).
    void setZOrder(int zOrder);

    // Free-form pointer for game code; the node does not own it.
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    // --- tree -------------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // `cleanup` stops the child's actions and timers (and its children's).
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren(bool cleanup = true);
    void reorderChild(Node* child, int zOrder);

    // First child with the tag, or nullptr.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // The scene this node is in (walking up the parents), or nullptr.
    Scene* getScene() const;

    // --- lifecycle --------------------------------------------------------------------------
    // Called when the node (or an ancestor) enters / leaves the running scene.
    virtual void onEnter();
    virtual void onExit();
    // Stops every action and timer of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- transforms -------------------------------------------------------------------------
    // translate(position) · rotate(-rotation) · scale(sx, sy) · translate(-anchor·size).
    // Virtual so a node can supply its own transform (for example one driven by a physics body).
    virtual AffineTransform nodeToParentTransform() const;
    virtual bool isTransformDirty() const { return transformDirty_; }
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point instead of the lower-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // Content rectangle through nodeToParentTransform, axis-aligned, in the parent's space.
    Rect boundingBox() const;
    // True when the node covers no area on the window: it or an ancestor is scaled to 0 on an
    // axis. A collapsed node contains no point (its node-space conversions give NaN).
    bool isCollapsed() const;
    // The hit test of a finger against the bounding box, the point in the parent's space.
    // A collapsed node is never hit, even at the one point its empty box still sits on.
    bool boundingBoxContains(const Vec2& pointInParent) const;

    // --- actions ----------------------------------------------------------------------------
    // Starts the action on this node (at once if running, else when it enters the scene).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t numberOfRunningActions() const;

    // --- timers -----------------------------------------------------------------------------
    // First fire after `interval` seconds (0 = every frame), then every `interval`;
    // `repeat` extra fires after the first (kRepeatForever = until unscheduled); `delay`
    // replaces the first wait. Scheduling a key again changes its interval.
    void schedule(SchedulerKey key, std::function<void(float)> handler, float interval = 0.0f,
                  unsigned repeat = kRepeatForever, float delay = 0.0f);
    void scheduleOnce(SchedulerKey key, std::function<void(float)> handler, float delay);
    void unschedule(const SchedulerKey& key);
    bool isScheduled(const SchedulerKey& key) const;

    // Member-handler conveniences: node->schedule(&MyLayer::tick, 2.0f).
    template <class T>
    void schedule(void (T::*handler)(float), float interval = 0.0f, unsigned repeat = kRepeatForever,
                  float delay = 0.0f) {
        T* self = static_cast<T*>(this);
        schedule(SchedulerKey::of(handler), [self, handler](float dt) { (self->*handler)(dt); },
                 interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*handler)(float), float delay) {
        T* self = static_cast<T*>(this);
        scheduleOnce(SchedulerKey::of(handler), [self, handler](float dt) { (self->*handler)(dt); }, delay);
    }
    template <class T>
    void unschedule(void (T::*handler)(float)) { unschedule(SchedulerKey::of(handler)); }
    template <class T>
    bool isScheduled(void (T::*handler)(float)) const { return isScheduled(SchedulerKey::of(handler)); }

    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // Every timer of this node, update included.
    void unscheduleAllSelectors();

    // Pauses this node's timers and actions (children are left alone).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- drawing ----------------------------------------------------------------------------
    // Draws negative-z children, itself, then the rest, in z then insertion order.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws this node's own picture; `toWorld` is its node-to-world transform.
    virtual void draw(Renderer& renderer, const AffineTransform& toWorld);

    // Class name for traces and dumps ("Sprite", "MyLayer"), from RTTI.
    std::string className() const;
    // Picture name for dumps (a sprite's file), or empty.
    virtual std::string pictureName() const { return {}; }

protected:
    Node();
    ~Node() override;

    void markTransformDirty() { transformDirty_ = true; }
    void sortChildrenIfNeeded();
    // translate(origin) · rotate(-rotation) · scale(sx, sy) · translate(-anchor·size), rebuilt
    // only when a setter marked it dirty. Node passes its position; Layer its pivot.
    const AffineTransform& cachedTransform(const Vec2& origin) const;
    // Whether timers and actions of this node must wait (not running, or paused by hand).
    bool timersPaused() const { return !running_ || userPaused_; }

    // Whether the scheduler/actions of this node were paused by pauseSchedulerAndActions().
    bool userPaused_ = false;

private:
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, bool cleanup);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_ = colors::white;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    unsigned orderOfArrival_ = 0;
    void* userData_ = nullptr;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool childrenDirty_ = false;
    bool running_ = false;

    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
};

}  // namespace eng
