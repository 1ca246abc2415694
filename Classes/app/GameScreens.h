#pragma once
// Fills in the game's navigation (frame/Navigation.h) with its screens: the title, the clinic
// hub, the treatments and the doctor's bag (TreatmentRegistry), the mini-game chooser and the
// tools shop. GameApp
// calls it at start; tests that build a screen without starting the game call it themselves.

class GameScreens {
public:
    static void install();
};
