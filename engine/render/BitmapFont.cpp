#include "engine/render/BitmapFont.h"

#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"

#include <cstdlib>
#include <memory>
#include <sstream>

namespace eng {

namespace {

// key=value pairs of one line; values may be quoted (file names with blanks).
std::map<std::string, std::string> fields(const std::string& line) {
    std::map<std::string, std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ') ++i;
        const std::string key = line.substr(keyStart, i - keyStart);
        if (i >= line.size() || line[i] != '=') {
            continue;
        }
        ++i;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            value = line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
            i = close == std::string::npos ? line.size() : close + 1;
        } else {
            const size_t end = line.find(' ', i);
            value = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? line.size() : end;
        }
        out[key] = value;
    }
    return out;
}

float number(const std::map<std::string, std::string>& f, const char* key) {
    auto it = f.find(key);
    return it == f.end() ? 0.0f : std::strtof(it->second.c_str(), nullptr);
}

std::string bareName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

BitmapFont::~BitmapFont() {
    for (Texture* page : pages) {
        if (page) {
            page->release();
        }
    }
}

bool BitmapFont::parse(const std::string& text, BitmapFont* out) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const size_t space = line.find(' ');
        const std::string tag = line.substr(0, space);
        const auto f = fields(space == std::string::npos ? std::string() : line.substr(space));
        if (tag == "common") {
            out->lineHeight = number(f, "lineHeight");
            out->base = number(f, "base");
        } else if (tag == "page") {
            const auto id = static_cast<size_t>(number(f, "id"));
            if (id < 64) {
                out->pageFiles.resize(std::max(out->pageFiles.size(), id + 1));
                auto it = f.find("file");
                out->pageFiles[id] = it == f.end() ? std::string() : it->second;
            }
        } else if (tag == "char") {
            BitmapGlyph g;
            g.src = Rect(number(f, "x"), number(f, "y"), number(f, "width"), number(f, "height"));
            g.xOffset = number(f, "xoffset");
            g.yOffset = number(f, "yoffset");
            g.xAdvance = number(f, "xadvance");
            g.page = static_cast<int>(number(f, "page"));
            out->glyphs[static_cast<uint32_t>(number(f, "id"))] = g;
        } else if (tag == "kerning") {
            out->kerning[{static_cast<uint32_t>(number(f, "first")), static_cast<uint32_t>(number(f, "second"))}] =
                number(f, "amount");
        }
    }
    return !out->glyphs.empty();
}

BitmapFont* BitmapFont::get(const std::string& fntName) {
    static auto& cache = *new std::map<std::string, std::unique_ptr<BitmapFont>>();  // lives for the process
    if (auto it = cache.find(fntName); it != cache.end()) {
        return it->second.get();
    }
    bool ok = false;
    const std::string text = FileUtils::instance().readText(fntName, &ok);
    auto font = std::make_unique<BitmapFont>();
    if (!ok || !parse(text, font.get())) {
        log("LabelBMFont: font \"%s\" %s", fntName.c_str(), ok ? "has no characters" : "not found");
        cache[fntName] = nullptr;
        return nullptr;
    }
    for (const std::string& file : font->pageFiles) {
        Texture* page = file.empty() ? nullptr : Texture::fromFile(bareName(file));
        if (page) {
            page->retain();
        }
        font->pages.push_back(page);
    }
    BitmapFont* result = font.get();
    cache[fntName] = std::move(font);
    return result;
}

const BitmapGlyph* BitmapFont::glyph(uint32_t code) const {
    auto it = glyphs.find(code);
    return it == glyphs.end() ? nullptr : &it->second;
}

float BitmapFont::kern(uint32_t first, uint32_t second) const {
    auto it = kerning.find({first, second});
    return it == kerning.end() ? 0.0f : it->second;
}

}  // namespace eng
