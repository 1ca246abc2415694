#pragma once
// Everything a run of `wellbo` is told on its command line.

#include <cstdint>
#include <optional>
#include <string>

struct RunnerOptions {
    int surfaceWidth = 1080;              // pixels handed to the game (a common phone)
    int surfaceHeight = 1920;
    std::string language;                 // empty: "en" headless, $LANG in a window
    std::string dataDir;                  // empty: $XDG_DATA_HOME/wellbo or ~/.local/share/wellbo
    bool tempData = false;                // a fresh store in a temporary folder, removed at exit
    std::string now;                      // "YYYY-MM-DD HH:MM:SS"; empty: see clockStart()
    std::optional<uint64_t> seed;         // empty: 1 headless, the time of day in a window
    bool headless = false;
    std::string scriptFile;
    std::optional<long> frames;           // --frames N, or --seconds S turned into frames
    std::optional<double> seconds;
    std::string screenshotDir = ".";
    std::string traceFile;                // "-" is standard output; empty: no trace
    bool dumpState = false;
    std::string assetDir;                 // empty: the folder compiled in (WELLBO_ASSET_DIR)
    bool demo = false;                    // the engine demo scene instead of the game
    bool drawAlways = false;              // headless: draw every frame (benchmarks)
    std::string openName;                 // --open: the screen (class name) to open after start-up
    bool shopMode = false;                // --shop-mode: a mini-game opened as the tools shop's chooser opens it
    bool help = false;

    // The clock start of a headless run without --now, so runs repeat exactly.
    static constexpr const char* kHeadlessNow = "2026-03-10 10:00:00";
};
