#pragma once
// The doctor's bag (the hub's bag button, once all twenty treatments are done): six tools
// tumble out and the child puts each back into its shadow in the open bag. After the first
// 5 s a tool near its own shadow glides in and the shadow fades; the sixth finishes.

#include "treatments/DragPuzzleScene.h"

class ProkitView : public DragPuzzleScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::ProkitView;
    static ProkitView* create();
    static eng::Scene* scene();
    bool init() override;

    // One tool: sprite "Zuli_Prokit_Original_<index>.png" at (x, y) points with `tag`, body
    // from "LegBandaidViewSergery.plist".
    b2Body* AddBox(int index, float x, float y, int tag);
    void LevelCOmpleteAnimation(float dt);

    static constexpr int kPieces = 6;

protected:
    ProkitView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addPictures();
    void place(b2Body* body, int i) override;
    void finish();
};
