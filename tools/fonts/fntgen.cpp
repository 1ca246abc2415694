// fntgen: renders the glyphs of a TrueType font into one page PNG and writes
// the matching text-format AngelCode bitmap font (.fnt).
//
//   fntgen --font FILE.ttf --size PX --out DIR/NAME.fnt
//          [--chars "TEXT"] [--fill RRGGBB] [--outline PX] [--outline-color RRGGBB]
//          [--shadow PX] [--shadow-color RRGGBBAA] [--page-width PX]
//
// Each glyph is the fill colour over an outline of the given width (and an
// optional drop shadow under both), trimmed to its visible pixels and packed
// in rows. The page is written next to the .fnt as NAME_0.png. Without
// --chars every printable ASCII character is included.
//
// Pixels are composited with the straight-alpha "over" rule, so glyph edges
// keep their colour instead of fading towards black.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Defaults to opaque white, which is therefore the fill colour when --fill is not given.
struct Rgba {
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

// The paths have no usable default and parseArgs insists on them. An empty chars selects the
// default set in codePoints; an outline or shadow of 0 leaves that layer out.
struct Options {
  std::string fontPath;
  std::string outPath;
  std::string chars;
  int size = 48;
  int outline = 0;
  int shadow = 0;
  int pageWidth = 512;
  Rgba fill;
  Rgba outlineColor{0, 0, 0, 255};
  Rgba shadowColor{0, 0, 0, 110};
};

// A glyph image in straight (not premultiplied) RGBA, row-major.
struct Image {
  int w = 0, h = 0;
  std::vector<Rgba> px;
  // Does no range check, so callers keep x below w and y below h; stamp clips before it calls
  // this.
  Rgba& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
  const Rgba& at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

// Filled in two stages: renderGlyph sets everything but x and y, which pack assigns once all the
// glyphs are known. The image stays 0 by 0 for a character with nothing visible, such as a space,
// which still needs its advance.
struct Glyph {
  uint32_t code = 0;
  Image image;           // trimmed
  int xoffset = 0;       // from the pen position to the image's left edge
  int yoffset = 0;       // from the line's top to the image's top edge
  int xadvance = 0;
  int x = 0, y = 0;      // place on the page
};

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Leaves out untouched when it returns false, so a default colour survives a failed parse.
bool parseColor(const std::string& text, Rgba& out) {
  if (text.size() != 6 && text.size() != 8) return false;
  char* end = nullptr;
  unsigned long v = std::strtoul(text.c_str(), &end, 16);
  if (*end != '\0') return false;
  // Six digits gain an opaque alpha so both forms unpack alike: ff8000 becomes ff8000ff, giving
  // red 255, green 128, blue 0, alpha 255.
  if (text.size() == 6) v = (v << 8) | 0xff;
  out = Rgba{static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
             static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
  return true;
}

// Reads strict key and value pairs, so a key in last place is an error. A repeated option
// overwrites the earlier one, and ranges are checked once after the loop.
bool parseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string key = argv[i];
    if (i + 1 >= argc) {
      std::fprintf(stderr, "fntgen: %s needs a value\n", key.c_str());
      return false;
    }
    std::string value = argv[++i];
    bool ok = true;
    if (key == "--font") o.fontPath = value;
    else if (key == "--out") o.outPath = value;
    else if (key == "--chars") o.chars = value;
    else if (key == "--size") o.size = std::atoi(value.c_str());
    else if (key == "--outline") o.outline = std::atoi(value.c_str());
    else if (key == "--shadow") o.shadow = std::atoi(value.c_str());
    else if (key == "--page-width") o.pageWidth = std::atoi(value.c_str());
    else if (key == "--fill") ok = parseColor(value, o.fill);
    else if (key == "--outline-color") ok = parseColor(value, o.outlineColor);
    else if (key == "--shadow-color") ok = parseColor(value, o.shadowColor);
    else {
      std::fprintf(stderr, "fntgen: unknown option %s\n", key.c_str());
      return false;
    }
    if (!ok) {
      std::fprintf(stderr, "fntgen: bad colour '%s' for %s\n", value.c_str(), key.c_str());
      return false;
    }
  }
  // atoi turns text that is not a number into 0, which the size test rejects here.
  if (o.fontPath.empty() || o.outPath.empty() || o.size <= 0 || o.outline < 0 ||
      o.shadow < 0 || o.pageWidth < 64) {
    std::fprintf(stderr, "usage: fntgen --font FILE --size PX --out NAME.fnt [options]\n");
    return false;
  }
  return true;
}

// Decodes UTF-8 into code points; the default set is printable ASCII.
std::vector<uint32_t> codePoints(const std::string& text) {
  std::vector<uint32_t> out;
  if (text.empty()) {
    for (uint32_t c = 32; c < 127; ++c) out.push_back(c);
    return out;
  }
  for (size_t i = 0; i < text.size();) {
    auto b = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow, and the mask on the next line keeps
    // only its payload bits. For the bytes C3 A9, extra is 1, C3 & 1F gives 3, and (3 << 6) | 29
    // gives E9.
    int extra = b < 0x80 ? 0 : b < 0xe0 ? 1 : b < 0xf0 ? 2 : 3;
    uint32_t c = extra == 0 ? b : b & (0x3f >> extra);
    // The bound on i + k keeps a sequence cut off by the end of the text from reading past it.
    for (int k = 1; k <= extra && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    i += extra + 1;
    out.push_back(c);
  }
  // unique drops only neighbouring repeats, so the sort must come first. Without this a character
  // typed twice would be rendered, packed and listed twice.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// Straight-alpha "over": src drawn on top of dst.
void over(Rgba& dst, const Rgba& src) {
  float sa = src.a / 255.0f, da = dst.a / 255.0f;
  float oa = sa + da * (1.0f - sa);
  // Both pixels are fully transparent; returning here avoids a division by zero below.
  if (oa <= 0.0f) {
    dst = Rgba{0, 0, 0, 0};
    return;
  }
  auto mixChannel = [&](uint8_t s, uint8_t d) {
    return static_cast<uint8_t>((s * sa + d * da * (1.0f - sa)) / oa + 0.5f);
  };
  dst = Rgba{mixChannel(src.r, dst.r), mixChannel(src.g, dst.g), mixChannel(src.b, dst.b),
             static_cast<uint8_t>(oa * 255.0f + 0.5f)};
}

// Draws the coverage of one rendered glyph surface in `color` onto `dst`.
void stamp(Image& dst, SDL_Surface* glyph, int ox, int oy, Rgba color) {
  // In this format alpha is the top byte of each 32-bit value on any byte order, which the shift
  // by 24 relies on.
  SurfacePtr argb(SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  if (!argb) return;
  SDL_LockSurface(argb.get());
  for (int y = 0; y < argb->h; ++y) {
    // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond w * 4.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                        static_cast<size_t>(y) * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      int tx = ox + x, ty = oy + y;
      if (tx < 0 || ty < 0 || tx >= dst.w || ty >= dst.h) continue;
      auto coverage = static_cast<uint8_t>(row[x] >> 24);
      if (coverage == 0) continue;
      Rgba src = color;
      // Scales the colour's own alpha by the coverage: the default shadow alpha 110 at coverage
      // 128 gives 110 * 128 / 255 = 55. The product is computed as int, so it does not overflow a
      // byte.
      src.a = static_cast<uint8_t>(color.a * coverage / 255);
      over(dst.at(tx, ty), src);
    }
  }
  SDL_UnlockSurface(argb.get());
}

// Cuts the image down to its visible pixels; returns the cut's origin.
SDL_Point trim(Image& img) {
  // The minimums start past the far edge and the maximums at -1, so the first visible pixel sets
  // all four; maxX still at -1 means there was none.
  int minX = img.w, minY = img.h, maxX = -1, maxY = -1;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.at(x, y).a != 0) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  if (maxX < 0) {
    img = Image{};
    return SDL_Point{0, 0};
  }
  Image cut;
  // Both bounds are inclusive, hence the + 1: columns 3 to 7 make a width of 5.
  cut.w = maxX - minX + 1;
  cut.h = maxY - minY + 1;
  cut.px.resize(static_cast<size_t>(cut.w) * cut.h);
  for (int y = 0; y < cut.h; ++y)
    for (int x = 0; x < cut.w; ++x) cut.at(x, y) = img.at(minX + x, minY + y);
  img = std::move(cut);
  return SDL_Point{minX, minY};
}

// Renders one character: shadow, then outline, then fill.
bool renderGlyph(TTF_Font* fillFont, TTF_Font* outlineFont, const Options& o, uint32_t code,
                 Glyph& g) {
  int minx, maxx, miny, maxy, advance;
  // Only the advance is used; the visible box is found by trim instead, since it must include the
  // outline and shadow.
  if (TTF_GlyphMetrics32(fillFont, code, &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
  g.code = code;
  g.xadvance = advance + o.outline;
  const SDL_Color white{255, 255, 255, 255};
  SurfacePtr fill(TTF_RenderGlyph32_Blended(fillFont, code, white), SDL_FreeSurface);
  if (!fill) return false;
  SurfacePtr edge(nullptr, SDL_FreeSurface);
  if (outlineFont) edge.reset(TTF_RenderGlyph32_Blended(outlineFont, code, white));
  Image img;
  // The outline grows the glyph on both sides, the shadow only to the right and down: a fill 10
  // wide with outline 2 and shadow 3 gets 10 + 4 + 3 = 17.
  img.w = fill->w + 2 * o.outline + o.shadow;
  img.h = fill->h + 2 * o.outline + o.shadow;
  img.px.assign(static_cast<size_t>(img.w) * img.h, Rgba{0, 0, 0, 0});
  // The shadow is cast by the outlined shape when there is one. That surface already includes the
  // outline margin, so it sits at 0, while the bare fill has to be moved in by the outline width.
  SDL_Surface* body = edge ? edge.get() : fill.get();
  int bodyOffset = edge ? 0 : o.outline;
  if (o.shadow > 0) stamp(img, body, bodyOffset + o.shadow, bodyOffset + o.shadow, o.shadowColor);
  if (edge) stamp(img, edge.get(), 0, 0, o.outlineColor);
  stamp(img, fill.get(), o.outline, o.outline, o.fill);
  SDL_Point origin = trim(img);
  g.image = std::move(img);
  // The fill was drawn o.outline pixels in, so that margin is taken off again: a first visible
  // column of 3 with outline 2 gives 1. The vertical margin is kept here because writeFnt adds it
  // to the base line.
  g.xoffset = origin.x - o.outline;
  g.yoffset = origin.y;
  return true;
}

// Places the glyphs in rows, tallest first; returns the page height.
int pack(std::vector<Glyph>& glyphs, int pageWidth, int spacing) {
  // Sorting pointers leaves the glyphs themselves in code point order for the .fnt, while x and y
  // are written through to them. The vector must not grow while these pointers are in use.
  std::vector<Glyph*> order;
  for (auto& g : glyphs) order.push_back(&g);
  // Similar heights end up in the same row, which wastes less space; the stable sort keeps equal
  // heights in code point order, so the layout is repeatable.
  std::stable_sort(order.begin(), order.end(),
                   [](const Glyph* a, const Glyph* b) { return a->image.h > b->image.h; });
  int x = spacing, y = spacing, rowHeight = 0;
  for (Glyph* g : order) {
    // The gap is counted on the right edge too. On a page 64 wide with spacing 2, a glyph 30 wide
    // at x 2 moves x to 34; another would need 34 + 30 + 2 = 66, so it starts a new row.
    if (x + g->image.w + spacing > pageWidth) {
      x = spacing;
      y += rowHeight + spacing;
      rowHeight = 0;
    }
    g->x = x;
    g->y = y;
    x += g->image.w + spacing;
    rowHeight = std::max(rowHeight, g->image.h);
  }
  int used = y + rowHeight + spacing;
  // The height is the first power of two from 64 up that holds the rows, so 130 used pixels give
  // 256. The width stays as the user asked.
  int height = 64;
  while (height < used) height *= 2;
  return height;
}

bool writePage(const std::vector<Glyph>& glyphs, int width, int height, const std::string& path) {
  // RGBA32 names the byte order in memory, so the four channels can be stored one by one on any
  // platform.
  SurfacePtr page(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                  SDL_FreeSurface);
  if (!page) return false;
  SDL_FillRect(page.get(), nullptr, 0);
  auto* base = static_cast<uint8_t*>(page->pixels);
  for (const auto& g : glyphs)
    for (int y = 0; y < g.image.h; ++y)
      for (int x = 0; x < g.image.w; ++x) {
        const Rgba& p = g.image.at(x, y);
        uint8_t* dst = base + static_cast<size_t>(g.y + y) * page->pitch + (g.x + x) * 4;
        dst[0] = p.r, dst[1] = p.g, dst[2] = p.b, dst[3] = p.a;
      }
  return IMG_SavePNG(page.get(), path.c_str()) == 0;
}

// Gives the name without folder and last extension: out/ui.fnt becomes ui.
std::string baseName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// Keeps the trailing slash so a file name can be appended directly; a path without a folder gives
// an empty string, meaning the working folder.
std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Needs the positions set by pack and the same page size and file name that writePage was given,
// as the text refers to that picture.
bool writeFnt(const Options& o, TTF_Font* font, const std::vector<Glyph>& glyphs, int pageW,
              int pageH, const std::string& pageFile, int spacing) {
  std::ofstream out(o.outPath, std::ios::binary);
  if (!out) return false;
  const char* family = TTF_FontFaceFamilyName(font);
  // The line has to hold the added layers as well: a skip of 40 with outline 2 and shadow 3 gives
  // 47. The base moves down by the top outline only.
  int lineHeight = TTF_FontLineSkip(font) + 2 * o.outline + o.shadow;
  int base = TTF_FontAscent(font) + o.outline;
  out << "info face=\"" << (family ? family : "font") << "\" size=" << o.size
      << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0"
      << " spacing=" << spacing << "," << spacing << " outline=" << o.outline << "\n";
  out << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << pageW
      << " scaleH=" << pageH << " pages=1 packed=0 alphaChnl=0 redChnl=0 greenChnl=0 blueChnl=0\n";
  out << "page id=0 file=\"" << pageFile << "\"\n";
  out << "chars count=" << glyphs.size() << "\n";
  for (const auto& g : glyphs)
    out << "char id=" << g.code << " x=" << g.x << " y=" << g.y << " width=" << g.image.w
        << " height=" << g.image.h << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset
        << " xadvance=" << g.xadvance << " page=0 chnl=15\n";
  // Collected before writing because the count line comes ahead of the entries. Pairs are ordered,
  // so both a-b and b-a are looked up, and zero amounts are left out.
  std::vector<std::string> kernings;
  for (const auto& a : glyphs)
    for (const auto& b : glyphs) {
      int amount = TTF_GetFontKerningSizeGlyphs32(font, a.code, b.code);
      if (amount != 0)
        kernings.push_back("kerning first=" + std::to_string(a.code) + " second=" +
                           std::to_string(b.code) + " amount=" + std::to_string(amount));
    }
  out << "kernings count=" << kernings.size() << "\n";
  for (const auto& k : kernings) out << k << "\n";
  return static_cast<bool>(out);
}

// Renders every glyph before writing anything, so a missing character leaves no output behind. The
// order is fixed: pack needs the trimmed sizes, and both writers need its positions.
int run(const Options& o) {
  FontPtr fillFont(TTF_OpenFont(o.fontPath.c_str(), o.size), TTF_CloseFont);
  if (!fillFont) {
    std::fprintf(stderr, "fntgen: cannot open %s: %s\n", o.fontPath.c_str(), TTF_GetError());
    return 1;
  }
  TTF_SetFontHinting(fillFont.get(), TTF_HINTING_LIGHT);
  FontPtr outlineFont(nullptr, TTF_CloseFont);
  if (o.outline > 0) {
    // The outline width is a setting of the font object, so a second one is opened, leaving the
    // first for plain fills, metrics and kerning. Both get the same hinting so their shapes line
    // up.
    outlineFont.reset(TTF_OpenFont(o.fontPath.c_str(), o.size));
    if (!outlineFont) return 1;
    TTF_SetFontHinting(outlineFont.get(), TTF_HINTING_LIGHT);
    TTF_SetFontOutline(outlineFont.get(), o.outline);
  }
  std::vector<Glyph> glyphs;
  for (uint32_t code : codePoints(o.chars)) {
    if (!TTF_GlyphIsProvided32(fillFont.get(), code)) {
      std::fprintf(stderr, "fntgen: %s has no glyph U+%04X\n", o.fontPath.c_str(), code);
      return 1;
    }
    Glyph g;
    if (!renderGlyph(fillFont.get(), outlineFont.get(), o, code, g)) {
      std::fprintf(stderr, "fntgen: cannot render U+%04X: %s\n", code, TTF_GetError());
      return 1;
    }
    glyphs.push_back(std::move(g));
  }
  const int spacing = 2;
  int pageH = pack(glyphs, o.pageWidth, spacing);
  // The .fnt stores the bare file name, while the page is written with the folder in front, so the
  // two can be moved together.
  std::string pageFile = baseName(o.outPath) + "_0.png";
  if (!writePage(glyphs, o.pageWidth, pageH, folderOf(o.outPath) + pageFile)) {
    std::fprintf(stderr, "fntgen: cannot write the page: %s\n", SDL_GetError());
    return 1;
  }
  if (!writeFnt(o, fillFont.get(), glyphs, o.pageWidth, pageH, pageFile, spacing)) {
    std::fprintf(stderr, "fntgen: cannot write %s\n", o.outPath.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

// Exits with 2 for bad arguments, 1 for a failure while working and 0 on success.
int main(int argc, char** argv) {
  Options options;
  if (!parseArgs(argc, argv, options)) return 2;
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "fntgen: TTF_Init failed: %s\n", TTF_GetError());
    return 1;
  }
  // The fonts are owned inside run, so they are closed by the time it returns; TTF_CloseFont must
  // not run after TTF_Quit.
  int rc = run(options);
  TTF_Quit();
  return rc;
}
