#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/physics.h"

namespace engine {

// A triangle whose front face is the side from which b - a turns to c - a counter-clockwise.
struct Triangle {
  Vec3 a, b, c;
  Vec3 Normal() const { return Normalized(Cross(b - a, c - a)); }
};

// Static level geometry made of triangles in the collider's own frame (its object's pose moved
// by `center`). Rays hit front faces only, so a ray from under the ground passes out of it.
// The triangles sit in buckets on a grid across x and z, so a query looks only at its cells.
class LevelCollider : public Collider {
 public:
  struct LocalHit {
    float distance;
    Vec3 normal;
  };
  // The nearest front face a ray in the collider's frame (unit direction) enters within
  // maxDistance.
  std::optional<LocalHit> RaycastLocal(Vec3 origin, Vec3 direction, float maxDistance) const;
  // Calls fn for every triangle whose box may touch the box from `low` to `high`; a triangle
  // may come more than once.
  template <class Visit>
  void ForEachTriangleNear(Vec3 low, Vec3 high, Visit&& visit) const {
    if (_triangles.empty() || high.x < _min.x || low.x > _max.x || high.y < _min.y ||
        low.y > _max.y || high.z < _min.z || low.z > _max.z)
      return;
    for (int row = RowOf(low.z); row <= RowOf(high.z); ++row)
      for (int column = ColumnOf(low.x); column <= ColumnOf(high.x); ++column) {
        const size_t cell = CellIndex(column, row);
        for (uint32_t k = _cellStart[cell]; k < _cellStart[cell + 1]; ++k)
          visit(_triangles[_cellTriangles[k]]);
      }
  }
  // Nearest point of any triangle, in the collider's frame.
  Vec3 ClosestPointLocal(Vec3 point) const;
  // The box that holds every triangle, in the collider's frame.
  Vec3 localMin() const { return _min; }
  Vec3 localMax() const { return _max; }
  std::span<const Triangle> triangles() const { return _triangles; }

 protected:
  void SetTriangles(std::vector<Triangle> triangles, float cellSize);

 private:
  // The stretch of the ray inside the triangles' box; none when it misses the box.
  std::optional<std::pair<float, float>> SpanInBounds(Vec3 origin, Vec3 direction,
                                                      float maxDistance) const;
  size_t CellIndex(int column, int row) const;
  int ColumnOf(float x) const;
  int RowOf(float z) const;

  std::vector<Triangle> _triangles;
  Vec3 _min, _max;
  float _cellSize = 1;
  int _columns = 0, _rows = 0;
  // Triangle indices of cell i are _cellTriangles[_cellStart[i] .. _cellStart[i + 1]).
  std::vector<uint32_t> _cellStart;
  std::vector<uint32_t> _cellTriangles;
};

// Ground given as heights on a regular grid: sample (i, j) lies at x = i × size.x / (columns − 1),
// z = j × size.y / (rows − 1) of the collider's frame, at heights[j × columns + i]. Each cell is
// two triangles split along its diagonal from (i, j) to (i + 1, j + 1).
class HeightfieldCollider : public LevelCollider {
 public:
  HeightfieldCollider() { shape = ColliderShape::kHeightfield; }
  // Throws std::invalid_argument for fewer than 2 × 2 samples, a heights list of the wrong
  // length or a size that is not positive.
  void SetHeights(int columns, int rows, Vec2 size, std::vector<float> heights);
  // The surface's height over (x, z) of the collider's frame; none outside the grid.
  std::optional<float> HeightAt(float x, float z) const;

 private:
  int _sampleColumns = 0, _sampleRows = 0;
  Vec2 _size;
  std::vector<float> _heights;
};

// Any static triangle mesh: vertices and three indices per triangle, in the collider's frame.
class MeshCollider : public LevelCollider {
 public:
  MeshCollider() { shape = ColliderShape::kMesh; }
  // Throws std::invalid_argument for an index list not in threes or an index past the vertices.
  void SetMesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices);
};

}  // namespace engine
