/*
 * Turns shape-file dictionaries into Box2D fixture definitions kept by body name, and later builds
 * fixtures on a body from them. A file goes through addShapesWithFile to addShapesWithValue, which
 * settles the points-per-metre ratio, and readBody then converts each entry and drops the shapes
 * Box2D could not take. The lookups share the bodies_ map with the loaders, so a name has to be
 * loaded before addFixturesToBody finds it. Bad data costs only the shape or value it sits in,
 * never the rest of the file.
 */
#include "kit/ShapeCache.h"

#include "kit/MassCheck.h"
#include "kit/PolygonCheck.h"

#include "engine/platform/Platform.h"
#include "engine/services/Plist.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr float kDefaultPtmRatio = 32.0f;

// "{12.5,-30}" -> (12.5, -30); anything else -> (0, 0).
eng::Vec2 parsePoint(const std::string& text) {
    float x = 0.0f, y = 0.0f;
    // A half-read text such as "{3,x}" converts only one number, so it gives (0, 0) and not (3,
    // 0).
    if (std::sscanf(text.c_str(), " { %f , %f }", &x, &y) != 2) return {};
    return {x, y};
}

float readFloat(const eng::PlistValue& v) { return static_cast<float>(v.asDouble(0.0)); }

// Friction, density and restitution are never negative or not a number: such a value is
// logged and read as 0.
float usable(float value, const char* what) {
    // NaN fails the >= 0 comparison by itself; infinity passes it, which is why isfinite is asked
    // as well.
    if (value >= 0.0f && std::isfinite(value)) return value;
    eng::log("Shape file: %s %f is unusable, taking 0", what, value);
    return 0.0f;
}

// The values every fixture of one fixture dictionary shares.
struct Common {
    b2FixtureDef def;
    int callbackValue = 0;
};

Common readCommon(const eng::PlistValue& f) {
    Common c;
    // The three filter defaults are Box2D's own: category 1, mask 0xFFFF and group 0 let a fixture
    // collide with everything. The bits keep 16 bits of the number read, so 65537 would become 1.
    c.def.filter.categoryBits = static_cast<uint16>(f["filter_categoryBits"].asInt(1));
    c.def.filter.maskBits = static_cast<uint16>(f["filter_maskBits"].asInt(0xFFFF));
    c.def.filter.groupIndex = static_cast<int16>(f["filter_groupIndex"].asInt(0));
    c.def.friction = usable(readFloat(f["friction"]), "friction");
    c.def.density = usable(readFloat(f["density"]), "density");
    c.def.restitution = usable(readFloat(f["restitution"]), "restitution");
    c.def.isSensor = f["isSensor"].asInt(0) != 0;
    c.callbackValue = static_cast<int>(f["userdataCbValue"].asInt(0));
    return c;
}

std::vector<b2Vec2> readPolygon(const eng::PlistValue& points, float ptmRatio) {
    std::vector<b2Vec2> out;
    for (const eng::PlistValue& p : points.array()) {
        eng::Vec2 v = parsePoint(p.asString());
        // Points become metres here: with a ratio of 32, (64, -16) is stored as (2, -0.5).
        out.emplace_back(v.x / ptmRatio, v.y / ptmRatio);
    }
    return out;
}

}  // namespace

ShapeCache& ShapeCache::instance() {
    static ShapeCache* cache = new ShapeCache();  // lives for the whole process
    return *cache;
}

bool ShapeCache::addShapesWithFile(const std::string& plist) {
    std::string error;
    eng::PlistValue root = eng::Plist::readFile(plist, &error);
    if (root.isNone()) {
        // Named: without it nothing tells which treatment lost its shapes (the property list
        // reader's own line says whether the file is missing or malformed).
        eng::log("Shape-file not found: \"%s\"", plist.c_str());
        return false;
    }
    return addShapesWithValue(root, plist);
}

bool ShapeCache::addShapesWithValue(const eng::PlistValue& root, const std::string& source) {
    const std::string from = source.empty() ? std::string() : ": \"" + source + "\"";
    if (root.size() == 0) {
        eng::log("plist file empty or not existing%s", from.c_str());
        return false;
    }
    const eng::PlistValue& meta = root["metadata"];
    int64_t format = meta["format"].asInt(0);
    float ptmRatio = readFloat(meta["ptm_ratio"]);
    eng::log("ptmRatio = %f", ptmRatio);
    if (format != 1) eng::log("Format not supported%s", from.c_str());
    // The negated comparison catches NaN along with zero and negative ratios. Every coordinate and
    // radius is divided by this value, so a zero would turn them into infinities.
    if (!(ptmRatio > 0.0f) || !std::isfinite(ptmRatio)) {
        eng::log("Shape file: ptm_ratio %f is unusable, taking %g", ptmRatio, kDefaultPtmRatio);
        ptmRatio = kDefaultPtmRatio;
    }
    for (const auto& [name, entry] : root["bodies"].dict()) {
        // Assigning replaces the whole Body and frees its old shapes, so a pointer got earlier
        // from fixtureDef for this name must not be used after a reload.
        bodies_[name] = readBody(name, entry, ptmRatio);
    }
    return true;
}

ShapeCache::Body ShapeCache::readBody(const std::string& name, const eng::PlistValue& entry,
                                      float ptmRatio) const {
    Body body;
    // Asked first because parsePoint would answer (0, 0) for a text that is no point, while a body
    // without an anchor keeps its default (0.5, 0.5).
    if (entry.has("anchorpoint")) body.anchor = parsePoint(entry["anchorpoint"].asString());
    for (const eng::PlistValue& f : entry["fixtures"].array()) {
        // Read once for each fixture dictionary and copied into every shape made from it: a
        // dictionary with three polygons gives three fixtures with the same filter, friction,
        // density and callback value.
        Common common = readCommon(f);
        std::string type = f["fixture_type"].asString();
        if (type == "POLYGON") {
            size_t index = 0;
            for (const eng::PlistValue& points : f["polygons"].array()) {
                std::vector<b2Vec2> vertices = readPolygon(points, ptmRatio);
                // Has to come before Set, which asserts on vertex lists it cannot turn into a
                // polygon. A rejected polygon is skipped alone, and index still advances so the
                // log gives its place in the file.
                physics::PolygonVerdict verdict = physics::checkPolygon(vertices);
                if (!verdict.ok) {
                    eng::log("Shape '%s': polygon %zu rejected: %s", name.c_str(), index, verdict.reason.c_str());
                    ++index;
                    continue;
                }
                auto shape = std::make_unique<b2PolygonShape>();
                shape->Set(vertices.data(), static_cast<int32>(vertices.size()));
                Fixture fixture{common.def, common.callbackValue, std::move(shape)};
                // Taken from the fixture after the move, since the local shape pointer is empty by
                // then. The shape itself stays at its heap address when push_back or a growing
                // vector moves the Fixture, so def.shape remains valid.
                fixture.def.shape = fixture.shape.get();
                body.fixtures.push_back(std::move(fixture));
                ++index;
            }
        } else if (type == "CIRCLE") {
            const eng::PlistValue& circle = f["circle"];
            float radius = readFloat(circle["radius"]) / ptmRatio;
            if (!(radius > 0.0f) || !std::isfinite(radius)) {
                // The radius is already in metres, so it is multiplied back to show the number the
                // file holds.
                eng::log("Shape '%s': circle with radius %f rejected", name.c_str(), radius * ptmRatio);
                continue;
            }
            eng::Vec2 centre = parsePoint(circle["position"].asString());
            // The %f in parsePoint also accepts words such as "inf" and "nan", so a text that
            // parsed can still give a centre Box2D cannot use.
            if (!std::isfinite(centre.x / ptmRatio) || !std::isfinite(centre.y / ptmRatio)) {
                eng::log("Shape '%s': circle at an unusable position rejected", name.c_str());
                continue;
            }
            auto shape = std::make_unique<b2CircleShape>();
            shape->m_radius = radius;
            shape->m_p.Set(centre.x / ptmRatio, centre.y / ptmRatio);
            Fixture fixture{common.def, common.callbackValue, std::move(shape)};
            fixture.def.shape = fixture.shape.get();
            body.fixtures.push_back(std::move(fixture));
        } else {
            eng::log("Unknown fixtureType");
        }
    }
    return body;
}

void ShapeCache::addFixturesToBody(b2Body* body, const std::string& name) const {
    if (!body) return;
    auto it = bodies_.find(name);
    if (it == bodies_.end()) {
        eng::log("Shape '%s' is not in the shape cache: the body gets no fixtures", name.c_str());
        return;
    }
    size_t index = 0;
    for (const Fixture& fixture : it->second.fixtures) {
        // Asked for each fixture just before it is made, because CreateFixture updates the body's
        // mass: the fixtures already added count in the answer for the next one.
        if (physics::massStaysUsable(*body, fixture.def)) {
            body->CreateFixture(&fixture.def);
        } else {
            eng::log("Shape '%s': fixture %zu left out: the body's mass would be unusable", name.c_str(), index);
        }
        ++index;
    }
}

eng::Vec2 ShapeCache::anchorPointForShape(const std::string& name) const {
    auto it = bodies_.find(name);
    return it == bodies_.end() ? eng::Vec2(0.5f, 0.5f) : it->second.anchor;
}

size_t ShapeCache::fixtureCount(const std::string& name) const {
    auto it = bodies_.find(name);
    return it == bodies_.end() ? 0 : it->second.fixtures.size();
}

// index counts the stored fixtures, so shapes rejected while loading have no number. The pointer
// holds until the name is loaded again or the cache is cleared.
const b2FixtureDef* ShapeCache::fixtureDef(const std::string& name, size_t index) const {
    auto it = bodies_.find(name);
    if (it == bodies_.end() || index >= it->second.fixtures.size()) return nullptr;
    return &it->second.fixtures[index].def;
}

int ShapeCache::callbackValue(const std::string& name, size_t index) const {
    auto it = bodies_.find(name);
    // An unknown name or index gives 0, which a caller cannot tell from a stored value of 0.
    if (it == bodies_.end() || index >= it->second.fixtures.size()) return 0;
    return it->second.fixtures[index].callbackValue;
}
