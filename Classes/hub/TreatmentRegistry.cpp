#include "hub/TreatmentRegistry.h"

#include "treatments/BrainView.h"
#include "treatments/DentClinicView.h"
#include "treatments/EarView.h"
#include "treatments/GermsMagniView.h"
#include "treatments/HandView.h"
#include "treatments/LegPlasterView.h"
#include "treatments/LegViewFork.h"
#include "treatments/NoseView.h"
#include "treatments/ProkitView.h"
#include "treatments/RedEyeView.h"
#include "treatments/Stomach_Puzzle.h"

#include <utility>

namespace {

// Treatment number -> scene factory, 1..20 in the hub's spot order. Index 0 is unused; 21 is
// looked up as 2. Add each treatment's include at the top and its `&Class::scene` here.
SceneFactory gScenes[21] = {
    nullptr,  // 0: no treatment
    &HandView::scene,  // 1
    &DentClinicView::scene,  // 2 (also 21)
    nullptr,  // 3 LegSergery
    &BrainView::scene,  // 4
    &Stomach_Puzzle::scene,  // 5
    nullptr,  // 6 VegetableView
    nullptr,  // 7 StomachCandyView
    nullptr,  // 8 StomachCarView
    nullptr,  // 9 FaceView
    nullptr,  // 10 Stomach_HeartView
    &LegPlasterView::scene,  // 11
    nullptr,  // 12 RedInjuryView
    nullptr,  // 13 HairViewGerms
    nullptr,  // 14 InjectionView
    nullptr,  // 15 MouthGermView
    &LegViewFork::scene,  // 16
    &EarView::scene,  // 17
    &GermsMagniView::scene,  // 18
    &NoseView::scene,  // 19
    &RedEyeView::scene,  // 20
};

SceneFactory gBag = &ProkitView::scene;

int slotOf(int number) { return number == 21 ? 2 : number; }

}  // namespace

SceneFactory TreatmentRegistry::forNumber(int number) {
    if (number < kFirst || number > kLast) return nullptr;
    return gScenes[slotOf(number)];
}

SceneFactory TreatmentRegistry::forBag() { return gBag; }

SceneFactory TreatmentRegistry::replace(int number, SceneFactory factory) {
    if (number < kFirst || number > kLast) return nullptr;
    return std::exchange(gScenes[slotOf(number)], factory);
}

SceneFactory TreatmentRegistry::replaceBag(SceneFactory factory) { return std::exchange(gBag, factory); }
