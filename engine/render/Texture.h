#pragma once
// A picture loaded from a PNG. Keeps a CPU copy (always, so headless runs know sizes and can
// draw on request) and the renderer's native texture once a renderer has asked for it.
// A picture from a file knows its size at once (from the file's header); its pixels are
// decoded on a worker thread meanwhile and are there, waited for if need be, on first use.
// On a large tablet a picture comes from its double-size file ("Name@2x.png"): two pixels a
// design point, the same size in points, so it is placed, boxed and hit exactly as the
// design-size one and only drawn sharper.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct PictureDecodeJob;

class Texture : public Ref {
public:
    // Loads through the texture cache; nullptr (and one log line) when missing.
    static Texture* fromFile(const std::string& name);
    // From pixels made in memory (rendered text, generated pictures); nullptr when empty.
    static Texture* fromBitmap(Bitmap pixels, const std::string& name);
    // From a PNG file's bytes: the size now, the pixels later; nullptr (and a log line) when
    // they cannot be a picture, or cannot hold a whole number of points at pixelsPerPoint.
    static Texture* fromFileData(std::vector<uint8_t> bytes, const std::string& name, int pixelsPerPoint = 1);

    // Size in design points: the pixels' size over pixelsPerPoint(). Source rectangles of
    // frames are in points too; only the backends, which copy pixels, scale them.
    const Size& size() const { return size_; }
    // 1 for a design-size picture, 2 for one of the double-size set.
    int pixelsPerPoint() const { return pixelsPerPoint_; }
    // The name the game asked for (the design-size file's), whichever file was read.
    const std::string& name() const { return name_; }
    // The file the pixels come from ("Name@2x.png" for a double-size picture); empty for
    // pixels made in memory. Reading the pixels again must read this one.
    const std::string& file() const { return file_; }
    // The CPU copy, decoded first if it is still on its way; nullptr when the file's pixel
    // data turned out to be damaged.
    const Bitmap* pixels() const;
    // Whether every pixel is fully opaque (drawing it needs no blending).
    bool opaque() const;
    // Whether the pixels are still being decoded (they come on first use).
    bool decodePending() const { return pending_ != nullptr; }
    // Bytes the decoded CPU copy takes now (0 while it is still being decoded, or without one).
    size_t decodedBytes() const;
    // Lets go of the CPU copy of a picture read from a file once a backend holds its own copy
    // (a GL texture): the next pixels() reads and decodes the file again, as a new drawing
    // context needs. Pictures made in memory keep theirs (there is no file to read them from),
    // as does a picture still being decoded.
    void releasePixels();
    // A double-size picture too large for the backend's textures turns into its design-size
    // file: the same picture at one pixel a point (sizes in points unchanged), read at its next
    // pixels(). False (nothing changed) for any other picture.
    bool fallBackToDesignSize();
    // Whether pixels() would read the file again (the CPU copy was let go).
    bool pixelsReleased() const { return released_; }
    // Backend data (an SDL_Texture for the SDL renderers).
    void* native() const { return native_; }
    // The backend data if it was set with `destroy`, the backend's own: one backend must not
    // read another's (the window runner's screenshot draws with a second renderer).
    void* nativeFrom(void (*destroy)(void*)) const { return destroyNative_ == destroy ? native_ : nullptr; }
    void setNative(void* native, void (*destroy)(void*));
    void dropNative();

protected:
    Texture() = default;
    ~Texture() override;

private:
    friend class TextureCache;
    void collectPixels() const;
    void reloadPixels() const;

    mutable Bitmap pixels_;
    mutable std::shared_ptr<PictureDecodeJob> pending_;
    mutable int opaque_ = -1;  // -1: not looked at yet
    bool fromFile_ = false;    // name_ is the file the pixels come from
    mutable bool released_ = false;
    Size size_;
    int pixelsPerPoint_ = 1;
    std::string name_;
    std::string file_;
    void* native_ = nullptr;
    void (*destroyNative_)(void*) = nullptr;
};

// Process-wide cache by file name. Textures live until purged.
class TextureCache {
public:
    // Surfaces wider than this many pixels draw the double-size pictures where they exist.
    static constexpr float kDoubleSizeAbovePixels = 1100;
    // Pixels per point of the pictures a surface this wide loads: 2 above the threshold.
    static int pixelsPerPointFor(const Size& surfacePixels);
    // The double-size file of a picture ("Name@2x.png" for "Name.png"); empty for a name that
    // is not a PNG file's.
    static std::string doubleSizeName(const std::string& name);

    static TextureCache& instance();
    // Loads on first use, nullptr if missing. On a surface that draws double-size pictures
    // (the director's frame size) the double-size file is read when there is one, else the
    // design-size file; a picture keeps the file it was first loaded from while it is cached.
    Texture* get(const std::string& name);
    Texture* find(const std::string& name);  // only what is cached already, never loads
    void add(const std::string& name, Texture* texture);
    // Every name cached, in name order.
    std::vector<std::string> names();
    // Re-creates every backend texture (the drawing context was lost).
    void reloadAll();
    // Lets go of every picture nothing but the cache holds (no node, frame or font uses it):
    // a later get() reads and decodes it again.
    void removeUnused();
    void purge();

private:
    struct Impl;
    Impl* impl();
};

}  // namespace eng
