#pragma once
// Shared pieces of the drawing tests: small pictures written to a temporary asset folder, a
// headless renderer of the design size, and pixel checks.

#include "engine/core/Geometry.h"
#include "engine/render/sdl/HeadlessRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Node;
}

namespace rendertest {

// A temporary asset folder, searched by FileUtils while it lives.
class PictureFolder {
public:
    PictureFolder();
    ~PictureFolder();
    // A w x h picture of one colour (straight alpha) named `name`.
    void solid(const std::string& name, int w, int h, eng::Color4B color);
    // Four quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
    void quadrants(const std::string& name, int w, int h);
    void text(const std::string& name, const std::string& contents);
    // A transparent w x h picture with coloured rectangles (x, y from the top left).
    struct Patch {
        int x, y, w, h;
        eng::Color4B color;
    };
    void painted(const std::string& name, int w, int h, const std::vector<Patch>& patches);
    // Makes the files written so far findable (FileUtils indexes a folder when it is added).
    void publish();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A software renderer over a `w` x `h` surface showing the 768 x 1024 design area.
std::unique_ptr<eng::HeadlessRenderer> makeRenderer(int w = 768, int h = 1024);

// The pixel under a design point (origin lower left) on a 768 x 1024 design.
eng::Color4B pixelAt(const eng::HeadlessRenderer& r, float designX, float designY);

bool near(const eng::Color4B& a, const eng::Color4B& b, int tolerance = 3);
std::string describe(const eng::Color4B& c);

// Bounding box, in surface pixels, of every pixel that differs from `background`.
struct InkBox {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    long count = 0;
    bool empty() const { return count == 0; }
};
InkBox findInk(const eng::HeadlessRenderer& r, eng::Color4B background, int tolerance = 8);

// Writes the last frame under the build's folder for a look by eye.
void keepShot(const eng::HeadlessRenderer& r, const std::string& name);

}  // namespace rendertest
