#pragma once
// Which scene each treatment spot of the hub opens: treatment number 1..20 (the spot table of
// the hub), 21 (a second way into the dentist scene, like 2) and the doctor's bag. A factory
// builds the treatment's scene (autoreleased), like `BrainView::scene`; null while that
// treatment is not part of the game yet, and the hub then logs that it is not there and leaves
// the spot as it was.
//
// To plug a treatment in, put its scene() in the table of TreatmentRegistry.cpp.

namespace eng {
class Scene;
}

using SceneFactory = eng::Scene* (*)();

class TreatmentRegistry {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 21;  // 21 opens the dentist scene, as 2 does

    // The scene of treatment `number`, or null (also for numbers outside 1..21).
    static SceneFactory forNumber(int number);
    // The doctor's bag (`ProkitView`), or null.
    static SceneFactory forBag();

    // Tests put stand-in scenes in place; return the factory that was there.
    static SceneFactory replace(int number, SceneFactory factory);
    static SceneFactory replaceBag(SceneFactory factory);
};
