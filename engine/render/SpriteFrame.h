#pragma once
// A rectangle of a texture, possibly from a sprite sheet, and the process-wide frame cache.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <string>

namespace eng {

class Texture;

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, const Rect& rectPixels, bool rotated = false,
                               const Vec2& offset = {}, const Size& originalSize = {});
    Texture* texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& offset() const { return offset_; }
    const Size& originalSize() const { return originalSize_; }
    const std::string& name() const { return name_; }
    void setName(const std::string& n) { name_ = n; }

protected:
    SpriteFrame() = default;
    ~SpriteFrame() override;

private:
    Texture* texture_ = nullptr;  // retained
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();
    // Reads a sprite-sheet property list (frames dict) and its texture.
    bool addSpriteFramesWithFile(const std::string& plistName);
    // A frame by name; a plain picture file of that name is loaded as a whole-texture frame.
    SpriteFrame* frameByName(const std::string& name);
    // A frame already known (from a sheet or an earlier lookup), without loading anything.
    SpriteFrame* findFrame(const std::string& name) const;
    // Lets go of the whole-picture frames frameByName made that nothing else holds (a later
    // frameByName makes them again from the file); a sheet's frames stay.
    void removeUnused();
    void purge();
};

}  // namespace eng
