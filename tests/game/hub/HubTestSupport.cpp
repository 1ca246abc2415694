/*
 * Boots the game inside a test harness and gives tests the running screen, taps by node, and
 * searches of the recorded sounds and log. The constructor prepares harness, bridge and settings
 * before it starts the game; the destructor takes them down again. A tap goes from node box to
 * window point to harness touch, so it hits wherever the node stands at that moment. KeptStore
 * must be declared before the games that use its path, so that it is destroyed after them.
 */
#include "HubTestSupport.h"

#include "frame/GameApp.h"
#include "frame/SettingsKeys.h"
#include "hub/HelloWorld.h"
#include "hub/LevelScreen.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

HubGame::HubGame(const HubBoot& boot) {
    GameApp::instance().resetForNewProcess();
    eng::HarnessOptions options;
    options.surface = boot.surface;
    options.now = boot.now;
    options.language = boot.language;
    options.storePath = boot.storePath;
    options.designSize = false;  // GameApp fixes the design size itself
    harness_ = std::make_unique<eng::Harness>(options);
    java_ = RecordingJavaBridge::install();
    // Settings go in after the harness exists and before start(), so the first title is already
    // built from them.
    eng::SettingsStore& store = eng::SettingsStore::instance();
    for (const auto& entry : boot.ints) store.setInt(entry.first, entry.second);
    for (const auto& entry : boot.bools) store.setBool(entry.first, entry.second);
    if (boot.bonusSeen) {
        // "2026-03-10 10:00:00" gives "10", so day 10's key is set and the bonus popup stays away.
        const int day = std::atoi(boot.now.substr(8, 2).c_str());  // "YYYY-MM-DD ..."
        store.setBool(keyWithNumber(keys::isRewardsOpenToday, day), true);
    }
    store.flush();
    GameApp::instance().start();
    harness_->step();
}

HubGame::~HubGame() {
    harness_.reset();
    JavaBridge::setInstance(nullptr);
    GameApp::instance().resetForNewProcess();
}

HelloWorld* HubGame::title() const {
    eng::Scene* scene = harness_->runningScene();
    return scene ? dynamic_cast<HelloWorld*>(scene->mainLayer()) : nullptr;
}

LevelScreen* HubGame::hub() const {
    eng::Scene* scene = harness_->runningScene();
    return scene ? dynamic_cast<LevelScreen*>(scene->mainLayer()) : nullptr;
}

// A bounding box is in the parent's coordinates, so its centre is converted through the parent,
// not the node itself.
eng::Vec2 HubGame::onWindow(const eng::Node* node) {
    const eng::Rect box = node->boundingBox();
    const eng::Vec2 centre(box.midX(), box.midY());
    const eng::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(centre) : centre;
}

void HubGame::tapNode(const eng::Node* node) {
    ASSERT_NE(node, nullptr);
    const eng::Vec2 at = onWindow(node);
    harness_->tap(at.x, at.y);
}

void HubGame::playToHub() {
    wait(2.5);
    ASSERT_NE(title(), nullptr);
    tapNode(title()->playButton());
    // 3.8 s in all; a shorter wait could still find the title running.
    wait(1.0 + 1.2 + 1.6);  // Transition, the fade, the curtains opening
    ASSERT_NE(hub(), nullptr);
}

void HubGame::walkDoctor() {
    ASSERT_NE(hub(), nullptr);
    tapNode(hub()->doctor().sprite());
    wait(5.1);
}

size_t HubGame::plays(const std::string& file) const { return harness_->audio().countPlays(file); }

bool HubGame::logged(const std::string& part) const {
    const auto& lines = harness_->logLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

KeptStore::KeptStore() {
    const char* tmp = std::getenv("TMPDIR");
    path_ = std::string(tmp && *tmp ? tmp : "/tmp") + "/wellbo-hub-store-XXXXXX";
    // mkstemp overwrites the X's in path_ itself, so the string must be complete and writable
    // here.
    const int fd = mkstemp(&path_[0]);
    if (fd >= 0) close(fd);
}

KeptStore::~KeptStore() {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::remove((path_ + suffix).c_str());
}

std::string screenshotPath(const std::string& name) {
    mkdir("screenshots", 0755);
    mkdir("screenshots/hub", 0755);
    return "screenshots/hub/" + name + ".png";
}
