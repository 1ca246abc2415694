#pragma once
// Pictures the engine demo draws for itself (so it runs before, or without, the game's art):
// soft discs and rounded buttons, put in the texture cache under their names.

#include "engine/core/Geometry.h"

#include <string>

namespace eng {
class Texture;
}

class DemoPictures {
public:
    // A disc of `diameter` pixels, solid in the middle and soft at the rim.
    static eng::Texture* disc(const std::string& name, int diameter, const eng::Color4B& color);
    // A rounded rectangle with a darker rim.
    static eng::Texture* button(const std::string& name, int width, int height, const eng::Color4B& color);
};
