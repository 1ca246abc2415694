#pragma once
// A layer of menu items. It claims a touch that begins on one of its enabled, visible items when
// the menu and all its ancestors are visible; the topmost menu is asked first. The item shows
// its pressed state while the finger is on it and fires when the finger lifts on it.

#include "engine/core/Layer.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/MenuItem.h"

#include <vector>

namespace eng {

class Menu : public Layer, public TargetedTouchHandler {
public:
    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    template <class... I>
    static Menu* create(MenuItem* first, I*... rest) {
        return createWithItems(std::vector<MenuItem*>{first, rest...});
    }
    bool init() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void alignItemsVertically(float padding = 5.0f);
    void alignItemsHorizontally(float padding = 5.0f);

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    unsigned long drawOrder() const override { return drawOrder_; }
    void recordDrawOrder(unsigned long order) override { drawOrder_ = order; }

protected:
    Menu() = default;
    ~Menu() override;
    MenuItem* itemForTouch(Touch* touch) const;
    bool isShownOnScreen() const;
    bool isUnderFinger(MenuItem* item, Touch* touch) const;
    void releasePressed();

    bool enabled_ = true;
    MenuItem* pressed_ = nullptr;  // retained while the finger is down
    unsigned long drawOrder_ = 0;
};

}  // namespace eng
