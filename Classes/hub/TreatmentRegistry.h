#pragma once
// Which scene each treatment spot of the hub opens: treatment number 1..20 (the spot table of
// the hub), 21 (a second way into the dentist scene, like 2) and the doctor's bag. A factory
// builds the treatment's scene (autoreleased), like `BrainView::scene`; null while that
// treatment is not part of the game yet, and the hub then logs that it is not there and leaves
// the spot as it was. Every slot also carries its scene's class name, so a screen can be asked
// for by name (the runner's --open).
//
// To plug a treatment in, put its scene() in the table of TreatmentRegistry.cpp.

#include <string>
#include <vector>

namespace eng {
class Scene;
}

using SceneFactory = eng::Scene* (*)();

class TreatmentRegistry {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 21;  // 21 opens the dentist scene, as 2 does
    static constexpr int kBag = 0;    // numberOf() of the bag's class name
    static constexpr int kNone = -1;  // numberOf() of a name that is no treatment

    // The scene of treatment `number`, or null (also for numbers outside 1..21).
    static SceneFactory forNumber(int number);
    // The doctor's bag (`ProkitView`), or null.
    static SceneFactory forBag();

    // The class name of treatment `number` ("BrainView"; 21 gives the dentist's), the bag's for
    // kBag, or "" for other numbers.
    static std::string classNameOf(int number);
    // The treatment number of a class name (1..20), kBag for the bag's, kNone for anything else.
    // Names are matched exactly, case included.
    static int numberOf(const std::string& className);
    // The class names of the treatments that are built, bag included, in spot order.
    static std::vector<std::string> builtClassNames();

    // Tests put stand-in scenes in place; return the factory that was there.
    static SceneFactory replace(int number, SceneFactory factory);
    static SceneFactory replaceBag(SceneFactory factory);
};
