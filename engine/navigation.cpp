/*
 * Builds a navigation mesh from triangles with Recast and answers route and nearest-point queries
 * on it with Detour. NavMesh::Build runs once and returns either a complete mesh or null with a
 * reason; afterwards the mesh is only queried. Queries first snap their points onto polygons, then
 * work with polygon references. Navigation holds the current mesh together with the owner that set
 * it, and forwards route requests to it.
 */
#include "engine/navigation.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Detour's query filter accepts a polygon only if it shares a flag bit with the filter, so a
// polygon left at 0 can never be part of a route.
constexpr unsigned short kWalkableFlag = 1;
// Detour's own upper limit; with a larger value it refuses to create the tile data.
constexpr int kVerticesPerPolygon = 6;
constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxRoutePolygons = 512;
constexpr int kMaxCorners = 256;
// How far off the mesh a route's ends may lie, across and up and down.
constexpr float kSnapAcross = 2, kSnapUpDown = 4;

// Owns one Recast object and releases it with the matching free function, so every early return in
// Build cleans up the stages already allocated.
template <class T, void (*Free)(T*)>
struct Freed {
  T* object;
  explicit Freed(T* allocated) : object(allocated) {}
  ~Freed() { Free(object); }
  Freed(const Freed&) = delete;
  Freed& operator=(const Freed&) = delete;
};
using Heightfield = Freed<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = Freed<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = Freed<rcContourSet, rcFreeContourSet>;
using PolyMesh = Freed<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = Freed<rcPolyMeshDetail, rcFreePolyMeshDetail>;

std::array<float, 3> Array(Vec3 v) {
  return {v.x, v.y, v.z};
}

Vec3 FromArray(const float* v) {
  return {v[0], v[1], v[2]};
}

// Converts the settings from world units to whole cells, rounding against the walker: height and
// radius up, climb down. With the defaults the height is 2 / 0.2 = 10 cells, the climb 0.4 / 0.2 =
// 2, and the radius 0.5 / 0.3 = 1.67 becomes 2. The source must hold at least one vertex, which
// Build checks through its indices.
rcConfig Config(const NavMeshBuildSettings& s, const NavMeshSource& source) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(12 / s.cellSize);
  cfg.maxSimplificationError = 1.3f;
  // Region sizes count cells: at the default cell size of 0.3, 64 cells cover 5.76 square metres.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = kVerticesPerPolygon;
  cfg.detailSampleDist = 6 * s.cellSize;
  cfg.detailSampleMaxError = s.cellHeight;
  // Reads the vertices as one run of floats, so Vec3 must stay three packed floats. The carved
  // boxes do not widen these bounds.
  rcCalcBounds(&source.vertices.front().x, static_cast<int>(source.vertices.size()), cfg.bmin,
               cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

}  // namespace

// Vertices are not shared between triangles: the second triangle added gets the indices 3, 4 and
// 5.
void NavMeshSource::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c});
  indices.insert(indices.end(), {first, first + 1, first + 2});
}

// Keeps Detour's types out of the header. CalculatePath and SamplePosition share the one query
// object and its search state, so calls on the same mesh must not overlap in time.
struct NavMesh::Detour {
  dtNavMesh* mesh = dtAllocNavMesh();
  // Routing keeps its search state here, so a route query changes nothing a caller sees.
  mutable dtNavMeshQuery* query = dtAllocNavMeshQuery();
  int polygons = 0;
  ~Detour() {
    // The query refers to the mesh, so it goes first.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }
};

NavMesh::NavMesh(NavMeshBuildSettings settings, std::unique_ptr<Detour> detour)
    : _settings(settings), _detour(std::move(detour)) {}

// Defined here because destroying the unique_ptr needs the complete Detour type.
NavMesh::~NavMesh() = default;

// Recast's pipeline in its order: rasterise the triangles into voxels, keep what a walker of
// the settings' size can stand on, cut the carved boxes, then trace regions into polygons
// with a height detail, and hand them to Detour. One function because each stage feeds the next.
std::unique_ptr<NavMesh> NavMesh::Build(const NavMeshSource& source,
                                        const NavMeshBuildSettings& settings, std::string& error) {
  if (source.indices.empty()) {
    error = "no walkable geometry";
    return nullptr;
  }
  rcContext context(false);
  rcConfig cfg = Config(settings, source);
  const float* vertices = &source.vertices.front().x;
  const int vertexCount = static_cast<int>(source.vertices.size());
  const int triangleCount = static_cast<int>(source.indices.size() / 3);

  Heightfield solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&context, *solid.object, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                           cfg.cs, cfg.ch)) {
    error = "the level is too large for one navigation grid";
    return nullptr;
  }
  // Zero is Recast's null area. Triangles that are too steep or face downwards keep it: they still
  // enter the voxel grid as solid matter, but nobody walks on them. The test uses the triangle's
  // normal, so the winding matters.
  std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), 0);
  rcMarkWalkableTriangles(&context, cfg.walkableSlopeAngle, vertices, vertexCount,
                          source.indices.data(), triangleCount, areas.data());
  rcRasterizeTriangles(&context, vertices, vertexCount, source.indices.data(), areas.data(),
                       triangleCount, *solid.object, cfg.walkableClimb);
  // The order counts. The first filter makes low steps walkable, which could undo the ledge
  // filter's work if it ran after it; the last one removes spans without enough headroom for the
  // walker.
  rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *solid.object);
  rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *solid.object);
  rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *solid.object);

  CompactHeightfield compact(rcAllocCompactHeightfield());
  rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *solid.object,
                            *compact.object);
  // Pulls the surface back from walls and edges by the walker's radius. The boxes are cut after
  // this step and so get no such clearance from it, which is why they bring their own margin.
  rcErodeWalkableArea(&context, cfg.walkableRadius, *compact.object);
  for (const NavMeshSource::Box& box : source.carved) {
    // Wide by the walker's radius, so it keeps clear, and up by its climb, so the ground level
    // with the volume's top is cut too.
    const Vec3 margin{settings.agentRadius, 0, settings.agentRadius};
    // With a radius of 0.5 and a climb of 0.4, a box from x = 4 to 6 with its top at y = 1 cuts
    // from 3.5 to 6.5 and up to 1.4.
    auto low = Array(box.min - margin);
    auto high = Array(box.max + margin + Vec3{0, settings.agentClimb, 0});
    rcMarkBoxArea(&context, low.data(), high.data(), RC_NULL_AREA, *compact.object);
  }
  // The region builder reads this distance field, so it has to exist first.
  rcBuildDistanceField(&context, *compact.object);
  rcBuildRegions(&context, *compact.object, 0, cfg.minRegionArea, cfg.mergeRegionArea);

  ContourSet contours(rcAllocContourSet());
  PolyMesh polygons(rcAllocPolyMesh());
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  // Each stage reads the output of the one before; the || chain stops at the first failure.
  if (!rcBuildContours(&context, *compact.object, cfg.maxSimplificationError, cfg.maxEdgeLen,
                       *contours.object) ||
      !rcBuildPolyMesh(&context, *contours.object, cfg.maxVertsPerPoly, *polygons.object) ||
      !rcBuildPolyMeshDetail(&context, *polygons.object, *compact.object, cfg.detailSampleDist,
                             cfg.detailSampleMaxError, *detail.object)) {
    error = "the walkable surface could not be traced into polygons";
    return nullptr;
  }
  rcPolyMesh& pm = *polygons.object;
  if (pm.npolys == 0) {
    error = "nothing in the level is walkable for the agent";
    return nullptr;
  }
  // Recast leaves the flags at 0, so without this step the query filter would reject the whole
  // mesh.
  for (int i = 0; i < pm.npolys; ++i)
    if (pm.areas[i] == RC_WALKABLE_AREA) pm.flags[i] = kWalkableFlag;

  dtNavMeshCreateParams params{};
  params.verts = pm.verts;
  params.vertCount = pm.nverts;
  params.polys = pm.polys;
  params.polyAreas = pm.areas;
  params.polyFlags = pm.flags;
  params.polyCount = pm.npolys;
  params.nvp = pm.nvp;
  params.detailMeshes = detail.object->meshes;
  params.detailVerts = detail.object->verts;
  params.detailVertsCount = detail.object->nverts;
  params.detailTris = detail.object->tris;
  params.detailTriCount = detail.object->ntris;
  // Detour wants these three in world units, not in the cells that the configuration holds.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  rcVcopy(params.bmin, pm.bmin);
  rcVcopy(params.bmax, pm.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
    error = "the polygons are too many for one navigation tile";
    return nullptr;
  }
  auto detour = std::make_unique<Detour>();
  // The flag hands the tile data to the mesh, but only if init succeeds. After a failure the data
  // still belongs to this function and must be freed here; after success the Detour destructor
  // takes care of it.
  if (dtStatusFailed(detour->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    error = "the navigation tile could not be loaded";
    return nullptr;
  }
  if (dtStatusFailed(detour->query->init(detour->mesh, kMaxSearchNodes))) {
    error = "the route search could not be set up";
    return nullptr;
  }
  detour->polygons = pm.npolys;
  // make_unique cannot reach the private constructor.
  return std::unique_ptr<NavMesh>(new NavMesh(settings, std::move(detour)));
}

NavMeshPath NavMesh::CalculatePath(Vec3 from, Vec3 to, uint32_t areaMask) const {
  NavMeshPath path;
  dtQueryFilter filter;
  // Only the lowest bit of the mask counts: kAllAreas gives 1, while a mask of 2 gives 0, matches
  // no polygon and ends in an invalid route.
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & kWalkableFlag));
  const float extents[3] = {kSnapAcross, kSnapUpDown, kSnapAcross};
  dtNavMeshQuery& query = *_detour->query;
  const auto start = Array(from), goal = Array(to);
  dtPolyRef startRef = 0, goalRef = 0;
  float startPoint[3], goalPoint[3];
  query.findNearestPoly(start.data(), extents, &filter, &startRef, startPoint);
  query.findNearestPoly(goal.data(), extents, &filter, &goalRef, goalPoint);
  // A reference of 0 means that no polygon lay within the snap range; the snapped point is then
  // not usable.
  if (startRef == 0 || goalRef == 0) return path;

  std::array<dtPolyRef, kMaxRoutePolygons> route;
  int routeLength = 0;
  const dtStatus found = query.findPath(startRef, goalRef, startPoint, goalPoint, &filter,
                                        route.data(), &routeLength, kMaxRoutePolygons);
  if (dtStatusFailed(found) || routeLength == 0) return path;
  // A route cut off at kMaxRoutePolygons need not carry the partial flag, so the last polygon is
  // compared with the goal's as well.
  const bool partial =
      dtStatusDetail(found, DT_PARTIAL_RESULT) || route[routeLength - 1] != goalRef;
  // Moves the goal onto the last polygon reached, so that the corners end on the route instead of
  // beyond it.
  if (partial) query.closestPointOnPoly(route[routeLength - 1], goalPoint, goalPoint, nullptr);

  std::array<float, kMaxCorners * 3> corners;
  int cornerCount = 0;
  query.findStraightPath(startPoint, goalPoint, route.data(), routeLength, corners.data(), nullptr,
                         nullptr, &cornerCount, kMaxCorners);
  path.corners.reserve(static_cast<size_t>(cornerCount));
  for (int i = 0; i < cornerCount; ++i) path.corners.push_back(FromArray(&corners[i * 3]));
  path.status = partial ? NavMeshPathStatus::kPathPartial : NavMeshPathStatus::kPathComplete;
  return path;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) const {
  dtQueryFilter filter;
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  const auto center = Array(point);
  dtPolyRef ref = 0;
  float nearest[3];
  _detour->query->findNearestPoly(center.data(), extents, &filter, &ref, nearest);
  if (ref == 0) return std::nullopt;
  const Vec3 found = FromArray(nearest);
  // The search covers a cube, whose corners lie farther away than maxDistance: with a limit of 2,
  // a point offset by (2, 2, 0) is 2.83 away and is rejected here.
  if ((found - point).Length() > maxDistance) return std::nullopt;
  return found;
}

int NavMesh::polygonCount() const {
  return _detour->polygons;
}

// Replaces the current mesh whoever set it. The owner is only compared, never dereferenced.
void Navigation::SetMesh(std::shared_ptr<const NavMesh> mesh, const void* owner) {
  _mesh = std::move(mesh);
  _owner = owner;
}

void Navigation::ClearMesh(const void* owner) {
  // If surface A sets a mesh and B then sets another, a later clear by A changes nothing.
  if (owner != _owner) return;
  _mesh.reset();
  _owner = nullptr;
}

NavMeshPath Navigation::CalculatePath(Vec3 from, Vec3 to, uint32_t areaMask) const {
  return _mesh ? _mesh->CalculatePath(from, to, areaMask) : NavMeshPath{};
}

}  // namespace engine
