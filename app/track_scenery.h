#pragma once

#include <memory>
#include <vector>

#include "app/mesh_library.h"
#include "engine/path.h"

namespace app {

// The racecourse in 3D, in world space: the going with its mowing stripes and verges, the
// running rails on their posts, a distance pole every 200 metres and the start line, built in
// pieces along the path so that the camera leaves out what it cannot see; the finish with its
// chequered strip, posts and banner; and the crowd's stand.
class TrackScenery {
 public:
  explicit TrackScenery(MeshLibrary& library);

  // The pieces of that course, built again only when the course or its width changes.
  const std::vector<MeshId>& Course(const engine::Path& path, float halfWidth, engine::Color going);
  // In the finish line's space: across it along X, the horses coming along +Z.
  MeshId Finish(float halfWidth);
  // In metres, its front along +Z, the rows of the crowd rising behind it; built when first
  // asked for, as only a race shows it.
  MeshId Stand();
  // A square of grass of side 2 around the origin, on the XZ plane, in small squares.
  MeshId grass() const { return _grass; }

 private:
  MeshLibrary& _library;
  // The course built last; the weak reference tells a new course at the same address apart.
  const engine::Path* _path = nullptr;
  std::weak_ptr<const engine::Object> _pathAlive;
  float _halfWidth = -1;
  float _length = -1;
  engine::Color _going;
  std::vector<MeshId> _pieces;
  std::vector<MeshId> _spare;
  MeshId _finish;
  float _finishHalfWidth = -1;
  MeshId _stand;
  bool _standBuilt = false;
  MeshId _grass;
};

}  // namespace app
