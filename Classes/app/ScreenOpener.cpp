#include "app/ScreenOpener.h"

#include "frame/GameGlobals.h"
#include "frame/JavaBridge.h"
#include "frame/NavigationState.h"
#include "hub/HelloWorld.h"
#include "hub/LevelScreen.h"
#include "app/TreatmentRegistry.h"
#include "hub/TreatmentSpots.h"
#include "coins/ORBRewards.h"
#include "minigames/MiniGameRegistry.h"
#include "minigames/MiniGame_LevelScreen.h"

#include "engine/render/MenuItemImage.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"

namespace {

bool isBuiltTreatment(int number) {
    if (number == TreatmentRegistry::kBag) return TreatmentRegistry::forBag() != nullptr;
    return number != TreatmentRegistry::kNone && TreatmentRegistry::forNumber(number) != nullptr;
}

// The hub as the doctor leaves it after walking over the area that holds `number`: that area's
// spots laid out, pulsing, the finished ones ticked.
void showAreaOf(LevelScreen& hub, int number) {
    const int level = TreatmentSpots::areaOf(number);
    if (level < 0) return;
    SelectedLevel = level;
    hub.layOutSpots(level);
    hub.pulseSpots(level);
}

// A treatment or the bag over a new hub, as the title's play button and then the spot do.
bool openTreatmentOverHub(const std::string& className, bool /*shopMode*/) {
    const int number = TreatmentRegistry::numberOf(className);
    if (!isBuiltTreatment(number)) return false;
    eng::Scene* scene = LevelScreen::scene();
    auto* hub = scene ? dynamic_cast<LevelScreen*>(scene->mainLayer()) : nullptr;
    if (!hub) {
        eng::log("ScreenOpener: the clinic hub could not be built");
        return false;
    }
    // The title goes, and with it a daily bonus popup it may show: a child closes that popup
    // before the play button leads on.
    NavigationState::dailyBonusClosed();
    JavaBridge::instance().setMainScreen(false);
    eng::Director::instance().replaceScene(scene);
    if (number == TreatmentRegistry::kBag) return hub->openBag();
    showAreaOf(*hub, number);
    return hub->openTreatment(number);
}

// Shop mode has no tools shop and no not-enough-coins popup beneath the chooser, so nothing
// would close them and set the shop's state back: once the chooser has gone from the title
// (its close button or the back key, after the game), the state goes back to what closing the
// popup and the shop leaves, or a hub built later would ignore its back key.
constexpr const char* kShopModeExitKey = "ScreenOpener.shopModeExit";

void restoreShopStateWhenTheChooserGoes(HelloWorld* title) {
    title->schedule(kShopModeExitKey, [title](float) {
        if (title->getChildByTag(HelloWorld::kMiniGameChooserTag)) return;
        NavigationState::shopClosed();
        title->unschedule(kShopModeExitKey);
    });
}

// A mini-game over its chooser on the title, as the chooser's button pushes it.
bool openGameOverChooser(const std::string& className, bool shopMode) {
    const int slot = MiniGameRegistry::slotOf(className.c_str());
    eng::Scene* running = eng::Director::instance().getRunningScene();
    auto* title = running ? dynamic_cast<HelloWorld*>(running->mainLayer()) : nullptr;
    if (slot == 0 || !title) {
        eng::log("ScreenOpener: %s opens over the title's chooser, and the title is not running", className.c_str());
        return false;
    }
    if (auto* bonus = dynamic_cast<ORBRewards*>(title->getChildByTag(HelloWorld::kRewardsTag))) {
        if (isOpenReward == 1) bonus->CloseAction(bonus->closeButton());
    }
    title->openMiniGameChooser();
    auto* chooser = dynamic_cast<MiniGame_LevelScreen*>(title->getChildByTag(HelloWorld::kMiniGameChooserTag));
    if (!chooser) return false;
    if (shopMode) {
        NavigationState::chooserOpenedFromShop();
        restoreShopStateWhenTheChooserGoes(title);
    }
    chooser->Menu(chooser->gameButton(slot));
    return true;
}

// One kind of screen open() knows: the names it takes and how it opens one of them.
struct Opener {
    std::vector<std::string> (*names)();
    bool (*open)(const std::string& className, bool shopMode);
};

const Opener kOpeners[] = {
    {&TreatmentRegistry::builtClassNames, &openTreatmentOverHub},
    {&MiniGameRegistry::builtClassNames, &openGameOverChooser},
};

}  // namespace

bool ScreenOpener::open(const std::string& className, bool shopMode) {
    for (const Opener& opener : kOpeners) {
        for (const std::string& name : opener.names()) {
            if (name == className) return opener.open(className, shopMode);
        }
    }
    return false;
}

bool ScreenOpener::isGame(const std::string& className) { return MiniGameRegistry::slotOf(className.c_str()) != 0; }

std::vector<std::string> ScreenOpener::knownNames() {
    std::vector<std::string> names;
    for (const Opener& opener : kOpeners) {
        for (std::string& name : opener.names()) names.push_back(std::move(name));
    }
    return names;
}
