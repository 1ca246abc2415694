#include "engine/render/UnusedPictures.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace eng {

void UnusedPictures::release() {
    // Frames first: a cached frame holds its picture.
    SpriteFrameCache::instance().removeUnused();
    TextureCache::instance().removeUnused();
}

}  // namespace eng
