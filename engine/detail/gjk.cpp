#include "engine/detail/gjk.h"

#include <array>

#include "engine/detail/level_shape.h"

namespace engine::detail {
namespace {

// Converges in a handful of steps for boxes; curved shapes that only just touch may need more.
constexpr int kMaximumIterations = 64;
// A search direction this short means the origin lies on the simplex.
constexpr float kOnSimplex = 1e-12f;

Vec3 Negated(Vec3 v) {
  return {-v.x, -v.y, -v.z};
}

bool SameDirection(Vec3 a, Vec3 b) {
  return Dot(a, b) > 0;
}

// Points of the Minkowski difference a - b; points[0] is the newest.
struct Simplex {
  std::array<Vec3, 4> points;
  int size = 0;

  void PushFront(Vec3 point) {
    for (int i = size; i > 0; --i)
      points[static_cast<size_t>(i)] = points[static_cast<size_t>(i - 1)];
    points[0] = point;
    ++size;
  }
  void Set(std::initializer_list<Vec3> kept) {
    size = 0;
    for (const Vec3 p : kept) points[static_cast<size_t>(size++)] = p;
  }
};

// Each case keeps the feature of the simplex nearest the origin and aims the next search at it.
void NearestToLine(Simplex& s, Vec3& direction) {
  const Vec3 a = s.points[0], b = s.points[1];
  const Vec3 ab = b - a, ao = Negated(a);
  if (SameDirection(ab, ao)) {
    direction = Cross(Cross(ab, ao), ab);
  } else {
    s.Set({a});
    direction = ao;
  }
}

void NearestToTriangle(Simplex& s, Vec3& direction) {
  const Vec3 a = s.points[0], b = s.points[1], c = s.points[2];
  const Vec3 ab = b - a, ac = c - a, ao = Negated(a);
  const Vec3 abc = Cross(ab, ac);
  if (SameDirection(Cross(abc, ac), ao)) {
    if (SameDirection(ac, ao)) {
      s.Set({a, c});
      direction = Cross(Cross(ac, ao), ac);
    } else {
      s.Set({a, b});
      NearestToLine(s, direction);
    }
  } else if (SameDirection(Cross(ab, abc), ao)) {
    s.Set({a, b});
    NearestToLine(s, direction);
  } else if (SameDirection(abc, ao)) {
    direction = abc;
  } else {
    s.Set({a, c, b});
    direction = Negated(abc);
  }
}

// True when the tetrahedron holds the origin.
bool NearestToTetrahedron(Simplex& s, Vec3& direction) {
  const Vec3 a = s.points[0], b = s.points[1], c = s.points[2], d = s.points[3];
  const Vec3 ab = b - a, ac = c - a, ad = d - a, ao = Negated(a);
  if (SameDirection(Cross(ab, ac), ao)) {
    s.Set({a, b, c});
    NearestToTriangle(s, direction);
  } else if (SameDirection(Cross(ac, ad), ao)) {
    s.Set({a, c, d});
    NearestToTriangle(s, direction);
  } else if (SameDirection(Cross(ad, ab), ao)) {
    s.Set({a, d, b});
    NearestToTriangle(s, direction);
  } else {
    return true;
  }
  return false;
}

bool Advance(Simplex& s, Vec3& direction) {
  switch (s.size) {
    case 2:
      NearestToLine(s, direction);
      return false;
    case 3:
      NearestToTriangle(s, direction);
      return false;
    default:
      return NearestToTetrahedron(s, direction);
  }
}

// The test itself, on any two support functions and a first direction to search.
template <class SupportA, class SupportB>
bool SupportsOverlap(SupportA supportA, SupportB supportB, Vec3 direction) {
  const auto minkowski = [&](Vec3 d) { return supportA(d) - supportB(Negated(d)); };
  if (Dot(direction, direction) < kOnSimplex) direction = {1, 0, 0};
  Simplex simplex;
  simplex.PushFront(minkowski(direction));
  direction = Negated(simplex.points[0]);
  for (int i = 0; i < kMaximumIterations; ++i) {
    if (Dot(direction, direction) < kOnSimplex) return true;
    const Vec3 point = minkowski(direction);
    // The farthest point toward the origin falls short of it: a separating plane exists.
    if (Dot(point, direction) < 0) return false;
    simplex.PushFront(point);
    if (Advance(simplex, direction)) return true;
  }
  // Still closing in on the origin after this many steps: the shapes touch to within rounding.
  return true;
}

}  // namespace

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
  if (a.level || b.level) return LevelOverlap(a, b);
  return SupportsOverlap([&](Vec3 d) { return Support(a, d); },
                         [&](Vec3 d) { return Support(b, d); }, b.center - a.center);
}

bool TriangleOverlaps(const Triangle& triangle, const WorldShape& shape) {
  const auto corner = [&](Vec3 d) {
    const float a = Dot(triangle.a, d), b = Dot(triangle.b, d), c = Dot(triangle.c, d);
    return a >= b && a >= c ? triangle.a : b >= c ? triangle.b : triangle.c;
  };
  const Vec3 middle = (triangle.a + triangle.b + triangle.c) * (1.0f / 3);
  return SupportsOverlap(
      corner, [&](Vec3 d) { return Support(shape, d); }, shape.center - middle);
}

}  // namespace engine::detail
