#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

// A route's outcome: it reaches the goal, ends as near it as the mesh allows, or none exists
// (a point far off the mesh).
enum class NavMeshPathStatus { kPathComplete, kPathPartial, kPathInvalid };

struct NavMeshPath {
  std::vector<Vec3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::kPathInvalid;
};

// Every area may be walked.
inline constexpr uint32_t kAllAreas = 0xFFFFFFFFu;

// The walker the mesh is built for, and the grid it is rasterised on (metres and degrees).
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2;
  float agentClimb = 0.4f;
  float agentSlope = 45;
  float cellSize = 0.3f;
  float cellHeight = 0.2f;
};

// World-space triangles to walk on, and boxes cut out of the walkable surface.
struct NavMeshSource {
  struct Box {
    Vec3 min, max;
  };
  std::vector<Vec3> vertices;
  // Three per triangle, counter-clockwise seen from the walkable side.
  std::vector<int> indices;
  std::vector<Box> carved;

  void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
};

// A navigation mesh built with Recast and routed with Detour.
class NavMesh {
 public:
  // Null, with the reason in `error`, when the source gives no walkable surface.
  static std::unique_ptr<NavMesh> Build(const NavMeshSource& source,
                                        const NavMeshBuildSettings& settings, std::string& error);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // The route's corners from `from` to `to`, both snapped onto the mesh; the status says how
  // far it gets. Corners come from the walkable surface, start first.
  NavMeshPath CalculatePath(Vec3 from, Vec3 to, uint32_t areaMask = kAllAreas) const;
  // The nearest point of the mesh within maxDistance of `point`.
  std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) const;
  int polygonCount() const;
  const NavMeshBuildSettings& settings() const { return _settings; }

 private:
  struct Detour;
  NavMesh(NavMeshBuildSettings settings, std::unique_ptr<Detour> detour);

  NavMeshBuildSettings _settings;
  std::unique_ptr<Detour> _detour;
};

// The world's navigation: the mesh that routes and agents use, set by whoever built it.
class Navigation {
 public:
  void SetMesh(std::shared_ptr<const NavMesh> mesh, const void* owner);
  // Only the owner that set the mesh clears it.
  void ClearMesh(const void* owner);
  const NavMesh* mesh() const { return _mesh.get(); }
  // An invalid route while there is no mesh.
  NavMeshPath CalculatePath(Vec3 from, Vec3 to, uint32_t areaMask = kAllAreas) const;

 private:
  std::shared_ptr<const NavMesh> _mesh;
  const void* _owner = nullptr;
};

}  // namespace engine
