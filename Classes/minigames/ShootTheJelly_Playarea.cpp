/*
 * Runs the shooting game on top of MiniGameFrame: init builds the scene and the idle character,
 * and startPlay starts the jelly timer and the per-frame update. Touches turn the character and
 * call Shoot, which sends a ball from the muzzle towards a marker that turns with the character.
 * Each update hands the boxes of jellies and balls to shooter::findHits, scores the pairs it
 * returns and then looks for a jelly that has come too low. Popped sprites are parked far away
 * instead of being erased, so vector indices and tags stay stable.
 */
#include "minigames/ShootTheJelly_Playarea.h"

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

// The picture of two hidden sprites that serve only as position markers, the muzzle and the aim
// point.
constexpr const char* kMarker = "minigames_InterSect.png";
const eng::Vec2 kFarAway{1000000, 1000000};

FrameStyle jellyStyle() {
    FrameStyle style;
    style.countdownParking = {10000, 1000000};
    return style;
}

// Up by `points` and back down, `seconds` each way, forever.
eng::Action* bob(float points, float seconds) {
    // The moves are relative, so stopping the loop halfway leaves the sprite off its place;
    // restCharacter puts it back.
    return eng::RepeatForever::create(eng::Sequence::create(eng::MoveBy::create(seconds, eng::Vec2(0, points)),
                                                            eng::MoveBy::create(seconds, eng::Vec2(0, -points))));
}

eng::Action* breathe(float scale, float seconds) {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(seconds, scale), eng::ScaleTo::create(seconds, 1.0f)));
}

// (0, 0) relative to the anchor is the anchor point itself, which is the centre for a sprite with
// the default anchor.
eng::Vec2 worldCentre(const eng::Node* node) { return node->convertToWorldSpaceAR({0, 0}); }

}  // namespace

const eng::Vec2 ShootTheJelly_Playarea::kParking{64564, 564564};

ShootTheJelly_Playarea* ShootTheJelly_Playarea::create() { return eng::createAutoreleased<ShootTheJelly_Playarea>(); }

eng::Scene* ShootTheJelly_Playarea::scene() { return eng::sceneWith<ShootTheJelly_Playarea>(); }

bool ShootTheJelly_Playarea::init() {
    if (!initFrame("ShootTheJelly_Playarea", jellyStyle())) return false;
    sendScreenView();
    setTouchEnabled(true);
    ui::addSprite(this, "shootjelly_bg.png", {384, 512});
    addCharacter();
    Create_Gameover_PauseScreen();
    setKeypadEnabled(true);
    return true;
}

void ShootTheJelly_Playarea::addCharacter() {
    // The character turns as a whole about (0.5, 0.1) of the window.
    character_ = eng::Layer::create();
    character_->setAnchorPoint({0.5f, 0.1f});
    addChild(character_, 5);
    leftHand_ = ui::addSprite(character_, "shootjelly_left_hand.png", {413, 305});
    leftHand_->setRotation(35);
    ui::addSprite(character_, "shootjelly_cloth.png", kFarAway);
    hair_ = ui::addSprite(character_, "shootjelly_hair.png", {388.05f, 205.53f});
    // Never shown; its position is the pivot from which aimAt measures the angle.
    hair_->setVisible(false);
    rightHand_ = ui::addSprite(character_, "shootjelly_right_hand.png", {450, 279});
    gun_ = ui::addSprite(character_, "shootjelly_gun.png", {430, 300});
    cloth_ = ui::addSprite(character_, "shootjelly_cloth.png", {402, 237.39f});
    const eng::Size gunSize = gun_->getContentSize();
    // A child of the gun, so it follows the gun's bobbing and the character's turn. It sits at
    // about 91% of the gun's height.
    muzzle_ = ui::addSprite(gun_, kMarker, {gunSize.width / 2, gunSize.height / 1.1f});
    muzzle_->setVisible(false);
    // Far above the screen but inside the character, so it swings round with the character and
    // gives Shoot its end point.
    aimMarker_ = ui::addSprite(character_, kMarker, {384, 1500});
    aimMarker_->setVisible(false);
    // The home positions are recorded before startIdle sets the parts moving, because
    // restCharacter returns to them.
    moving_ = {{leftHand_, leftHand_->getPosition()}, {rightHand_, rightHand_->getPosition()},
               {gun_, gun_->getPosition()}, {cloth_, cloth_->getPosition()}};
    startIdle();
}

void ShootTheJelly_Playarea::startIdle() {
    leftHand_->runAction(bob(3, 0.3f));
    rightHand_->runAction(bob(3, 0.3f));
    gun_->runAction(bob(3, 0.3f));
    cloth_->runAction(breathe(1.05f, 0.3f));
}

void ShootTheJelly_Playarea::characterAction() {
    // These loops run on top of the idle ones; restCharacter stops both kinds when the finger
    // lifts.
    cloth_->runAction(breathe(1.1f, 0.2f));
    leftHand_->runAction(bob(5, 0.2f));
    rightHand_->runAction(bob(5, 0.2f));
    gun_->runAction(bob(4, 0.2f));
}

void ShootTheJelly_Playarea::restCharacter() {
    for (const Part& part : moving_) {
        // Stop first, then reset: a loop still running would move or scale the part away from its
        // rest state again.
        part.sprite->stopAllActions();
        part.sprite->setPosition(part.home);
        part.sprite->setScale(1.0f);
    }
    startIdle();
}

void ShootTheJelly_Playarea::startPlay() {
    schedule(&ShootTheJelly_Playarea::Create_Jelly, 1.7f);
    scheduleUpdate();
}

void ShootTheJelly_Playarea::Create_Jelly(float) {
    // The remainder is 0 to 10, so the pictures run from jellie_1.png to jellie_11.png.
    const std::string picture = "jellie_" + std::to_string(arc4random() % 11 + 1) + ".png";
    // Jellies are never erased from the vector, so its size gives each new one an unused index and
    // tag.
    const int index = static_cast<int>(jellies_.size());
    const float x = 100.0f + static_cast<float>(arc4random() % 601);
    eng::Sprite* jelly = eng::Sprite::create(picture);
    jelly->setPosition(x, 900);
    addChild(jelly, 3, kFirstJellyTag + index);
    jelly->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.15f, 1.0f, 0.9f), eng::ScaleTo::create(0.15f, 1.0f, 1.0f))));
    // The 800 points down take 7 to 12 seconds. The line at 350 lies 550 points below the start,
    // so an unhit jelly reaches it after about 4.8 to 8.3 seconds.
    jelly->runAction(eng::MoveTo::create(static_cast<float>(arc4random() % 6 + 7), {x, 100}));
    jellies_.push_back(jelly);
}

void ShootTheJelly_Playarea::aimAt(const eng::Vec2& at) {
    character_->setRotation(shooter::aimDegrees(hair_->getPosition(), at));
}

void ShootTheJelly_Playarea::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty() || !isPlaying()) return;
    const eng::Vec2 at = convertToNodeSpace(touches.front()->getLocation());
    if (at.y < kAimFloor) return;
    aimAt(at);
    characterAction();
    // A touch at y 500 turns and fires, while one at 870 or more only turns the character.
    if (at.y < kFireCeiling) Shoot();
}

void ShootTheJelly_Playarea::touchesMoved(const eng::TouchList& touches) {
    if (touches.empty() || !isPlaying()) return;
    const eng::Vec2 at = convertToNodeSpace(touches.front()->getLocation());
    if (at.y < kAimFloor) return;
    aimAt(at);
    eng::log("Rotation %f", character_->getRotation());
    if (at.y < kFireCeiling) {
        Shoot();
        // Interval 0 means every frame. Firing goes on from here until touchesEnded, even if the
        // finger then rests; a touch that never moves fires only from touchesBegan.
        schedule(&ShootTheJelly_Playarea::shootEveryFrame, 0.0f);
    }
}

void ShootTheJelly_Playarea::touchesEnded(const eng::TouchList& touches) {
    // Comes before the empty check, so firing stops even when the list holds no touch.
    unschedule(&ShootTheJelly_Playarea::shootEveryFrame);
    if (touches.empty()) return;
    const eng::Vec2 at = convertToNodeSpace(touches.front()->getLocation());
    if (pauseIconContains(at)) pauseFromIcon();
    restCharacter();
    eng::log("X==%f ,%f", at.x, at.y);
}

bool ShootTheJelly_Playarea::isFiringEveryFrame() const {
    return isScheduled(&ShootTheJelly_Playarea::shootEveryFrame);
}

void ShootTheJelly_Playarea::shootEveryFrame(float) { Shoot(); }

// Only the newest ball is checked: at y 500 it blocks the next shot, at 612 it no longer does. A
// ball that hit something is parked at y 564564, so a hit frees the gun at once.
void ShootTheJelly_Playarea::Shoot() {
    // One ball at a time in the lower part of the screen.
    if (!balls_.empty() && balls_.back()->getPositionY() < kOneBallBelow) return;
    eng::AudioPlayer::instance().playEffect("gun shot.mp3", false);
    // Both markers sit under turning nodes, so their places go through world space into this
    // layer. The ball is a child of the layer and keeps its course when the character turns later.
    const eng::Vec2 start = convertToNodeSpace(worldCentre(muzzle_));
    const eng::Vec2 end = convertToNodeSpace(worldCentre(aimMarker_));
    eng::Sprite* ball = ui::addSprite(this, "Phase2_ball.png", start, 4);
    ball->setTag(kFirstBallTag + static_cast<int>(balls_.size()));
    eng::ParticleSystem* ice = eng::ParticleSystem::create("Ice_particle1.plist");
    ice->setPosition(start);
    addChild(ice, 10);
    ball->runAction(eng::MoveTo::create(2.0f, end));
    balls_.push_back(ball);
}

void ShootTheJelly_Playarea::update(float) {
    // Parked pieces are passed too, marked as not live, so that the indices findHits returns fit
    // jellies_ and balls_ directly.
    std::vector<shooter::Piece> targets;
    targets.reserve(jellies_.size());
    for (eng::Sprite* jelly : jellies_) {
        targets.push_back({jelly->boundingBox(), jelly->getPositionY(), jelly->getPosition() != kParking});
    }
    std::vector<shooter::Piece> shots;
    shots.reserve(balls_.size());
    for (eng::Sprite* ball : balls_) shots.push_back({ball->boundingBox(), ball->getPositionY(), ball->getPosition() != kParking});
    for (const auto& [target, shot] : shooter::findHits(targets, shots, kHitCeiling)) {
        eng::Sprite* jelly = jellies_[target];
        eng::AudioPlayer::instance().playEffect((arc4random() & 1u) ? "Monster  kill (2).mp3" : "Monster  kill (1).mp3",
                                                false);
        eng::ParticleSystem* burst = eng::ParticleSystem::create("Explosion.plist");
        burst->setPosition(jelly->getPosition());
        addChild(burst, 4);
        // The actions must stop before parking, or the running MoveTo would pull the sprite back.
        // The parking position is also what marks a piece as spent in later frames.
        for (eng::Sprite* sprite : {jelly, balls_[shot]}) {
            sprite->setVisible(false);
            sprite->stopAllActions();
            sprite->setPosition(kParking);
        }
        addScore(kPointsPerJelly);
    }
    // Runs after the hits, so a jelly popped in this frame scores instead of ending the game;
    // parked jellies are far above the limit.
    for (eng::Sprite* jelly : jellies_) {
        if (jelly->getPositionY() <= kEarlyEnd) {
            endEarly();
            return;
        }
    }
}

void ShootTheJelly_Playarea::endEarly() {
    // Stops the jelly timer, the update and continuous firing before the game-over popup opens, so
    // this ending cannot be triggered again by the next frame.
    unscheduleAllSelectors();
    hideJellies();
    Open_Game_Complete();
}

void ShootTheJelly_Playarea::onTimeUp() { hideJellies(); }

void ShootTheJelly_Playarea::hideJellies() {
    for (eng::Sprite* jelly : jellies_) jelly->setVisible(false);
}
