/*
 * Holds the tapping rules as a constant table, looked up by class name. find() returns a pointer
 * into that table, so the row stays valid for the whole run and must not be freed.
 */
#include "treatments/germs/GermTapRules.h"

#include "engine/platform/Platform.h"

#include <cstring>

namespace germs {
namespace {

constexpr const char* kMouthMiss = "MouthGermView_empty tap.mp3";

// The draw has to stay below the odds for praise to occur. These rows praise one kill in 7, 3 and
// 15.
const GermTapRules kRows[] = {
    // class           kill sound                      miss sound                  odds draw first  star z  logs
    {"MouthGermView",  "MouthGermView_tap.mp3",        kMouthMiss,                 7,   4,   true,  10000,  true},
    {"HairViewGerms",  "Hairview_germs die.mp3",       kMouthMiss,                 3,   2,   false, 100,    true},
    {"GermsMagniView", "germmagnify_germs kill.mp3",   "germmagnify_empty tap.mp3", 15, 9,   false, 100,    false},
};

}  // namespace

// Names are compared by content and case. A null name skips the search and is logged as "(null)",
// since passing null to %s is undefined.
const GermTapRules* GermTapTable::find(const char* className) {
    if (className) {
        for (const GermTapRules& row : kRows) {
            if (std::strcmp(row.className, className) == 0) return &row;
        }
    }
    eng::log("GermTapTable: no germ scene named '%s'", className ? className : "(null)");
    return nullptr;
}

const GermTapRules* GermTapTable::rows() { return kRows; }
// Taken from the array itself, so it follows when a row is added.
size_t GermTapTable::rowCount() { return sizeof kRows / sizeof kRows[0]; }

}  // namespace germs
