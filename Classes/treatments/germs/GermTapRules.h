#pragma once
// What differs between the three germ tapping scenes when a tap kills a germ or hits nothing:
// the sounds, how often a word of appreciation follows a kill, where the star draws, and
// whether the finger's lift writes the position log line. One row per scene class.

#include <cstddef>

namespace germs {

struct GermTapRules {
    const char* className;
    const char* killSound;
    const char* missSound;
    // A kill is praised when arc4random() % appreciationOdds == appreciationDraw.
    unsigned appreciationOdds;
    unsigned appreciationDraw;
    // The praise is spoken before the kill sound (MouthGermView) or after it.
    bool praiseBeforeKillSound;
    int starZ;
    // The finger's lift writes "\n%1f*POSX,%1f*POSY".
    bool logsLift;
};

class GermTapTable {
public:
    // The row of a class, or nullptr (with a log line).
    static const GermTapRules* find(const char* className);
    static const GermTapRules* rows();
    static size_t rowCount();
};

}  // namespace germs
