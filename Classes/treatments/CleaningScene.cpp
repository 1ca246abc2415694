/*
 * Wraps the base scene's touch handling so that a drag ended by a lift or by a second finger
 * reaches onDragFinished once. Pieces join the physics world in addPiece and leave it in
 * takeOutOfWorld. initCleaning must have succeeded first, since the other methods work through
 * physics().
 */
#include "treatments/CleaningScene.h"

#include "treatments/PuzzleSupport.h"

#include "kit/PhysicsWorld.h"
#include "ui/ButtonFeedback.h"
#include "ui/DesignSpace.h"

#include "engine/render/Sprite.h"

bool CleaningScene::initCleaning(TreatmentKind kind) {
    if (!initPhysicsTreatment(kind)) return false;
    physics()->setDragStyle({physics::PickRule::FixtureOrBoundingBox, ButtonFeedback::kSound});
    return true;
}

b2Body* CleaningScene::addPiece(const std::string& picture, const std::string& bodyName, float x, float y, int tag,
                                Scale scale, const b2BodyDef& overrides) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    if (scale == Scale::Uniform) {
        sprite->setScale(DesignSpace::uniformScale());
    } else {
        const eng::Vec2 s = DesignSpace::perAxisScale();
        sprite->setScale(s.x, s.y);
    }
    sprite->setPosition(x, y);
    sprite->setTag(tag);
    addChild(sprite, kPieceZ);
    return physics()->addPiece(sprite, x, y, kShapeFile, bodyName, overrides);
}

bool CleaningScene::finishDrag() {
    // With nothing held this returns false, so a repeated call doesn't run onDragFinished again.
    if (!physics()->drag().isDragging() || !physics()->drag().joint()) return false;
    physics()->endDrag();
    onDragFinished();
    return true;
}

eng::Node* CleaningScene::takeOutOfWorld(b2Body* body) {
    // Read before destroyPiece, because the body can't be asked for its picture once it is gone.
    eng::Node* piece = physics::spriteOf(body);
    physics()->destroyPiece(body);
    return piece;
}

void CleaningScene::touchesBegan(const eng::TouchList& touches) {
    // A second finger ends the running drag the way lifting the first one would.
    if (!touches.empty()) finishDrag();
    TreatmentScene::touchesBegan(touches);
}

void CleaningScene::touchesEnded(const eng::TouchList& touches) {
    // Noted before the base call, which ends the drag; asked afterwards it would be false and
    // onDragFinished would be missed.
    const bool wasDragging = physics()->drag().isDragging() && physics()->drag().joint();
    TreatmentScene::touchesEnded(touches);
    if (wasDragging) onDragFinished();
}
