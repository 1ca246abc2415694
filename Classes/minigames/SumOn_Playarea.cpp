/*
 * Runs a game of tapping numbered boxes, stacked by physics, until they add up to a target. init()
 * builds the world and a random stack, startPlay() sets it moving, and tapAt() feeds each box into
 * a running sum that either releases the chosen boxes or clears them. A clear schedules
 * createNextTarget(), which sets a new target or, with no boxes left, replaces the scene. Clock
 * and score live in globals to survive that, and the stored flag isRestartSumGame tells the new
 * scene whether to keep them (true) or begin afresh (false).
 */
#include "minigames/SumOn_Playarea.h"

#include "kit/AddBox.h"
#include "kit/PhysicsUnits.h"

#include "frame/GameGlobals.h"
#include "frame/SettingsKeys.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <string>

namespace {

constexpr const char* kBoxPicture = "Color_box1.png";
constexpr const char* kNumberFont = "font.fnt";
// The number to reach is drawn big enough for a small child to read at arm's length: its
// digits stand over 6 % of the screen's height (35-point digits in the font, 1024 design points).
constexpr float kTargetScale = 1.8f;
constexpr const char* kPressSound = "number press.mp3";
constexpr int kBoxZ = 3;
constexpr int kNumberZ = 20001;
constexpr int kTwinZ = 1000;
constexpr uint8_t kOpaque = 255;

eng::AudioPlayer& audio() { return eng::AudioPlayer::instance(); }
eng::SettingsStore& store() { return eng::SettingsStore::instance(); }

FrameStyle sumStyle() {
    FrameStyle style;
    style.scoreLabelShowsScore = true;
    style.pausePausesPlay = false;  // the popup's backdrop keeps touches off the boxes
    style.pauseStopsClock = true;
    style.timeUpFreezesChildren = false;
    return style;
}

// The number is a child of the box, so it moves and turns with it; its position is the box's
// centre in the box's own coordinates.
eng::LabelBMFont* addNumber(eng::Node* box, int value) {
    eng::LabelBMFont* number = eng::LabelBMFont::create(std::to_string(value), kNumberFont);
    const eng::Size size = box->getContentSize();
    number->setPosition(size.width / 2, size.height / 2);
    number->setScale(0.8f);
    box->addChild(number, kNumberZ);
    return number;
}

}  // namespace

SumOn_Playarea* SumOn_Playarea::create() { return eng::createAutoreleased<SumOn_Playarea>(); }

eng::Scene* SumOn_Playarea::scene() { return eng::sceneWith<SumOn_Playarea>(); }

SumOn_Playarea::~SumOn_Playarea() = default;  // the world takes the bodies with it

// References to globals, not members, so the values outlast this scene when createNextTarget()
// replaces it.
int& SumOn_Playarea::timeLeftValue() { return var_timer; }
int& SumOn_Playarea::scoreValue() { return var_score; }

bool SumOn_Playarea::init() {
    if (!initFrame("SumOn_Playarea", sumStyle())) return false;
    // var_timer is shared with the bicycle game, which leaves it part-spent: a game entered
    // from the chooser starts at 60 and 0; only a fresh stack carries them on.
    if (!store().getBool(keys::isRestartSumGame)) {
        var_timer = kStartTime;
        var_score = 0;
    }
    sendScreenView();
    setTouchEnabled(true);

    eng::Sprite* background = eng::Sprite::create("sumon_minigame_bg.png");
    background->setPosition(384, 512);
    addChild(background);

    eng::Sprite* panel = eng::Sprite::create("sumon_target.png");
    panel->setPosition(384, 851);
    addChild(panel);
    targetLabel_ = eng::LabelBMFont::create("0", kNumberFont);
    const eng::Size size = panel->getContentSize();
    targetLabel_->setPosition(size.width / 1.6f, size.height / 2.25f);
    targetLabel_->setColor(eng::colors::white);
    targetLabel_->setScale(kTargetScale);
    panel->addChild(targetLabel_);

    PhysicsSettings settings;
    settings.gravity = b2Vec2(0.0f, -10.0f);
    settings.drags = false;
    settings.velocityIterations = 3;
    settings.positionIterations = 2;
    stage_ = std::make_unique<PhysicsComponent>(*this, settings);
    // The world has to exist before the ground body and the boxes, which are created in it.
    stage_->createWorld();
    // Every box stays simulated on each step, even when the stack is at rest.
    world()->SetAllowSleeping(false);
    ground_ = stage_->createStaticBody();

    // A hidden measuring piece: createNoofBox() moves it to the layout's origin and takes its size
    // as the grid step.
    gridOrigin_ = eng::Sprite::create(kBoxPicture);
    gridOrigin_->setPosition(188, 370);
    gridOrigin_->setVisible(false);
    addChild(gridOrigin_);

    // Needs the label, the ground and the grid origin made above, since it writes to all three.
    createNoofBox();
    Create_Gameover_PauseScreen();
    setKeypadEnabled(true);
    return true;
}

void SumOn_Playarea::createEdge(float x1, float y1, float x2, float y2, int group) {
    FixtureStyle style;
    // In Box2D, fixtures that share a negative group never collide with each other, so a box given
    // the walls' group would fall through them.
    style.groupIndex = static_cast<int16>(group);
    stage_->addEdge(ground_, eng::Vec2(x1, y1), eng::Vec2(x2, y2), style);
}

void SumOn_Playarea::createNoofBox() {
    layout_ = &sumon::layoutFor(arc4random());
    gridOrigin_->setPosition(layout_->originX, layout_->originY);
    for (const sumon::Edge& edge : {layout_->floor, layout_->leftWall, layout_->top, layout_->rightWall}) {
        createEdge(edge.x1, edge.y1, edge.x2, edge.y2, -1);
    }
    const eng::Size step = gridOrigin_->getContentSize();
    for (int row = 0; row < layout_->rows; ++row) {
        // Columns count from 1 and rows from 0, so the first box stands one box width right of the
        // origin and level with it.
        for (int column = 1; column <= layout_->columns; ++column) {
            // The remainder is 0 to 8, so values run from 1 to 9. No box is worth 0, which lets a
            // target of 0 mean an empty stack.
            const int value = static_cast<int>(arc4random() % 9u) + 1;
            const float x = layout_->originX + static_cast<float>(column) * step.width;
            const float y = layout_->originY + static_cast<float>(row) * step.height;
            const int index = static_cast<int>(boxes_.size());
            Box box;
            box.sprite = AddBox::create(kBoxPicture);
            addChild(box.sprite, kBoxZ, 10);
            box.sprite->setBody(world(), x, y, value);
            // Has to follow setBody(), because the body is used here without a null check. It
            // leads from the body back to its sprite.
            box.sprite->getBody()->GetUserData().pointer = reinterpret_cast<uintptr_t>(box.sprite);
            box.sprite->setTag(kFirstBoxTag + index);
            eng::log("var_Tag %d", kFirstBoxTag + index);
            box.number = addNumber(box.sprite, value);

            // A hidden double with no body. When the box is matched, flyAway() shows the double
            // instead, so its flight is free of the physics.
            box.twin = eng::Sprite::create(kBoxPicture);
            box.twin->setPosition(x, y);
            box.twin->setVisible(false);
            addChild(box.twin, kTwinZ, kFirstTwinTag + index);
            eng::log("var_Tag_action %d", kFirstTwinTag + index);
            addNumber(box.twin, value);
            // The index was taken before this push, so a box's tag minus kFirstBoxTag is its place
            // in boxes_, and likewise for the twin.
            boxes_.push_back(box);
        }
    }
    // The target is the sum of the first three boxes still present, so at least one answer is
    // always on the screen: 4, 7 and 2 give 13.
    selection_.setTarget(sumon::targetOf(presentValues()));
    showTarget();
}

std::vector<int> SumOn_Playarea::presentValues() const {
    std::vector<int> values;
    for (const Box& box : boxes_) {
        if (box.present) values.push_back(box.sprite->getValue());
    }
    return values;
}

void SumOn_Playarea::showTarget() { targetLabel_->setString(std::to_string(selection_.target())); }

eng::Vec2 SumOn_Playarea::centreOf(const Box& box) {
    // Box2D keeps positions in metres, and kPtmRatio turns them into points. Once the body is
    // gone, the sprite's own position serves.
    if (const b2Body* body = box.sprite->getBody()) {
        return {body->GetPosition().x * physics::kPtmRatio, body->GetPosition().y * physics::kPtmRatio};
    }
    return box.sprite->getPosition();
}

// --- play ------------------------------------------------------------------------------------

void SumOn_Playarea::Hint_Method(eng::Node* item) {
    // init() has already read the flag by now, so setting it here affects only the next scene.
    if (!store().getBool(keys::isRestartSumGame)) {
        // From the chooser or a restart: the countdown, and a later fresh stack skips it.
        store().setBool(keys::isRestartSumGame, true);
        store().flush();
        MiniGameFrame::Hint_Method(item);
        return;
    }
    // A fresh stack after a cleared one: no countdown, the clock and the boxes go on at once.
    dismissHintCard();
    startGame(0);
}

// The stack hangs still until this call, as no physics step runs before it.
void SumOn_Playarea::startPlay() {
    physicsRunning_ = true;
    scheduleUpdate();
}

void SumOn_Playarea::update(float dt) {
    if (physicsRunning_) stage_->stepAndSync(dt);
}

void SumOn_Playarea::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty()) return;
    const eng::Vec2 at = convertToNodeSpace(touches.front()->getLocation());
    // Taps count only while the gate is open, the game is in play and no fresh stack is on its
    // way. The pause icon below is tested in any case.
    if (touchGate_ && isPlaying() && !rebuilding_) tapAt(at);
    if (pauseIconContains(at)) pauseFromIcon();
}

void SumOn_Playarea::touchesEnded(const eng::TouchList& touches) {
    if (touches.empty()) return;
    const eng::Vec2 at = convertToNodeSpace(touches.front()->getLocation());
    eng::log("X==%f ,%f", at.x, at.y);
}

bool SumOn_Playarea::takesTap(const Box& box, const eng::Vec2& at) const {
    // A matched box has no body any more: its stale sprite must not take taps.
    if (!box.present || !box.sprite->getBody() || !box.sprite->isExist()) return false;
    // The opacity is the only mark of a selected box. Without this test a second tap would add the
    // same box's value twice.
    if (box.sprite->getOpacity() == kSelectedOpacity) return false;
    return box.sprite->boundingBox().containsPoint(at);
}

void SumOn_Playarea::tapAt(const eng::Vec2& at) {
    for (Box& box : boxes_) {
        if (!takesTap(box, at)) continue;
        eng::ParticleSystem* sparks = eng::ParticleSystem::create("Tap_on_number_particale.plist");
        sparks->setPosition(centreOf(box));
        addChild(sparks, kTwinZ);
        // Marked before its value is added, because releaseSelection() and clearSelection() find
        // their boxes by opacity and must include this one. With a target of 13, taps on 4 and 7
        // make 11 and stay selected; a 2 then matches, while a 5 makes 16 and releases all three.
        select(box);
        switch (selection_.add(box.sprite->getValue())) {
            case sumon::TapResult::Released:
                releaseSelection();
                break;
            case sumon::TapResult::Matched:
                clearSelection();
                break;
            case sumon::TapResult::Selected:
                break;
        }
        return;  // one box per tap
    }
}

void SumOn_Playarea::select(Box& box) {
    box.sprite->setOpacity(kSelectedOpacity);
    box.number->setOpacity(kSelectedOpacity);
    audio().playEffect(kPressSound, false);
}

void SumOn_Playarea::releaseSelection() {
    for (Box& box : boxes_) {
        if (!box.present || box.sprite->getOpacity() != kSelectedOpacity) continue;
        box.sprite->setOpacity(kOpaque);
        box.number->setOpacity(kOpaque);
    }
}

void SumOn_Playarea::clearSelection() {
    for (Box& box : boxes_) {
        // Boxes matched earlier have present false and are skipped, so they are not scored again.
        if (!box.present || box.sprite->getOpacity() != kSelectedOpacity) continue;
        audio().stopAllEffects();
        audio().playEffect(kPressSound, false);
        audio().playEffect("Partical.mp3", false);
        touchGate_ = false;
        // Dropping the pending call first leaves a single one, so the gate opens kTouchGateSeconds
        // after the latest match and not earlier.
        unschedule(&SumOn_Playarea::getingTouch);
        scheduleOnce(&SumOn_Playarea::getingTouch, kTouchGateSeconds);
        flyAway(box);
        eng::log("my score %d", var_score);
        // Points are paid per box, so a match of three boxes earns three times kPointsPerBox.
        addScore(kPointsPerBox);
        // The clock starts its second again, so a match never loses the second under way.
        stopClock();
        startClock();
    }
    // A further match within the delay starts the wait again, so only one new target follows.
    unschedule(&SumOn_Playarea::createNextTarget);
    scheduleOnce(&SumOn_Playarea::createNextTarget, kNextTargetSeconds);
}

void SumOn_Playarea::flyAway(Box& box) {
    // From here presentValues() leaves the box out, so the next target is made without it.
    box.present = false;
    box.sprite->death();
    const eng::Vec2 at = centreOf(box);
    // The sprite keeps the body's last place; the body goes.
    if (b2Body* body = box.sprite->releaseBody()) world()->DestroyBody(body);
    box.sprite->setOpacity(0);
    box.sprite->setVisible(false);  // transparent alone would leave its number showing
    box.twin->setPosition(at);
    box.twin->setVisible(true);
    // One hop of 500 points that ends 800 below the start, with a full turn in the same second.
    box.twin->runAction(eng::Spawn::create(eng::JumpTo::create(1.0f, eng::Vec2(at.x, at.y - 800), 500, 1),
                                           eng::RotateBy::create(1.0f, 360)));
}

// The game over uses the same layer, so a visible layer alone does not mean paused.
bool SumOn_Playarea::isPaused() const { return pauseLayer()->isVisible() && !isGameOver(); }

void SumOn_Playarea::createNextTarget(float) {
    // Makes a delayed call harmless once the scene is on its way out or the game has ended.
    if (isLeaving() || rebuilding_ || isGameOver()) return;
    if (isPaused()) {
        // Made once the pause popup is closed: a fresh stack must not replace a paused game.
        scheduleOnce(&SumOn_Playarea::createNextTarget, 0.1f);
        return;
    }
    selection_.reset();
    const std::vector<int> values = presentValues();
    eng::log("counter %d", static_cast<int>(values.size()));
    selection_.setTarget(sumon::targetOf(values));
    showTarget();
    // Swells from 1.8 to 2.16 and back in 0.6 s, to draw the eye to the new number.
    targetLabel_->runAction(eng::Sequence::create(eng::ScaleTo::create(0.3f, kTargetScale * 1.2f),
                                                  eng::ScaleTo::create(0.3f, kTargetScale)));
    // A target of 0 means no boxes are left. With a second or less on the clock no fresh stack is
    // made, and the time simply runs out.
    if (selection_.target() != 0 || var_timer <= 1) return;
    // The stack is cleared with time to spare: a fresh one, the clock and the score going on.
    rebuilding_ = true;
    stopClock();
    store().setInt(keys::MyScoreSumOn, var_score);
    store().flush();
    // The flag is still true from Hint_Method(), so the new scene keeps var_timer and var_score
    // and skips the countdown.
    eng::Director::instance().replaceScene(scene());
}

void SumOn_Playarea::getingTouch(float) { touchGate_ = true; }

void SumOn_Playarea::onLeave(Leave how) {
    // Both globals outlive the scene, so they are put back here for whichever game uses them next.
    var_timer = kStartTime;
    var_score = 0;
    // A restart does not pass through the chooser, which clears this flag itself, so it is cleared
    // here to bring back the countdown.
    if (how == Leave::Restart) {
        store().setBool(keys::isRestartSumGame, false);
        store().flush();
    }
}

// --- for tests -------------------------------------------------------------------------------

void SumOn_Playarea::setValueForTest(size_t index, int value) {
    if (index >= boxes_.size()) return;
    boxes_[index].sprite->replaceValue(value);
    boxes_[index].number->setString(std::to_string(value));
    // The changed box may be one of the three that make up the target, so the target is worked out
    // again.
    selection_.setTarget(sumon::targetOf(presentValues()));
    showTarget();
}

void SumOn_Playarea::setTargetForTest(int target) {
    // Replaces only the target; the sum of the boxes already tapped stays.
    selection_.setTarget(target);
    showTarget();
}
