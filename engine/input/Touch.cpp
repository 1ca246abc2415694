/*
 * Flips y against the window height: at 320 high, 300 becomes 20.
 */
#include "engine/input/Touch.h"

#include "engine/core/Director.h"

namespace eng {

Vec2 Touch::getLocationInView() const {
    return {location_.x, Director::instance().getWinSize().height - location_.y};
}

}  // namespace eng
