/*
 * Sends up a balloon each second and lets the player turn a bow and shoot arrows at them. Each
 * balloon and each arrow is a drawn sprite paired with a hidden one that makes the same trip, and
 * only the hidden ones are tested for hits. Every frame update describes both lists to findHits,
 * which answers with pairs of indexes, and pop scores each pair and parks its four sprites. Parked
 * entries stay in their lists, so indexes and the tags built from them keep their meaning.
 */
#include "minigames/Bubblel_Shooter.h"

#include "minigames/ShooterHits.h"

#include "ui/AddSprite.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

#include <string>

namespace {

constexpr const char* kMarker = "minigames_InterSect.png";
constexpr float kBowTurnOffset = 65.0f;  // the bow picture points 65 degrees off its line

constexpr float kHitBoxScale = 0.75f;  // without pictures to measure

// Squashes forever about a scale: to (1, 0.9) of it and back, 0.15 s each way.
eng::Action* squash(const eng::Vec2& scale = {1.0f, 1.0f}) {
    // ScaleTo sets an absolute scale, so a node drawn at another size must pass its own: for a y
    // scale of 0.5 the squash runs between 0.45 and 0.5.
    return eng::RepeatForever::create(eng::Sequence::create(eng::ScaleTo::create(0.15f, scale.x, 0.9f * scale.y),
                                                            eng::ScaleTo::create(0.15f, scale.x, scale.y)));
}

// The hit box is scaled to the balloon's drawn size and squashes with it: the squash once
// took it to the whole of its 150 x 150 picture, far wider than the balloon.
eng::Vec2 hitBoxScale(const eng::Size& balloon, const eng::Size& hitBox) {
    // An unmeasured picture has size 0, which would make the division below fail. Otherwise a
    // balloon 120 wide over a box 150 wide gives 0.8.
    if (balloon.width <= 0 || balloon.height <= 0 || hitBox.width <= 0 || hitBox.height <= 0) {
        return {kHitBoxScale, kHitBoxScale};
    }
    return {balloon.width / hitBox.width, balloon.height / hitBox.height};
}

// Stopping the actions matters most: a MoveTo still running would carry the node away from
// kParking on the next frame, and update would count it as live again.
void park(eng::Node* node) {
    node->setVisible(false);
    node->stopAllActions();
    node->setPosition(Bubblel_Shooter::kParking);
}

}  // namespace

// Besides being far out of sight, this point marks a piece as spent. update compares positions
// with it for equality, so a parked node must be put exactly here.
const eng::Vec2 Bubblel_Shooter::kParking{64564, 564564};

Bubblel_Shooter* Bubblel_Shooter::create() { return eng::createAutoreleased<Bubblel_Shooter>(); }

eng::Scene* Bubblel_Shooter::scene() { return eng::sceneWith<Bubblel_Shooter>(); }

bool Bubblel_Shooter::init() {
    if (!initFrame("Bubblel_Shooter")) return false;
    sendScreenView();
    setTouchEnabled(true);

    background_ = ui::addSprite(this, "Baloon_bg.png", {384, 512});

    // The bow turns as a whole about (0.18, 0.22) of the window: (138.24, 225.28).
    bowLayer_ = eng::Layer::create();
    bowLayer_->setAnchorPoint({0.18f, 0.22f});
    addChild(bowLayer_, 5);
    bow_ = ui::addSprite(bowLayer_, "Baloon_bow-1.png", {128, 217});
    ui::addSprite(bowLayer_, "Baloong_rop.png", {122, 216});
    loadedArrow_ = ui::addSprite(bowLayer_, "Arroow.png", {134, 221});
    const eng::Size arrowSize = loadedArrow_->getContentSize();
    // Placed at the middle of the loaded arrow's picture and turning with it, this hidden sprite
    // gives the point where a shot starts.
    tipMarker_ = ui::addSprite(loadedArrow_, kMarker, {arrowSize.width / 2, arrowSize.height / 2});
    tipMarker_->setVisible(false);
    // A child of the turning layer, about 1220 points from its pivot, so it swings with the bow
    // and marks where a shot's flight ends.
    aimMarker_ = ui::addSprite(bowLayer_, kMarker, {1200, 830});
    aimMarker_->setVisible(false);
    canShoot_ = true;

    Create_Gameover_PauseScreen();
    setKeypadEnabled(true);
    return true;
}

void Bubblel_Shooter::startPlay() {
    // The timer first fires after a full second, so the first balloon is made by hand.
    Create_Baloon(0);
    schedule(&Bubblel_Shooter::Create_Baloon, 1.0f);
    scheduleUpdate();
}

// The background runs no action before game over, so play ends at 0.
bool Bubblel_Shooter::clockMayEnd() { return background_->numberOfRunningActions() == 0; }

void Bubblel_Shooter::Create_Baloon(float) {
    const unsigned speed = arc4random();
    const std::string picture = "balloon" + std::to_string(arc4random() % 3 + 1) + ".png";
    const int index = static_cast<int>(balloons_.size());
    // 7 to 12 seconds for a climb of 1300 points, so between about 186 and 108 points a second.
    const float seconds = static_cast<float>(speed % 6 + 7);

    const float x = 250.0f + static_cast<float>(arc4random() % 451);
    eng::Sprite* balloon = eng::Sprite::create(picture);
    balloon->setPosition(x, -100);
    addChild(balloon, 0, kFirstHitBoxTag + kBalloonTagOffset + index);
    balloon->runAction(squash());
    balloon->runAction(eng::MoveTo::create(seconds, {x, 1200}));

    eng::Sprite* hitBox = eng::Sprite::create("minigames_InterSect57.png");
    // The box starts 40 points left of and above the balloon but both reach (x, 1200) together, so
    // the gap shrinks evenly: 20 points halfway up.
    hitBox->setPosition(x - 40, -100 + 40);
    const eng::Vec2 scale = hitBoxScale(balloon->getContentSize(), hitBox->getContentSize());
    hitBox->setScale(scale.x, scale.y);
    hitBox->setVisible(false);
    addChild(hitBox, 0, kFirstHitBoxTag + index);
    hitBox->runAction(squash(scale));
    hitBox->runAction(eng::MoveTo::create(seconds, {x, 1200}));
    balloons_.push_back({balloon, hitBox});
}

void Bubblel_Shooter::aimAt(const eng::Vec2& at) {
    // The bow's position is relative to the layer that turns, so it stays (128, 217) at any angle.
    // An aim of 65 degrees leaves the layer unturned.
    bowLayer_->setRotation(shooter::aimDegrees(bow_->getPosition(), at) - kBowTurnOffset);
}

void Bubblel_Shooter::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty()) return;
    const eng::Vec2 at = convertToNodeSpace(touches.front()->getLocation());
    // Checked first, so a tap on the pause icon does not also loose an arrow.
    if (pauseIconContains(at)) {
        pauseFromIcon();
        return;
    }
    if (!isPlaying()) return;
    // The bow must turn before Shoot, which takes the start and end of the flight from the turned
    // layer.
    aimAt(at);
    Shoot();
}

void Bubblel_Shooter::touchesMoved(const eng::TouchList& touches) {
    if (touches.empty() || !isPlaying()) return;
    aimAt(convertToNodeSpace(touches.front()->getLocation()));
}

void Bubblel_Shooter::touchesEnded(const eng::TouchList& touches) {
    if (touches.empty()) return;
    const eng::Vec2 at = convertToNodeSpace(touches.front()->getLocation());
    eng::log("X==%f ,%f", at.x, at.y);
}

void Bubblel_Shooter::Shoot() {
    if (!canShoot_) return;
    canShoot_ = false;
    eng::AudioPlayer::instance().playEffect("Bow release.mp3", false);
    // Both points go through world space because the markers sit inside the turned layer while the
    // shot is a child of the scene. They are fixed here, so turning the bow later does not bend an
    // arrow in flight.
    const eng::Vec2 start = convertToNodeSpace(tipMarker_->convertToWorldSpaceAR({0, 0}));
    const eng::Vec2 end = convertToNodeSpace(aimMarker_->convertToWorldSpaceAR({0, 0}));
    const int index = static_cast<int>(arrows_.size());

    eng::Sprite* marker = ui::addSprite(this, kMarker, start);
    marker->setTag(kFirstShotTag + index);
    marker->setVisible(false);
    marker->runAction(eng::MoveTo::create(kFlightSeconds, end));

    eng::Sprite* arrow = ui::addSprite(this, "Arroow.png", start, 4);
    arrow->setTag(kFirstShotTag + kArrowTagOffset + index);
    // The flying arrow is outside the bow's layer and has to copy its angle.
    arrow->setRotation(bowLayer_->getRotation());
    arrow->runAction(eng::MoveTo::create(kFlightSeconds, end));
    arrows_.push_back({marker, arrow});

    loadedArrow_->setVisible(false);
    unschedule(&Bubblel_Shooter::isShootMethod);
    scheduleOnce(&Bubblel_Shooter::isShootMethod, kReloadSeconds);
}

void Bubblel_Shooter::isShootMethod(float) {
    canShoot_ = true;
    loadedArrow_->setVisible(true);
}

void Bubblel_Shooter::update(float) {
    std::vector<shooter::Piece> targets;
    targets.reserve(balloons_.size());
    for (const Balloon& b : balloons_) {
        // Parked balloons are listed too, flagged as not live. Skipping them would shift the
        // indexes: with balloon 0 popped, target 1 must still mean balloons_[1].
        targets.push_back({b.hitBox->boundingBox(), b.hitBox->getPositionY(), b.hitBox->getPosition() != kParking});
    }
    std::vector<shooter::Piece> shots;
    shots.reserve(arrows_.size());
    for (const Arrow& a : arrows_) {
        shots.push_back({a.marker->boundingBox(), a.marker->getPositionY(), a.marker->getPosition() != kParking});
    }
    for (const auto& [target, shot] : shooter::findHits(targets, shots, kTopOfWindow)) pop(balloons_[target], arrows_[shot]);
}

void Bubblel_Shooter::pop(Balloon& balloon, Arrow& arrow) {
    eng::AudioPlayer::instance().playEffect("balloon pop.mp3", false);
    eng::ParticleSystem* burst = eng::ParticleSystem::create("Explosion.plist");
    // Read before the loop below parks the hit box, or the burst would appear at kParking.
    burst->setPosition(balloon.hitBox->getPosition());
    addChild(burst, 4);
    for (eng::Node* node : {static_cast<eng::Node*>(balloon.hitBox), static_cast<eng::Node*>(arrow.marker),
                            static_cast<eng::Node*>(balloon.balloon), static_cast<eng::Node*>(arrow.arrow)}) {
        park(node);
    }
    addScore(1);
}
