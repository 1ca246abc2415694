#pragma once
// The number-sum mini-game (chooser slot 5). A small stack of numbered boxes (3 x 3, 4 x 3,
// 4 x 4 or 3 x 4, numbers 1 to 9) falls into a walled area under Box2D gravity, and a target
// number shows at the top. Tapped boxes add up; when they make the target exactly they fly
// away for 2 points each and the next target is made from the boxes left; going over the
// target releases the selection. A cleared stack is followed by a fresh one (a new scene) while
// the clock and the score run on in the process-wide var_timer and var_score.
//
// The frame (hint, countdown, clock, pause, game over, target 60 in tools-shop mode) is
// MiniGameFrame. Positions in design points, 32 points per metre.

#include "minigames/MiniGameFrame.h"
#include "minigames/SumOnRules.h"

#include "kit/PhysicsComponent.h"

#include <memory>
#include <vector>

class AddBox;
namespace eng {
class LabelBMFont;
class Scene;
class Sprite;
}  // namespace eng

class SumOn_Playarea : public MiniGameFrame {
public:
    static SumOn_Playarea* create();
    static eng::Scene* scene();
    ~SumOn_Playarea() override;
    bool init() override;

    // One stack of boxes in a layout drawn at random, and its first target.
    void createNoofBox();
    void createEdge(float x1, float y1, float x2, float y2, int group);
    // Timer, once, 1 s after a match: the next target from the boxes left (a fresh stack when
    // none is left and more than a second remains).
    void createNextTarget(float dt);
    // Timer, once, 1.5 s after a match: taps are taken again.
    void getingTouch(float dt);
    void update(float dt) override;
    void Hint_Method(eng::Node* item) override;

    void touchesBegan(const eng::TouchList& touches) override;
    void touchesEnded(const eng::TouchList& touches) override;

    // --- state, for the scene's tests ------------------------------------------------------
    struct Box {
        AddBox* sprite = nullptr;
        eng::LabelBMFont* number = nullptr;
        eng::Sprite* twin = nullptr;
        bool present = true;
    };
    const std::vector<Box>& boxes() const { return boxes_; }
    int target() const { return selection_.target(); }
    int selectedSum() const { return selection_.sum(); }
    bool takesTaps() const { return touchGate_; }
    const sumon::Layout& layout() const { return *layout_; }
    eng::LabelBMFont* sumTargetLabel() const { return targetLabel_; }
    b2World* world() const { return stage_ ? stage_->world() : nullptr; }
    // Where a box stands now (its body while it has one).
    static eng::Vec2 centreOf(const Box& box);
    // Gives box `index` the value (the number label follows) and makes the target again; for
    // tests that need known numbers.
    void setValueForTest(size_t index, int value);
    void setTargetForTest(int target);

    static constexpr int kFirstBoxTag = 10001;
    static constexpr int kFirstTwinTag = 201;
    static constexpr int kPointsPerBox = 2;
    static constexpr float kTouchGateSeconds = 1.5f;
    static constexpr float kNextTargetSeconds = 1.0f;
    static constexpr uint8_t kSelectedOpacity = 100;

protected:
    SumOn_Playarea() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

    int& timeLeftValue() override;
    int& scoreValue() override;
    void startPlay() override;
    void onLeave(Leave how) override;

private:
    void tapAt(const eng::Vec2& at);
    bool takesTap(const Box& box, const eng::Vec2& at) const;
    void select(Box& box);
    void releaseSelection();
    void clearSelection();
    void flyAway(Box& box);
    void showTarget();
    std::vector<int> presentValues() const;
    bool isPaused() const;

    std::unique_ptr<PhysicsComponent> stage_;
    b2Body* ground_ = nullptr;
    const sumon::Layout* layout_ = nullptr;
    eng::Sprite* gridOrigin_ = nullptr;
    eng::LabelBMFont* targetLabel_ = nullptr;
    std::vector<Box> boxes_;
    sumon::Selection selection_;
    bool touchGate_ = true;
    bool physicsRunning_ = false;
    bool rebuilding_ = false;
};
