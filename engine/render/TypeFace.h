#pragma once
// One font face at one pixel size: opened with FreeType from bytes the engine's file lookup
// reads (the asset folder, never the system's fonts), shaped with HarfBuzz, drawn into a
// Bitmap. The metrics, glyph placement and coverage are those the desktop's text always had:
// hinted outlines at 72 dpi, line metrics rounded up to whole pixels, each glyph placed at its
// pen position's whole pixel, overlapping glyphs of one run merged by OR-ing their coverage.

#include "engine/render/Bitmap.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

struct FontFace;

// A run of text shaped into glyphs: pen positions in 1/64 pixel, baseline at the run's ascent.
struct ShapedRun {
    struct Glyph {
        unsigned index = 0;
        long x = 0;
        long y = 0;
    };
    std::vector<Glyph> glyphs;
    int width = 0;   // the ink box and the advance, whole pixels
    int height = 0;
    int xstart = 0;  // where the pen starts, so no glyph lands left of or above the box
    int ystart = 0;
};

class TypeFace {
public:
    // The face at `pixels` size, opened once per process; nullptr (and one log line) when its
    // file cannot be read or is not a font.
    static TypeFace* open(const FontFace& face, int pixels);
    // Every font file opened so far, as the file lookup found it.
    static std::vector<std::string> openedFiles();

    ~TypeFace();
    TypeFace(const TypeFace&) = delete;
    TypeFace& operator=(const TypeFace&) = delete;

    // Above and below the baseline (descent is negative) and from one line to the next.
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    int height() const { return height_; }
    int lineSkip() const { return lineSkip_; }
    bool provides(char32_t c) const;

    // `utf8` shaped as one run of `scriptTag` (ISO 15924, "Latn", "Arab"...), right to left
    // when asked; an empty run when the text has no width.
    ShapedRun shape(const std::string& utf8, const char* scriptTag, bool rightToLeft);
    // The run's picture: white, its alpha the glyphs' coverage, width x height pixels.
    Bitmap draw(const ShapedRun& run);

private:
    struct Impl;
    explicit TypeFace(std::unique_ptr<Impl> impl);
    struct Glyph;
    const Glyph* glyph(unsigned index, bool withPixels);

    std::unique_ptr<Impl> impl_;
    int ascent_ = 0;
    int descent_ = 0;
    int height_ = 0;
    int lineSkip_ = 0;
};

}  // namespace eng
