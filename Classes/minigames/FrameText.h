#pragma once
// The lettering the mini-game frame's parts share: the digits' bitmap font and the headings.

#include <string>

namespace eng {
class Label;
}  // namespace eng

namespace frametext {

constexpr const char* kNumberFont = "MyFont.fnt";

// A heading in the game's language ("Score", "Quit", ...) in the frame's rounded face.
eng::Label* heading(const std::string& key, float size);

}  // namespace frametext
