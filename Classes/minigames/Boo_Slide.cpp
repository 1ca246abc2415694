/*
 * Turns swipes into slides of the cart and keeps one star on the board to be driven over. A touch
 * opens a gate, the first long enough move asks the board where the slide ends, and a timer frees
 * the cart again once it is there. cartTarget_ is set to the end cell as a slide starts, so star
 * placing reckons with where the cart will rest, while catching compares the moving sprites frame
 * by frame. The board must be built in init, because startPlay places the first star with it.
 */
#include "minigames/Boo_Slide.h"

#include "ui/AddSprite.h"
#include "ui/PointsLabel.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Label.h"
#include "engine/render/OutlinedLabel.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <string>

using booslide::Cell;
using booslide::Direction;

namespace {

// Row 5, column 2 is the point (328, 280). In layout 1 this cell holds a corner piece of kind 4,
// closed above and on the left, so the first slide there can only go down or right.
const Cell kCartStart{5, 2};
const eng::Vec2 kStarParking{100000, 10000000};
// Cells lie 115 points apart across and 112 down, so a tolerance of 10 matches the cart's own cell
// and no neighbour.
constexpr float kOnCart = 10.0f;
constexpr int kMaxDraws = 1000;  // a star cell near the cart is always among the 26

FrameStyle slideStyle() {
    FrameStyle style;
    style.hudLift = 10.0f;
    return style;
}

const char* directionName(Direction direction) {
    switch (direction) {
        case Direction::Up: return "UP";
        case Direction::Down: return "down";
        case Direction::Left: return "left";
        case Direction::Right: return "right";
    }
    return "";
}

}  // namespace

Boo_Slide* Boo_Slide::create() { return eng::createAutoreleased<Boo_Slide>(); }

eng::Scene* Boo_Slide::scene() { return eng::sceneWith<Boo_Slide>(); }

// Both ends are included: for (1, 3) the remainder is 0 to 2 and the result 1 to 3. b must not be
// below a, since b = a - 1 would make the divisor 0.
int Boo_Slide::Generate_Int_Value(int a, int b) {
    return a + static_cast<int>(arc4random() % static_cast<unsigned>(b - a + 1));
}

bool Boo_Slide::init() {
    if (!initFrame("Boo_Slide", slideStyle())) return false;
    sendScreenView();
    setTouchEnabled(true);

    ui::addSprite(this, "Boo_BG_slide_Top.png", {384, 512});
    ui::addSprite(this, "Boo_BG_slide_box1.png", {384, 507})->setScale(1.0f, 0.97f);

    cartTarget_ = booslide::pointOf(kCartStart);
    cart_ = ui::addSprite(this, "collecting chart.png", cartTarget_, 2);
    cart_->setScale(1.3f);
    cart_->setColor({214, 217, 2});

    layout_ = Generate_Int_Value(1, 3);
    board_ = std::make_unique<booslide::Board>(layout_);
    for (const booslide::Obstacle& obstacle : board_->obstacles()) {
        const std::string picture =
            obstacle.kind == booslide::kDrum ? "Boo_Stop_Drum.png" : "Boo_Stop_" + std::to_string(obstacle.kind) + ".png";
        ui::addSprite(this, picture.c_str(), booslide::pointOf(obstacle.cell), 1)->setScale(0.9f);
    }

    star_ = ui::addSprite(this, "Boo_Star_1.png", kStarParking, 3);
    star_->setScale(0.8f);
    star_->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.7f), eng::ScaleTo::create(0.1f, 0.8f))));

    Create_Gameover_PauseScreen();
    setKeypadEnabled(true);
    return true;
}

void Boo_Slide::startPlay() {
    scheduleUpdate();
    Generate_Star();
    schedule(&Boo_Slide::Schedule_Star, 1.0f);
}

// Reads the target, not the sprite, so during a slide it already gives the end cell. The target is
// set from pointOf, so the lookup finds an exact match rather than falling back to 0.
Cell Boo_Slide::cartCell() const { return {booslide::rowOf(cartTarget_.y), booslide::colOf(cartTarget_.x)}; }

// --- the star ------------------------------------------------------------------------------

void Boo_Slide::Generate_Star() {
    starSeconds_ = 0;
    const auto& cells = booslide::starCells();
    const Cell cart = cartCell();
    // Were no star cell that near, the nearest ones would do.
    const int mostSlides = std::max(kMostSlides, nearestStarSlides(cart));
    int index = 0;
    // The number of draws is bounded so the game cannot hang here; if none fits, the star goes to
    // the last cell drawn.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        index = static_cast<int>(arc4random() % cells.size());
        eng::log("Generate star no %d", index);
        if (starFits(cart, cells[static_cast<size_t>(index)], mostSlides)) break;
    }
    star_->setPosition(booslide::pointOf(cells[static_cast<size_t>(index)]));
    star_->setVisible(true);
}

// A star the cart can never stop on, or only after a long run of slides, would stand there
// until it moves on: it goes only where the cart gets to it in a few slides.
bool Boo_Slide::starFits(const Cell& cart, const Cell& star, int mostSlides) const {
    const eng::Vec2 at = booslide::pointOf(star);
    // Needed besides the slide limit, because the cart's own cell counts as 0 slides away and
    // would pass it.
    const bool onCart = std::fabs(at.x - cartTarget_.x) <= kOnCart && std::fabs(at.y - cartTarget_.y) <= kOnCart;
    const std::optional<int> slides = board_->slidesBetween(cart, star);
    return !onCart && slides && *slides <= mostSlides;
}

// The fewest slides to any star cell but the cart's own (a large number when none is reachable).
int Boo_Slide::nearestStarSlides(const Cell& cart) const {
    int nearest = kNoStar;
    for (const Cell& cell : booslide::starCells()) {
        const std::optional<int> slides = board_->slidesBetween(cart, cell);
        if (cell != cart && slides && *slides < nearest) nearest = *slides;
    }
    return nearest;
}

void Boo_Slide::Schedule_Star(float) {
    // The one-second timer runs on when a star is collected; only the count restarts. A star
    // placed midway between two ticks therefore moves on after about 10.5 seconds, not 11.
    if (++starSeconds_ > kStarPatience) Generate_Star();
}

void Boo_Slide::update(float) {
    if (!starArmed_) return;
    const eng::Vec2 at = star_->getPosition();
    // The area reaches 25 points left of and below the star's position but only 10 right of and
    // above it: a star at (328, 280) is caught between (303, 255) and (338, 290).
    const eng::Rect catchArea(at.x - 25, at.y - 25, 35, 35);
    if (catchArea.intersectsRect(cart_->boundingBox())) collectStar();
}

void Boo_Slide::collectStar() {
    addScore(1);
    eng::OutlinedLabel* plus = ui::pointsLabel("+1", "Verdana", 100, {255, 0, 0});
    plus->setPosition(star_->getPosition());
    addChild(plus, 30);
    // Gone once faded: each kept its text picture (and on a phone its texture) for the rest
    // of the game.
    plus->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveBy::create(1.0f, eng::Vec2(0, 150)), eng::FadeOut::create(1.0f)),
        eng::CallFuncN::create([](eng::Node* label) { label->removeFromParent(); })));
    star_->setVisible(false);
    // The hidden star keeps its position under the cart, so without disarming it the next frame
    // would score it again.
    starArmed_ = false;
    unschedule(&Boo_Slide::afterStar);
    scheduleOnce(&Boo_Slide::afterStar, 0.15f);
}

// Arming and moving the star happen in one call, so update cannot see an armed star at the old
// place.
void Boo_Slide::afterStar(float dt) {
    Reset_Intersect(dt);
    Generate_Star();
}

void Boo_Slide::Reset_Intersect(float) { starArmed_ = true; }

// --- the cart ------------------------------------------------------------------------------

void Boo_Slide::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty()) return;
    touchStart_ = convertToNodeSpace(touches.front()->getLocation());
    // A touch that begins during a slide stays without effect until the finger is lifted, even if
    // the slide ends meanwhile.
    moveGate_ = !sliding_;
}

void Boo_Slide::touchesMoved(const eng::TouchList& touches) {
    if (touches.empty() || !moveGate_) return;
    const eng::Vec2 at = convertToNodeSpace(touches.front()->getLocation());
    const std::optional<Direction> direction = booslide::swipeDirection(touchStart_, at);
    if (!direction) return;
    moveGate_ = false;  // one slide per touch
    eng::log("%s", directionName(*direction));
    slideCart(*direction);
}

void Boo_Slide::touchesEnded(const eng::TouchList& touches) {
    moveGate_ = false;
    if (touches.empty()) return;
    if (pauseIconContains(convertToNodeSpace(touches.front()->getLocation()))) pauseFromIcon();
}

// In layout 2 a slide up from (5, 2) meets the kind 2 piece at (2, 2), which is entered from
// below, so the cart ends on it at (328, 616). Long and short slides take the same time, so long
// ones look faster. A refused slide changes nothing and makes no sound.
void Boo_Slide::slideCart(Direction direction) {
    const std::optional<Cell> end = board_->slide(cartCell(), direction);
    if (!end) return;
    eng::AudioPlayer::instance().playEffect("sliding.mp3", false);
    cart_->stopAllActions();
    cartTarget_ = booslide::pointOf(*end);
    cart_->runAction(eng::MoveTo::create(kSlideSeconds, cartTarget_));
    sliding_ = true;
    unschedule(&Boo_Slide::Reset_Boo_Postion);
    scheduleOnce(&Boo_Slide::Reset_Boo_Postion, kSlideSeconds);
}

void Boo_Slide::Reset_Boo_Postion(float) {
    cart_->setPosition(cartTarget_);
    sliding_ = false;
}

// A reset still pending from an earlier slide snaps to the new target, so it leaves the cart on
// this cell.
void Boo_Slide::placeCartForTest(const Cell& cell) {
    cart_->stopAllActions();
    cartTarget_ = booslide::pointOf(cell);
    cart_->setPosition(cartTarget_);
    sliding_ = false;
}
