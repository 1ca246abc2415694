// Shape-file fuzz target: any property list read as a shape file gives bodies or nothing, and
// every body it gave builds its fixtures on a real Box2D body without a crash.

#include "kit/ShapeCache.h"

#include "engine/services/Plist.h"

#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const eng::PlistValue root = eng::Plist::parse(data, size, &error);
    ShapeCache& cache = ShapeCache::instance();
    cache.clear();
    cache.addShapesWithValue(root);
    b2World world(b2Vec2(0, -10));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = world.CreateBody(&def);
    for (const auto& [name, entry] : root["bodies"].dict()) {
        (void)entry;
        if (!cache.hasBody(name)) continue;
        cache.anchorPointForShape(name);
        for (size_t i = 0; i < cache.fixtureCount(name); ++i) cache.callbackValue(name, i);
        cache.addFixturesToBody(body, name);
    }
    // A few steps: whatever went in must simulate.
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f, 8, 3);
    cache.clear();
    return 0;
}
