#pragma once
// The cycling mini-game (chooser slot 3). A cyclist rides to the right on a scrolling road with
// three lanes, moved up and down by two buttons. Hurdles come along the lanes; every hurdle that
// has scrolled past the left edge counts 1 point, and riding into one knocks it over and ends
// any speed boost. Watches add 3 seconds to the clock; arrows boost the speed for 5 seconds.
// The frame (hint, countdown, clock, pause, game over, target 45 in tools-shop mode) is
// MiniGameFrame; the clock and score are the process-wide var_timer and Current_Level_Score.

#include "minigames/MiniGameFrame.h"

#include <array>
#include <vector>

namespace eng {
class Label;
class OutlinedLabel;
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace eng

class Bicycle_Playarea : public MiniGameFrame {
public:
    static Bicycle_Playarea* create();
    static eng::Scene* scene();
    bool init() override;

    void fun_Start_game();
    void fun_backGround_Move(float dt);
    void fun_SpeedAction(float dt);
    void fun_Generate_Pattern(float dt);
    void fun_Check_InterSect(float dt);
    void fun_ProgressFill(float dt);
    void fun_Reset_Speed(float dt);
    void fun_btn_UpAction(eng::Node* item);
    void fun_btn_DownAction(eng::Node* item);
    void Hint_Method(eng::Node* item) override;

    void touchesBegan(const eng::TouchList& touches) override;

    // --- state, for the scene's tests ------------------------------------------------------
    int lane() const { return lane_; }
    bool isStarted() const { return started_; }
    bool isBoosted() const;
    eng::Sprite* cyclist() const { return cyclist_; }
    const std::array<eng::Sprite*, 2>& tyres() const { return tyres_; }
    const std::array<eng::Sprite*, 4>& tiles() const { return tiles_; }
    // The objects still on the road: those past its left edge for good are taken off.
    const std::vector<eng::Sprite*>& hurdles() const { return hurdles_.sprites; }
    const std::vector<eng::Sprite*>& watches() const { return watches_.sprites; }
    const std::vector<eng::Sprite*>& arrows() const { return arrows_.sprites; }
    eng::MenuItemImage* upButton() const { return upButton_; }
    eng::MenuItemImage* downButton() const { return downButton_; }
    // Lane k's object height (1 bottom .. 3 top), and which lane an object at y is in (0: none).
    static float laneY(int lane);
    static int laneOf(float y);
    // Adds an object where a test wants it (family: 0 hurdle, 1 watch, 2 arrow).
    eng::Sprite* addObjectForTest(int family, float x, int lane);

    static constexpr float kStep = 200.0f;
    static constexpr float kBoostStep = 220.0f;
    static constexpr float kStepSeconds = 0.19f;
    static constexpr float kBoostSeconds = 5.0f;
    static constexpr int kWatchSeconds = 3;

protected:
    Bicycle_Playarea() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

    int& timeLeftValue() override;
    int& scoreValue() override;
    void startPlay() override;
    void onTimeUp() override;
    void onLeave(Leave how) override;

private:
    void addRoad();
    void addRider();
    void addButtons();
    // One kind of object on the road: the sprites still there, and the tags they take.
    struct RoadObjects {
        std::vector<eng::Sprite*> sprites;
        int firstTag = 0;
        size_t keepNewest = 0;  // never taken off, however far left (the next pattern follows it)
        int added = 0;          // ever added: the next one's tag counts on from there
        int dropped = 0;        // taken off past the left edge
    };
    eng::Sprite* addObject(RoadObjects& family, const char* picture, const eng::Vec2& at);
    // Takes off the road what has scrolled past its left edge for good (hurdles score as they
    // go) and the watches and arrows already taken.
    void dropObjectsGone();
    void scroll(float step);
    void startNormalScroll();
    void startBoost();
    void knockOver(eng::Sprite* hurdle);
    void collectWatch(eng::Sprite* watch);
    void collectArrow(eng::Sprite* arrow);
    void changeLane(int by, eng::MenuItemImage* button);
    eng::Sprite* firstHit(const std::vector<eng::Sprite*>& family) const;

    bool started_ = false;
    int lane_ = 1;
    eng::Layer* road_ = nullptr;
    std::array<eng::Sprite*, 4> tiles_{};
    eng::Sprite* cyclist_ = nullptr;
    std::array<eng::Sprite*, 2> tyres_{};
    eng::MenuItemImage* upButton_ = nullptr;
    eng::MenuItemImage* downButton_ = nullptr;
    RoadObjects hurdles_{{}, 10000, 1};
    RoadObjects watches_{{}, 20000, 0};
    RoadObjects arrows_{{}, 30000, 0};
    std::array<eng::OutlinedLabel*, 3> plusThree_{};
    size_t nextPlusThree_ = 0;
};
