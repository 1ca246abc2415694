/*
 * Moves pieces through a physics world until they meet the goal zone. Pieces registered while the
 * scene is built form a list that each update walks after stepping the world. One that reaches the
 * goal leaves the list and the world, and its sprite goes to the concrete scene. Picks and
 * releases switch gravity and the accelerometer according to the input settings.
 */
#include "treatments/CarryScene.h"

#include "treatments/PuzzleSupport.h"

#include "kit/PhysicsWorld.h"
#include "kit/PlayVocal.h"
#include "ui/DesignSpace.h"

#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace {

constexpr int kPieceZ = 5;

}  // namespace

void CarryScene::beginTiltingScene() {
    setKeypadEnabled(true);
    sendScreenView();
    setTouchEnabled(true);
    setAccelerometerEnabled(true);
    addBackground();
}

b2Body* CarryScene::addCarryPiece(const char* picture, const char* bodyName, float x, float y, int tag,
                                  float gravityScale) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setScale(DesignSpace::uniformScale());
    sprite->setPosition(x, y);
    sprite->setTag(tag);
    addChild(sprite, kPieceZ);
    b2BodyDef def = PhysicsComponent::pieceBodyDef();
    def.linearDamping = 1.0f;
    def.gravityScale = gravityScale;
    b2Body* body = physics()->addPiece(sprite, x, y, kShapeFile, bodyName, def);
    // A piece without a body is not tracked, so it cannot hold up the ending.
    if (body) pieces_.push_back(body);
    return body;
}

eng::Sprite* CarryScene::addObstacle(const char* picture, const char* bodyName, float x, float y, bool bullet) {
    eng::Sprite* sprite = puzzles::addPictureAt(this, picture, {x, y}, 0);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.bullet = bullet;
    physics()->createBody(sprite, x, y, kShapeFile, bodyName, def);
    return sprite;
}

bool CarryScene::reachedGoal(b2Body* body) const {
    const eng::Node* sprite = physics::spriteOf(body);
    return sprite && sprite->boundingBox().intersectsRect(goalZone());
}

void CarryScene::update(float dt) {
    physics()->stepAndSync(dt);
    // The world keeps stepping after the ending; only the goal tests stop.
    if (allOut_) return;
    // Only the pieces are tested: obstacles carry sprites too.
    for (size_t i = 0; i < pieces_.size();) {
        b2Body* body = pieces_[i];
        if (!reachedGoal(body)) {
            ++i;
            continue;
        }
        auto* sprite = static_cast<eng::Sprite*>(physics::spriteOf(body));
        // The index stays put here: with three pieces, erasing index 1 moves the last one into its
        // place, to be tested next.
        pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(i));
        // The drag must end while its body still exists.
        if (physics()->drag().draggedBody() == body) endCarryDrag();
        physics()->destroyPiece(body);
        // The body is already destroyed, so the hook may compare this pointer but not dereference
        // it.
        takeOut(body, sprite);
    }
    if (pieces_.empty()) {
        // Set before the hook, so a nested update cannot call it twice.
        allOut_ = true;
        onAllOut();
    }
}

void CarryScene::piecePicked(b2Body*) {
    if (input_.tilts) setAccelerometerEnabled(false);
    if (input_.gravityOffWhileDragging) physics()->world()->SetGravity(b2Vec2(0.0f, 0.0f));
    if (input_.appreciationOnPick && arc4random() % 10 == 4) PlayVocal::RandomAppreciation();
}

void CarryScene::endCarryDrag() { physics()->endDrag(); }

void CarryScene::onExit() {
    endCarryDrag();
    TreatmentScene::onExit();
}

void CarryScene::pieceReleased() {
    if (input_.gravityOffWhileDragging) physics()->world()->SetGravity(restGravity());
    // A finished treatment keeps tilting off.
    if (input_.tilts && !isFinished()) setAccelerometerEnabled(true);
}
