// The answer every button gives to a press: one "other button.mp3" and the bounce.

#include "ui/ButtonFeedback.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ButtonFeedbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scene* scene = eng::Scene::create();
        layer_ = eng::Layer::create();
        scene->addChild(layer_);
        button_ = eng::Sprite::create("Zuli_Doctor_Home.png");
        layer_->addChild(button_);
        harness_.run(scene);
        harness_.step();
        harness_.audio().clearCalls();
    }
    // Frames of 1/60 s: a whole number of them for each checkpoint below.
    void frames(int n) { harness_.step(n); }

    eng::Harness harness_;
    eng::Layer* layer_ = nullptr;
    eng::Sprite* button_ = nullptr;
};

TEST_F(ButtonFeedbackTest, APressPlaysTheButtonSoundOnceWithoutLooping) {
    ButtonFeedback::press(button_);
    const auto& calls = harness_.audio().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "play");
    EXPECT_EQ(calls[0].file, "other button.mp3");
    EXPECT_FALSE(calls[0].loop);
    frames(30);
    EXPECT_EQ(harness_.audio().countPlays("other button.mp3"), 1u);
}

TEST_F(ButtonFeedbackTest, APressBouncesTheButtonDownToEightTenthsAndBack) {
    ButtonFeedback::press(button_);
    struct Checkpoint {
        int frame;  // frames after the press
        float scale;
    };
    // 0.2 s down to 0.8, 0.2 s back to 1, linear in between; an action takes its first
    // step (at 0 s) in the frame after it was started.
    const std::vector<Checkpoint> table = {{7, 0.9f}, {13, 0.8f}, {19, 0.9f}, {25, 1.0f}, {40, 1.0f}};
    int at = 0;
    for (const Checkpoint& c : table) {
        frames(c.frame - at);
        at = c.frame;
        SCOPED_TRACE(c.frame);
        EXPECT_NEAR(button_->getScaleX(), c.scale, 1e-3f);
        EXPECT_NEAR(button_->getScaleY(), c.scale, 1e-3f);
    }
    EXPECT_EQ(button_->numberOfRunningActions(), 0u);
}

TEST_F(ButtonFeedbackTest, AnOwnBounceShapeSinksFromAndReturnsToTheRestingScale) {
    button_->setScale(0.8f);
    ButtonFeedback::bounce(button_, Bounce{0.5f, 0.8f, 0.1f}, 0.8f);
    EXPECT_TRUE(harness_.audio().calls().empty());  // the bounce alone makes no sound
    frames(31);
    EXPECT_NEAR(button_->getScaleX(), 0.64f, 1e-3f);
    frames(6);
    EXPECT_FLOAT_EQ(button_->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(button_->getScaleY(), 0.8f);
}

TEST_F(ButtonFeedbackTest, WithoutAButtonThePressStillSounds) {
    ButtonFeedback::press(nullptr);
    ButtonFeedback::bounce(nullptr);
    EXPECT_EQ(harness_.audio().effectsPlayed(), std::vector<std::string>{"other button.mp3"});
    EXPECT_EQ(button_->numberOfRunningActions(), 0u);
}

TEST_F(ButtonFeedbackTest, APressDuringABounceSoundsAgainAndStillEndsAtRest) {
    ButtonFeedback::press(button_);
    frames(12);
    ButtonFeedback::press(button_);
    EXPECT_EQ(harness_.audio().countPlays("other button.mp3"), 2u);
    frames(60);
    EXPECT_FLOAT_EQ(button_->getScaleX(), 1.0f);  // both bounces end at the resting scale
}

}  // namespace
