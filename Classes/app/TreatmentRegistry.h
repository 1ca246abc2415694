#pragma once
// Which scene each treatment spot of the hub opens. Each treatment adds ONE line to the list in
// TreatmentRegistry.cpp: its kind and its scene() factory. The spot number it answers to and its
// class name come from its row in kit/TreatmentTable (the number after the last spot, 21, opens
// the scene of 2; the
// doctor's bag is `ProkitView`). A number whose treatment is not in the list yet gives null; the
// hub then logs that it is not there and leaves the spot as it was. A screen can also be asked
// for by class name (the runner's --open). The hub reaches it only through Navigation
// (`Navigation::treatment(number)`, `Navigation::bag()`), which GameScreens fills in with
// forNumber and forBag.

#include "frame/Navigation.h"
#include "kit/TreatmentKind.h"

#include <string>
#include <vector>

class TreatmentRegistry {
public:
    static constexpr int kFirst = 1;
    static constexpr int kBag = 0;    // numberOf() of the bag's class name
    static constexpr int kNone = -1;  // numberOf() of a name that is no treatment

    // The highest number that opens a treatment (21 with twenty spots: the dentist's second).
    static int last();
    // The scene of treatment `number`, or null (also for numbers outside 1..last()).
    static SceneFactory forNumber(int number);
    // The doctor's bag (`ProkitView`), or null.
    static SceneFactory forBag();
    // The scene factory of a kind, or null while it is not in the list.
    static SceneFactory forKind(TreatmentKind kind);

    // The class name of treatment `number` ("BrainView"; 21 gives the dentist's), the bag's for
    // kBag, or "" for other numbers.
    static std::string classNameOf(int number);
    // The treatment number of a class name (1..the spots' count), kBag for the bag's, kNone for anything else.
    // Names are matched exactly, case included.
    static int numberOf(const std::string& className);
    // The class names of the treatments that are built, bag included, in spot order.
    static std::vector<std::string> builtClassNames();

    // Tests put stand-in scenes in place; return the factory that was there.
    static SceneFactory replace(int number, SceneFactory factory);
    static SceneFactory replaceBag(SceneFactory factory);
};
