/*
 * Builds triangle meshes and stores them by id. MeshBuilder collects faces, giving each triangle
 * its own vertices and normal; the shape functions feed it, and Build hands the result over with a
 * bounding sphere. Winding decides which side of a face is seen, so shapes with a known outward
 * direction go through Facing, which turns the corners as needed. MeshLibrary then keeps the
 * finished meshes, using their index as the id.
 */
#include "app/mesh_library.h"

#include <algorithm>
#include <utility>

namespace app {
namespace {

using engine::Vec3;

constexpr float kTurn = 2 * engine::kPi;

// Not of unit length: only its direction and sign matter to the callers, and it is zero when
// corners meet or lie in a line.
Vec3 Normal(Vec3 a, Vec3 b, Vec3 c) {
  return engine::Cross(b - a, c - a);
}

}  // namespace

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Paint paint) {
  const Vec3 normal = engine::Normalized(Normal(a, b, c));
  if (normal.Length() == 0) return;  // a tip of a loft gives corners that meet
  const auto first = static_cast<uint32_t>(_mesh.vertices.size());
  // Corners are not shared with neighbouring triangles, since a shared vertex could hold only one
  // normal and the facets would blur together.
  for (const Vec3 corner : {a, b, c})
    _mesh.vertices.push_back({corner, normal, paint.colour, static_cast<float>(paint.slot)});
  for (uint32_t i = 0; i < 3; ++i) _mesh.indices.push_back(first + i);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint) {
  Triangle(a, b, c, paint);
  Triangle(a, c, d, paint);
}

void MeshBuilder::Facing(Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Paint paint) {
  // Swapping two corners reverses the way round, and with it the side the face is seen from.
  if (engine::Dot(Normal(a, b, c), outward) < 0) std::swap(b, c);
  Triangle(a, b, c, paint);
}

void MeshBuilder::Facing(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, Paint paint) {
  // Each half is tested and dropped on its own. Where a loft narrows to a point two corners
  // coincide, so one half vanishes and the other closes the tip.
  Facing(a, b, c, outward, paint);
  Facing(a, c, d, outward, paint);
}

void MeshBuilder::Box(Vec3 centre, Vec3 size, Paint paint, engine::Quat rotation) {
  const Vec3 half = size * 0.5f;
  const auto corner = [&](Vec3 unit) {
    return centre + rotation.Rotate({unit.x * half.x, unit.y * half.y, unit.z * half.z});
  };
  // Each face: its outward axis and two axes across it.
  const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 0; a < 3; ++a) {
    // For the X faces these are Y and Z. The corner order suits only one of the two signs, and
    // Facing puts the other right.
    const Vec3 u = axes[(a + 1) % 3];
    const Vec3 v = axes[(a + 2) % 3];
    for (const float sign : {-1.0f, 1.0f}) {
      const Vec3 n = axes[a] * sign;
      Facing(corner(n - u - v), corner(n + u - v), corner(n + u + v), corner(n - u + v),
             rotation.Rotate(n), paint);
    }
  }
}

void MeshBuilder::Append(const MeshData& mesh) {
  const auto first = static_cast<uint32_t>(_mesh.vertices.size());
  _mesh.vertices.insert(_mesh.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
  // Indices count from the start of their own mesh, so they move up by the vertices already here:
  // after 24 vertices, index 0 becomes 24.
  for (const uint32_t index : mesh.indices) _mesh.indices.push_back(first + index);
}

MeshData MeshBuilder::Build() {
  // Leaves the builder empty and ready for another mesh.
  MeshData mesh = std::exchange(_mesh, {});
  if (mesh.vertices.empty()) return mesh;
  Vec3 low = mesh.vertices.front().position;
  Vec3 high = low;
  for (const Vertex& v : mesh.vertices) {
    low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y),
           std::min(low.z, v.position.z)};
    high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y),
            std::max(high.z, v.position.z)};
  }
  // The middle of the bounding box, with the farthest vertex setting the radius. A unit box gives
  // the origin and about 0.87.
  mesh.centre = (low + high) * 0.5f;
  for (const Vertex& v : mesh.vertices)
    mesh.radius = std::max(mesh.radius, (v.position - mesh.centre).Length());
  return mesh;
}

MeshData Loft(const std::vector<Ring>& rings, int sides, LoftAxis axis, Paint paint) {
  return Loft(rings, sides, axis, [&](size_t, int) { return paint; });
}

MeshData Loft(const std::vector<Ring>& rings, int sides, LoftAxis axis,
              const std::function<Paint(size_t ring, int side)>& paintOf) {
  const auto point = [&](const Ring& ring, int side) {
    // The half step turns flat sides to the axes: with four sides the corners fall at 45, 135, 225
    // and 315 degrees.
    const float angle = kTurn * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
    const float a = std::cos(angle) * ring.across;
    const float b = std::sin(angle) * ring.depth;
    return ring.centre + (axis == LoftAxis::Z ? Vec3{a, b, 0} : Vec3{a, 0, b});
  };
  MeshBuilder builder;
  // Written as i + 1 because the size is unsigned, and subtracting 1 from an empty list would wrap
  // round.
  for (size_t i = 0; i + 1 < rings.size(); ++i) {
    const Vec3 middle = (rings[i].centre + rings[i + 1].centre) * 0.5f;
    for (int s = 0; s < sides; ++s) {
      const Vec3 a = point(rings[i], s);
      const Vec3 b = point(rings[i], s + 1);
      const Vec3 c = point(rings[i + 1], s + 1);
      const Vec3 d = point(rings[i + 1], s);
      // Outward is from the middle of the tube's axis to the middle of the facet.
      builder.Facing(a, b, c, d, (a + b + c + d) * 0.25f - middle, paintOf(i, s));
    }
  }
  if (rings.size() >= 2) {
    const Ring& first = rings.front();
    const Ring& last = rings.back();
    const Vec3 along = last.centre - first.centre;
    for (int s = 0; s < sides; ++s) {
      builder.Facing(first.centre, point(first, s), point(first, s + 1), along * -1.0f,
                     paintOf(0, s));
      builder.Facing(last.centre, point(last, s), point(last, s + 1), along,
                     paintOf(rings.size() - 2, s));
    }
  }
  return builder.Build();
}

MeshData UnitBox() {
  MeshBuilder builder;
  builder.Box({}, {1, 1, 1});
  return builder.Build();
}

MeshData SoftDisc(int sides) {
  MeshBuilder builder;
  MeshData disc;
  const Vec3 up{0, 1, 0};
  // Vertices are written directly because the centre and rim differ in alpha, while Triangle gives
  // all three corners one colour.
  disc.vertices.push_back({{}, up, {1, 1, 1, 1}});
  for (int s = 0; s < sides; ++s) {
    const float angle = kTurn * static_cast<float>(s) / static_cast<float>(sides);
    disc.vertices.push_back({{std::cos(angle), 0, std::sin(angle)}, up, {1, 1, 1, 0}});
    const auto rim = static_cast<uint32_t>(s + 1);
    // Vertex 0 is the centre, so the rim starts at 1. With 20 sides the last facet joins vertex 20
    // back to 1.
    const auto next = static_cast<uint32_t>((s + 1) % sides + 1);
    // Clockwise seen from above.
    disc.indices.insert(disc.indices.end(), {0, next, rim});
  }
  // Passed through the builder only to gain its bounding sphere.
  builder.Append(disc);
  return builder.Build();
}

MeshId MeshLibrary::Add(MeshData mesh) {
  // Entries are only ever appended, which keeps ids valid, but growth can move them, so a
  // reference from Get does not outlast an Add.
  _meshes.push_back({std::move(mesh), 0});
  return static_cast<MeshId>(_meshes.size() - 1);
}

void MeshLibrary::Replace(MeshId id, MeshData mesh) {
  // The id must come from Add; it is not checked.
  _meshes[id].data = std::move(mesh);
  ++_meshes[id].revision;
}

Primitives::Primitives(MeshLibrary& library)
    : box(library.Add(UnitBox())), shadow(library.Add(SoftDisc(20))) {}

}  // namespace app
