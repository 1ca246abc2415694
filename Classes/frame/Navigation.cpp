/*
 * Keeps one process-wide set of screen factories and builds screens from it on request. install
 * and the two replace functions return what was set before, so a caller can put it back later. An
 * unset factory gives null: the functions that build a screen log this, while treatment and bag
 * stay silent.
 */
#include "frame/Navigation.h"

#include "engine/core/Director.h"
#include "engine/platform/Platform.h"

#include <utility>

namespace {

Screens gScreens;

// The return type follows the factory, so one helper serves both scenes and layers.
template <class Factory>
auto build(Factory factory, const char* what) -> decltype(factory()) {
    if (!factory) {
        eng::log("Navigation: no %s in this build", what);
        return nullptr;
    }
    return factory();
}

}  // namespace

Screens Navigation::install(const Screens& screens) { return std::exchange(gScreens, screens); }
const Screens& Navigation::screens() { return gScreens; }

eng::Scene* Navigation::newTitle() { return build(gScreens.title, "title screen"); }
eng::Scene* Navigation::newHub() { return build(gScreens.hub, "clinic hub"); }
eng::Layer* Navigation::newMiniGameChooser() { return build(gScreens.miniGameChooser, "mini-game chooser"); }
bool Navigation::leaveForNewHub() {
    eng::Scene* hub = newHub();
    // The hub is built before anything is replaced, so a failure leaves the running scenes as they
    // are.
    if (!hub) return false;
    eng::Director::instance().replaceAllScenes(hub, 1.0f);
    return true;
}

eng::Layer* Navigation::newToolsShop() { return build(gScreens.toolsShop, "tools shop"); }

// Two steps: the stored function picks a factory for the number, and the caller runs that factory
// to get the scene.
SceneFactory Navigation::treatment(int number) { return gScreens.treatment ? gScreens.treatment(number) : nullptr; }
SceneFactory Navigation::bag() { return gScreens.bag ? gScreens.bag() : nullptr; }

PopupFactory Navigation::replaceMiniGameChooser(PopupFactory factory) {
    return std::exchange(gScreens.miniGameChooser, factory);
}

PopupFactory Navigation::replaceToolsShop(PopupFactory factory) { return std::exchange(gScreens.toolsShop, factory); }
