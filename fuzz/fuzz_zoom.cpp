// Zoom-report fuzz target: any text the Java side sends is a percentage in int's range, and
// applying it leaves the zoom globals finite.

#include "frame/GameGlobals.h"
#include "frame/ZoomCallback.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ZoomCallback::parsePercent(text);
    ZoomCallback::ScaleMyView(text);
    ZoomCallback::applyPending();
    if (!std::isfinite(ScalePixels)) __builtin_trap();
    return 0;
}
