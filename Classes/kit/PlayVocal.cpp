/*
 * Plays one spoken line at a time, picked either by the global idVocal or at random from a list of
 * praise. Both routes end in play, which stops the effect whose id is in TAGVOCALS and stores the
 * id of the new one there. Since that global is the only record of the running line, the two kinds
 * of line cut each other off.
 */
#include "kit/PlayVocal.h"

#include "frame/GameGlobals.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/platform/Platform.h"

namespace {

// Index = voice line id; nullptr where the table has no line.
constexpr const char* kLines[] = {
    nullptr,
    "its working.mp3",                                   // 1
    "Oh put the pass in the proper plase.mp3",           // 2
    "yepeeee.mp3",                                       // 3
    "Hi ho.mp3",                                         // 4
    "Let's find out.mp3",                                // 5
    "O huu.mp3",                                         // 6
    "So many plases.mp3",                                // 7
    "where youn have the pain.mp3",                      // 8
    "Arrenge them.mp3",                                  // 9
    "Find out why_.mp3",                                 // 10
    "It looks hear not able to properly.mp3",            // 11
    "Ooooo so nice.mp3",                                 // 12
    "Ooooo.mp3",                                         // 13
    "He take this little bug out.mp3",                   // 14
    "No thats not the way.mp3",                          // 15
    "Yes it out now.mp3",                                // 16
    "Ooww gaaa.mp3",                                     // 17
    "Ooww the yaki jerms.mp3",                           // 18
    "Shoot shoot shoot.mp3",                             // 19
    "Oo oow so derty lise & tiks.mp3",                   // 20
    "Oowww gone.mp3",                                    // 21
    "Shoo shoo go away.mp3",                             // 22
    "Wow.mp3",                                           // 23
    "Now you will be ok.mp3",                            // 24
    "Yes.mp3",                                           // 25
    "You need some bandaids.mp3",                        // 26
    "Fix the bone.mp3",                                  // 27
    "Its tarable.mp3",                                   // 28
    "Oowww you have a fracture.mp3",                     // 29
    nullptr,                                             // 30
    "Check them out.mp3",                                // 31
    "Oooww so many germs on your teeth yooooo.mp3",      // 32
    "Hey you have a new teeth now wonderfull.mp3",       // 33
    "Oh my god your nose is bliding bedly.mp3",          // 34
    "you need some cotten swab.mp3",                     // 35
    "its sparkling now.mp3",                             // 36
    "Oohh you have infection in your eyes.mp3",          // 37
    "put some eye drops.mp3",                            // 38
    "Wow.mp3",                                           // 39
    "need to clean it with cotten.mp3",                  // 40
    "O ow so sad.mp3",                                   // 41
    nullptr,                                             // 42
    "put the bandaid.mp3",                               // 43
    "you have Injuries.mp3",                             // 44
    "Take to madicine in to write plase.mp3",            // 45
    "o ho you need hanekerchief.mp3",                    // 46
};
// Taken from the table, so the range check in lineFile follows when a line is appended: 47 entries
// now, ids 0 to 46. A line inserted in the middle would shift every later id.
constexpr int kLineCount = static_cast<int>(sizeof kLines / sizeof kLines[0]);

// The size is fixed by the header's count. Too many words fail to compile, but too few leave null
// entries at the end, and RandomAppreciation passes its pick to play without a null check.
constexpr const char* kAppreciation[PlayVocal::kAppreciationCount] = {
    "Aa ha.mp3", "Thank you.mp3", "yepeeee.mp3", "Hi ho.mp3", "Wow.mp3", "O huu.mp3",
    "Good job.mp3", "Ooww gaaa.mp3", "Yes.mp3", "Ooooo so nice.mp3", "Ooooo.mp3",
};

}  // namespace

// Covers two kinds of missing line with one result: ids outside the table, such as -1 or 47, and
// the empty entries inside it, such as 30. Id 4 gives "Hi ho.mp3".
const char* PlayVocal::lineFile(int id) {
    if (id < 0 || id >= kLineCount) return nullptr;
    return kLines[id];
}

// The remainder keeps every unsigned draw inside the table: 13 % 11 is 2, which gives
// "yepeeee.mp3".
const char* PlayVocal::appreciationFile(unsigned draw) {
    return kAppreciation[draw % kAppreciationCount];
}

void PlayVocal::play(const char* file) {
    eng::AudioPlayer& audio = eng::AudioPlayer::instance();
    // The stop has to come before the next assignment, which overwrites the only id of the old
    // line.
    audio.stopEffect(static_cast<unsigned>(TAGVOCALS));
    TAGVOCALS = static_cast<int>(audio.playEffect(file, false));
}

// An id without a line leaves the current line playing, because the stop happens only inside play.
void PlayVocal::playVocals() {
    const char* file = lineFile(idVocal);
    if (file) play(file);
}

// Leaves idVocal as it was, so a later playVocals still speaks the line chosen before the praise.
void PlayVocal::RandomAppreciation() {
    play(appreciationFile(arc4random() % kAppreciationCount));
}
