#pragma once
// Headless pictures of the running scene, for tests and the runner's `shot`: a software
// renderer of the director's surface size draws one frame (fades included) and saves a PNG.

#include <string>

namespace eng {

// Draws the running scene once and writes it to `pngPath`; false (and a log line) on failure.
bool takeScreenshot(const std::string& pngPath);

}  // namespace eng
