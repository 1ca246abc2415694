#pragma once
// Routes touches: targeted handlers (menus) are asked first, topmost first; one that claims a
// touch at its beginning keeps it and swallows it. The rest goes to the running scene's
// touch-enabled layers as sets.

#include "engine/input/Touch.h"

#include <map>
#include <vector>

namespace eng {

class Layer;

// Something that claims single touches (menus).
class TargetedTouchHandler {
public:
    virtual ~TargetedTouchHandler() = default;
    // Return true to claim (and swallow) the touch.
    virtual bool touchBegan(Touch* touch) = 0;
    virtual void touchMoved(Touch* touch) = 0;
    virtual void touchEnded(Touch* touch) = 0;
    virtual void touchCancelled(Touch* touch) = 0;
    // Position in drawing order; higher is drawn later (asked first).
    virtual unsigned long drawOrder() const = 0;
    // The director hands out drawing positions before each new touch (see Director).
    virtual void recordDrawOrder(unsigned long order) { (void)order; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher {
public:
    TouchDispatcher() = default;
    // Fingers still down are let go without telling anyone (the director is resetting).
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;
    void addTargetedHandler(TargetedTouchHandler* handler);
    void removeTargetedHandler(TargetedTouchHandler* handler);
    void addLayer(Layer* layer);
    void removeLayer(Layer* layer);

    // A fade or similar blocks all input while set.
    void setBlocked(bool blocked) { blocked_ = blocked; }
    bool isBlocked() const { return blocked_; }

    // Delivers one finger's event in design points.
    void dispatch(TouchPhase phase, int id, const Vec2& location);
    void cancelAll();

private:
    struct Active {
        Touch* touch = nullptr;
        TargetedTouchHandler* claimedBy = nullptr;  // null again if the claimer went away
        bool claimed = false;                       // a claimed touch never reaches layers
        // Layers that were scaled to 0 when the touch began: none of its phases reach them.
        std::vector<const Layer*> outOfReach;
    };
    bool hasTargeted(const TargetedTouchHandler* handler) const;
    bool hasLayer(const Layer* layer) const;
    void began(int id, const Vec2& location);
    void deliverToLayers(TouchPhase phase, Touch* touch, const std::vector<const Layer*>& skip = {});
    void finish(TouchPhase phase, int id);

    std::vector<TargetedTouchHandler*> targeted_;
    std::vector<Layer*> layers_;
    std::map<int, Active> active_;
    bool blocked_ = false;
};

}  // namespace eng
