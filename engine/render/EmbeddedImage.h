#pragma once
// Pictures embedded in text files (particle files carry theirs as base64 of a gzip'd PNG).

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Base64 to bytes; blanks and line breaks are skipped, anything else invalid gives false.
bool decodeBase64(const std::string& text, std::vector<uint8_t>* out);
// Inflates gzip or zlib data; false when the data is broken.
bool inflateData(const std::vector<uint8_t>& compressed, std::vector<uint8_t>* out);
// base64 -> (gzip/zlib, when compressed) -> PNG -> bitmap; empty (and a log line) on failure.
Bitmap decodeEmbeddedImage(const std::string& base64, const std::string& what);

}  // namespace eng
