/*
 * Pairs dragged pieces with outlines by number. The concrete scene calls initDragPuzzle first,
 * which sizes the outline and filled lists, then sets its outlines and adds its pieces. From then
 * on update steps the world, asks fits about each piece and open outline, and passes a match to
 * the scene's place. Numbers run from 1, while the lists count from 0.
 */
#include "treatments/DragPuzzleScene.h"

#include "treatments/PuzzleSupport.h"

#include "kit/PhysicsWorld.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

#include <cstdio>

bool DragPuzzleScene::initDragPuzzle(TreatmentKind kind, const PuzzleRules& rules) {
    if (!initPhysicsTreatment(kind)) return false;
    // Only the address is kept, so the rules must outlive the scene; a local row would leave
    // update reading dead memory.
    rules_ = &rules;
    outlines_.assign(static_cast<size_t>(rules.pieces), nullptr);
    filled_.assign(static_cast<size_t>(rules.pieces), false);
    return true;
}

// `at` needs at least rules_->pieces entries, and initDragPuzzle must have run, since rules_ is
// read without a check.
void DragPuzzleScene::addOutlines(const char* pattern, const eng::Vec2* at) {
    char name[64];
    for (int i = 1; i <= rules_->pieces; ++i) {
        std::snprintf(name, sizeof name, pattern, i);
        setOutline(i, puzzles::addPicture(this, name, at[i - 1], 0));
    }
}

b2Body* DragPuzzleScene::addArtPiece(const PieceArt& art, int index, float x, float y, int tag) {
    char picture[64];
    std::snprintf(picture, sizeof picture, art.picture, index);
    eng::Sprite* sprite = puzzles::addPiece(this, picture, {x, y}, tag, 5);
    char shape[64];
    std::snprintf(shape, sizeof shape, art.bodyName, index);
    return physics()->addPiece(sprite, x, y, art.shapeFile, shape, PhysicsComponent::pieceBodyDef());
}

void DragPuzzleScene::glideInto(eng::Node* piece, const eng::Vec2& to, float seconds) {
    piece->runAction(eng::Spawn::create(eng::MoveTo::create(seconds, to), eng::RotateTo::create(seconds, 0.0f)));
}

void DragPuzzleScene::update(float dt) {
    physics()->stepAndSync(dt);
    if (!rules_ || !physics()->isCollisionEnabled()) return;
    bool placedOne = false;
    physics::forEachBody(*physics()->world(), [this, &placedOne](b2Body* body) {
        // Returning only skips this body, as the walk itself goes on. isFinished is asked again
        // for each body because an earlier place in the same walk may have finished the puzzle.
        if (isFinished() || (placedOne && rules_->onePlacementPerFrame) || !physics::spriteOf(body)) return;
        for (int i = 1; i <= rules_->pieces; ++i) {
            if (!fits(body, i)) continue;
            // Marked before place runs, so the scene's code already sees the outline as taken and
            // no later body in this walk can claim it.
            filled_[static_cast<size_t>(i - 1)] = true;
            place(body, i);
            placedOne = true;
            return;
        }
    });
}

bool DragPuzzleScene::fits(const b2Body* body, int i) const {
    const eng::Node* piece = physics::spriteOf(body);
    const eng::Sprite* target = outline(i);
    // With firstTag 10, outline 3 accepts only tag 12. The piece is used without a null check
    // because update has already skipped bodies that have no sprite.
    if (isFilled(i) || piece->getTag() != rules_->firstTag - 1 + i) return false;
    switch (rules_->match) {
        case PuzzleMatch::CornerSquares: return puzzles::brainRectsOverlap(target, piece);
        case PuzzleMatch::CentreSquares: return puzzles::prokitRectsOverlap(target, piece);
        case PuzzleMatch::PieceSquare: return puzzles::earSquareContains(piece, target);
    }
    return false;
}
