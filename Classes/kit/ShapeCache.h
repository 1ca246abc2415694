#pragma once
// Process-wide cache of body outlines read from shape files (property lists written by the
// art tool: format 1, coordinates in points relative to the picture's centre).
//
//   ShapeCache::instance().addShapesWithFile("BrainShape.plist");
//   ShapeCache::instance().addFixturesToBody(body, "Zuli_Brain_Rotate_Circle_Color_1");
//
// Loading a file stores every body of it under its name, replacing earlier definitions of the
// same names. Reports ("Shape-file not found", "plist file empty or not existing", "Format not
// supported", each followed by the file's name; "Unknown fixtureType", and any polygon refused
// by checkPolygon) go to the log;
// loading never stops the game. Fixture definitions own their shapes; Box2D copies a shape
// into each fixture it creates. Created on first use and never destroyed; main thread only.

#include "engine/core/Geometry.h"

#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class PlistValue;
}

class ShapeCache {
public:
    static ShapeCache& instance();

    // Reads a shape file by asset name (or path). False when nothing could be read.
    bool addShapesWithFile(const std::string& plist);
    // The same from an already parsed property list (tests build them in memory).
    // `source` (the file's name) is named in the reports.
    bool addShapesWithValue(const eng::PlistValue& root, const std::string& source = {});

    // One fixture per stored definition of `name`, in file order; nothing for unknown names.
    void addFixturesToBody(b2Body* body, const std::string& name) const;
    // The anchor point the file gives for the picture (fractions); (0.5, 0.5) when unknown.
    eng::Vec2 anchorPointForShape(const std::string& name) const;

    bool hasBody(const std::string& name) const { return bodies_.count(name) != 0; }
    // Forgets every body read so far (the fuzz target reads one file per input).
    void clear() { bodies_.clear(); }
    size_t fixtureCount(const std::string& name) const;
    // The stored definition of fixture `index` of `name`, or nullptr.
    const b2FixtureDef* fixtureDef(const std::string& name, size_t index) const;
    int callbackValue(const std::string& name, size_t index) const;

private:
    struct Fixture {
        b2FixtureDef def;
        int callbackValue = 0;
        std::unique_ptr<b2Shape> shape;  // def.shape points here
    };
    struct Body {
        eng::Vec2 anchor{0.5f, 0.5f};
        std::vector<Fixture> fixtures;
    };

    ShapeCache() = default;
    Body readBody(const std::string& name, const eng::PlistValue& entry, float ptmRatio) const;

    std::map<std::string, Body> bodies_;
};
