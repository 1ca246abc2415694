#pragma once
// Checks a polygon before Box2D sees it.
//
// Debian's Box2D is built with its assertions on: b2PolygonShape::Set aborts the process on a
// polygon with too few or too many vertices, on points closer than Box2D welds together, or on
// a polygon without area. Every polygon read from a file goes through checkPolygon first, and
// a bad one is rejected with a log line instead.

#include <box2d/box2d.h>

#include <string>
#include <vector>

namespace physics {

struct PolygonVerdict {
    bool ok = false;
    std::string reason;  // why it was rejected (empty when ok)
};

// Vertices in metres. Accepted: 3..b2_maxPolygonVertices finite points, no two closer than
// Box2D's weld distance, convex with every corner turning the same way (either winding; Box2D
// reorders them), and an area Box2D can compute a centroid from.
PolygonVerdict checkPolygon(const std::vector<b2Vec2>& vertices);

}  // namespace physics
