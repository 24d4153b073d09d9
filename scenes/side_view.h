#pragma once

#include "engine/math.h"

namespace scenes {

// How a horse model stands to a camera that looks along +Z and shows it side on: facing the
// picture's right (or left), turned a little towards the camera so that its chest shows. A
// camera sees a horse that stands off the middle of the picture from the side it stands on;
// sightRadians (positive to the right) turns the horse to make up for it.
engine::Quat SideViewFacing(bool facingLeft, float sightRadians = 0);

}  // namespace scenes
