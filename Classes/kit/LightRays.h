#pragma once
// The completion popup's light rays: sixteen pale yellow wedges around a soft glow, fading out
// towards the rim, drawn as shaded triangles instead of a 1000 x 1000 picture. A turning
// full-screen picture is the most expensive thing a software rasteriser can be asked to draw
// (it is rotated into a scratch surface, then blended); the same light as geometry fills only
// the wedges and samples no texture. Its content is 1000 x 1000 points about its centre, as
// the picture was, so it is placed, scaled, turned and faded like a sprite.

#include "engine/core/Node.h"
#include "engine/core/Renderer.h"

#include <vector>

namespace eng {
template <class T, class... Args>
T* createAutoreleased(Args&&... args);
}

class LightRays : public eng::Node {
public:
    static LightRays* create();
    bool init() override;
    void draw(eng::Renderer& renderer, const eng::AffineTransform& toWorld) override;

    static constexpr float kSide = 1000.0f;  // content width and height, points

protected:
    LightRays() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addWedge(float fromRadians, float toRadians, const eng::Color3B& colour);
    void addGlow();
    void addTriangle(const eng::Vec2& a, float alphaA, const eng::Vec2& b, float alphaB, const eng::Vec2& c,
                     float alphaC, const eng::Color3B& colour);

    std::vector<eng::Vertex2D> shape_;  // node space; alpha at full opacity
    std::vector<eng::Vertex2D> frame_;  // the same in window points, this frame
};
