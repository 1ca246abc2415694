/*
 * Looks up the text for a key and sets it in "Cars" at the given size.
 */
#include "minigames/FrameText.h"

#include "frame/OrbMultiLanguageString.h"

#include "engine/render/Label.h"

namespace frametext {

eng::Label* heading(const std::string& key, float size) {
    return eng::Label::create(OrbMultiLanguageString(key), "Cars", size);
}

}  // namespace frametext
