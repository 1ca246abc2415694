/*
 * Turns a piece and a goal in layer points into finger events on the harness, and checks against
 * the scene's physics that the right body is being dragged. The pieceOf and goalOf overloads hide
 * how each puzzle stores its pieces, so the header's placePiece can run one drag loop for four
 * scenes. The remaining helpers set up a test: globals first, then the treatment pushed over a
 * plain scene.
 */
#include "PuzzleDriver.h"

#include "support/PiecePick.h"

#include "kit/PhysicsWorld.h"
#include "frame/GameGlobals.h"
#include "treatments/BrainView.h"
#include "treatments/EarView.h"
#include "treatments/ProkitView.h"
#include "treatments/Stomach_Puzzle.h"

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

bool PuzzleDriver::pickPoint(const eng::Node* piece, eng::Vec2* window) const {
    return findPickPoint(scene_, piece, window);
}

bool PuzzleDriver::dragPieceTo(eng::Node* piece, const eng::Vec2& goal, double seconds, int holdFrames) {
    eng::Vec2 start;
    if (!pickPoint(piece, &start)) return false;
    harness_.down(start.x, start.y);
    b2Body* body = scene_->physics()->bodyOf(piece);
    // A piece already placed has no body, and the press may have taken hold of another one; in
    // both cases there is nothing to steer.
    if (!body || scene_->physics()->drag().draggedBody() != body) return false;
    // The joint pulls the piece's centre of mass onto the finger: aim that point.
    eng::Vec2 massOffset = physics::toPoints(body->GetWorldCenter()) - piece->getPosition();
    // With a mass offset of (3, -4) and a goal of (200, 500) the finger ends at layer point (203,
    // 496), which brings the piece's position to the goal as long as it keeps its rotation.
    eng::Vec2 end = toWindow(goal + massOffset);
    // 0.6 s gives 36 moves; the minimum of one keeps a drag of zero seconds from dividing by zero.
    const int moves = std::max(1, static_cast<int>(std::lround(seconds * 60.0)));
    for (int i = 1; i <= moves; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(moves);
        harness_.move(start.x + (end.x - start.x) * f, start.y + (end.y - start.y) * f);
    }
    harness_.step(holdFrames);
    harness_.up(end.x, end.y);
    return true;
}

void resetGlobalsFor(bool tallPhone) {
    resetGameGlobals();
    if (tallPhone) {
        IsIphone = 1;
        ScaleingRatio = 0.8f;
        iplus = 131;
    }
}

eng::Scene* makeStandInBelow() {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::Layer::create());
    return scene;
}

void pushOverStandIn(eng::Harness& harness, eng::Scene* treatment) {
    harness.run(makeStandInBelow());
    eng::Director::instance().pushScene(treatment);
    // Callers ask for the running layer straight after this, so the pushed scene gets a frame to
    // take over.
    harness.step();
}

bool loggedLine(eng::Harness& harness, const std::string& text) {
    const auto& lines = harness.logLines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Brain and organs: the middle of the band (50 left to 10 right of the outline's centre).
eng::Node* pieceOf(BrainView* scene, int i) { return scene->getChildByTag(i); }
// (-50 + 10) / 2 = -20, which leaves 30 points of error to the left and right.
eng::Vec2 goalOf(BrainView* scene, int i) { return scene->outline(i)->getPosition() - eng::Vec2(20, 20); }
eng::Node* pieceOf(Stomach_Puzzle* scene, int i) { return scene->getChildByTag(i); }
eng::Vec2 goalOf(Stomach_Puzzle* scene, int i) { return scene->outline(i)->getPosition() - eng::Vec2(20, 20); }
// Bag and ear: onto the outline itself.
eng::Node* pieceOf(ProkitView* scene, int i) { return scene->getChildByTag(i); }
eng::Vec2 goalOf(ProkitView* scene, int i) { return scene->outline(i)->getPosition(); }
eng::Node* pieceOf(EarView* scene, int n) { return scene->piece(n); }
eng::Vec2 goalOf(EarView* scene, int n) { return scene->outline(n)->getPosition(); }
