#pragma once
// The voice-line player: one spoken line at a time.
//
// playVocals() plays the line numbered by the global `idVocal` (ids 1..46; 30 and 42 have no
// line), RandomAppreciation() a random word of praise. Each stops the line started last
// (the effect id kept in `TAGVOCALS`) and remembers the new one; other sounds are left alone.

class PlayVocal {
public:
    static void playVocals();
    static void RandomAppreciation();

    // The file of voice line `id`, or nullptr when the table has no line for it.
    static const char* lineFile(int id);
    // The appreciation word for a draw 0..10.
    static const char* appreciationFile(unsigned draw);
    static constexpr unsigned kAppreciationCount = 11;

private:
    static void play(const char* file);
};
