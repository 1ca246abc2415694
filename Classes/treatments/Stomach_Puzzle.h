#pragma once
// Treatment 5: four organs drop into the room and the child puts each into its outline in the
// body. The fourth piece shows the third organ again and fits only the mirrored outline (it
// is mirrored as it goes in). When every outline is filled a heart, beating invisibly since
// the start, fades in.

#include "treatments/DragPuzzleScene.h"

class Stomach_Puzzle : public DragPuzzleScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::Stomach_Puzzle;
    static Stomach_Puzzle* create();
    static eng::Scene* scene();
    bool init() override;

    // One organ: sprite "Zuli_stomach_kidney_Orig_<index>.png" at (x, y) points with `tag`,
    // body from "Stomach_Puzzle.plist".
    b2Body* AddBox(int index, float x, float y, int tag);
    // The finish test after each placed organ.
    void EnabledHeartBeat();
    void LevelCompleteAnimation(float dt);

    static constexpr int kPieces = 4;
    eng::Sprite* heart() const { return heart_; }
    eng::Sprite* bodyPicture() const { return body_; }

protected:
    Stomach_Puzzle() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addPictures();
    void addPieces();
    void addHeart();
    void place(b2Body* body, int i) override;

    eng::Sprite* body_ = nullptr;
    eng::Sprite* heart_ = nullptr;
};
