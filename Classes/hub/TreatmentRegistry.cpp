/*
 * Keeps one writable table, indexed by treatment number, that ties a class name to a scene
 * factory, with the bag held beside it. Lookups by number check the range and then go through
 * slotOf(), which folds 21 onto 2; lookups by name scan the table. The replace functions write to
 * the same storage, so later lookups and the list of built names follow the change.
 */
#include "hub/TreatmentRegistry.h"

#include "treatments/BrainView.h"
#include "treatments/DentClinicView.h"
#include "treatments/EarView.h"
#include "treatments/GermsMagniView.h"
#include "treatments/HairViewGerms.h"
#include "treatments/HandView.h"
#include "treatments/LegPlasterView.h"
#include "treatments/LegSergery.h"
#include "treatments/LegViewFork.h"
#include "treatments/MouthGermView.h"
#include "treatments/NoseView.h"
#include "treatments/ProkitView.h"
#include "treatments/RedEyeView.h"
#include "treatments/RedInjuryView.h"
#include "treatments/Stomach_Puzzle.h"

#include <utility>

namespace {

// Treatment number -> class name and scene factory, 1..20 in the hub's spot order. Index 0 is
// unused; 21 is looked up as 2. Add each treatment's include at the top and its `&Class::scene`
// here.
constexpr int kSpots = 20;  // numbers with a slot of their own

// A null factory still leaves the name known: numberOf("FaceView") answers 9 while that slot has
// nothing to open.
struct Slot {
    const char* className;
    SceneFactory factory;
};

// The position of a row is its treatment number, so rows can't be reordered. A row left out would
// shift those after it and leave a null name at the end, which the string comparison in numberOf()
// can't take.
Slot gScenes[kSpots + 1] = {
    {"", nullptr},  // 0: no treatment
    {"HandView", &HandView::scene},  // 1
    {"DentClinicView", &DentClinicView::scene},  // 2 (also 21)
    {"LegSergery", &LegSergery::scene},  // 3
    {"BrainView", &BrainView::scene},  // 4
    {"Stomach_Puzzle", &Stomach_Puzzle::scene},  // 5
    {"VegetableView", nullptr},  // 6
    {"StomachCandyView", nullptr},  // 7
    {"StomachCarView", nullptr},  // 8
    {"FaceView", nullptr},  // 9
    {"Stomach_HeartView", nullptr},  // 10
    {"LegPlasterView", &LegPlasterView::scene},  // 11
    {"RedInjuryView", &RedInjuryView::scene},  // 12
    {"HairViewGerms", &HairViewGerms::scene},  // 13
    {"InjectionView", nullptr},  // 14
    {"MouthGermView", &MouthGermView::scene},  // 15
    {"LegViewFork", &LegViewFork::scene},  // 16
    {"EarView", &EarView::scene},  // 17
    {"GermsMagniView", &GermsMagniView::scene},  // 18
    {"NoseView", &NoseView::scene},  // 19
    {"RedEyeView", &RedEyeView::scene},  // 20
};

constexpr const char* kBagClassName = "ProkitView";
SceneFactory gBag = &ProkitView::scene;

// Doesn't check its argument. Callers test the range first, since 22 would come back as 22 and
// index past the table's last slot, 20.
int slotOf(int number) { return number == 21 ? 2 : number; }

}  // namespace

SceneFactory TreatmentRegistry::forNumber(int number) {
    if (number < kFirst || number > kLast) return nullptr;
    return gScenes[slotOf(number)].factory;
}

SceneFactory TreatmentRegistry::forBag() { return gBag; }

std::string TreatmentRegistry::classNameOf(int number) {
    // Has to come before the range test, because kBag is 0 and lies below kFirst.
    if (number == kBag) return kBagClassName;
    if (number < kFirst || number > kLast) return {};
    return gScenes[slotOf(number)].className;
}

int TreatmentRegistry::numberOf(const std::string& className) {
    if (className == kBagClassName) return kBag;
    // Stops at 20, so the dentist's name gives 2 and never 21.
    for (int n = kFirst; n <= kSpots; ++n) {
        if (className == gScenes[n].className) return n;
    }
    return kNone;
}

std::vector<std::string> TreatmentRegistry::builtClassNames() {
    std::vector<std::string> names;
    for (int n = kFirst; n <= kSpots; ++n) {
        if (gScenes[n].factory) names.emplace_back(gScenes[n].className);
    }
    if (gBag) names.emplace_back(kBagClassName);
    return names;
}

SceneFactory TreatmentRegistry::replace(int number, SceneFactory factory) {
    if (number < kFirst || number > kLast) return nullptr;
    // Replacing 21 also replaces 2, as they share a slot. Null comes back both for an empty slot
    // and for a number out of range; passing the returned factory in again restores the slot.
    return std::exchange(gScenes[slotOf(number)].factory, factory);
}

SceneFactory TreatmentRegistry::replaceBag(SceneFactory factory) { return std::exchange(gBag, factory); }
