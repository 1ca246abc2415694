/*
 * Writes small PNG and text files into a fresh temporary folder, points the engine's shared file
 * lookup at it, and reads colours back from a headless renderer's surface. A test writes its files
 * first and then calls publish, which replaces every search path with this folder. The destructor
 * deletes the folder and restores the default paths, so the folder object has to outlive any
 * lookup in it.
 */
#include "RenderTestSupport.h"

#include "engine/platform/Platform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace rendertest {

PictureFolder::PictureFolder() {
    std::string pattern = (fs::temp_directory_path() / "wellbo-render-XXXXXX").string();
    // mkdtemp replaces the X's in the string's own buffer and creates the folder, which is why it
    // gets writable data. It returns null on failure.
    char* made = mkdtemp(pattern.data());
    path_ = made ? made : pattern;
}

PictureFolder::~PictureFolder() {
    std::error_code ec;
    // With an error code a failed removal is ignored; a throw from a destructor would end the
    // process.
    fs::remove_all(path_, ec);
    // Back to the game's own asset folder, where the labels' fonts are, and its double-size
    // pictures.
    eng::FileUtils::instance().clearSearchPaths();
    eng::FileUtils::instance().addSearchPath(eng::FileUtils::defaultSearchPath());
    if (const std::string pictures2x = eng::FileUtils::defaultPictures2xPath(); !pictures2x.empty()) {
        eng::FileUtils::instance().addSearchPath(pictures2x);
    }
}

void PictureFolder::solid(const std::string& name, int w, int h, eng::Color4B c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    IMG_SavePNG(s, (fs::path(path_) / name).c_str());
    SDL_FreeSurface(s);
}

void PictureFolder::quadrants(const std::string& name, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The right and bottom parts take the remainder, so odd sizes leave no gap: a width of 5
    // splits into 2 and 3.
    const SDL_Rect tl{0, 0, w / 2, h / 2}, tr{w / 2, 0, w - w / 2, h / 2}, bl{0, h / 2, w / 2, h - h / 2},
        br{w / 2, h / 2, w - w / 2, h - h / 2};
    SDL_FillRect(s, &tl, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &tr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    SDL_FillRect(s, &bl, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    SDL_FillRect(s, &br, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    IMG_SavePNG(s, (fs::path(path_) / name).c_str());
    SDL_FreeSurface(s);
}

void PictureFolder::painted(const std::string& name, int w, int h, const std::vector<Patch>& patches) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // Fills overwrite pixels, alpha included, without blending, so where patches overlap the later
    // one wins.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    for (const Patch& p : patches) {
        const SDL_Rect r{p.x, p.y, p.w, p.h};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, p.color.r, p.color.g, p.color.b, p.color.a));
    }
    IMG_SavePNG(s, (fs::path(path_) / name).c_str());
    SDL_FreeSurface(s);
}

void PictureFolder::text(const std::string& name, const std::string& contents) {
    std::ofstream(fs::path(path_) / name, std::ios::binary) << contents;
}

void PictureFolder::publish() {
    // Clearing first means a second call adds the folder anew and picks up files written since.
    eng::FileUtils::instance().clearSearchPaths();
    eng::FileUtils::instance().addSearchPath(path_);
}

std::unique_ptr<eng::HeadlessRenderer> makeRenderer(int w, int h) {
    auto r = eng::HeadlessRenderer::create(eng::Size(static_cast<float>(w), static_cast<float>(h)));
    r->setDesignSize(eng::Size(768, 1024));
    return r;
}

eng::Color4B pixelAt(const eng::HeadlessRenderer& r, float x, float y) {
    const SDL_Surface* s = r.surface();
    const float px = x * static_cast<float>(s->w) / 768.0f;
    // Surface rows count from the top, so y is flipped: on a 1024-row surface, y 20 reads row
    // 1004. A y of 0 would give row 1024, one past the last.
    const float py = static_cast<float>(s->h) - y * static_cast<float>(s->h) / 1024.0f;
    return r.pixel(static_cast<int>(px), static_cast<int>(py));
}

bool near(const eng::Color4B& a, const eng::Color4B& b, int t) {
    return std::abs(a.r - b.r) <= t && std::abs(a.g - b.g) <= t && std::abs(a.b - b.b) <= t &&
           std::abs(a.a - b.a) <= t;
}

std::string describe(const eng::Color4B& c) {
    std::ostringstream out;
    // Without the casts the byte channels would print as characters.
    out << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
    return out.str();
}

InkBox findInk(const eng::HeadlessRenderer& r, eng::Color4B background, int tolerance) {
    InkBox box;
    const SDL_Surface* s = r.surface();
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            if (!near(r.pixel(x, y), background, tolerance)) {
                // The box starts inside out, so the first differing pixel sets all four edges. The
                // maxima are inclusive.
                box.minX = std::min(box.minX, x);
                box.maxX = std::max(box.maxX, x);
                box.minY = std::min(box.minY, y);
                box.maxY = std::max(box.maxY, y);
                ++box.count;
            }
        }
    }
    return box;
}

void keepShot(const eng::HeadlessRenderer& r, const std::string& name) {
    fs::create_directories("render-shots");
    r.savePng("render-shots/" + name + ".png");
}

}  // namespace rendertest
