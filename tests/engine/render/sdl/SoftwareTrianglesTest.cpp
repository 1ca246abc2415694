// Big and off-screen triangles are made safe for SDL's software rasteriser without changing
// what is covered.
#include "../RenderTestSupport.h"

#include "engine/render/Sprite.h"
#include "engine/render/sdl/SoftwareTriangles.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace eng;

namespace {

SDL_Vertex vertex(float x, float y, float u, float v) {
    return SDL_Vertex{SDL_FPoint{x, y}, SDL_Color{255, 255, 255, 255}, SDL_FPoint{u, v}};
}

double twiceArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     (b.position.y - a.position.y) * (c.position.x - a.position.x));
}

struct Split {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    double totalTwiceArea() const {
        double sum = 0;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            sum += twiceArea(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
        }
        return sum;
    }
};

TEST(SoftwareTriangles, ABigTriangleIsSplitIntoSmallOnesCoveringTheSameArea) {
    // The triangle of a turning 1000 x 1000 picture that crashed SDL 2.26 on a phone surface.
    const SDL_Vertex tri[3] = {vertex(1079, 1092.7f, 0.22f, 0.22f), vertex(0, 435.5f, 0.64f, 1),
                               vertex(653.4f, 0, 0.09f, 1)};
    const int indices[3] = {0, 1, 2};
    const SoftwareTriangles guard(1080, 1920, 1000);
    ASSERT_FALSE(guard.safe(tri, indices, 3));
    Split out;
    guard.append(tri, indices, 3, out.vertices, out.indices);
    ASSERT_GT(out.indices.size(), 3u);
    EXPECT_TRUE(guard.safe(out.vertices.data(), out.indices.data(), static_cast<int>(out.indices.size())));
    EXPECT_NEAR(out.totalTwiceArea(), twiceArea(tri[0], tri[1], tri[2]), 1.0);
    // Texture coordinates are interpolated, so they stay inside the parent's range.
    for (const SDL_Vertex& v : out.vertices) {
        EXPECT_GE(v.tex_coord.y, 0.22f - 1e-4f);
        EXPECT_LE(v.tex_coord.y, 1.0f + 1e-4f);
    }
}

TEST(SoftwareTriangles, TrianglesAreCutAtTheTargetAndSmallOnesPassUntouched) {
    const SoftwareTriangles guard(100, 100, 64);
    const int indices[3] = {0, 1, 2};
    const SDL_Vertex small[3] = {vertex(10, 10, 0, 0), vertex(40, 10, 1, 0), vertex(10, 40, 0, 1)};
    EXPECT_TRUE(guard.safe(small, indices, 3));

    // Half of this right triangle lies left of x = 0: the part kept is the right half.
    const SDL_Vertex across[3] = {vertex(-50, 0, 0, 0), vertex(50, 0, 1, 0), vertex(50, 100, 1, 1)};
    ASSERT_FALSE(guard.safe(across, indices, 3));
    Split out;
    guard.append(across, indices, 3, out.vertices, out.indices);
    for (const SDL_Vertex& v : out.vertices) {
        EXPECT_GE(v.position.x, 0.0f);
        EXPECT_LE(v.position.x, 100.0f);
    }
    // The kept part is the trapezoid x 0..50 under the hypotenuse: area 3750, twice 7500.
    EXPECT_NEAR(out.totalTwiceArea(), 7500.0, 0.5);
    EXPECT_TRUE(guard.safe(out.vertices.data(), out.indices.data(), static_cast<int>(out.indices.size())));

    // Wholly outside: nothing is left to draw.
    const SDL_Vertex gone[3] = {vertex(-50, -50, 0, 0), vertex(-10, -50, 1, 0), vertex(-10, -10, 1, 1)};
    Split none;
    guard.append(gone, indices, 3, none.vertices, none.indices);
    EXPECT_TRUE(none.indices.empty());
}

TEST(SoftwareTriangles, AHugeShearedPictureDrawsOnAPhoneSurface) {
    Harness harness;
    rendertest::PictureFolder pictures;
    pictures.solid("ray.png", 1000, 1000, Color4B{250, 200, 40, 255});
    pictures.publish();
    Node* parent = Node::create();
    parent->setPosition(384, 512);
    parent->setScale(1.4f, 0.9f);  // non-uniform parent, rotated child: a sheared quad
    Sprite* ray = Sprite::create("ray.png");
    ray->setRotation(37);
    parent->addChild(ray);
    auto renderer = rendertest::makeRenderer(1080, 1920);
    renderer->drawTree(*parent);  // crashed inside SDL before the triangles were made safe
    EXPECT_GT(renderer->stats().triangleCalls, 0u);
    EXPECT_TRUE(rendertest::near(renderer->pixel(540, 960), Color4B{250, 200, 40, 255}));
}

}  // namespace
