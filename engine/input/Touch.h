#pragma once
// One finger. Locations are in design points with the origin at the lower left (y up).

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {

class Touch : public Ref {
public:
    Touch(int id, const Vec2& location) : id_(id), location_(location), previous_(location), start_(location) {}

    int getId() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previous_; }
    const Vec2& getStartLocation() const { return start_; }
    // In the window with y down, as the platform reports it (design points).
    Vec2 getLocationInView() const;

    void moveTo(const Vec2& location) { previous_ = location_; location_ = location; }

private:
    int id_;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

using TouchList = std::vector<Touch*>;

}  // namespace eng
