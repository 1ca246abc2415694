/*
 * Describes rectangles of textures and keeps them by name for the whole process. Sheet loading
 * turns each entry of a property list into a frame and stores it, while frameByName falls back to
 * loading a picture file as one frame. Both go through store, which gives the cache its own
 * reference. A second set of names marks the frames that came from whole files, and removeUnused
 * looks at those alone. Each frame retains its texture, so dropping a frame may free the texture
 * too.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/platform/Platform.h"
#include "engine/render/RectString.h"
#include "engine/render/Texture.h"
#include "engine/services/Plist.h"

#include <map>
#include <set>

namespace eng {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rectPixels, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    auto* frame = new SpriteFrame();
    frame->texture_ = texture;
    if (texture) {
        texture->retain();
    }
    frame->rect_ = rectPixels;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    // Both sides must be positive, otherwise the picture counts as untrimmed. A whole-picture
    // frame, which passes no original size, gets its rectangle's size this way.
    frame->originalSize_ = originalSize.width > 0 && originalSize.height > 0 ? originalSize : rectPixels.size;
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) {
        texture_->release();
    }
}

namespace {

std::map<std::string, SpriteFrame*>& frames() {
    // The map is never deleted, so it stays usable while other static objects are torn down at
    // exit.
    static auto* cache = new std::map<std::string, SpriteFrame*>();  // retained; lives for the process
    return *cache;
}

// Names of the frames frameByName made from a whole picture file: they can be made again from
// the file, so they may go when nothing uses them (a sheet's frames stay, as the game read
// the sheet once).
std::set<std::string>& wholePictureFrames() {
    static auto* names = new std::set<std::string>();  // lives for the process, like the cache
    return *names;
}

void store(const std::string& name, SpriteFrame* frame) {
    // A sheet frame that replaces a whole-picture frame of the same name must lose the mark, or
    // removeUnused could drop it. frameByName therefore adds its mark after calling store.
    wholePictureFrames().erase(name);
    frame->setName(name);
    // Retained before the old frame is released, so storing the same frame again under its name
    // can't destroy it.
    frame->retain();
    auto& slot = frames()[name];
    if (slot) {
        slot->release();
    }
    slot = frame;
}

// One entry of a sheet's "frames" dict, in any of the usual layouts (numbers per field, or
// brace strings "frame"/"textureRect" with "offset"/"spriteOffset" and the rotated flag).
SpriteFrame* frameFromEntry(Texture* texture, const PlistValue& entry) {
    // The layout is told by which key is present, tested in this order. The results of the parse
    // calls aren't checked here; the size test at the end rejects a rectangle without area, and a
    // source size that isn't positive makes create use the rectangle's size.
    Rect rect;
    Vec2 offset;
    Vec2 source;
    bool rotated = false;
    if (entry.has("frame")) {
        parseRect(entry["frame"].asString(), &rect);
        parsePoint(entry["offset"].asString(), &offset);
        parsePoint(entry["sourceSize"].asString(), &source);
        rotated = entry["rotated"].asBool();
    } else if (entry.has("textureRect")) {
        parseRect(entry["textureRect"].asString(), &rect);
        parsePoint(entry["spriteOffset"].asString(), &offset);
        parsePoint(entry["spriteSourceSize"].asString(), &source);
        rotated = entry["textureRotated"].asBool();
    } else if (entry.has("width")) {
        rect = Rect(static_cast<float>(entry["x"].asDouble()), static_cast<float>(entry["y"].asDouble()),
                    static_cast<float>(entry["width"].asDouble()), static_cast<float>(entry["height"].asDouble()));
        offset = Vec2(static_cast<float>(entry["offsetX"].asDouble()), static_cast<float>(entry["offsetY"].asDouble()));
        source = Vec2(static_cast<float>(entry["originalWidth"].asDouble()),
                      static_cast<float>(entry["originalHeight"].asDouble()));
    } else {
        // A null result makes the caller log the entry and go on with the rest of the sheet.
        return nullptr;
    }
    if (rect.size.width <= 0 || rect.size.height <= 0) {
        return nullptr;
    }
    return SpriteFrame::create(texture, rect, rotated, offset, Size(source.x, source.y));
}

std::string sheetPictureName(const std::string& plistName, const PlistValue& root) {
    // The picture named in the metadata wins. Without one, the property list's extension is
    // swapped: "ui/icons.plist" gives "ui/icons.png", and a name with no dot just gets ".png"
    // added.
    const PlistValue& meta = root["metadata"];
    for (const char* key : {"realTextureFileName", "textureFileName"}) {
        const std::string name = meta[key].asString();
        if (!name.empty()) {
            return name;
        }
    }
    const size_t dot = plistName.rfind('.');
    return (dot == std::string::npos ? plistName : plistName.substr(0, dot)) + ".png";
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
    std::string error;
    const PlistValue root = Plist::readFile(plistName, &error);
    if (!root.isDict() || !root["frames"].isDict()) {
        if (error.empty()) {  // the reader logs missing and malformed files itself
            log("SpriteFrameCache: \"%s\" has no frames", plistName.c_str());
        }
        return false;
    }
    const std::string picture = sheetPictureName(plistName, root);
    // Loaded once and shared: every frame made below retains it for itself.
    Texture* texture = Texture::fromFile(picture);
    if (!texture) {
        return false;
    }
    for (const auto& entry : root["frames"].dict()) {
        if (SpriteFrame* frame = frameFromEntry(texture, entry.second)) {
            store(entry.first, frame);
        } else {
            log("SpriteFrameCache: bad frame \"%s\" in \"%s\"", entry.first.c_str(), plistName.c_str());
        }
    }
    // True even when some entries were bad, as those have been logged and skipped.
    return true;
}

SpriteFrame* SpriteFrameCache::frameByName(const std::string& name) {
    // A stored frame wins over a picture file of the same name. The cache owns the result, so a
    // caller that keeps the frame must retain it.
    if (auto it = frames().find(name); it != frames().end()) {
        return it->second;
    }
    Texture* texture = Texture::fromFile(name);
    if (!texture) {
        // The failure isn't remembered, so a later call tries the file again.
        return nullptr;
    }
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(0, 0, texture->size().width, texture->size().height));
    store(name, frame);
    wholePictureFrames().insert(name);
    return frame;
}

SpriteFrame* SpriteFrameCache::findFrame(const std::string& name) const {
    auto it = frames().find(name);
    return it == frames().end() ? nullptr : it->second;
}

void SpriteFrameCache::purge() {
    for (auto& entry : frames()) {
        // Drops the cache's reference alone; a frame retained elsewhere lives on, but can no
        // longer be found by name.
        entry.second->release();
    }
    frames().clear();
    wholePictureFrames().clear();
}

void SpriteFrameCache::removeUnused() {
    auto& names = wholePictureFrames();
    for (auto name = names.begin(); name != names.end();) {
        auto it = frames().find(*name);
        if (it == frames().end()) {
            // The name has no frame any more, so the stale mark goes. erase returns the next name,
            // which keeps the loop valid while it removes.
            name = names.erase(name);
        } else if (it->second->referenceCount() == 1) {
            it->second->release();
            frames().erase(it);
            name = names.erase(name);
        } else {
            ++name;
        }
    }
}

}  // namespace eng
