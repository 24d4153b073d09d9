#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace furlong::freeroam {

// Marks a destination of the guide line; the first one found is where FindPath leads.
class PathTarget : public engine::Component {};

// Marks an object that walks a guide route; no behaviour of its own.
class PathFollow : public engine::Component {};

// A list of points, empty when made; no behaviour of its own.
class Curve : public engine::Component {
 public:
  std::vector<engine::Vec3> points;
};

}  // namespace furlong::freeroam
