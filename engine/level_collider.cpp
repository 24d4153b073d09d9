/*
 * Sorts level triangles into a grid of square cells over x and z, and answers ray, nearest-point
 * and height queries. SetHeights and SetMesh check their input, make triangles and choose a cell
 * size, then hand both to SetTriangles, which builds the buckets. A ray is cut to the bounds of
 * the geometry and walked piece by piece through the grid. ClosestPointLocal scans the whole
 * triangle list instead, and HeightAt reads the stored samples without touching the triangles.
 */
#include "engine/level_collider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/detail/closest_point.h"

namespace engine {
namespace {

// Below this a ray runs along the triangle's plane or meets its back.
constexpr float kParallel = 1e-9f;
// Cells are widened by this much so that a point on a cell's edge finds both sides.
constexpr float kCellSlack = 1e-4f;

Vec3 Min(Vec3 a, Vec3 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vec3 Max(Vec3 a, Vec3 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

// Where a ray enters a triangle's front face, by the Moller-Trumbore test.
std::optional<float> EnterFront(const Triangle& t, Vec3 origin, Vec3 direction) {
  const Vec3 e1 = t.b - t.a, e2 = t.c - t.a;
  const Vec3 p = Cross(direction, e2);
  const float det = Dot(e1, p);
  // det is minus the dot product of the direction and Cross(e1, e2), so it is positive only when
  // the ray runs against the front normal; one test drops both back faces and parallel rays.
  if (det <= kParallel) return std::nullopt;
  const Vec3 s = origin - t.a;
  // u and v are the hit's weights towards b and c; a negative one, or a sum above 1, puts the hit
  // outside the triangle.
  const float u = Dot(s, p) / det;
  if (u < 0 || u > 1) return std::nullopt;
  const Vec3 q = Cross(s, e1);
  const float v = Dot(direction, q) / det;
  if (v < 0 || u + v > 1) return std::nullopt;
  const float distance = Dot(e2, q) / det;
  if (distance < 0) return std::nullopt;
  return distance;
}

}  // namespace

std::optional<std::pair<float, float>> LevelCollider::SpanInBounds(Vec3 origin, Vec3 direction,
                                                                   float maxDistance) const {
  // Starting at 0 cuts off the part of the box behind the origin.
  float enter = 0, exit = maxDistance;
  const float o[3] = {origin.x, origin.y, origin.z}, d[3] = {direction.x, direction.y, direction.z};
  const float low[3] = {_min.x, _min.y, _min.z}, high[3] = {_max.x, _max.y, _max.z};
  for (int axis = 0; axis < 3; ++axis) {
    const float lo = low[axis] - kCellSlack, hi = high[axis] + kCellSlack;
    // A ray that hardly moves along this axis is between the two planes for its whole length or
    // not at all, and dividing by its direction would blow up.
    if (std::abs(d[axis]) < kParallel) {
      if (o[axis] < lo || o[axis] > hi) return std::nullopt;
      continue;
    }
    // A negative direction meets the high plane first, hence the min and max below: between 0 and
    // 10, from 15 with direction -1, t1 is 15 and t2 is 5, so the ray enters at 5 and leaves at 15
    // (slack aside).
    const float t1 = (lo - o[axis]) / d[axis], t2 = (hi - o[axis]) / d[axis];
    enter = std::max(enter, std::min(t1, t2));
    exit = std::min(exit, std::max(t1, t2));
  }
  if (_triangles.empty() || enter > exit) return std::nullopt;
  return std::pair{enter, exit};
}

void LevelCollider::SetTriangles(std::vector<Triangle> triangles, float cellSize) {
  _triangles = std::move(triangles);
  // The lower limit keeps the divisions by the cell size away from zero.
  _cellSize = std::max(cellSize, 1e-3f);
  _min = _max = {};
  for (size_t i = 0; i < _triangles.size(); ++i) {
    const Triangle& t = _triangles[i];
    const Vec3 low = Min(t.a, Min(t.b, t.c)), high = Max(t.a, Max(t.b, t.c));
    _min = i == 0 ? low : Min(_min, low);
    _max = i == 0 ? high : Max(_max, high);
  }
  // A wall with no extent in x would give zero columns, so there is at least one. An extent of 10
  // with cells of 4 gives 3.
  _columns = std::max(1, static_cast<int>(std::ceil((_max.x - _min.x) / _cellSize)));
  _rows = std::max(1, static_cast<int>(std::ceil((_max.z - _min.z) / _cellSize)));
  // Two passes over the triangles: count per cell, then fill.
  _cellStart.assign(static_cast<size_t>(_columns * _rows) + 1, 0);
  // Both passes go through this one walk, so the fill visits exactly the cells that were counted;
  // a different range in either would overrun a bucket or leave gaps.
  const auto eachCell = [&](const Triangle& t, auto visit) {
    const Vec3 low = Min(t.a, Min(t.b, t.c)), high = Max(t.a, Max(t.b, t.c));
    for (int row = RowOf(low.z - kCellSlack); row <= RowOf(high.z + kCellSlack); ++row)
      for (int column = ColumnOf(low.x - kCellSlack); column <= ColumnOf(high.x + kCellSlack);
           ++column)
        visit(CellIndex(column, row));
  };
  // Counts are stored one slot up so that the running sum turns them into starts: counts 2, 0, 3
  // are held as 0, 2, 0, 3 and become 0, 2, 2, 5, which leaves the middle cell empty.
  for (const Triangle& t : _triangles) eachCell(t, [&](size_t cell) { ++_cellStart[cell + 1]; });
  for (size_t i = 1; i < _cellStart.size(); ++i) _cellStart[i] += _cellStart[i - 1];
  _cellTriangles.assign(_cellStart.back(), 0);
  // A write position for each cell, advanced during the fill while _cellStart keeps the starts.
  std::vector<uint32_t> filled(_cellStart.begin(), _cellStart.end() - 1);
  for (size_t i = 0; i < _triangles.size(); ++i)
    eachCell(_triangles[i],
             [&](size_t cell) { _cellTriangles[filled[cell]++] = static_cast<uint32_t>(i); });
}

size_t LevelCollider::CellIndex(int column, int row) const {
  return static_cast<size_t>(row * _columns + column);
}

int LevelCollider::ColumnOf(float x) const {
  // Clamping puts a point on the far edge into the last column: with an extent of 8 and cells of
  // 4, x = 8 gives 2, which becomes 1. Points outside the grid also land in a border cell, so a
  // result here doesn't prove that x is inside.
  return std::clamp(static_cast<int>(std::floor((x - _min.x) / _cellSize)), 0, _columns - 1);
}

int LevelCollider::RowOf(float z) const {
  return std::clamp(static_cast<int>(std::floor((z - _min.z) / _cellSize)), 0, _rows - 1);
}

// The ray is walked in pieces one cell long. A hit lies in the cells of the piece that holds
// it, so once the nearest hit so far lies within the pieces walked, no later piece can beat it.
std::optional<LevelCollider::LocalHit> LevelCollider::RaycastLocal(Vec3 origin, Vec3 direction,
                                                                   float maxDistance) const {
  const auto span = SpanInBounds(origin, direction, maxDistance);
  if (!span) return std::nullopt;
  std::optional<LocalHit> nearest;
  for (float start = span->first; start <= span->second; start += _cellSize) {
    const float end = std::min(start + _cellSize, span->second);
    const Vec3 from = origin + direction * start, to = origin + direction * end;
    const Vec3 slack{kCellSlack, kCellSlack, kCellSlack};
    ForEachTriangleNear(Min(from, to) - slack, Max(from, to) + slack, [&](const Triangle& t) {
      const auto distance = EnterFront(t, origin, direction);
      if (!distance || *distance > maxDistance) return;
      if (!nearest || *distance < nearest->distance) nearest = LocalHit{*distance, t.Normal()};
    });
    // A triangle near this piece may be hit beyond `end`. That hit is kept, but the walk goes on,
    // since a later piece could still hold a nearer one.
    if ((nearest && nearest->distance <= end) || end >= span->second) break;
  }
  return nearest;
}

Vec3 LevelCollider::ClosestPointLocal(Vec3 point) const {
  Vec3 best = point;
  // Negative means no triangle has been measured yet; with no triangles at all the point itself
  // comes back.
  float bestSquared = -1;
  for (const Triangle& t : _triangles) {
    const Vec3 on = detail::ClosestOnTriangle(t.a, t.b, t.c, point);
    const float squared = Dot(point - on, point - on);
    if (bestSquared < 0 || squared < bestSquared) best = on, bestSquared = squared;
  }
  return best;
}

void HeightfieldCollider::SetHeights(int columns, int rows, Vec2 size, std::vector<float> heights) {
  // All checks come before the first assignment, so a refused call leaves the earlier heights in
  // place.
  if (columns < 2 || rows < 2) throw std::invalid_argument("a heightfield needs 2 x 2 samples");
  if (heights.size() != static_cast<size_t>(columns) * static_cast<size_t>(rows))
    throw std::invalid_argument("a heightfield needs columns x rows heights");
  // Written as a negated comparison so that NaN is refused too.
  if (!(size.x > 0 && size.y > 0)) throw std::invalid_argument("a heightfield needs a size");
  _sampleColumns = columns;
  _sampleRows = rows;
  _size = size;
  _heights = std::move(heights);
  const float dx = size.x / static_cast<float>(columns - 1);
  const float dz = size.y / static_cast<float>(rows - 1);
  const auto sample = [&](int i, int j) {
    return Vec3{static_cast<float>(i) * dx, _heights[static_cast<size_t>(j * columns + i)],
                static_cast<float>(j) * dz};
  };
  std::vector<Triangle> triangles;
  triangles.reserve(static_cast<size_t>((columns - 1) * (rows - 1) * 2));
  for (int j = 0; j + 1 < rows; ++j)
    for (int i = 0; i + 1 < columns; ++i) {
      const Vec3 p00 = sample(i, j), p10 = sample(i + 1, j), p01 = sample(i, j + 1),
                 p11 = sample(i + 1, j + 1);
      // Both triangles are wound so that their normals point towards positive y, which lets rays
      // from above hit them. HeightAt relies on the same diagonal, so change the two together.
      triangles.push_back({p00, p11, p10});
      triangles.push_back({p00, p01, p11});
    }
  SetTriangles(std::move(triangles), std::max(dx, dz));
}

std::optional<float> HeightfieldCollider::HeightAt(float x, float z) const {
  if (_heights.empty() || x < 0 || z < 0 || x > _size.x || z > _size.y) return std::nullopt;
  const float u = x / _size.x * static_cast<float>(_sampleColumns - 1);
  const float v = z / _size.y * static_cast<float>(_sampleRows - 1);
  // On the far edge u equals the last sample's index, so the cell is held one back: with 5 columns
  // and x at the full size, u is 4, i is 3 and fu is 1.
  const int i = std::min(static_cast<int>(u), _sampleColumns - 2);
  const int j = std::min(static_cast<int>(v), _sampleRows - 2);
  const float fu = u - static_cast<float>(i), fv = v - static_cast<float>(j);
  const auto h = [&](int di, int dj) {
    return _heights[static_cast<size_t>((j + dj) * _sampleColumns + i + di)];
  };
  // Below the diagonal the triangle (00, 11, 10), above it (00, 01, 11).
  if (fu >= fv) return h(0, 0) + fu * (h(1, 0) - h(0, 0)) + fv * (h(1, 1) - h(1, 0));
  return h(0, 0) + fv * (h(0, 1) - h(0, 0)) + fu * (h(1, 1) - h(0, 1));
}

void MeshCollider::SetMesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices) {
  if (indices.size() % 3 != 0) throw std::invalid_argument("mesh indices come in threes");
  std::vector<Triangle> triangles;
  triangles.reserve(indices.size() / 3);
  Vec3 low, high;
  for (size_t k = 0; k < indices.size(); k += 3) {
    // Checked before the vertices are read, and a throw here leaves the collider's current
    // triangles untouched.
    for (size_t n = 0; n < 3; ++n)
      if (indices[k + n] >= vertices.size())
        throw std::invalid_argument("a mesh index lies past its vertices");
    triangles.push_back({vertices[indices[k]], vertices[indices[k + 1]], vertices[indices[k + 2]]});
  }
  // Vertices that no triangle uses count here too, but they affect only the cell size;
  // SetTriangles takes its bounds from the triangles.
  for (size_t i = 0; i < vertices.size(); ++i) {
    low = i == 0 ? vertices[i] : Min(low, vertices[i]);
    high = i == 0 ? vertices[i] : Max(high, vertices[i]);
  }
  // About four triangles a cell when they spread evenly over the mesh's ground plan.
  const float area = std::max((high.x - low.x) * (high.z - low.z), 1e-6f);
  // A 10 by 10 plan with 100 triangles gives sqrt(100 * 4 / 100) = 2, so 25 cells. The lower
  // limits cover a mesh with no ground area and one with no triangles.
  const float cell =
      std::sqrt(area * 4 / static_cast<float>(std::max<size_t>(triangles.size(), 1)));
  SetTriangles(std::move(triangles), cell);
}

}  // namespace engine
