#pragma once
// How a mini-game fits a window of another shape than its 3:4 design. The game layer is
// squeezed vertically about its centre by the surface's own shape ratio, w / (0.75 h) held
// within 0.5 .. 1, so that on the window every picture has its tablet shape (balloons round,
// popups square) and the play field keeps its proportions; the tablets' ratio is 1 and
// nothing changes there. Every rule, path, speed and hit test stays in layer points (touches
// are converted into the layer).
//
// What the squeeze leaves open above and below the field: the HUD is lifted to the window's
// top, and the play field's backgrounds carry their first and last pixel rows out to the
// window's edges, drawn just under the HUD so that whatever leaves the field vanishes under
// them as it does at a tablet's edge, and the band the HUD bar hides on a tablet stays hidden.

namespace eng {
class Layer;
class Sprite;
}  // namespace eng

#include <vector>

namespace MiniGameLayout {

// w / (0.75 h) of the surface in pixels, within 0.5 .. 1 (1 for a surface of no size).
float layerScaleFor(float surfaceWidth, float surfaceHeight);
// The running surface's.
float layerScale();

// Layer points the HUD moves up so that its top row sits at the window's top: the design top
// (1024) drawn at the window top under a squeeze `scale` about the centre.
float hudLiftFor(float scale);

// Sprites of `layer` (its children and theirs) that span the whole design height: the play
// field's backgrounds.
std::vector<eng::Sprite*> backgroundsOf(eng::Layer* layer);

// Squeezes `layer` by `scale` (nothing at 1) and gives each background its edge rows at `z`,
// the top one starting at `hiddenFrom` (layer points: the bottom of the HUD bar as a tablet
// shows it).
void fitToWindow(eng::Layer* layer, float scale, float hiddenFrom, int z);

}  // namespace MiniGameLayout
