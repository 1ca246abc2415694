/*
 * Sets up and tears down one isolated run of the game. The constructor resets the app, creates the
 * harness, installs the Java bridge and fills the settings store before the game starts, so that
 * the start already finds those settings.
 */
#include "support/BootedGame.h"

#include "app/GameApp.h"
#include "frame/SettingsKeys.h"

#include "engine/services/SettingsStore.h"

#include <algorithm>
#include <cstdlib>

BootedGame::BootedGame(const BootOptions& options, bool startNow) {
    GameApp::instance().resetForNewProcess();
    eng::HarnessOptions h;
    h.surface = options.surface;
    h.now = options.now;
    h.language = options.language;
    h.seed = options.seed;
    h.storePath = options.storePath;
    h.designSize = false;  // GameApp fixes the design size itself
    harness_ = std::make_unique<eng::Harness>(h);
    java_ = RecordingJavaBridge::install();
    eng::SettingsStore& store = eng::SettingsStore::instance();
    for (const auto& entry : options.ints) store.setInt(entry.first, entry.second);
    for (const auto& entry : options.bools) store.setBool(entry.first, entry.second);
    if (options.bonusSeen) {
        // Characters 8 and 9 hold the day: "2026-03-10 10:00:00" gives 10, and the key for day 10
        // is set.
        const int day = std::atoi(options.now.substr(8, 2).c_str());  // "YYYY-MM-DD ..."
        store.setBool(keyWithNumber(keys::isRewardsOpenToday, day), true);
    }
    store.flush();
    // Passing false leaves time for more preparation before the test calls start() itself.
    if (startNow) start();
}

// The harness goes first, while the bridge and the app are still in place.
BootedGame::~BootedGame() {
    harness_.reset();
    JavaBridge::setInstance(nullptr);
    GameApp::instance().resetForNewProcess();
}

void BootedGame::start() { GameApp::instance().start(); }

bool BootedGame::logged(const std::string& line) const {
    const auto& lines = harness_->logLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool BootedGame::loggedContaining(const std::string& part) const {
    const auto& lines = harness_->logLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}
