#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math.h"
#include "engine/ui.h"

namespace app {

// How a face is coloured: its own colour times the colour its palette slot has where the
// mesh is drawn. The track carries its colours; a horse's parts carry slots for its coat.
struct Paint {
  engine::Color colour{};
  uint8_t slot = 0;
};

struct Vertex {
  engine::Vec3 position;
  engine::Vec3 normal;
  engine::Color colour;
  float slot = 0;
};

// Triangles with flat normals, so that every face shows as one facet: the low-poly look.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  // A sphere around every vertex, in the mesh's own space.
  engine::Vec3 centre;
  float radius = 0;
};

// Collects faces; a face is seen from the side its corners run clockwise from.
class MeshBuilder {
 public:
  void Triangle(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, Paint paint = {});
  void Quad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, Paint paint = {});
  // A triangle or a quad whose corners go round either way, turned to face outward.
  void Facing(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 outward,
              Paint paint = {});
  void Facing(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, engine::Vec3 outward,
              Paint paint = {});
  // A box of that centre and size, turned by the rotation.
  void Box(engine::Vec3 centre, engine::Vec3 size, Paint paint = {}, engine::Quat rotation = {});
  void Append(const MeshData& mesh);
  // Closes the mesh: computes its bounding sphere.
  MeshData Build();

 private:
  MeshData _mesh;
};

// A cross-section of a loft: an ellipse around the centre with radii across the lofting axis.
struct Ring {
  engine::Vec3 centre;
  float across = 0;  // along X
  float depth = 0;   // along the other cross axis
};

// Along which axis a loft runs; its rings lie across it.
enum class LoftAxis { Y, Z };

// A tube through the rings, capped at both ends, with that many facets around.
MeshData Loft(const std::vector<Ring>& rings, int sides, LoftAxis axis, Paint paint = {});
// The same with each facet painted as the function says: by the ring it starts from and its
// place around, from 0 at the +X side going towards the second cross axis. Caps take the
// facet beside them.
MeshData Loft(const std::vector<Ring>& rings, int sides, LoftAxis axis,
              const std::function<Paint(size_t ring, int side)>& paintOf);
// A unit cube centred on the origin.
MeshData UnitBox();
// A disc of radius 1 on the XZ plane, opaque at the centre and clear at its rim.
MeshData SoftDisc(int sides);

using MeshId = uint32_t;

// Every mesh the window draws, by id. Ids stay valid; a replaced mesh keeps its id and gets a
// new revision, so that whoever copied it knows to copy it again.
class MeshLibrary {
 public:
  MeshId Add(MeshData mesh);
  void Replace(MeshId id, MeshData mesh);
  const MeshData& Get(MeshId id) const { return _meshes[id].data; }
  uint32_t Revision(MeshId id) const { return _meshes[id].revision; }
  size_t size() const { return _meshes.size(); }

 private:
  struct Entry {
    MeshData data;
    uint32_t revision = 0;
  };
  std::vector<Entry> _meshes;
};

// The primitives every view uses.
struct Primitives {
  MeshId box;
  MeshId shadow;

  explicit Primitives(MeshLibrary& library);
};

}  // namespace app
