// GameScreens fills in Navigation: the hub's spots and its bag reach the treatments through it
// (the hub includes none of them), and a stand-in put into the registry shows through.

#include "app/GameScreens.h"
#include "app/TreatmentRegistry.h"
#include "frame/Navigation.h"
#include "treatments/BrainView.h"
#include "treatments/DentClinicView.h"
#include "treatments/EarView.h"
#include "treatments/HandView.h"
#include "treatments/ProkitView.h"
#include "treatments/RedEyeView.h"

#include <gtest/gtest.h>

namespace {

// Only its address is compared; the tests here never call it, so it needs no real scene.
eng::Scene* standIn() { return nullptr; }

// Navigation's screens are shared by the whole process, so each test puts back what was installed
// before it.
class GameScreensTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = Navigation::screens(); }
    void TearDown() override { Navigation::install(saved_); }
    Screens saved_;
};

TEST_F(GameScreensTest, SpotsReachTheirTreatmentsThroughNavigation) {
    GameScreens::install();
    const struct {
        int number;
        SceneFactory scene;
    } cases[] = {
        {1, &HandView::scene},       {2, &DentClinicView::scene}, {4, &BrainView::scene},
        {17, &EarView::scene},       {20, &RedEyeView::scene},    {21, &DentClinicView::scene},
        {0, nullptr},                {22, nullptr},               {-1, nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(Navigation::treatment(c.number), c.scene) << c.number;
    // Covers the numbers not listed above as well: whatever the registry answers, null included,
    // Navigation must answer the same.
    for (int n = 1; n <= 21; ++n) EXPECT_EQ(Navigation::treatment(n), TreatmentRegistry::forNumber(n)) << n;
    EXPECT_EQ(Navigation::bag(), &ProkitView::scene);
}

TEST_F(GameScreensTest, RegistryStandInsShowThroughAndNothingInstalledMeansNoTreatment) {
    GameScreens::install();
    // replace hands back the factory it displaces. The fixture restores Navigation but not the
    // registry, so the test must put both factories back itself.
    SceneFactory brain = TreatmentRegistry::replace(4, &standIn);
    SceneFactory bag = TreatmentRegistry::replaceBag(nullptr);
    EXPECT_EQ(Navigation::treatment(4), &standIn);
    EXPECT_EQ(Navigation::bag(), nullptr);
    TreatmentRegistry::replace(4, brain);
    TreatmentRegistry::replaceBag(bag);
    EXPECT_EQ(Navigation::treatment(4), &BrainView::scene);

    // With empty Screens the lookups must give null instead of calling through an unset entry.
    Navigation::install(Screens{});
    EXPECT_EQ(Navigation::treatment(4), nullptr);
    EXPECT_EQ(Navigation::bag(), nullptr);
}

}  // namespace
