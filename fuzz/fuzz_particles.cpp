// Particle-file fuzz target: any property list read as a particle file gives a configuration
// with usable numbers, and its embedded picture decodes or is refused.

#include "engine/render/EmbeddedImage.h"
#include "engine/render/ParticleConfig.h"
#include "engine/services/Plist.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const eng::PlistValue root = eng::Plist::parse(data, size, &error);
    const eng::ParticleConfig config = eng::ParticleConfig::fromPlist(root);
    const float rate = config.emissionRate();
    if (std::isnan(rate) && config.life > 0) __builtin_trap();
    if (!config.textureData.empty()) {
        eng::decodeEmbeddedImage(config.textureData, "fuzz");
    }
    return 0;
}
