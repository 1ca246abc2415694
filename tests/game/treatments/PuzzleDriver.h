#pragma once
// Plays the puzzles the way a child does: finds a spot on a piece where a finger picks it up,
// and drags it through the public touch path to where it belongs.

#include "kit/TreatmentScene.h"

#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

#include <string>

class PuzzleDriver {
public:
    PuzzleDriver(eng::Harness& harness, TreatmentScene* scene) : harness_(harness), scene_(scene) {}

    // A point (window design points) where a touch picks `piece` up, or false if none.
    bool pickPoint(const eng::Node* piece, eng::Vec2* window) const;

    // Puts the finger on `piece`, drags it over `seconds` until the piece's centre would be
    // at `goal` (scene layer points), holds it there for `holdFrames` frames, then lifts.
    // False when the piece could not be picked up.
    bool dragPieceTo(eng::Node* piece, const eng::Vec2& goal, double seconds = 0.6, int holdFrames = 40);

    // Whether a piece has left the physics world (placed, or detached from its body).
    bool hasLeftTheWorld(const eng::Node* piece) const { return scene_->physics()->bodyOf(piece) == nullptr; }

    eng::Vec2 toWindow(const eng::Vec2& layerPoint) const { return scene_->convertToWorldSpace(layerPoint); }

private:
    eng::Harness& harness_;
    TreatmentScene* scene_;
};

// Resets the game's globals to a tablet's; with `tallPhone`, to what start-up sets on a tall
// phone instead: the layer squeezed to 0.8 and the bottom items lowered by 131 points.
void resetGlobalsFor(bool tallPhone);
// A plain scene to stand under a pushed treatment, as the hub does.
eng::Scene* makeStandInBelow();
// Runs the stand-in, pushes `treatment` over it and steps one frame.
void pushOverStandIn(eng::Harness& harness, eng::Scene* treatment);
// The main layer of the running scene as T, or nullptr.
template <class T>
T* runningLayer(eng::Harness& harness) {
    eng::Scene* scene = harness.runningScene();
    return scene ? dynamic_cast<T*>(scene->mainLayer()) : nullptr;
}

// Whether a log line containing `text` was written.
bool loggedLine(eng::Harness& harness, const std::string& text);

class BrainView;
class ProkitView;
class Stomach_Puzzle;
class EarView;

// Piece i of a puzzle and the point its centre must reach to be taken by its outline.
eng::Node* pieceOf(BrainView* scene, int i);
eng::Vec2 goalOf(BrainView* scene, int i);
eng::Node* pieceOf(ProkitView* scene, int i);
eng::Vec2 goalOf(ProkitView* scene, int i);
eng::Node* pieceOf(Stomach_Puzzle* scene, int i);
eng::Vec2 goalOf(Stomach_Puzzle* scene, int i);
eng::Node* pieceOf(EarView* scene, int n);
eng::Vec2 goalOf(EarView* scene, int n);

// Drags piece i onto its outline unless it is already in; true when it is in afterwards.
// Like a child, it tries again when another piece was in the way (the drag pushes it aside).
template <class P>
bool placePiece(PuzzleDriver& driver, P* scene, int i, int attempts = 3) {
    for (int a = 0; a < attempts && !driver.hasLeftTheWorld(pieceOf(scene, i)); ++a) {
        driver.dragPieceTo(pieceOf(scene, i), goalOf(scene, i));
    }
    return driver.hasLeftTheWorld(pieceOf(scene, i));
}
