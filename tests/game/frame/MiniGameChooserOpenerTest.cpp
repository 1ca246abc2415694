// Opening the mini-game chooser over a screen: built through Navigation, laid over the screen
// in place of a chooser still open there.

#include "frame/MiniGameChooserOpener.h"
#include "frame/Navigation.h"

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Counts the choosers built in one test; SetUp sets it back to 0.
int gBuilt = 0;
eng::Layer* standInChooser() {
    ++gBuilt;
    return eng::Layer::create();
}

class MiniGameChooserOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gBuilt = 0;
        saved_ = Navigation::replaceMiniGameChooser(&standInChooser);
        eng::Scene* scene = eng::Scene::create();
        screen_ = eng::Layer::create();
        scene->addChild(screen_);
        harness_.run(scene);
        harness_.step();
    }
    void TearDown() override { Navigation::replaceMiniGameChooser(saved_); }
    // True when any log line contains the text, so the tests need not match whole lines.
    bool logged(const std::string& text) {
        const auto& lines = harness_.logLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    eng::Harness harness_;
    eng::Layer* screen_ = nullptr;
    PopupFactory saved_ = nullptr;
};

// Navigation decides which chooser is built; the opener calls its factory exactly once.
TEST_F(MiniGameChooserOpenerTest, BuildsTheChooserNavigationKnows) {
    eng::Layer* chooser = MiniGameChooserOpener::build("LevelScreen");
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(gBuilt, 1);
    EXPECT_EQ(chooser->getParent(), nullptr);  // building lays nothing over the screen
    EXPECT_FALSE(logged("not there yet"));
}

// With no factory set, build returns null and the log names the caller it was given. TearDown
// still restores the right factory, because it was saved before this test cleared it.
TEST_F(MiniGameChooserOpenerTest, WithoutAChooserItLogsWhoAskedAndGivesNone) {
    Navigation::replaceMiniGameChooser(nullptr);
    EXPECT_EQ(MiniGameChooserOpener::build("SettingPanel"), nullptr);
    EXPECT_TRUE(logged("SettingPanel: the mini-game chooser is not there yet"));
    EXPECT_EQ(gBuilt, 0);
}

// The braces give the z-order, the tag and the entrance. The tag decides what is replaced: the
// second chooser also uses 9 and so takes the first one off the screen, while the child with tag 8
// is left alone.
TEST_F(MiniGameChooserOpenerTest, LaysTheChooserOverTheScreenInPlaceOfAnOpenOne) {
    eng::Layer* other = eng::Layer::create();
    screen_->addChild(other, 5, 8);
    eng::Layer* first = MiniGameChooserOpener::build("LevelScreen");
    MiniGameChooserOpener::layOver(*screen_, first, {1000000, 9, PopupEntrance::RiseAndGrow});
    EXPECT_EQ(screen_->getChildByTag(9), first);
    EXPECT_EQ(first->getZOrder(), 1000000);
    // The entrance begins one design height below its place, and RiseAndGrow also starts at scale
    // 0.
    EXPECT_FLOAT_EQ(first->getPositionY(), -1024.0f);
    EXPECT_FLOAT_EQ(first->getScale(), 0.0f);

    eng::Layer* second = MiniGameChooserOpener::build("LevelScreen");
    MiniGameChooserOpener::layOver(*screen_, second, {1000, 9, PopupEntrance::Rise});
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(screen_->getChildByTag(9), second);
    EXPECT_EQ(screen_->getChildrenCount(), 2u);  // the other child stays
    EXPECT_EQ(screen_->getChildByTag(8), other);
    EXPECT_FLOAT_EQ(second->getScale(), 1.0f);  // rising alone: full size from the start
    // After 1.1 seconds the rise must have finished at 0.
    harness_.advance(1.1);
    EXPECT_FLOAT_EQ(second->getPositionY(), 0.0f);
}

}  // namespace
