#include "kit/TreatmentTable.h"

#include "engine/platform/Platform.h"

#include <cstring>

namespace {

constexpr const char* kBrainBg = "Zuli_Brain_backgrounds_ipad.png";
constexpr const char* kVegetableBg = "Zuli_Vegetable_bg_IPad.png";
constexpr const char* kLegBg = "Zuli_LegView_backgrounds_ipad.png";

const TreatmentInfo kRows[] = {
    // class               no  key              screen name              background    panel   popup z     delay burst
    {"HandView",            1, "isViewDone1",  "HandView",              kBrainBg,      9999,   100000,     2.0f, false},
    {"DentClinicView",      2, "isViewDone2",  "DentClinicView",        kVegetableBg,  9999,   10000000,   3.0f, false},
    {"ProkitView",          0, "isViewDone2",  "ProkitView",            kBrainBg,      9999,   10000000,   3.0f, true},
    {"LegSergery",          3, "isViewDone3",  "LegSergery",            kBrainBg,      9999,   10000000,   3.0f, true},
    {"BrainView",           4, "isViewDone4",  "BrainView",             kBrainBg,      999900, 10000000,   3.0f, true},
    {"Stomach_Puzzle",      5, "isViewDone5",  "Stomach_Puzzle",        kBrainBg,      9999,   10000000,   3.0f, false},
    {"VegetableView",       6, "isViewDone6",  "Chocolate_Eating_View", kVegetableBg,  9999,   10000000,   3.0f, false},
    {"StomachCandyView",    7, "isViewDone7",  "StomachCandyView",      kVegetableBg,  9999,   10000000,   5.0f, false},
    {"StomachCarView",      8, "isViewDone8",  "StomachCarView",        kVegetableBg,  9999,   10000000,   3.0f, false},
    {"FaceView",            9, "isViewDone9",  "FaceView",              kLegBg,        9999,   10000000,   2.0f, false},
    {"Stomach_HeartView",  10, "isViewDone10", "Stomach_HeartView",     kVegetableBg,  9999,   10000000,   3.0f, false},
    {"LegPlasterView",     11, "isViewDone11", "LegPlasterView",        kLegBg,        9999,   10000000,   3.0f, true},
    {"RedInjuryView",      12, "isViewDone12", "RedInjuryView",         kVegetableBg,  9999,   10000000,   3.0f, true},
    {"HairViewGerms",      13, "isViewDone13", "HairViewGerms",         kBrainBg,      9999,   10000000,   3.0f, false},
    {"InjectionView",      14, "isViewDone14", "InjectionView",         kBrainBg,      9999,   10000000,   3.0f, true},
    {"MouthGermView",      15, "isViewDone15", "MouthGermView",         kVegetableBg,  9999,   1215752192, 3.0f, false},
    {"LegViewFork",        16, "isViewDone16", "LegViewFork",           kBrainBg,      9999,   100000,     3.0f, false},
    {"EarView",            17, "isViewDone17", "EarView",               kLegBg,        9999,   10000000,   2.0f, true},
    {"GermsMagniView",     18, "isViewDone18", "GermsMagniView",        kVegetableBg,  9999,   10000000,   3.0f, false},
    {"NoseView",           19, "isViewDone19", "NoseView",              kVegetableBg,  9999,   10000000,   3.0f, false},
    // RedEyeView times its popup with its own blink sequence (5 s wait, 1.1 s blink).
    {"RedEyeView",         20, "isViewDone20", "RedEyeView",            kVegetableBg,  9999,   10000000,   6.1f, false},
};

constexpr float kStiff = 50000.0f;

const PhysicsSceneInfo kPhysicsRows[] = {
    // class              gravity        debug  own draw drags  force   Hz      damping delay group
    {"BrainView",         {0.0f, -10.0f}, false, false, true,  kStiff, 100.0f, 0.0f,   3.0f, 0},
    {"EarView",           {-10.0f, 0.0f}, true,  true,  true,  5000.0f, 100.0f, 5.0f,  0.0f, 0},
    {"FaceView",          {0.0f, -5.0f},  false, false, true,  kStiff, 100.0f, 0.0f,   0.0f, 0},
    {"HairViewGerms",     {0.0f, -0.5f},  true,  true,  false, 0.0f,   0.0f,   0.0f,   0.0f, 50},
    {"InjectionView",     {0.0f, -15.0f}, false, false, true,  kStiff, 100.0f, 0.0f,   0.0f, 50},
    // LegSergery counts its 5 s from a later stage of its own.
    {"LegSergery",        {0.0f, -10.0f}, false, false, true,  kStiff, 100.0f, 0.0f,   5.0f, 0},
    {"MouthGermView",     {-1.0f, 0.0f},  false, false, false, 0.0f,   0.0f,   0.0f,   0.0f, 50},
    {"NoseView",          {0.0f, -10.0f}, true,  true,  true,  20000.0f, 5.0f, 0.5f,   0.0f, 0},
    {"ProkitView",        {0.0f, -10.0f}, false, false, true,  kStiff, 100.0f, 0.0f,   5.0f, 0},
    {"RedInjuryView",     {0.0f, -10.0f}, false, true,  true,  kStiff, 100.0f, 0.0f,   0.0f, 50},
    {"Stomach_HeartView", {0.0f, -5.0f},  false, true,  true,  kStiff, 100.0f, 0.0f,   0.0f, 0},
    {"Stomach_Puzzle",    {0.0f, -10.0f}, false, true,  true,  kStiff, 100.0f, 0.0f,   3.0f, 50},
    {"StomachCandyView",  {0.0f, -5.0f},  false, false, true,  kStiff, 100.0f, 0.0f,   0.0f, 0},
    {"StomachCarView",    {0.0f, 0.0f},   true,  true,  true,  kStiff, 100.0f, 0.0f,   0.0f, 0},
    {"VegetableView",     {0.0f, -10.0f}, false, false, true,  kStiff, 100.0f, 0.0f,   0.0f, 0},
};

template <class Row, size_t N>
const Row* findRow(const Row (&rows)[N], const char* className) {
    if (!className) return nullptr;
    for (const Row& row : rows) {
        if (std::strcmp(row.className, className) == 0) return &row;
    }
    return nullptr;
}

}  // namespace

const TreatmentInfo* TreatmentTable::find(const char* className) {
    const TreatmentInfo* row = findRow(kRows, className);
    if (!row) eng::log("TreatmentTable: no treatment named '%s'", className ? className : "(null)");
    return row;
}

const PhysicsSceneInfo* TreatmentTable::findPhysics(const char* className) {
    const PhysicsSceneInfo* row = findRow(kPhysicsRows, className);
    if (!row) eng::log("TreatmentTable: no physics scene named '%s'", className ? className : "(null)");
    return row;
}

const TreatmentInfo* TreatmentTable::rows() { return kRows; }
size_t TreatmentTable::rowCount() { return sizeof kRows / sizeof kRows[0]; }
const PhysicsSceneInfo* TreatmentTable::physicsRows() { return kPhysicsRows; }
size_t TreatmentTable::physicsRowCount() { return sizeof kPhysicsRows / sizeof kPhysicsRows[0]; }
