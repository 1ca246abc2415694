// What the frame does with each column of a treatment row: the settings-button place, the
// squeeze of the fixed-stretch branch, whose per-frame zoom step runs, the burst's place and z,
// when the key is written and the completion sound. Each case builds a bare scene on the row of
// a real class, so only the frame's reading of the row is under test.

#include "kit/LevelCompleted.h"
#include "kit/TreatmentScene.h"

#include "frame/GameGlobals.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Scene.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A treatment with nothing of its own: the frame built on the row of `kind`.
class ColumnProbe : public TreatmentScene {
public:
    static ColumnProbe* create(TreatmentKind kind) {
        nextKind = kind;
        return eng::createAutoreleased<ColumnProbe>();
    }
    bool init() override {
        if (!initTreatment(nextKind)) return false;
        addBackground();
        addSettingsButton();
        startZoomPresentation();
        return true;
    }
    void finishNow() { runCompletionSequence(&ColumnProbe::LevelCompleteAnimation); }
    void LevelCompleteAnimation(float) { completeTreatment(); }
    void ScaleMyView(float dt) override {
        ++ownZoomSteps;
        TreatmentScene::ScaleMyView(dt);
    }
    bool hasPopup() const {
        for (eng::Node* child : getChildren()) {
            if (dynamic_cast<LevelCompleted*>(child)) return true;
        }
        return false;
    }
    using TreatmentScene::addCompletionBurst;
    int ownZoomSteps = 0;

protected:
    ColumnProbe() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    static TreatmentKind nextKind;
};

TreatmentKind ColumnProbe::nextKind = TreatmentKind::BrainView;

class FrameColumnsTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameGlobals(); }
    ColumnProbe* build(TreatmentKind kind) {
        eng::Scene* scene = eng::Scene::create();
        probe = ColumnProbe::create(kind);
        EXPECT_NE(probe, nullptr);
        scene->addChild(probe);
        harness.run(scene);
        harness.step();
        return probe;
    }
    bool key(TreatmentKind kind) { return eng::SettingsStore::instance().getBool(TreatmentTable::row(kind).key); }

    eng::Harness harness;
    ColumnProbe* probe = nullptr;
};

using K = TreatmentKind;

TEST_F(FrameColumnsTest, TheSettingsButtonStandsWhereTheRowPutsIt) {
    struct Case { TreatmentKind kind; float x, y, menuY, scaleY; };
    const float uniform = 1.0f;  // (768/768 + 1024/1024) / 2
    const Case cases[] = {
        {K::BrainView, 67, 958, 40, uniform},
        {K::Stomach_HeartView, 376, 958 + 40, 0, uniform},
        {K::StomachCarView, 67, 958, 0, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TreatmentTable::row(c.kind).className);
        resetGameGlobals();
        iplus = 40;
        ScaleingRatio = 0.8f;
        build(c.kind);
        eng::MenuItemImage* button = probe->settingsButton();
        ASSERT_NE(button, nullptr);
        EXPECT_FLOAT_EQ(button->getPositionX(), c.x);
        EXPECT_FLOAT_EQ(button->getPositionY(), c.y);
        EXPECT_FLOAT_EQ(probe->buttonMenu()->getPositionY(), c.menuY);
        EXPECT_FLOAT_EQ(button->getScaleY(), c.scaleY);
    }
}

// On a phone at full size the layer is squeezed by ScaleingRatio, except in the row whose
// settings button is squeezed instead.
TEST_F(FrameColumnsTest, TheFixedStretchSqueezesTheLayerUnlessTheButtonIsSqueezed) {
    for (TreatmentKind kind : {K::BrainView, K::StomachCarView}) {
        resetGameGlobals();
        IsIphone = 1;
        isViewScale = 0;
        ScaleingRatio = 0.8f;
        build(kind);
        EXPECT_FLOAT_EQ(probe->getScaleY(), kind == K::StomachCarView ? 1.0f : 0.8f);
        EXPECT_FLOAT_EQ(probe->background()->getScaleY(), 1.25f);
    }
}

TEST_F(FrameColumnsTest, OnlyTheRowWithItsOwnZoomStepRunsTheScenesStep) {
    build(K::DentClinicView);
    harness.step(5);
    EXPECT_GE(probe->ownZoomSteps, 5);
    build(K::BrainView);
    harness.step(5);
    EXPECT_EQ(probe->ownZoomSteps, 0);
}

TEST_F(FrameColumnsTest, TheBurstGoesWhereTheRowSays) {
    struct Case { TreatmentKind kind; bool fixedPlace; bool built; eng::Vec2 at; int z; };
    const eng::Vec2 parking(1000000.0f, 10000.0f);
    const eng::Vec2 place(300.0f, 400.0f);
    const Case cases[] = {
        {K::BrainView, false, true, parking, 1000},
        {K::BrainView, true, false, {}, 0},       // a burst at the pieces has no fixed place
        {K::InjectionView, true, true, place, 100},
        {K::RedInjuryView, true, true, place, 1000},
        {K::InjectionView, false, false, {}, 0},  // nor the other way round
        {K::HandView, false, false, {}, 0},       // no burst at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(TreatmentTable::row(c.kind).className) + (c.fixedPlace ? " fixed" : " parked"));
        build(c.kind);
        harness.logLines().clear();
        if (c.fixedPlace) {
            probe->addCompletionBurst(place);
        } else {
            probe->addCompletionBurst();
        }
        eng::ParticleSystem* burst = probe->completionBurst();
        ASSERT_EQ(burst != nullptr, c.built);
        if (!c.built) {
            EXPECT_FALSE(harness.logLines().empty());
            continue;
        }
        EXPECT_FLOAT_EQ(burst->getPositionX(), c.at.x);
        EXPECT_FLOAT_EQ(burst->getPositionY(), c.at.y);
        EXPECT_EQ(burst->getZOrder(), c.z);
    }
}

// Most rows write their key with the popup, after the delay; the rows that write it at the
// finish have it written the moment the scene finishes.
TEST_F(FrameColumnsTest, TheKeyIsWrittenWhenTheRowSays) {
    for (TreatmentKind kind : {K::BrainView, K::LegViewFork, K::DentClinicView}) {
        const TreatmentInfo& row = TreatmentTable::row(kind);
        SCOPED_TRACE(row.className);
        eng::SettingsStore::instance().setBool(row.key, false);
        build(kind);
        probe->finishNow();
        EXPECT_EQ(key(kind), row.keyAtFinish);
        EXPECT_FALSE(probe->hasPopup());
        harness.advance(row.completionDelay + 0.1);
        EXPECT_TRUE(key(kind));
        EXPECT_TRUE(probe->hasPopup());
    }
    EXPECT_FALSE(TreatmentTable::row(K::BrainView).keyAtFinish);
    EXPECT_TRUE(TreatmentTable::row(K::LegViewFork).keyAtFinish);
}

TEST_F(FrameColumnsTest, OnlyTheRowWithACompletionSoundPlaysIt) {
    for (TreatmentKind kind : {K::RedEyeView, K::BrainView}) {
        SCOPED_TRACE(TreatmentTable::row(kind).className);
        build(kind);
        harness.audio().clearCalls();
        probe->finishNow();
        harness.advance(TreatmentTable::row(kind).completionDelay + 0.1);
        ASSERT_TRUE(probe->hasPopup());
        EXPECT_EQ(harness.audio().countPlays("redeyeview_complete.mp3"), kind == K::RedEyeView ? 1u : 0u);
    }
}

}  // namespace
