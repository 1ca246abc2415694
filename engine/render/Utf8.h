#pragma once
// UTF-8 to code points and back; broken bytes become U+FFFD.

#include <string>

namespace eng {

std::u32string decodeUtf8(const std::string& text);
void appendUtf8(std::string& out, char32_t code);

}  // namespace eng
