#pragma once
// The one place that wires the game's screens together. Screens that lead to another screen
// (a treatment's back key to a new hub, the settings panel to the mini-game chooser, the doctor
// to the tools shop, a hub spot to its treatment) ask here instead of including that screen, so
// the kit and the hub depend only on this interface. The app fills it in at start (app/GameScreens); a factory not filled
// in yet answers null, and the asking screen logs that the screen is not there and changes
// nothing.

namespace eng {
class Layer;
class Scene;
}

using SceneFactory = eng::Scene* (*)();
using PopupFactory = eng::Layer* (*)();
// The scene factory of treatment `number` (1..21, 21 opens the dentist's as 2 does), or null
// while that treatment is not built (and for other numbers).
using TreatmentLookup = SceneFactory (*)(int number);
// The scene factory of the doctor's bag, or null while it is not built.
using BagLookup = SceneFactory (*)();

struct Screens {
    SceneFactory title = nullptr;            // the title screen's scene
    SceneFactory hub = nullptr;              // a new clinic hub scene
    PopupFactory miniGameChooser = nullptr;  // the mini-game chooser popup (autoreleased layer)
    PopupFactory toolsShop = nullptr;        // the tools shop popup
    TreatmentLookup treatment = nullptr;     // a hub spot's treatment scene, by number
    BagLookup bag = nullptr;                 // the doctor's bag's scene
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
    // The scene factory of treatment `number` / of the doctor's bag, or null (not logged: the
    // asking screen says what is missing).
    static SceneFactory treatment(int number);
    static SceneFactory bag();

    // Leaves the running screen for a new clinic hub through a 1 s fade. The scenes beneath it
    // (the hub a treatment was opened from) end too, so one hub is left on the stack however
    // many treatments were left this way. False when there is no hub to go to.
    static bool leaveForNewHub();

    // Tests put stand-ins in place; each returns the factory that was there.
    static PopupFactory replaceMiniGameChooser(PopupFactory factory);
    static PopupFactory replaceToolsShop(PopupFactory factory);
};
