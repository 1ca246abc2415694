#pragma once
// The one place that wires the game's screens together. Screens that lead to another screen
// (a treatment's back key to a new hub, the settings panel to the mini-game chooser, the doctor
// to the tools shop) ask here instead of including that screen, so the kit and the hub depend
// only on this interface. The app fills it in at start (app/GameScreens); a factory not filled
// in yet answers null, and the asking screen logs that the screen is not there and changes
// nothing.

namespace eng {
class Layer;
class Scene;
}

using SceneFactory = eng::Scene* (*)();
using PopupFactory = eng::Layer* (*)();

struct Screens {
    SceneFactory title = nullptr;            // the title screen's scene
    SceneFactory hub = nullptr;              // a new clinic hub scene
    PopupFactory miniGameChooser = nullptr;  // the mini-game chooser popup (autoreleased layer)
    PopupFactory toolsShop = nullptr;        // the tools shop popup
};

class Navigation {
public:
    // Replaces every factory; returns what was there (tests put it back).
    static Screens install(const Screens& screens);
    static const Screens& screens();

    // A new scene / popup, or null (logged) when its factory is not there.
    static eng::Scene* newTitle();
    static eng::Scene* newHub();
    static eng::Layer* newMiniGameChooser();
    static eng::Layer* newToolsShop();

    // Leaves the running screen for a new clinic hub through a 1 s fade. The scenes beneath it
    // (the hub a treatment was opened from) end too, so one hub is left on the stack however
    // many treatments were left this way. False when there is no hub to go to.
    static bool leaveForNewHub();

    // Tests put stand-ins in place; each returns the factory that was there.
    static PopupFactory replaceMiniGameChooser(PopupFactory factory);
    static PopupFactory replaceToolsShop(PopupFactory factory);
};
