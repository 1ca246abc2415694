#pragma once
// Treatment 5: four organs drop into the room and the child puts each into its outline in the
// body. The fourth piece shows the third organ again and fits only the mirrored outline (it
// is mirrored as it goes in). When every outline is filled a heart, beating invisibly since
// the start, fades in.

#include "kit/PhysicsTreatmentScene.h"

namespace eng {
class Sprite;
}

class Stomach_Puzzle : public PhysicsTreatmentScene {
public:
    static Stomach_Puzzle* create();
    static eng::Scene* scene();
    bool init() override;

    // One organ: sprite "Zuli_stomach_kidney_Orig_<index>.png" at (x, y) points with `tag`,
    // body from "Stomach_Puzzle.plist".
    b2Body* AddBox(int index, float x, float y, int tag);
    void update(float dt) override;
    // The finish test after each placed organ.
    void EnabledHeartBeat();
    void LevelCompleteAnimation(float dt);

    static constexpr int kPieces = 4;
    eng::Sprite* outline(int i) const { return outlines_[i - 1]; }
    eng::Sprite* heart() const { return heart_; }
    eng::Sprite* bodyPicture() const { return body_; }

protected:
    Stomach_Puzzle() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addWalls();
    void addPictures();
    void addPieces();
    void addHeart();
    bool tryPlace(b2Body* body, int i);

    eng::Sprite* body_ = nullptr;
    eng::Sprite* outlines_[kPieces] = {};
    eng::Sprite* heart_ = nullptr;
};
