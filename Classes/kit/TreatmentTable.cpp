/*
 * Holds the per-scene settings of the treatments and answers lookups by kind, class name or spot
 * number. The scene rows are all read through currentRows, a copy of the constant table that
 * replaceRows can exchange, so every lookup and count follows the table in use. The physics rows
 * stand apart: they are constant, cannot be exchanged and are searched by kind alone. row always
 * answers with some row, while the other searches return null when nothing fits, so their callers
 * have to check.
 */
#include "kit/TreatmentTable.h"

#include "engine/platform/Platform.h"

#include <cstring>
#include <iterator>

namespace {

using K = TreatmentKind;
using B = BurstPlace;
using S = SettingsButtonPlace;

// Each of these pictures serves several rows, so a new name here changes the background of all of
// them.
constexpr const char* kBrainBg = "Zuli_Brain_backgrounds_ipad.png";
constexpr const char* kVegetableBg = "Zuli_Vegetable_bg_IPad.png";
constexpr const char* kLegBg = "Zuli_LegView_backgrounds_ipad.png";

// In TreatmentKind order. Columns after the delay are left out where a row keeps the default
// (no burst, burst z 1000, settings button top left, shared zoom step, key with the popup, no
// completion sound).
const TreatmentInfo kRows[] = {
    // kind                class                no  key             screen name              background    panel   popup z     delay burst
    {K::HandView,          "HandView",           1, "isViewDone1",  "HandView",              kBrainBg,     9999,   100000,     2.0f},
    {K::DentClinicView,    "DentClinicView",     2, "isViewDone2",  "DentClinicView",        kVegetableBg, 9999,   10000000,   3.0f, B::None, 1000, S::TopLeft, true, true},
    {K::ProkitView,        "ProkitView",         0, "isViewDone2",  "ProkitView",            kBrainBg,     9999,   10000000,   3.0f, B::AtPiece},
    {K::LegSergery,        "LegSergery",         3, "isViewDone3",  "LegSergery",            kBrainBg,     9999,   10000000,   3.0f, B::AtPiece},
    {K::BrainView,         "BrainView",          4, "isViewDone4",  "BrainView",             kBrainBg,     999900, 10000000,   3.0f, B::AtPiece},
    {K::Stomach_Puzzle,    "Stomach_Puzzle",     5, "isViewDone5",  "Stomach_Puzzle",        kBrainBg,     9999,   10000000,   3.0f},
    {K::VegetableView,     "VegetableView",      6, "isViewDone6",  "Chocolate_Eating_View", kVegetableBg, 9999,   10000000,   3.0f},
    {K::StomachCandyView,  "StomachCandyView",   7, "isViewDone7",  "StomachCandyView",      kVegetableBg, 9999,   10000000,   5.0f},
    {K::StomachCarView,    "StomachCarView",     8, "isViewDone8",  "StomachCarView",        kVegetableBg, 9999,   10000000,   3.0f, B::None, 1000, S::TopLeftSqueezed},
    {K::FaceView,          "FaceView",           9, "isViewDone9",  "FaceView",              kLegBg,       9999,   10000000,   2.0f},
    {K::Stomach_HeartView, "Stomach_HeartView", 10, "isViewDone10", "Stomach_HeartView",     kVegetableBg, 9999,   10000000,   3.0f, B::None, 1000, S::TopMiddle},
    {K::LegPlasterView,    "LegPlasterView",    11, "isViewDone11", "LegPlasterView",        kLegBg,       9999,   10000000,   3.0f, B::AtPiece},
    {K::RedInjuryView,     "RedInjuryView",     12, "isViewDone12", "RedInjuryView",         kVegetableBg, 9999,   10000000,   3.0f, B::Fixed, 1000},
    {K::HairViewGerms,     "HairViewGerms",     13, "isViewDone13", "HairViewGerms",         kBrainBg,     9999,   10000000,   3.0f},
    {K::InjectionView,     "InjectionView",     14, "isViewDone14", "InjectionView",         kBrainBg,     9999,   10000000,   3.0f, B::Fixed, 100},
    {K::MouthGermView,     "MouthGermView",     15, "isViewDone15", "MouthGermView",         kVegetableBg, 9999,   1215752192, 3.0f},
    {K::LegViewFork,       "LegViewFork",       16, "isViewDone16", "LegViewFork",           kBrainBg,     9999,   100000,     3.0f, B::None, 1000, S::TopLeft, false, true},
    {K::EarView,           "EarView",           17, "isViewDone17", "EarView",               kLegBg,       9999,   10000000,   2.0f, B::AtPiece},
    {K::GermsMagniView,    "GermsMagniView",    18, "isViewDone18", "GermsMagniView",        kVegetableBg, 9999,   10000000,   3.0f},
    {K::NoseView,          "NoseView",          19, "isViewDone19", "NoseView",              kVegetableBg, 9999,   10000000,   3.0f},
    // RedEyeView times its popup with its own blink sequence (5 s wait, 1.1 s blink).
    {K::RedEyeView,        "RedEyeView",        20, "isViewDone20", "RedEyeView",            kVegetableBg, 9999,   10000000,   6.1f, B::None, 1000, S::TopLeft, false, false, "redeyeview_complete.mp3"},
};

// The scene the first number after the spots opens as well: a second way into the dentist's.
constexpr TreatmentKind kSecondNumberKind = TreatmentKind::DentClinicView;

// The usual drag force. Among the rows that allow dragging, only EarView (5000) and NoseView
// (20000) use a weaker one.
constexpr float kStiff = 50000.0f;

// Only kinds with a world have a row: 15 of the 21. Order does not matter here because physics
// searches by kind, but a scene that calls initPhysicsTreatment without a row fails its build. The
// two rows with dragging off, HairViewGerms and MouthGermView, leave force, Hz and damping at 0.
const PhysicsSceneInfo kPhysicsRows[] = {
    // kind                 class                 gravity          debug  own draw drags  force     Hz      damping delay group
    {K::BrainView,         "BrainView",         {{0.0f, -10.0f}, false, false, true,  kStiff,   100.0f, 0.0f,   3.0f, 0}},
    {K::EarView,           "EarView",           {{-10.0f, 0.0f}, true,  true,  true,  5000.0f,  100.0f, 5.0f,   0.0f, 0}},
    {K::FaceView,          "FaceView",          {{0.0f, -5.0f},  false, false, true,  kStiff,   100.0f, 0.0f,   0.0f, 0}},
    {K::HairViewGerms,     "HairViewGerms",     {{0.0f, -0.5f},  true,  true,  false, 0.0f,     0.0f,   0.0f,   0.0f, 50}},
    {K::InjectionView,     "InjectionView",     {{0.0f, -15.0f}, false, false, true,  kStiff,   100.0f, 0.0f,   0.0f, 50}},
    // LegSergery counts its 5 s from a later stage of its own.
    {K::LegSergery,        "LegSergery",        {{0.0f, -10.0f}, false, false, true,  kStiff,   100.0f, 0.0f,   5.0f, 0}},
    {K::MouthGermView,     "MouthGermView",     {{-1.0f, 0.0f},  false, false, false, 0.0f,     0.0f,   0.0f,   0.0f, 50}},
    {K::NoseView,          "NoseView",          {{0.0f, -10.0f}, true,  true,  true,  20000.0f, 5.0f,   0.5f,   0.0f, 0}},
    {K::ProkitView,        "ProkitView",        {{0.0f, -10.0f}, false, false, true,  kStiff,   100.0f, 0.0f,   5.0f, 0}},
    {K::RedInjuryView,     "RedInjuryView",     {{0.0f, -10.0f}, false, true,  true,  kStiff,   100.0f, 0.0f,   0.0f, 50}},
    {K::Stomach_HeartView, "Stomach_HeartView", {{0.0f, -5.0f},  false, true,  true,  kStiff,   100.0f, 0.0f,   0.0f, 0}},
    {K::Stomach_Puzzle,    "Stomach_Puzzle",    {{0.0f, -10.0f}, false, true,  true,  kStiff,   100.0f, 0.0f,   3.0f, 50}},
    {K::StomachCandyView,  "StomachCandyView",  {{0.0f, -5.0f},  false, false, true,  kStiff,   100.0f, 0.0f,   0.0f, 0}},
    {K::StomachCarView,    "StomachCarView",    {{0.0f, 0.0f},   true,  true,  true,  kStiff,   100.0f, 0.0f,   0.0f, 0}},
    {K::VegetableView,     "VegetableView",     {{0.0f, -10.0f}, false, false, true,  kStiff,   100.0f, 0.0f,   0.0f, 0}},
};

// The rows in use: the game's, or a table a test put in place.
std::vector<TreatmentInfo>& currentRows() {
    // Filled from kRows on the first call, whichever lookup makes it. Being a copy, it can be
    // exchanged while the constants stay as written.
    static std::vector<TreatmentInfo> rows(std::begin(kRows), std::end(kRows));
    return rows;
}

}  // namespace

const TreatmentInfo& TreatmentTable::row(TreatmentKind kind) {
    const std::vector<TreatmentInfo>& rows = currentRows();
    // The game's rows stand in kind order (checked by the tests): the index is the kind.
    const auto index = static_cast<size_t>(kind);
    // In the game's table this hits at once: DentClinicView is kind 1 and stands at index 1,
    // though its spot number is 2. The kind is compared as well because a replaced table may be
    // shorter or ordered differently, and then the search below takes over.
    if (index < rows.size() && rows[index].kind == kind) return rows[index];
    for (const TreatmentInfo& row : rows) {
        if (row.kind == kind) return row;
    }
    eng::log("TreatmentTable: no row of kind %d; the first row stands in", static_cast<int>(kind));
    // front needs at least one row. kRows has them and replaceRows refuses an empty table, so
    // callers may use the reference without a check.
    return rows.front();
}

const PhysicsSceneInfo* TreatmentTable::physics(TreatmentKind kind) {
    for (const PhysicsSceneInfo& row : kPhysicsRows) {
        if (row.kind == kind) return &row;
    }
    // The name comes from row, so for a kind that a replaced table lacks, the log shows the first
    // row's class.
    eng::log("TreatmentTable: %s has no world", row(kind).className);
    return nullptr;
}

const TreatmentInfo* TreatmentTable::find(const char* className) {
    // strcmp must not be given a null pointer, so a null name skips the search and is logged as
    // "(null)". The match is exact, including upper and lower case.
    if (className) {
        for (const TreatmentInfo& row : currentRows()) {
            if (std::strcmp(row.className, className) == 0) return &row;
        }
    }
    eng::log("TreatmentTable: no treatment named '%s'", className ? className : "(null)");
    return nullptr;
}

int TreatmentTable::spotCount() {
    int spots = 0;
    for (const TreatmentInfo& row : currentRows()) {
        // ProkitView has number 0 and takes no spot, so the game's 21 rows give 20 spots.
        if (row.number > 0) ++spots;
    }
    return spots;
}

// Follows the table in use: 20 spots make this 21, and a table with three numbered rows makes it
// 4.
int TreatmentTable::secondDentistNumber() { return spotCount() + 1; }

const TreatmentInfo* TreatmentTable::forNumber(int number) {
    // Tested before the search because no row of the game's table carries this number: 21 gives
    // the same DentClinicView row as 2 does.
    if (number == secondDentistNumber()) return &row(kSecondNumberKind);
    // Without this, 0 would match ProkitView, whose 0 means that it has no spot.
    if (number <= 0) return nullptr;
    for (const TreatmentInfo& row : currentRows()) {
        if (row.number == number) return &row;
    }
    return nullptr;
}

// The rows lie in one block, to be read together with rowCount. Fetch both again after
// replaceRows, since the old pointer keeps leading to the former rows.
const TreatmentInfo* TreatmentTable::rows() { return currentRows().data(); }
size_t TreatmentTable::rowCount() { return currentRows().size(); }

// Returns the table that was in use, so a test can put it back by passing the result in again. An
// empty table changes nothing, and the caller gets a copy of the current rows.
std::vector<TreatmentInfo> TreatmentTable::replaceRows(std::vector<TreatmentInfo> rows) {
    if (rows.empty()) {
        eng::log("TreatmentTable: an empty table is not taken");
        return currentRows();
    }
    // The swap exchanges storage without copying rows. References handed out earlier, including
    // the info_ of a living scene, now lead into the returned vector and end when the caller drops
    // it.
    currentRows().swap(rows);
    return rows;
}
const PhysicsSceneInfo* TreatmentTable::physicsRows() { return kPhysicsRows; }
// Worked out from the array itself, so a row added above is counted without a change here.
size_t TreatmentTable::physicsRowCount() { return sizeof kPhysicsRows / sizeof kPhysicsRows[0]; }
