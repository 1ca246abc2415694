/*
 * Opens font faces, shapes text into placed glyphs and paints those glyphs into a bitmap.
 * TypeFace::open() reads the file, sets the size and ties a HarfBuzz font to the FreeType face;
 * the result is kept for the process. shape() asks HarfBuzz for glyph numbers and positions and
 * uses each glyph's box to size the run, and draw() then renders the same glyphs at those
 * positions. Both go through glyph(), which fills one cache entry in two stages, the box first and
 * the coverage only when drawing. Positions are in 1/64 pixel until they are floored to whole
 * pixels.
 */
#include "engine/render/TypeFace.h"

#include "engine/platform/Platform.h"
#include "engine/render/FontTable.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>

namespace eng {

namespace {

// 26.6 fixed point to whole pixels.
int floorPixels(long v) { return static_cast<int>((v & -64) / 64); }
// Rounds towards positive infinity, for negative values too: 65 (just over one pixel) gives 2, 64
// gives 1, and -200 (-3.125 pixels) gives -3.
int ceilPixels(long v) { return floorPixels(v + 63); }

// Hinted outlines, as every label was always drawn.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

FT_Library library() {
    // One FreeType instance for the process; fonts stay open as long as it does.
    static FT_Library instance = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) {
            // The null result is kept as well, so a failed start is logged once and open() then
            // returns nullptr for each face not yet cached.
            log("Label: FreeType cannot start");
            return static_cast<FT_Library>(nullptr);
        }
        return made;
    }();
    return instance;
}

using FileBytes = std::shared_ptr<const std::vector<uint8_t>>;

std::vector<std::string>& openedList() {
    static auto& files = *new std::vector<std::string>();
    return files;
}

// A font file's bytes, read once through the file lookup and shared by all its sizes.
FileBytes fileBytes(const std::string& path) {
    static auto& files = *new std::map<std::string, FileBytes>();
    if (auto it = files.find(path); it != files.end()) {
        return it->second;
    }
    bool ok = false;
    auto bytes = std::make_shared<const std::vector<uint8_t>>(FileUtils::instance().readData(path, &ok));
    openedList().push_back(path);
    // A failed or empty read is stored as null, so the same path is not read again for another
    // size. Callers must check for null.
    FileBytes kept = ok && !bytes->empty() ? bytes : nullptr;
    files[path] = kept;
    return kept;
}

// A full Unicode map first, then the common Unicode and symbol maps; FreeType's own choice
// otherwise.
void selectUnicodeMap(FT_Face face) {
    // Two passes, so that a full map wins wherever it stands in the list. A single pass could stop
    // at a 16-bit map listed earlier and lose the characters above U+FFFF.
    for (int i = 0; i < face->num_charmaps; ++i) {
        const FT_CharMap map = face->charmaps[i];
        if (map->platform_id == 3 && map->encoding_id == 10) {
            FT_Set_Charmap(face, map);
            return;
        }
    }
    for (int i = 0; i < face->num_charmaps; ++i) {
        const FT_CharMap map = face->charmaps[i];
        if ((map->platform_id == 3 && (map->encoding_id == 1 || map->encoding_id == 0)) ||
            (map->platform_id == 2 && map->encoding_id == 1) || map->platform_id == 0) {
            FT_Set_Charmap(face, map);
            return;
        }
    }
}

bool setPixelSize(FT_Face face, int pixels) {
    if (FT_IS_SCALABLE(face)) {
        // The size is given in 1/64 point, and a resolution of 0 means 72 dpi, where a point is a
        // pixel: 24 pixels are passed as 1536.
        return FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(pixels) * 64, 0, 0) == 0;
    }
    if (face->num_fixed_sizes <= 0) {
        return false;
    }
    return FT_Select_Size(face, std::clamp(pixels, 0, face->num_fixed_sizes - 1)) == 0;
}

// One row of a rendered glyph as 8-bit coverage, whatever depth FreeType gave it.
void coverageRow(const FT_Bitmap& src, int row, uint8_t* out) {
    // Rows are stepped by pitch, not by width, because they are packed or padded depending on the
    // pixel mode.
    const unsigned char* in = src.buffer + static_cast<long>(row) * src.pitch;
    const unsigned width = src.width;
    for (unsigned x = 0; x < width; ++x) {
        switch (src.pixel_mode) {
            // Eight pixels a byte, leftmost in the highest bit: x = 9 tests 0x40 in byte 1.
            case FT_PIXEL_MODE_MONO: out[x] = (in[x / 8] & (0x80 >> (x % 8))) ? 255 : 0; break;
            case FT_PIXEL_MODE_GRAY2: {
                const int v = (in[x / 4] >> (6 - 2 * (x % 4))) & 3;
                // Spreads 1, 2, 3 to 84, 169, 255. Zero is handled apart, since 0 - 1 would wrap
                // round to 255 and turn empty pixels solid.
                out[x] = v ? static_cast<uint8_t>(256 * v / 3 - 1) : 0;
                break;
            }
            case FT_PIXEL_MODE_GRAY4: {
                const int v = (in[x / 2] >> (4 - 4 * (x % 2))) & 15;
                // The same spread over 15 steps: 1 gives 16, 8 gives 135 and 15 gives 255.
                out[x] = v ? static_cast<uint8_t>(256 * v / 15 - 1) : 0;
                break;
            }
            // A colour glyph gives only its alpha, the fourth byte, because the text has to stay
            // white for tinting.
            case FT_PIXEL_MODE_BGRA: out[x] = in[x * 4 + 3]; break;
            default: out[x] = in[x]; break;
        }
    }
}

}  // namespace

// A cached glyph, filled in two stages: the box when it is first measured, the rest when it is
// first drawn.
struct TypeFace::Glyph {
    // The box FreeType gives before rendering (it sizes the run).
    int boxLeft = 0, boxTop = 0, boxWidth = 0, boxRows = 0;
    // Until this is true, the fields below hold nothing usable.
    bool drawn = false;
    int left = 0, top = 0, width = 0, rows = 0;
    std::vector<uint8_t> coverage;  // rows x width
};

// Owns all that a face needs. The destructor closes the shaper before the face it reads from, and
// `bytes` goes last, since members are destroyed after the destructor's body has run.
struct TypeFace::Impl {
    FileBytes bytes;  // FreeType reads the face from them
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    // Entries keep their address when the map grows, so the pointers glyph() returns stay valid as
    // more glyphs are added.
    std::unordered_map<unsigned, Glyph> glyphs;

    ~Impl() {
        if (shaper) hb_font_destroy(shaper);
        if (face) FT_Done_Face(face);
    }
};

// Needs a face whose size is already set, because the scale and the metrics come from it.
TypeFace::TypeFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    FT_Face face = impl_->face;
    if (FT_IS_SCALABLE(face)) {
        const FT_Fixed scale = face->size->metrics.y_scale;
        // Font units are scaled to 1/64 pixel, then rounded up. With 2048 units to the em at 24
        // pixels, an ascender of 1900 gives 23 and a descender of -500 gives -5.
        ascent_ = ceilPixels(FT_MulFix(face->ascender, scale));
        descent_ = ceilPixels(FT_MulFix(face->descender, scale));
        // Rounded from the whole span, so it can differ from ascent minus descent: 2400 units in
        // the example above give 29, not 28.
        height_ = ceilPixels(FT_MulFix(face->ascender - face->descender, scale));
        lineSkip_ = ceilPixels(FT_MulFix(face->height, scale));
    } else {
        // A bitmap face has no outline to scale; its metrics are in 1/64 pixel already.
        ascent_ = ceilPixels(face->size->metrics.ascender);
        descent_ = ceilPixels(face->size->metrics.descender);
        height_ = ceilPixels(face->size->metrics.height);
        lineSkip_ = height_;
    }
}

TypeFace::~TypeFace() = default;

std::vector<std::string> TypeFace::openedFiles() { return openedList(); }

TypeFace* TypeFace::open(const FontFace& face, int pixels) {
    // Faces stay open for the process: a handful of files at a handful of sizes.
    static auto& faces = *new std::map<std::string, std::unique_ptr<TypeFace>>();
    // Path, face index and size together make the key, as in "a.ttf#0@24", so each size has its
    // own FreeType face and glyph cache.
    const std::string key = face.path + "#" + std::to_string(face.index) + "@" + std::to_string(pixels);
    if (auto it = faces.find(key); it != faces.end()) {
        return it->second.get();
    }
    // The empty slot is made before anything can fail, so a font that cannot be opened is tried
    // and logged once; later calls find the null and return it.
    std::unique_ptr<TypeFace>& slot = faces[key];
    FT_Library freetype = library();
    if (!freetype || face.path.empty()) {
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->bytes = fileBytes(face.path);
    if (!impl->bytes) {
        log("Label: cannot open font \"%s\": cannot read the file", face.path.c_str());
        return nullptr;
    }
    // FreeType reads from this memory for as long as the face is open and does not copy it, which
    // is why Impl holds on to the bytes.
    const FT_Error error = FT_New_Memory_Face(freetype, impl->bytes->data(), static_cast<FT_Long>(impl->bytes->size()),
                                              face.index, &impl->face);
    // On failure `impl` goes out of scope, and its destructor closes a face that was opened but
    // could not be sized.
    if (error || !impl->face || !setPixelSize(impl->face, pixels)) {
        log("Label: cannot open font \"%s\": not a usable font (FreeType error %d)", face.path.c_str(), error);
        return nullptr;
    }
    selectUnicodeMap(impl->face);
    // The null destroy callback leaves the face with Impl, which closes it itself.
    impl->shaper = hb_ft_font_create(impl->face, nullptr);
    // The shaper's advances must be the hinted ones the glyphs are drawn with.
    hb_ft_font_set_load_flags(impl->shaper, kLoadFlags);
    // Tells HarfBuzz to take up the face's current settings. It would be needed again if the
    // face's size were ever changed.
    hb_ft_font_changed(impl->shaper);
    // Plain `new`, because the constructor is private and std::make_unique could not reach it.
    slot.reset(new TypeFace(std::move(impl)));
    return slot.get();
}

// Index 0 is the font's missing-glyph entry, so it means the character is not covered.
bool TypeFace::provides(char32_t c) const { return FT_Get_Char_Index(impl_->face, c) != 0; }

// Returns nullptr when FreeType cannot load or render the glyph. Such a failure is not remembered,
// and a box cached earlier stays usable for measuring.
const TypeFace::Glyph* TypeFace::glyph(unsigned index, bool withPixels) {
    auto found = impl_->glyphs.find(index);
    if (found == impl_->glyphs.end()) {
        if (FT_Load_Glyph(impl_->face, index, kLoadFlags) != 0) {
            return nullptr;
        }
        const FT_GlyphSlot slot = impl_->face->glyph;
        Glyph g;
        g.boxLeft = slot->bitmap_left;
        g.boxTop = slot->bitmap_top;
        g.boxWidth = static_cast<int>(slot->bitmap.width);
        g.boxRows = static_cast<int>(slot->bitmap.rows);
        if (g.boxLeft == 0 && g.boxTop == 0 && g.boxWidth == 0 && g.boxRows == 0) {
            // No preset box (an old FreeType, or a blank glyph): from the outline's metrics.
            const FT_Glyph_Metrics& m = slot->metrics;
            // The left and right edges are rounded outwards. A bearing of 70 and a width of 600
            // (in 1/64 pixel) run from 1 to 11, so the box is 10 wide.
            const int minx = floorPixels(m.horiBearingX);
            const int maxx = ceilPixels(m.horiBearingX + m.width);
            const int maxy = floorPixels(m.horiBearingY);
            const int miny = maxy - ceilPixels(m.height);
            g.boxLeft = minx;
            g.boxTop = maxy;
            g.boxRows = maxy - miny;
            g.boxWidth = maxx - minx;
        }
        found = impl_->glyphs.emplace(index, std::move(g)).first;
    }
    Glyph& g = found->second;
    if (withPixels && !g.drawn) {
        // Loaded again even when the box is known: a face has a single glyph slot, and other
        // glyphs may have been loaded into it since.
        if (FT_Load_Glyph(impl_->face, index, kLoadFlags | FT_LOAD_COLOR) != 0 ||
            FT_Render_Glyph(impl_->face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
            return nullptr;
        }
        const FT_GlyphSlot slot = impl_->face->glyph;
        // The rendered bitmap's own place and size, kept apart from the box because the two need
        // not agree.
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(slot->bitmap.width);
        g.rows = g.width == 0 ? 0 : static_cast<int>(slot->bitmap.rows);
        g.coverage.assign(static_cast<size_t>(g.width) * static_cast<size_t>(g.rows), 0);
        for (int y = 0; y < g.rows; ++y) {
            coverageRow(slot->bitmap, y, g.coverage.data() + static_cast<size_t>(y) * g.width);
        }
        g.drawn = true;
    }
    return &g;
}

ShapedRun TypeFace::shape(const std::string& utf8, const char* scriptTag, bool rightToLeft) {
    hb_buffer_t* buffer = hb_buffer_create();
    // HarfBuzz returns the glyphs in visual order, left to right, for either direction, so the
    // loop below can always move the pen by adding advances.
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    const size_t tagLength = scriptTag ? std::strlen(scriptTag) : 0;
    // A tag that is null or not four letters long leaves the buffer's script unset.
    if (tagLength == 4) {
        hb_buffer_set_script(buffer, static_cast<hb_script_t>(HB_TAG(scriptTag[0], scriptTag[1], scriptTag[2], scriptTag[3])));
    }
    hb_buffer_add_utf8(buffer, utf8.c_str(), -1, 0, -1);
    hb_shape(impl_->shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);

    ShapedRun run;
    long x = 0, y = 0;
    // Starting from 0 and the line height makes a run at least one line tall and keeps the pen's
    // origin inside the box.
    int minx = 0, maxx = 0, miny = 0, maxy = height_;
    bool whole = true;
    for (unsigned i = 0; i < count && whole; ++i) {
        // Only the box is asked for, so measuring text renders no glyph.
        const Glyph* g = glyph(infos[i].codepoint, false);
        if (!g) {
            whole = false;
            break;
        }
        ShapedRun::Glyph placed;
        placed.index = infos[i].codepoint;
        placed.x = x + positions[i].x_offset;
        // The bitmap's y grows downwards while HarfBuzz offsets point up, hence the minus. With an
        // ascent of 23, an offset of 128 puts the glyph's baseline at 23 * 64 - 128 = 1344, which
        // is row 21.
        placed.y = y + static_cast<long>(ascent_) * 64 - positions[i].y_offset;
        x += positions[i].x_advance;
        y += positions[i].y_advance;
        run.glyphs.push_back(placed);
        const int left = floorPixels(placed.x) + g->boxLeft;
        const int top = floorPixels(placed.y) - g->boxTop;
        minx = std::min(minx, left);
        maxx = std::max(maxx, left + g->boxWidth);
        miny = std::min(miny, top);
        maxy = std::max(maxy, top + g->boxRows);
    }
    hb_buffer_destroy(buffer);
    // One glyph that cannot be loaded gives up the whole run rather than leaving a gap in it.
    if (!whole) {
        return ShapedRun();
    }
    maxx = std::max(maxx, floorPixels(x));  // a run of blanks still has its advance
    // Shifts everything right by the overhang: ink from -2 to 30 gives an xstart of 2 and a width
    // of 32. draw() must add the same shift.
    run.xstart = minx < 0 ? -minx : 0;
    run.ystart = miny < 0 ? -miny : 0;
    run.width = maxx - minx;
    run.height = maxy - miny;
    return run;
}

Bitmap TypeFace::draw(const ShapedRun& run) {
    Bitmap out(run.width, run.height);
    if (out.empty()) {
        return out;
    }
    // White everywhere, so a label's colour can tint it; the glyphs give only alpha.
    for (int y = 0; y < out.height(); ++y) {
        std::fill(out.row(y), out.row(y) + out.width(), Bitmap::pack(255, 255, 255, 0));
    }
    for (const ShapedRun::Glyph& placed : run.glyphs) {
        const Glyph* g = glyph(placed.index, true);
        if (!g) {
            return Bitmap();
        }
        // Floors the pen position just as shape() did, so the ink falls where the run was
        // measured.
        const int x0 = run.xstart + floorPixels(placed.x) + g->left;
        const int y0 = run.ystart + floorPixels(placed.y) - g->top;
        for (int row = 0; row < g->rows; ++row) {
            const int y = y0 + row;
            // Rows outside the bitmap are skipped, since the rendered glyph may be larger than the
            // box that sized the run.
            if (y < 0 || y >= out.height()) continue;
            const uint8_t* coverage = g->coverage.data() + static_cast<size_t>(row) * g->width;
            uint32_t* line = out.row(y);
            // The same clipping for columns: x0 = -3 starts at column 3, and a 6 wide glyph at x0
            // = 28 in a 32 wide bitmap stops after 4.
            const int from = std::max(0, -x0), to = std::min(g->width, out.width() - x0);
            for (int col = from; col < to; ++col) {
                // Alpha is the top byte and starts at 0. Where glyphs overlap, OR cannot carry out
                // of the byte as a sum could: 0x80 and 0x40 give 0xC0.
                line[x0 + col] |= static_cast<uint32_t>(coverage[col]) << 24;
            }
        }
    }
    return out;
}

}  // namespace eng
