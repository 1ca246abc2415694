/*
 * Turns a treatment number, a kind or a class name into the factory of the scene it opens. A
 * number is range-checked, folded onto a slot and looked up first among the test overrides, then
 * through its table row, whose kind is searched for in the list below. The bag takes the same path
 * as slot 0 but has its own entry points. The override map is the one piece of state that changes
 * at run time.
 */
#include "app/TreatmentRegistry.h"

#include "kit/TreatmentTable.h"
#include "treatments/BrainView.h"
#include "treatments/DentClinicView.h"
#include "treatments/EarView.h"
#include "treatments/FaceView.h"
#include "treatments/GermsMagniView.h"
#include "treatments/HairViewGerms.h"
#include "treatments/HandView.h"
#include "treatments/InjectionView.h"
#include "treatments/LegPlasterView.h"
#include "treatments/LegSergery.h"
#include "treatments/LegViewFork.h"
#include "treatments/MouthGermView.h"
#include "treatments/NoseView.h"
#include "treatments/ProkitView.h"
#include "treatments/RedEyeView.h"
#include "treatments/RedInjuryView.h"
#include "treatments/Stomach_HeartView.h"
#include "treatments/Stomach_Puzzle.h"
#include "treatments/StomachCandyView.h"
#include "treatments/StomachCarView.h"
#include "treatments/VegetableView.h"

#include <map>

namespace {

struct Entry {
    TreatmentKind kind;
    SceneFactory scene;
};

// One line per treatment that is part of the game (its include goes at the top).
const Entry kTreatments[] = {
    {TreatmentKind::HandView, &HandView::scene},
    {TreatmentKind::DentClinicView, &DentClinicView::scene},
    {TreatmentKind::ProkitView, &ProkitView::scene},
    {TreatmentKind::LegSergery, &LegSergery::scene},
    {TreatmentKind::BrainView, &BrainView::scene},
    {TreatmentKind::Stomach_Puzzle, &Stomach_Puzzle::scene},
    {TreatmentKind::LegPlasterView, &LegPlasterView::scene},
    {TreatmentKind::RedInjuryView, &RedInjuryView::scene},
    {TreatmentKind::InjectionView, &InjectionView::scene},
    {TreatmentKind::HairViewGerms, &HairViewGerms::scene},
    {TreatmentKind::MouthGermView, &MouthGermView::scene},
    {TreatmentKind::LegViewFork, &LegViewFork::scene},
    {TreatmentKind::EarView, &EarView::scene},
    {TreatmentKind::GermsMagniView, &GermsMagniView::scene},
    {TreatmentKind::NoseView, &NoseView::scene},
    {TreatmentKind::RedEyeView, &RedEyeView::scene},
    {TreatmentKind::VegetableView, &VegetableView::scene},
    {TreatmentKind::StomachCandyView, &StomachCandyView::scene},
    {TreatmentKind::StomachCarView, &StomachCarView::scene},
    {TreatmentKind::FaceView, &FaceView::scene},
    {TreatmentKind::Stomach_HeartView, &Stomach_HeartView::scene},
};

constexpr TreatmentKind kBagKind = TreatmentKind::ProkitView;

// Stand-ins the tests put in place, by slot (0: the bag). Not overridden: the list's own.
std::map<int, SceneFactory>& overrides() {
    static std::map<int, SceneFactory> bySlot;
    return bySlot;
}

// The dentist's second number shares the slot of its first.
int slotOf(int number) {
    return number == TreatmentTable::secondDentistNumber() ? TreatmentTable::row(TreatmentKind::DentClinicView).number
                                                           : number;
}

const TreatmentInfo* rowOfSlot(int slot) {
    return slot == TreatmentRegistry::kBag ? &TreatmentTable::row(kBagKind) : TreatmentTable::forNumber(slot);
}

SceneFactory lookUp(int slot) {
    const auto found = overrides().find(slot);
    // An entry that holds null still counts as found, which lets a test make a listed treatment
    // look as if it were not built.
    if (found != overrides().end()) return found->second;
    const TreatmentInfo* row = rowOfSlot(slot);
    return row ? TreatmentRegistry::forKind(row->kind) : nullptr;
}

SceneFactory put(int slot, SceneFactory factory) {
    // Read before the write, or the caller would get its own factory back. With no override yet
    // this is the list's factory, so passing the result to a second call brings the old behaviour
    // back.
    SceneFactory before = lookUp(slot);
    overrides()[slot] = factory;
    return before;
}

// The bag's 0 falls below this range, so forNumber and replace answer null for it.
bool opensATreatment(int number) { return number >= TreatmentRegistry::kFirst && number <= TreatmentRegistry::last(); }

}  // namespace

SceneFactory TreatmentRegistry::forKind(TreatmentKind kind) {
    for (const Entry& entry : kTreatments) {
        if (entry.kind == kind) return entry.scene;
    }
    return nullptr;
}

SceneFactory TreatmentRegistry::forNumber(int number) {
    if (!opensATreatment(number)) return nullptr;
    return lookUp(slotOf(number));
}

int TreatmentRegistry::last() { return TreatmentTable::lastNumber(); }

SceneFactory TreatmentRegistry::forBag() { return lookUp(kBag); }

std::string TreatmentRegistry::classNameOf(int number) {
    if (number != kBag && !opensATreatment(number)) return {};
    const TreatmentInfo* row = rowOfSlot(slotOf(number));
    return row ? row->className : "";
}

int TreatmentRegistry::numberOf(const std::string& className) {
    if (className == TreatmentTable::row(kBagKind).className) return kBag;
    // The search goes by the table, not by what is built, so a name can give a number whose
    // factory is null; callers have to test the factory too.
    for (int n = kFirst; n <= TreatmentTable::spotCount(); ++n) {
        if (className == classNameOf(n)) return n;
    }
    return kNone;
}

std::vector<std::string> TreatmentRegistry::builtClassNames() {
    std::vector<std::string> names;
    for (int n = kFirst; n <= TreatmentTable::spotCount(); ++n) {
        // Ending at the spot count keeps the dentist's second number out, so that class is listed
        // once.
        if (lookUp(n)) names.push_back(classNameOf(n));
    }
    if (forBag()) names.push_back(classNameOf(kBag));
    return names;
}

SceneFactory TreatmentRegistry::replace(int number, SceneFactory factory) {
    // Null here means nothing was replaced, but it is also the answer for a slot that had no
    // factory.
    if (!opensATreatment(number)) return nullptr;
    return put(slotOf(number), factory);
}

SceneFactory TreatmentRegistry::replaceBag(SceneFactory factory) { return put(kBag, factory); }
