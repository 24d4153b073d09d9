/*
 * Builds the level's geometry from sizes and colours, keeping no state between calls. PropMesh
 * picks a builder by mesh name, and the builders set boxes and lofted rings around the origin, so
 * a prop's foot is near -size.y / 2. GroundMesh instead takes the collider's triangles, tints each
 * one and has Banks wall off the open edges. RippleRing and FlatSquare make unit shapes on the XZ
 * plane.
 */
#include "app/level_meshes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "scenes/free_roam_look.h"

namespace app {
namespace {

using engine::Color;
using engine::Quat;
using engine::Vec3;
namespace look = scenes::freeroam_look;

constexpr float kTurn = 2 * engine::kPi;

// Factors above 1 brighten, so each channel is capped at 1; alpha passes through unchanged.
Color Shade(Color colour, float factor) {
  return {std::min(1.0f, colour.r * factor), std::min(1.0f, colour.g * factor),
          std::min(1.0f, colour.b * factor), colour.a};
}

// A steady shade from a place, so a facet keeps its shade from frame to frame.
float FacetShade(Vec3 at) {
  // The fraction left by wave - floor(wave) lies between 0 and 1, so the shade runs from 0.93 to
  // 1.05. Height plays no part in it.
  const float wave = std::sin(at.x * 12.9898f + at.z * 78.233f) * 43758.547f;
  return 0.93f + 0.12f * (wave - std::floor(wave));
}

// Open edges are those only one triangle has.
using Corner = std::tuple<int, int, int>;
// Rounds to thousandths, so corners that differ by a float's rounding error still count as one:
// 1.2341 and 1.2339 both become 1234.
Corner Key(Vec3 p) {
  return {static_cast<int>(std::lround(p.x * 1000)), static_cast<int>(std::lround(p.y * 1000)),
          static_cast<int>(std::lround(p.z * 1000))};
}

// Counts how many triangles use each edge, then hangs a wall from those used once. Every wall ends
// at one level, the ground's lowest point less the depth: with a lowest point of -1 and a depth of
// 2, all reach down to -3, however high their top edge is.
void Banks(MeshBuilder& builder, const engine::LevelCollider& ground, float depth) {
  struct Edge {
    Vec3 a, b, inside;
    int count = 0;
  };
  std::map<std::pair<Corner, Corner>, Edge> edges;
  for (const engine::Triangle& t : ground.triangles()) {
    const Vec3 middle = (t.a + t.b + t.c) * (1.0f / 3);
    for (const auto& [a, b] : {std::pair{t.a, t.b}, std::pair{t.b, t.c}, std::pair{t.c, t.a}}) {
      const Corner from = Key(a), to = Key(b);
      // Neighbouring triangles may run along a shared edge in opposite directions; ordering the
      // two corners gives both the same key.
      Edge& edge = edges[{std::min(from, to), std::max(from, to)}];
      // Later triangles overwrite the ends and the middle, which does no harm: only edges with a
      // count of 1 are used, and those hold their single triangle's values.
      edge = {a, b, middle, edge.count + 1};
    }
  }
  const float bottom = ground.localMin().y - depth;
  for (const auto& [key, edge] : edges) {
    if (edge.count != 1) continue;
    const Vec3 along = edge.b - edge.a;
    // The cross product with up is level and square to the edge but may point either way, so it is
    // flipped if it points towards the middle of the edge's triangle.
    Vec3 outward = engine::Normalized(engine::Cross(along, {0, 1, 0}));
    if (engine::Dot(outward, edge.inside - edge.a) > 0) outward = outward * -1.0f;
    builder.Facing(edge.a, edge.b, {edge.b.x, bottom, edge.b.z}, {edge.a.x, bottom, edge.a.z},
                   outward, {look::kBank});
  }
}

MeshData BoxMesh(Vec3 size, Color colour) {
  MeshBuilder builder;
  builder.Box({}, size, {colour});
  return builder.Build();
}

// A trunk and a canopy of three leafy lumps over it, the trunk's box standing on the ground.
MeshData TreeMesh(Vec3 size, Color bark) {
  MeshBuilder builder;
  const float base = -size.y / 2;
  const float trunkTop = base + size.y * 0.7f;
  builder.Append(Loft({{{0, base, 0}, size.x * 0.6f, size.z * 0.6f},
                       {{0, trunkTop, 0}, size.x * 0.4f, size.z * 0.4f}},
                      6, LoftAxis::Y, {bark}));
  // For a height of 8 the trunk ends at 1.6 and the crown's radius is 2.88, which puts the main
  // lump from 0.16 to 5.92. The canopy so rises past the box's top at 4, and each lump reaches
  // below the trunk's top, leaving no gap. Trees lower than about 3.3 keep a radius of 1.2.
  const float crown = std::max(1.2f, size.y * 0.36f);
  const auto lump = [&](Vec3 centre, float radius, Color leaves) {
    // The first and last rings have no radius, which closes the lump to a point at both ends.
    builder.Append(Loft({{centre + Vec3{0, -radius, 0}, 0, 0},
                         {centre + Vec3{0, -radius * 0.6f, 0}, radius * 0.8f, radius * 0.8f},
                         {centre + Vec3{0, radius * 0.1f, 0}, radius, radius},
                         {centre + Vec3{0, radius * 0.7f, 0}, radius * 0.7f, radius * 0.7f},
                         {centre + Vec3{0, radius, 0}, 0, 0}},
                        7, LoftAxis::Y, {leaves}));
  };
  lump({0, trunkTop + crown * 0.5f, 0}, crown, look::kLeaves);
  lump({crown * 0.55f, trunkTop + crown * 0.15f, crown * 0.2f}, crown * 0.62f, look::kLeavesLight);
  lump({-crown * 0.45f, trunkTop + crown * 0.25f, -crown * 0.3f}, crown * 0.58f, look::kLeaves);
  return builder.Build();
}

// Walls of the box's size in the barn's colour under a pitched grey roof along X, with white
// framed doors on the +X and -Z sides.
MeshData BarnMesh(Vec3 size, Color walls) {
  MeshBuilder builder;
  const Vec3 h = size * 0.5f;
  builder.Box({}, size, {walls});
  const float ridge = h.y + size.z * 0.32f;
  const float eave = 0.35f;
  for (const float z : {-1.0f, 1.0f}) {
    const Vec3 low0{-h.x - eave, h.y - 0.15f, z * (h.z + eave)};
    const Vec3 low1{h.x + eave, h.y - 0.15f, z * (h.z + eave)};
    const Vec3 top0{-h.x - eave, ridge, 0};
    const Vec3 top1{h.x + eave, ridge, 0};
    const Vec3 up = engine::Normalized({0, 1, z * 0.8f});
    // Each slope is added twice, facing up and facing down, so the overhanging eaves also have a
    // darker underside.
    builder.Facing(low0, low1, top1, top0, up, {look::kRoof});
    builder.Facing(low0, low1, top1, top0, up * -1.0f, {Shade(look::kRoof, 0.7f)});
  }
  // Triangles that fill the gable ends between the top of the walls and the ridge.
  for (const float x : {-1.0f, 1.0f})
    builder.Facing({x * h.x, h.y, -h.z}, {x * h.x, h.y, h.z}, {x * h.x, ridge, 0}, {x, 0, 0},
                   {walls});
  const float doorHeight = size.y * 0.62f;
  // Takes the middle of a wall and the level direction along it, and stands the door on the barn's
  // foot. Frame, panel and bars reach 0.09, 0.15 and 0.21 out from the wall, so no layer's front
  // lies in the plane of another's. The sizes go through abs because `out` is negative for the -Z
  // door.
  const auto door = [&](Vec3 face, Vec3 across, float width) {
    const Vec3 centre = face + Vec3{0, -h.y + doorHeight / 2, 0};
    const Vec3 out = engine::Normalized(face * Vec3{1, 0, 1});
    const Vec3 frame = across * (width + 0.3f) + Vec3{0, doorHeight + 0.15f, 0} + out * 0.08f;
    builder.Box(centre + out * 0.02f,
                {std::abs(frame.x) + 0.06f, frame.y, std::abs(frame.z) + 0.06f}, {look::kTrim});
    const Vec3 panel = across * width + Vec3{0, doorHeight, 0} + out * 0.1f;
    builder.Box(centre + out * 0.05f, {std::abs(panel.x) + 0.1f, panel.y, std::abs(panel.z) + 0.1f},
                {Shade(walls, 0.72f)});
    for (const float slope : {-1.0f, 1.0f}) {
      // A bar as long as the door's diagonal, turned to its angle: a door 3 wide and 4 high gets
      // bars of about 5 at 53 degrees. The two signs of slope make the cross.
      const float diagonal = std::hypot(width, doorHeight);
      const Vec3 bar = across * diagonal + Vec3{0, 0.12f, 0} + out * 0.06f;
      const Vec3 axis = engine::Normalized(engine::Cross(across, {0, 1, 0}));
      builder.Box(centre + out * 0.12f, {std::abs(bar.x) + 0.12f, bar.y, std::abs(bar.z) + 0.12f},
                  {look::kTrim}, Quat::AxisAngle(axis, slope * std::atan2(doorHeight, width)));
    }
  };
  door({h.x, 0, 0}, {0, 0, 1}, size.z * 0.42f);
  door({0, 0, -h.z}, {1, 0, 0}, size.x * 0.3f);
  return builder.Build();
}

// Posts and two rails along the box's longer side.
MeshData FenceMesh(Vec3 size, Color wood) {
  MeshBuilder builder;
  const bool alongX = size.x >= size.z;
  const float length = alongX ? size.x : size.z;
  // These two map a distance along the fence to X or Z, so the rest is written once for both
  // directions.
  const auto at = [&](float along, float y) {
    return alongX ? Vec3{along, y, 0} : Vec3{0, y, along};
  };
  const auto sized = [&](float along, float y, float across) {
    return alongX ? Vec3{along, y, across} : Vec3{across, y, along};
  };
  // A length of 10 gives 5 posts 2.5 apart, the outer two centred on the ends. The minimum of 2
  // also keeps the division by posts - 1 from being by zero.
  const int posts = std::max(2, static_cast<int>(std::round(length / 2.5f)) + 1);
  for (int i = 0; i < posts; ++i) {
    const float along =
        -length / 2 + length * static_cast<float>(i) / static_cast<float>(posts - 1);
    builder.Box(at(along, 0.05f), sized(0.14f, size.y * 1.1f, 0.14f), {Shade(wood, 0.85f)});
  }
  for (const float y : {0.15f, -0.2f})
    builder.Box(at(0, y * size.y * 2), sized(length, 0.1f, 0.06f), {wood});
  return builder.Build();
}

// A round bale lying along Z, its ends a shade darker.
MeshData BaleMesh(Vec3 size, Color straw) {
  // The smaller of width and height sets the radius, so the bale stays round and inside its box.
  // The rings 0.05 in from each end bevel the rim, and need a length above 0.1 to stay in order.
  const float r = std::min(size.x, size.y) / 2;
  const float half = size.z / 2;
  return Loft({{{0, 0, -half}, r * 0.85f, r * 0.85f},
               {{0, 0, -half + 0.05f}, r, r},
               {{0, 0, half - 0.05f}, r, r},
               {{0, 0, half}, r * 0.85f, r * 0.85f}},
              10, LoftAxis::Z,
              [&](size_t ring, int) { return Paint{ring == 1 ? straw : Shade(straw, 0.82f)}; });
}

// Planks across the deck on posts down into the water.
MeshData JettyMesh(Vec3 size, Color wood) {
  MeshBuilder builder;
  // A deck 4 long gets 12 planks at a step of 0.333; each is cut 0.04 short of its step to leave a
  // gap.
  const int planks = std::max(2, static_cast<int>(size.x / 0.32f));
  const float step = size.x / static_cast<float>(planks);
  for (int i = 0; i < planks; ++i) {
    const float x = -size.x / 2 + step * (static_cast<float>(i) + 0.5f);
    builder.Box({x, size.y * 0.25f, 0}, {step - 0.04f, size.y * 0.5f, size.z},
                {Shade(wood, i % 2 == 0 ? 1.0f : 0.88f)});
  }
  // The planks fill the upper half of the box and this beam starts right under them, at Y = 0,
  // showing through the gaps. The posts go from there down to -2.2 whatever the deck's thickness.
  builder.Box({0, -size.y * 0.15f, 0}, {size.x, size.y * 0.3f, size.z * 0.8f}, {Shade(wood, 0.7f)});
  for (const float x : {-0.45f, 0.0f, 0.45f})
    for (const float z : {-0.42f, 0.42f})
      builder.Box({x * size.x, -1.1f, z * size.z}, {0.16f, 2.2f, 0.16f}, {Shade(wood, 0.75f)});
  return builder.Build();
}

}  // namespace

MeshData GroundMesh(const engine::LevelCollider& ground, Color colour, float bankDepth) {
  MeshBuilder builder;
  for (const engine::Triangle& t : ground.triangles()) {
    const Vec3 middle = (t.a + t.b + t.c) * (1.0f / 3);
    // Higher ground is lighter, up to 0.15 more at a height of 3, and lower ground darker, down to
    // 0.1 less at -2.
    const float height = std::clamp(middle.y * 0.05f, -0.1f, 0.15f);
    builder.Facing(t.a, t.b, t.c, {0, 1, 0}, {Shade(colour, FacetShade(middle) + height)});
  }
  Banks(builder, ground, bankDepth);
  return builder.Build();
}

// A new kind needs a line here as well as its name, or it falls through to the plain box.
MeshData PropMesh(std::string_view kind, Vec3 size, Color colour) {
  if (kind == look::kTreeMesh) return TreeMesh(size, colour);
  if (kind == look::kBarnMesh) return BarnMesh(size, colour);
  if (kind == look::kFenceMesh) return FenceMesh(size, colour);
  if (kind == look::kBaleMesh) return BaleMesh(size, colour);
  if (kind == look::kJettyMesh) return JettyMesh(size, colour);
  return BoxMesh(size, colour);
}

// Each side adds three vertices, inner, middle and outer, and only the middle one is opaque, so
// the ring fades both ways.
MeshData RippleRing(int sides) {
  MeshData ring;
  const Vec3 up{0, 1, 0};
  const float radii[] = {0.7f, 0.86f, 1.0f};
  const float alphas[] = {0, 1, 0};
  for (int s = 0; s < sides; ++s) {
    const float angle = kTurn * static_cast<float>(s) / static_cast<float>(sides);
    for (int k = 0; k < 3; ++k)
      ring.vertices.push_back(
          {{std::cos(angle) * radii[k], 0, std::sin(angle) * radii[k]}, up, {1, 1, 1, alphas[k]}});
  }
  for (int s = 0; s < sides; ++s) {
    const auto here = static_cast<uint32_t>(s * 3);
    // The remainder joins the last side to the first: with 8 sides, side 7 starts at vertex 21 and
    // its next is vertex 0.
    const auto next = static_cast<uint32_t>(((s + 1) % sides) * 3);
    for (uint32_t k = 0; k < 2; ++k)
      // Clockwise seen from above, as the soft disc's faces are.
      ring.indices.insert(ring.indices.end(),
                          {here + k, next + k + 1, here + k + 1, here + k, next + k, next + k + 1});
  }
  MeshBuilder builder;
  builder.Append(ring);
  return builder.Build();
}

// With 4 cells the step is 0.5 and the cells start at -1, -0.5, 0 and 0.5 on both axes, 16 squares
// in all.
MeshData FlatSquare(int cells) {
  MeshBuilder builder;
  const float step = 2.0f / static_cast<float>(cells);
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j) {
      const float x = -1 + step * static_cast<float>(i);
      const float z = -1 + step * static_cast<float>(j);
      builder.Facing(Vec3{x, 0, z}, Vec3{x + step, 0, z}, Vec3{x + step, 0, z + step},
                     Vec3{x, 0, z + step}, Vec3{0, 1, 0});
    }
  return builder.Build();
}

}  // namespace app
