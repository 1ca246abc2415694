/*
 * Runs a bicycle ride on a road of three lanes: the rider keeps one x while road tiles, hurdles,
 * watches and arrows slide left past it. init builds the picture and the first hurdle, and
 * fun_Start_game then sets the timers that scroll, add objects, check for hits and work out the
 * score. These timers share the three RoadObjects families: the pattern timer appends to them,
 * scroll moves them, firstHit searches them and dropObjectsGone trims them. A watch adds time, an
 * arrow puts the boost scroll in place of the normal one, and a hurdle brings the normal one back.
 */
#include "minigames/Bicycle_Playarea.h"

#include "frame/GameGlobals.h"
#include "frame/OrbMultiLanguageString.h"
#include "ui/PointsLabel.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Label.h"
#include "engine/render/OutlinedLabel.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kObjectZ = 3;
constexpr int kTakenZ = 15;
// The rider's y goes 420, 560, 700 in these steps, while road objects stand at 350, 505 and 655.
// The two never agree, so hits are matched by lane number and not by height.
constexpr float kLaneStep = 140.0f;
constexpr float kTyresBelow = 75.0f;
constexpr float kPatternGap = 1400.0f;
// Left of kGoneX, so the score timer can drop a collected object, and at a height that laneOf puts
// in no lane, so it cannot be collected twice.
const eng::Vec2 kFarAway{-1000000, 1000000};
// Left of this an object never comes back on screen (everything on the road only moves left).
constexpr float kGoneX = -400.0f;
const eng::Vec2 kCyclistStart{263, 420};

eng::AudioPlayer& audio() { return eng::AudioPlayer::instance(); }

FrameStyle bicycleStyle() {
    FrameStyle style;
    style.scoreLabelShowsScore = true;
    style.pauseStopsClock = true;
    style.timeUpFreezesChildren = false;
    return style;
}

// arc4random gives 0 to 2^32 - 1; dividing by 2^32 makes a fraction between 0 and 1.
float unitRandom() { return static_cast<float>(arc4random() / 4294967296.0); }

}  // namespace

Bicycle_Playarea* Bicycle_Playarea::create() { return eng::createAutoreleased<Bicycle_Playarea>(); }

eng::Scene* Bicycle_Playarea::scene() { return eng::sceneWith<Bicycle_Playarea>(); }

// Handed out by reference, so a caller's change lands in the same variable that collectWatch adds
// to.
int& Bicycle_Playarea::timeLeftValue() { return var_timer; }
int& Bicycle_Playarea::scoreValue() { return Current_Level_Score; }

float Bicycle_Playarea::laneY(int lane) { return lane == 3 ? 655.0f : lane == 2 ? 505.0f : 350.0f; }

// Each band holds its lane's laneY height and about 50 points below it; anything between the bands
// is lane 0. A hurdle that has finished its fall of 100 points (350 to 250, 505 to 405, 655 to
// 555) reads 0, so firstHit no longer finds it.
int Bicycle_Playarea::laneOf(float y) {
    if (y > 299 && y < 355) return 1;
    if (y > 454 && y <= 505) return 2;
    if (y > 604 && y < 656) return 3;
    return 0;
}

bool Bicycle_Playarea::init() {
    if (!initFrame("Bicycle_Playarea", bicycleStyle())) return false;
    sendScreenView();
    Current_Level_Score = 0;
    var_timer = kStartTime;

    addRoad();
    addRider();
    addButtons();
    // Must be there before play starts: fun_Generate_Pattern places each new hurdle from
    // hurdles_.sprites.back(), which needs a list that is not empty.
    addObject(hurdles_, "L10_Hurdle_1.png", {2024, laneY(1)});
    const std::string text = "+3 \n " + OrbMultiLanguageString("seconds");
    const float scales[3] = {1.0f, 1.05f, 0.9f};
    const int zs[3] = {26, 25, 27};
    for (size_t i = 0; i < plusThree_.size(); ++i) {
        plusThree_[i] = ui::pointsLabel(text, "Brady Bunch Remastered", 50, eng::colors::white);
        plusThree_[i]->setPosition(572, 652);
        plusThree_[i]->setScale(scales[i]);
        plusThree_[i]->setVisible(false);
        addChild(plusThree_[i], zs[i]);
    }
    setTouchEnabled(true);
    Create_Gameover_PauseScreen();
    setKeypadEnabled(true);
    return true;
}

void Bicycle_Playarea::addRoad() {
    road_ = eng::Layer::create();
    addChild(road_, 1);
    float x = 0;
    for (size_t i = 0; i < tiles_.size(); ++i) {
        eng::Sprite* tile = eng::Sprite::create("Bicycle_bg.png");
        tile->setAnchorPoint({0, 0.5f});
        tile->setPosition(x, 512);
        // Every second tile is mirrored, so neighbours meet with the same edge of the picture and
        // the seam does not show.
        tile->setFlipX(i % 2 == 1);
        road_->addChild(tile, 6);
        tiles_[i] = tile;
        x += tile->getContentSize().width;
    }
}

void Bicycle_Playarea::addRider() {
    cyclist_ = eng::Sprite::create("char_ani_1.png");
    cyclist_->setPosition(kCyclistStart);
    addChild(cyclist_, 5);
    const float xs[2] = {306, 227};
    for (size_t i = 0; i < tyres_.size(); ++i) {
        tyres_[i] = eng::Sprite::create("tyre.png");
        tyres_[i]->setPosition(xs[i], 340);
        addChild(tyres_[i], 6);
    }
}

void Bicycle_Playarea::addButtons() {
    const struct {
        const char* picture;
        float x;
        eng::MenuItemImage** button;
        void (Bicycle_Playarea::*handler)(eng::Node*);
    } buttons[] = {{"L10_Up.png", 634, &upButton_, &Bicycle_Playarea::fun_btn_UpAction},
                   {"L10_Down.png", 160, &downButton_, &Bicycle_Playarea::fun_btn_DownAction}};
    for (const auto& b : buttons) {
        // Copied so the lambda holds the handler itself; the table it comes from is gone once this
        // method returns.
        auto handler = b.handler;
        eng::MenuItemImage* button =
            eng::MenuItemImage::create(b.picture, b.picture, [this, handler](eng::Node* item) { (this->*handler)(item); });
        // Anchored at the bottom edge, so the press animation in changeLane squashes the button
        // downwards and its foot stays put.
        button->setAnchorPoint({0.5f, 0});
        eng::Menu* menu = eng::Menu::create(button);
        menu->setPosition(b.x, 140);
        addChild(menu, 30);
        *b.button = button;
    }
}

eng::Sprite* Bicycle_Playarea::addObject(RoadObjects& family, const char* picture, const eng::Vec2& at) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setPosition(at);
    // added only ever counts up, even when sprites are dropped, so a tag is not used twice within
    // a family.
    addChild(sprite, kObjectZ, family.firstTag + family.added++);
    family.sprites.push_back(sprite);
    return sprite;
}

// Removes sprites that have left the screen for good and counts them in dropped. With x at -900,
// -100, 500 and 1900 and keepNewest 1, the first three are examined, -900 goes, dropped rises by 1
// and the rest keep their order.
void Bicycle_Playarea::dropObjectsGone() {
    for (RoadObjects* family : {&hurdles_, &watches_, &arrows_}) {
        std::vector<eng::Sprite*>& sprites = family->sprites;
        // The newest keepNewest sprites are left alone wherever they are; min keeps the iterator
        // inside a shorter list.
        const auto end = sprites.end() - static_cast<long>(std::min(family->keepNewest, sprites.size()));
        const auto from =
            std::stable_partition(sprites.begin(), end, [](const eng::Sprite* s) { return s->getPositionX() >= kGoneX; });
        // The list holds plain pointers, so sprites taken off the layer must also be erased before
        // the next scroll or hit check walks the list.
        for (auto it = from; it != end; ++it) (*it)->removeFromParent();
        family->dropped += static_cast<int>(end - from);
        sprites.erase(from, end);
    }
}

eng::Sprite* Bicycle_Playarea::addObjectForTest(int family, float x, int lane) {
    switch (family) {
        case 1: return addObject(watches_, "L10_Watch.png", {x, laneY(lane)});
        case 2: return addObject(arrows_, "L10_aRROW.png", {x, laneY(lane)});
        default: return addObject(hurdles_, "L10_Hurdle_1.png", {x, laneY(lane)});
    }
}

// --- start and the hint ----------------------------------------------------------------------

void Bicycle_Playarea::Hint_Method(eng::Node*) {
    dismissHintCard();  // its sound first, then the countdown
    startCountdown();
}

void Bicycle_Playarea::startPlay() { fun_Start_game(); }

// Reached from startPlay and from the first press of a lane button, whichever comes first;
// started_ turns later calls into nothing, so timers and tyre spins are not set up twice.
void Bicycle_Playarea::fun_Start_game() {
    if (started_) return;
    started_ = true;
    startNormalScroll();
    schedule(&Bicycle_Playarea::fun_Generate_Pattern, 0.2f);
    schedule(&Bicycle_Playarea::fun_Check_InterSect, 0.1f);
    schedule(&Bicycle_Playarea::fun_ProgressFill, 0.5f);
    // The clock is scheduled once: the frame's start schedules the same timer.
    startClock();
    for (eng::Sprite* tyre : tyres_) tyre->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.1f, 90)));
}

// --- the scroll --------------------------------------------------------------------------------

void Bicycle_Playarea::fun_backGround_Move(float) { scroll(kStep); }
void Bicycle_Playarea::fun_SpeedAction(float) { scroll(kBoostStep); }

void Bicycle_Playarea::scroll(float step) {
    // Relative moves: they stack, and a tile put back in line is not pulled back.
    const eng::Vec2 by(-step, 0);
    for (eng::Sprite* tile : tiles_) tile->runAction(eng::MoveBy::create(0.2f, by));
    for (const RoadObjects* family : {&hurdles_, &watches_, &arrows_}) {
        for (eng::Sprite* sprite : family->sprites) sprite->runAction(eng::MoveBy::create(0.2f, by));
    }
    for (size_t i = 0; i < tiles_.size(); ++i) {
        if (tiles_[i]->getPositionX() > -1024) continue;
        // The tiles form a ring: the one before tile 0 is the last. A tile whose left edge has
        // reached -1024 goes to the right end of the one before it.
        const eng::Sprite* before = tiles_[(i + tiles_.size() - 1) % tiles_.size()];
        tiles_[i]->setPositionX(before->getPositionX() + before->getContentSize().width);
    }
}

void Bicycle_Playarea::startNormalScroll() {
    unschedule(&Bicycle_Playarea::fun_SpeedAction);
    unschedule(&Bicycle_Playarea::fun_backGround_Move);
    schedule(&Bicycle_Playarea::fun_backGround_Move, kStepSeconds);
}

// The scheduled timer is itself the boost state, so there is no flag to keep in step with it.
bool Bicycle_Playarea::isBoosted() const { return isScheduled(&Bicycle_Playarea::fun_SpeedAction); }

void Bicycle_Playarea::startBoost() {
    // The boost replaces the normal scroll (both together would move 420 a step).
    unschedule(&Bicycle_Playarea::fun_backGround_Move);
    unschedule(&Bicycle_Playarea::fun_SpeedAction);
    fun_SpeedAction(0);
    schedule(&Bicycle_Playarea::fun_SpeedAction, kStepSeconds);
    // A second arrow during a boost restarts the full kBoostSeconds; the time left from the first
    // is not added.
    unschedule(&Bicycle_Playarea::fun_Reset_Speed);
    scheduleOnce(&Bicycle_Playarea::fun_Reset_Speed, kBoostSeconds);
}

void Bicycle_Playarea::fun_Reset_Speed(float) { startNormalScroll(); }

void Bicycle_Playarea::fun_Generate_Pattern(float) {
    const float lastX = hurdles_.sprites.back()->getPositionX();
    const std::string hurdle = "L10_Hurdle_" + std::to_string((arc4random() & 3u) + 1) + ".png";
    addObject(hurdles_, hurdle.c_str(), {lastX + kPatternGap, laneY(static_cast<int>(arc4random() % 3) + 1)});
    const float newX = hurdles_.sprites.back()->getPositionX();
    if (arc4random() % 6 == 2) {
        // 200 to 800 points past the new hurdle, so it falls in the gap before the next one, 1400
        // points on.
        const float x = newX + 200 + 600 * unitRandom();
        addObject(watches_, "L10_Watch.png", {x, laneY(static_cast<int>(arc4random() % 3) + 1)});
    }
    // Two values out of eight: an arrow comes with one hurdle in four on average.
    const unsigned m = arc4random() & 7u;
    if (m == 2 || m == 5) {
        const float x = newX + 200 + 600 * unitRandom();
        addObject(arrows_, "L10_aRROW.png", {x, laneY(static_cast<int>(arc4random() % 3) + 1)});
    }
}

// --- collisions and the score --------------------------------------------------------------------

eng::Sprite* Bicycle_Playarea::firstHit(const std::vector<eng::Sprite*>& family) const {
    const eng::Rect rider = cyclist_->boundingBox();
    for (eng::Sprite* sprite : family) {
        // The lane test comes first because the rider's box can also overlap an object drawn in a
        // neighbouring lane.
        if (laneOf(sprite->getPositionY()) == lane_ && sprite->boundingBox().intersectsRect(rider)) return sprite;
    }
    return nullptr;
}

void Bicycle_Playarea::fun_Check_InterSect(float) {
    // The order matters when one check finds both a hurdle and an arrow: the hurdle ends the
    // boost, then the arrow starts a new one.
    if (eng::Sprite* hurdle = firstHit(hurdles_.sprites)) knockOver(hurdle);
    if (eng::Sprite* watch = firstHit(watches_.sprites)) collectWatch(watch);
    if (eng::Sprite* arrow = firstHit(arrows_.sprites)) collectArrow(arrow);
}

void Bicycle_Playarea::knockOver(eng::Sprite* hurdle) {
    audio().playEffect("Cycle passing.mp3", false);
    // Cuts short the scroll move in progress. The hurdle stays in its family, so later scroll
    // steps still carry it off and it still counts in the score.
    hurdle->stopAllActions();
    reorderChild(hurdle, kTakenZ);
    hurdle->runAction(eng::Spawn::create(eng::RotateTo::create(0.5f, 180), eng::MoveBy::create(0.1f, eng::Vec2(0, -100))));
    // Riding into a hurdle ends the boost; the normal scroll starts again with a step now.
    unschedule(&Bicycle_Playarea::fun_Reset_Speed);
    unschedule(&Bicycle_Playarea::fun_SpeedAction);
    unschedule(&Bicycle_Playarea::fun_backGround_Move);
    fun_backGround_Move(0);
    schedule(&Bicycle_Playarea::fun_backGround_Move, kStepSeconds);
}

void Bicycle_Playarea::collectWatch(eng::Sprite* watch) {
    audio().playEffect("time collect.mp3", false);
    watch->stopAllActions();
    reorderChild(watch, kTakenZ);
    watch->setVisible(false);
    watch->setPosition(kFarAway);
    var_timer += kWatchSeconds;
    eng::OutlinedLabel* label = plusThree_[nextPlusThree_];
    // The labels take turns, so watches collected in quick succession can each show their own
    // text.
    nextPlusThree_ = (nextPlusThree_ + 1) % plusThree_.size();
    label->stopAllActions();
    label->setPosition(572, 652);
    label->setVisible(true);
    // The scales are read while the sequence is built, so a label resting at 1.05 grows to 1.26
    // and ends hidden at 1.05 again, ready for its next turn.
    label->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveBy::create(0.5f, eng::Vec2(0, 100)), eng::ScaleTo::create(0.5f, label->getScaleX() * 1.2f)),
        eng::DelayTime::create(0.1f), eng::Hide::create(), eng::ScaleTo::create(0.0f, label->getScaleX())));
}

void Bicycle_Playarea::collectArrow(eng::Sprite* arrow) {
    arrow->stopAllActions();
    reorderChild(arrow, kTakenZ);
    arrow->setVisible(false);
    arrow->setPosition(kFarAway);
    startBoost();
}

void Bicycle_Playarea::fun_ProgressFill(float) {
    dropObjectsGone();
    // Counted afresh each time: hurdles already dropped plus those still listed left of x 0. With
    // 4 dropped and others at -50, -390 and 600 the score is 6.
    int score = hurdles_.dropped;
    for (const eng::Sprite* hurdle : hurdles_.sprites) score += hurdle->getPositionX() < 0 ? 1 : 0;
    Current_Level_Score = score;
    showScore();
}

// --- lanes, pause, the frame's hooks --------------------------------------------------------------

void Bicycle_Playarea::fun_btn_UpAction(eng::Node*) { changeLane(+1, upButton_); }
void Bicycle_Playarea::fun_btn_DownAction(eng::Node*) { changeLane(-1, downButton_); }

void Bicycle_Playarea::changeLane(int by, eng::MenuItemImage* button) {
    audio().playEffect("number press.mp3", false);
    // Comes before the edge test, so a press that cannot change lane still starts the game.
    fun_Start_game();
    if ((by > 0 && lane_ == 3) || (by < 0 && lane_ == 1)) return;
    button->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.0f, 0.9f), eng::ScaleTo::create(0.1f, 1.0f, 1.0f)));
    cyclist_->setPositionY(cyclist_->getPositionY() + kLaneStep * static_cast<float>(by));
    // Set from the rider's new height, not moved by a step, so the tyres cannot drift away from
    // the rider: 560 gives 485.
    for (eng::Sprite* tyre : tyres_) tyre->setPositionY(cyclist_->getPositionY() - kTyresBelow);
    lane_ += by;
}

void Bicycle_Playarea::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty()) return;
    // Converted to the layer's own space first, so the test still holds when the layer is moved or
    // scaled.
    if (pauseIconContains(convertToNodeSpace(touches.front()->getLocation()))) pauseFromIcon();
}

void Bicycle_Playarea::onTimeUp() { var_timer = kStartTime; }

// Leaving in any way but a restart keeps the score as it stands.
void Bicycle_Playarea::onLeave(Leave how) {
    if (how == Leave::Restart) Current_Level_Score = 0;
}
