#include "FrameTestSupport.h"

#include "frame/GameApp.h"

#include "engine/core/Trace.h"
#include "engine/services/SettingsStore.h"

#include <algorithm>

BootedGame::BootedGame(const BootOptions& options, bool startNow) {
    GameApp::instance().resetForNewProcess();
    eng::HarnessOptions h;
    h.surface = options.surface;
    h.now = options.now;
    h.language = options.language;
    h.storePath = options.storePath;
    h.designSize = false;  // GameApp fixes the design size itself
    harness_ = std::make_unique<eng::Harness>(h);
    java_ = RecordingJavaBridge::install();
    eng::SettingsStore& store = eng::SettingsStore::instance();
    for (const auto& entry : options.intsBefore) store.setInt(entry.first, entry.second);
    for (const auto& entry : options.boolsBefore) store.setBool(entry.first, entry.second);
    store.flush();
    if (startNow) start();
}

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

TraceCapture::TraceCapture() {
    eng::Trace::setSink([this](const std::string& line) { lines_.push_back(line); });
}

TraceCapture::~TraceCapture() { eng::Trace::setSink(nullptr); }

std::vector<std::string> TraceCapture::linesContaining(const std::string& part) const {
    std::vector<std::string> found;
    for (const std::string& line : lines_)
        if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
}
