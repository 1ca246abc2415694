// The doctor on his own, standing on a stand-in screen that records what he asks of it
// (DoctorHost): the order of his walks, the path of one walk, the touch lock of 5 s, the tools
// shop instead of a walk without the tools, and his timers ending (or waiting) with his screen.

#include "support/HubGame.h"

#include "frame/GameGlobals.h"
#include "frame/Navigation.h"
#include "frame/NavigationState.h"
#include "frame/SettingsKeys.h"
#include "hub/Doctor.h"
#include "hub/DoctorHost.h"
#include "hub/TreatmentSpots.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class RecordingHost : public eng::Layer, public DoctorHost {
public:
    void layOutSpots(int area) override { calls.push_back("layOut " + std::to_string(area)); }
    void pulseSpots(int area) override { calls.push_back("pulse " + std::to_string(area)); }
    void setTouchesLocked(bool locked) override { calls.push_back(locked ? "lock" : "unlock"); }
    void forgetChosenTreatment() override { calls.push_back("forget"); }
    void showPopup(eng::Layer* popup, int z, int tag) override {
        calls.push_back("popup " + std::to_string(z) + " " + std::to_string(tag));
        addChild(popup, z, tag);
    }
    Calls calls;
};

eng::Layer* standInShop() { return eng::Layer::create(); }

Calls walkTo(int area) { return {"lock", "forget", "layOut " + std::to_string(area), "pulse " + std::to_string(area)}; }

// The game booted on a 768 x 1024 surface (so a walk passes 20 points above each spot), then
// a scene of its own holding the recording host with the doctor on it, as the hub holds him.
class DoctorTest : public ::testing::Test {
protected:
    void start(bool tools, int area) {
        HubBoot boot;
        boot.surface = {768, 1024};
        if (tools) boot.bools.emplace_back(keys::ToolInApp1, true);
        game_ = std::make_unique<HubGame>(boot);
        host_ = eng::createAutoreleased<RecordingHost>();
        host_->retain();  // the tests read it after its scene is gone
        doctor_ = Doctor::create(*host_);
        host_->addChild(doctor_, 10);
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(host_);
        eng::Director::instance().replaceScene(scene);
        game_->wait(1.5);  // the idle bounce has started
        SelectedLevel = area;
        host_->calls.clear();
    }
    void TearDown() override {
        Navigation::replaceToolsShop(savedShop_);
        game_.reset();
        if (host_) host_->release();
    }
    size_t plays(const char* file) const { return game_->plays(file); }

    std::unique_ptr<HubGame> game_;
    RecordingHost* host_ = nullptr;
    Doctor* doctor_ = nullptr;
    PopupFactory savedShop_ = Navigation::screens().toolsShop;
};

TEST_F(DoctorTest, WalksOverTheAreasInTurnOneTwoThreeFourNoughtOne) {
    start(true, 0);
    for (int area : {1, 2, 3, 4, 0, 1}) {
        host_->calls.clear();
        doctor_->onTap();
        game_->wait(5.1);
        Calls expected = walkTo(area);
        expected.push_back("unlock");
        EXPECT_EQ(host_->calls, expected) << "walk to area " << area;
        EXPECT_EQ(SelectedLevel, area);
        EXPECT_EQ(doctor_->sprite()->getPosition(), eng::Vec2(Doctor::kHomeX, Doctor::kHomeY));
        EXPECT_EQ(doctor_->sprite()->pictureName().rfind("Zuli_doctor_eye_close_", 0), 0u);
        EXPECT_FALSE(doctor_->lock()->isVisible());
    }
}

// Seconds after the tap: spot k is reached at 0.6 + 0.8 k + 0.5 and left 0.3 s later (the last
// one 0.6 s later); home at 4.6; facing front again at 4.8.
TEST_F(DoctorTest, WalkPassesAboveEachSpotOfTheAreaInOrderThenHome) {
    start(true, 2);
    const TreatmentSpots::Area& spots = TreatmentSpots::area(3);
    const struct {
        double at;
        eng::Vec2 where;
        const char* picture;
    } steps[] = {
        {1.25, {spots[0].at.x, spots[0].at.y + 20}, "Zuli_doctor_back"},
        {2.05, {spots[1].at.x, spots[1].at.y + 20}, "Zuli_doctor_back"},
        {2.85, {spots[2].at.x, spots[2].at.y + 20}, "Zuli_doctor_back"},
        {3.65, {spots[3].at.x, spots[3].at.y + 20}, "Zuli_doctor_back"},
        {3.95, {spots[3].at.x, spots[3].at.y + 20}, "Zuli_doctor_back"},
        {4.7, {Doctor::kHomeX, Doctor::kHomeY}, "Zuli_doctor_back"},
        {4.9, {Doctor::kHomeX, Doctor::kHomeY}, "Zuli_doctor_eye_close_"},
    };
    doctor_->onTap();
    double now = 0;
    for (const auto& step : steps) {
        game_->wait(step.at - now);
        now = step.at;
        SCOPED_TRACE(step.at);
        EXPECT_NEAR(doctor_->sprite()->getPositionX(), step.where.x, 1e-3);
        EXPECT_NEAR(doctor_->sprite()->getPositionY(), step.where.y, 1e-3);
        EXPECT_EQ(doctor_->sprite()->pictureName().rfind(step.picture, 0), 0u) << doctor_->sprite()->pictureName();
        EXPECT_EQ(doctor_->light()->isVisible(), step.at > 4.8);
    }
    EXPECT_EQ(SelectedLevel, 3);
    EXPECT_EQ(plays("Level_press button 1.mp3"), 1u);
    EXPECT_EQ(plays("Level_press button.mp3"), 4u);
}

TEST_F(DoctorTest, TouchesStayLockedForFiveSecondsThenAreGivenBack) {
    start(true, 0);
    doctor_->onTap();
    EXPECT_EQ(host_->calls, (Calls{"lock", "forget"}));
    game_->wait(4.9);
    EXPECT_EQ(host_->calls, walkTo(1));
    game_->wait(0.15);
    Calls expected = walkTo(1);
    expected.push_back("unlock");
    EXPECT_EQ(host_->calls, expected);
    game_->wait(6.0);
    EXPECT_EQ(host_->calls, expected);  // given back once, nothing more
}

// From areas 1..4 a walk needs the tools; from area 0 (just after the title) it never does.
TEST_F(DoctorTest, WithoutTheToolsTheTapOpensTheShopInsteadOfAWalk) {
    for (int area : {1, 2, 3, 4}) {
        SCOPED_TRACE(area);
        start(false, area);
        Navigation::replaceToolsShop(&standInShop);
        NavigationState::shopClosed();
        doctor_->onTap();
        game_->wait(6.0);
        EXPECT_EQ(host_->calls, (Calls{"popup 10000000 1002"}));
        EXPECT_NE(host_->getChildByTag(Doctor::kShopTag), nullptr);
        EXPECT_EQ(isOpenShopScreen, 1);
        EXPECT_EQ(SelectedLevel, area);
        EXPECT_EQ(plays("Level_press button.mp3"), 1u);
        EXPECT_EQ(plays("Level_checker.mp3"), 0u);
        EXPECT_EQ(doctor_->sprite()->pictureName().rfind("Zuli_doctor_eye_close_", 0), 0u);
        TearDown();
        host_ = nullptr;
    }
    start(false, 0);
    doctor_->onTap();
    game_->wait(5.1);
    Calls expected = walkTo(1);
    expected.push_back("unlock");
    EXPECT_EQ(host_->calls, expected);
    EXPECT_TRUE(doctor_->lock()->isVisible());  // the next walk will need the tools
}

TEST_F(DoctorTest, WithoutAShopInTheGameTheTapOnlySaysSo) {
    start(false, 1);
    Navigation::replaceToolsShop(nullptr);
    NavigationState::shopClosed();
    doctor_->onTap();
    game_->wait(6.0);
    EXPECT_TRUE(game_->loggedContaining("the tools shop is not there yet"));
    EXPECT_EQ(host_->calls, Calls{});
    EXPECT_EQ(isOpenShopScreen, 0);
    EXPECT_EQ(SelectedLevel, 1);
}

// His screen replaced (before the walk starts, or in the middle of it): nothing of his walk
// happens any more, not even the touch lock's release.
TEST_F(DoctorTest, HisTimersEndWhenHisScreenIsReplaced) {
    for (double after : {0.3, 1.5}) {
        SCOPED_TRACE(after);
        start(true, 0);
        doctor_->onTap();
        game_->wait(after);
        const Calls before = host_->calls;
        const size_t presses = plays("Level_press button.mp3");
        eng::Director::instance().replaceScene(eng::Scene::create(), 1.0f);
        game_->wait(8.0);
        EXPECT_EQ(host_->calls, before);
        EXPECT_EQ(plays("Level_press button.mp3"), presses);
        EXPECT_EQ(plays("Level_checker.mp3"), after > 0.6 ? 1u : 0u);
        EXPECT_EQ(SelectedLevel, after > 0.6 ? 1 : 0);
        TearDown();
        host_ = nullptr;
    }
}

// A screen pushed over his (a treatment over the hub) makes his timers wait; they go on where
// they stopped when it is popped.
TEST_F(DoctorTest, HisTimersWaitWhileHisScreenIsCovered) {
    start(true, 0);
    doctor_->onTap();
    game_->wait(0.3);
    eng::Director::instance().pushScene(eng::Scene::create());
    game_->wait(8.0);
    EXPECT_EQ(host_->calls, (Calls{"lock", "forget"}));
    eng::Director::instance().popScene();
    game_->wait(0.4);
    EXPECT_EQ(host_->calls, walkTo(1));
    game_->wait(4.5);
    Calls expected = walkTo(1);
    expected.push_back("unlock");
    EXPECT_EQ(host_->calls, expected);
}

}  // namespace
