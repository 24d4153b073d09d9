/*
 * Builds the meshes of the racecourse. The path is sampled into cross-sections at even steps, and
 * the ground, rails, posts and poles are stretched between neighbouring sections or stood on them.
 * Course cuts the list of sections into pieces and keeps them until the path, its length, the
 * width or the colour changes, then hands the old mesh ids to the new pieces. The finish and the
 * stand start as empty meshes and are filled when asked for, so their ids stay the same. Course
 * and finish are in path units, the stand in metres.
 */
#include "app/track_scenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "scenes/ui_kit_theme.h"

namespace app {
namespace {

namespace theme = scenes::ui::theme;

using engine::Color;
using engine::Quat;
using engine::Vec3;

// Path units; one is 50 metres.
constexpr float kStep = 0.05f;
// At 0.05 a step, a full piece is 2 units or 100 metres long.
constexpr size_t kSectionsPerPiece = 40;
// Before the start and past the end the going runs on straight, so that the field never
// stands at the edge of the world.
constexpr float kRunIn = 2.5f;
constexpr float kRunOut = 2.5f;
// Two steps, or 5 metres. A stripe shorter than a step could not show, as the ground between two
// sections has one colour.
constexpr float kStripeLength = 0.1f;
constexpr float kVergeWidth = 0.08f;
constexpr float kRailHeight = 0.018f;
constexpr float kRailDepth = 0.003f;
constexpr float kRailThickness = 0.0016f;
constexpr float kPostWidth = 0.0022f;
constexpr int kStepsPerPost = 2;
constexpr float kPoleSpacing = 4;
constexpr float kPoleHeight = 0.05f;
constexpr float kStartLineDepth = 0.004f;
constexpr float kLineLift = 0.0004f;
constexpr float kFinishDepth = 0.012f;
constexpr int kFinishSquares = 16;
constexpr float kFinishPostHeight = 0.08f;
// 60 centimetres beyond the edge of the going, clear of the rail, which is 8 centimetres thick.
constexpr float kFinishPostOut = 0.012f;

const Vec3 kUp{0, 1, 0};

Paint Coloured(Color colour) {
  return {colour, 0};
}

Color Darker(Color colour, float amount) {
  return {colour.r * (1 - amount), colour.g * (1 - amount), colour.b * (1 - amount), colour.a};
}

// A cut across the course. The distance may be negative or beyond the path's length, on the run-in
// and run-out; Edge takes offsets to the right as positive.
struct Section {
  float distance;
  Vec3 centre, right, ahead;
  Quat rotation;
  Vec3 Edge(float offset) const { return centre + right * offset; }
};

Section SectionAt(const engine::Path& path, float distance) {
  const float length = path.PathLength();
  // The path is evaluated only within its length, and the rest is added straight ahead: at -2.5
  // the centre is the start moved 2.5 back along its own direction. Inside the path the added part
  // is zero.
  const float on = std::clamp(distance, 0.0f, length);
  const engine::Path::Pose pose = path.EvaluatePose(on);
  const Vec3 ahead = pose.rotation.Rotate({0, 0, 1});
  return {distance, pose.position + ahead * (distance - on), pose.rotation.Rotate({1, 0, 0}), ahead,
          pose.rotation};
}

void Ground(MeshBuilder& builder, const Section& a, const Section& b, float from, float to,
            Color colour) {
  builder.Facing(a.Edge(from), b.Edge(from), b.Edge(to), a.Edge(to), kUp, Coloured(colour));
}

// One length of rail as three faces: the top, the side towards the going and the side away from
// it. The side is -1 for left and 1 for right, which mirrors both the offsets and the directions
// the faces look.
void Rail(MeshBuilder& builder, const Section& a, const Section& b, float side, float halfWidth) {
  const Vec3 top{0, kRailHeight, 0};
  const Vec3 low{0, kRailHeight - kRailDepth, 0};
  const float inner = side * halfWidth;
  const float outer = side * (halfWidth + kRailThickness);
  const Paint white = Coloured(theme::kRail);
  builder.Facing(a.Edge(inner) + top, b.Edge(inner) + top, b.Edge(outer) + top, a.Edge(outer) + top,
                 kUp, white);
  for (const float offset : {inner, outer})
    builder.Facing(a.Edge(offset) + low, b.Edge(offset) + low, b.Edge(offset) + top,
                   a.Edge(offset) + top, a.right * (offset == inner ? -side : side), white);
}

// Red and white bands up a pole standing at the point.
void Pole(MeshBuilder& builder, Vec3 foot, Quat rotation, float height, float width, int bands) {
  const float band = height / static_cast<float>(bands);
  for (int i = 0; i < bands; ++i)
    builder.Box(foot + Vec3{0, band * (static_cast<float>(i) + 0.5f), 0}, {width, band, width},
                Coloured(i % 2 == 0 ? theme::kRail : theme::kPoleRed), rotation);
}

// Builds the sections from first to last, both included, so last must be a valid index. Ground and
// rails take pairs of sections, posts and poles single ones.
void Strip(MeshBuilder& builder, const std::vector<Section>& sections, size_t first, size_t last,
           float halfWidth, Color going, float length) {
  const Color mown = Darker(going, 0.08f);
  for (size_t i = first; i < last; ++i) {
    const Section& a = sections[i];
    const Section& b = sections[i + 1];
    // Rounding down keeps the stripes even across the start: -0.05 falls in stripe -1 and 0.05 in
    // stripe 0, where a plain cast would put both in stripe 0.
    const bool striped = static_cast<int>(std::floor(a.distance / kStripeLength)) % 2 == 0;
    Ground(builder, a, b, -halfWidth, halfWidth, striped ? mown : going);
    for (const float side : {-1.0f, 1.0f}) {
      Ground(builder, a, b, side * halfWidth, side * (halfWidth + kVergeWidth), theme::kVerge);
      Rail(builder, a, b, side, halfWidth);
    }
  }
  for (size_t i = first; i <= last; ++i) {
    const Section& s = sections[i];
    // The run-in and run-out keep their rails but get no posts or distance poles.
    if (s.distance < 0 || s.distance > length) continue;
    // The index counts from the start of the whole course, not of the piece, so the posts stay 5
    // metres apart across the joints.
    if (i % kStepsPerPost == 0)
      for (const float side : {-1.0f, 1.0f})
        builder.Box(s.Edge(side * (halfWidth + kRailThickness / 2)) + Vec3{0, kRailHeight / 2, 0},
                    {kPostWidth, kRailHeight, kPostWidth}, Coloured(theme::kRail), s.rotation);
    // Adding up steps leaves small rounding errors, so the section within half a step of a
    // multiple of 4 gets the pole: 4.0 gives a remainder of 0.025 and passes, 3.95 gives 3.975 and
    // 4.05 gives 0.075, and both fail.
    if (std::fmod(s.distance + kStep / 2, kPoleSpacing) < kStep)
      Pole(builder, s.Edge(-halfWidth - 0.01f), s.rotation, kPoleHeight, 0.0035f, 5);
  }
}

void StartLine(MeshBuilder& builder, const engine::Path& path, float halfWidth) {
  const Section start = SectionAt(path, 0);
  const Vec3 lift{0, kLineLift, 0};
  const Vec3 along = start.ahead * (kStartLineDepth / 2);
  builder.Facing(start.Edge(-halfWidth) + lift - along, start.Edge(halfWidth) + lift - along,
                 start.Edge(halfWidth) + lift + along, start.Edge(-halfWidth) + lift + along, kUp,
                 Coloured(theme::kRail));
}

MeshData FinishMesh(float halfWidth) {
  MeshBuilder builder;
  const float square = 2 * halfWidth / kFinishSquares;
  for (int row = 0; row < 2; ++row) {
    // The rows run from -0.012 to 0 and from 0 to 0.012, so the line is centred on the finish.
    const float z = kFinishDepth * static_cast<float>(row - 1);
    for (int i = 0; i < kFinishSquares; ++i) {
      const float x = -halfWidth + square * static_cast<float>(i);
      const Paint paint = Coloured((i + row) % 2 == 0 ? theme::kChequerDark : theme::kChequerLight);
      builder.Facing({x, kLineLift, z}, {x + square, kLineLift, z},
                     {x + square, kLineLift, z + kFinishDepth}, {x, kLineLift, z + kFinishDepth},
                     kUp, paint);
    }
  }
  const float postX = halfWidth + kFinishPostOut;
  for (const float side : {-1.0f, 1.0f})
    Pole(builder, {side * postX, 0, 0}, {}, kFinishPostHeight, 0.006f, 6);
  // A chequered banner between the posts' tops.
  constexpr int kBannerSquares = 24;
  constexpr float kBannerHeight = 0.01f;
  // The banner spans from post to post, wider than the going, so its squares have a width of their
  // own. Its two rows hang down from the posts' tops, from 0.08 to 0.06.
  const float bannerSquare = 2 * postX / kBannerSquares;
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < kBannerSquares; ++i)
      builder.Box({-postX + bannerSquare * (static_cast<float>(i) + 0.5f),
                   kFinishPostHeight - kBannerHeight * (static_cast<float>(row) + 0.5f), 0},
                  {bannerSquare, kBannerHeight, 0.001f},
                  Coloured((i + row) % 2 == 0 ? theme::kChequerDark : theme::kChequerLight));
  return builder.Build();
}

// A small generator of its own, so that the crowd looks the same every time.
class Scatter {
 public:
  // Gives a number from 0 up to but not including 1: the top 24 bits of the state fit a float
  // exactly, so scaling by an array's size and rounding down stays a valid index.
  float Next() {
    _state = _state * 1664525u + 1013904223u;
    return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
  }

 private:
  uint32_t _state = 12345;
};

constexpr Color kShirts[] = {{0.85f, 0.2f, 0.2f, 1},   {0.2f, 0.35f, 0.75f, 1},
                             {0.95f, 0.8f, 0.3f, 1},   {0.95f, 0.95f, 0.92f, 1},
                             {0.3f, 0.6f, 0.35f, 1},   {0.55f, 0.3f, 0.6f, 1},
                             {0.95f, 0.55f, 0.25f, 1}, {0.2f, 0.2f, 0.25f, 1}};
constexpr Color kFaces[] = {
    {0.93f, 0.76f, 0.62f, 1}, {0.75f, 0.55f, 0.4f, 1}, {0.48f, 0.33f, 0.23f, 1}};

// Seven rising tiers of spectators under a roof, 70 metres long.
MeshData StandMesh() {
  constexpr float kHalfLength = 35;
  constexpr int kTiers = 7;
  constexpr float kTierDepth = 1.9f;
  constexpr float kRoofHeight = 10.5f;
  MeshBuilder builder;
  Scatter scatter;
  for (int tier = 0; tier < kTiers; ++tier) {
    // Tiers rise from 0.9 to 4.5 metres as their fronts step back from 0 to -11.4; each is a solid
    // block down to the ground.
    const float top = 0.9f + 0.6f * static_cast<float>(tier);
    const float front = -kTierDepth * static_cast<float>(tier);
    builder.Box(
        {0, top / 2, front - kTierDepth / 2}, {2 * kHalfLength, top, kTierDepth},
        Coloured(tier % 2 == 0 ? theme::kStandConcrete : Darker(theme::kStandConcrete, 0.08f)));
    for (float x = -kHalfLength + 0.5f; x < kHalfLength - 0.4f; x += 0.62f) {
      // Leaves about 15 seats in 100 empty. An empty seat draws one number and a taken one five,
      // so adding, dropping or reordering a draw changes the crowd from there on.
      if (scatter.Next() < 0.15f) continue;
      const float z = front - kTierDepth * 0.55f + scatter.Next() * 0.2f;
      const float height = 0.55f + scatter.Next() * 0.15f;
      const Color shirt =
          theme::kCrowdShirts[static_cast<size_t>(scatter.Next() * std::size(theme::kCrowdShirts))];
      const Color face =
          theme::kCrowdFaces[static_cast<size_t>(scatter.Next() * std::size(theme::kCrowdFaces))];
      builder.Box({x, top + height / 2, z}, {0.42f, height, 0.3f}, Coloured(shirt));
      builder.Box({x, top + height + 0.12f, z}, {0.22f, 0.24f, 0.22f}, Coloured(face));
    }
  }
  const float back = -kTierDepth * kTiers;
  builder.Box({0, kRoofHeight / 2, back - 0.3f}, {2 * kHalfLength, kRoofHeight, 0.6f},
              Coloured(theme::kStandConcrete));
  for (const float side : {-1.0f, 1.0f})
    builder.Box({side * (kHalfLength + 0.3f), kRoofHeight / 2, back / 2},
                {0.6f, kRoofHeight, -back}, Coloured(theme::kStandConcrete));
  // Five pillars, 17.5 metres apart; the extra 0.1 keeps the last one in despite rounding.
  for (float x = -kHalfLength; x <= kHalfLength + 0.1f; x += kHalfLength / 2)
    builder.Box({x, kRoofHeight / 2, 0.6f}, {0.35f, kRoofHeight, 0.35f}, Coloured(theme::kRail));
  // Before its slight tilt the roof reaches from -13.9, the rear of the back wall, to 1.8, past
  // the pillars at 0.6.
  builder.Box({0, kRoofHeight + 0.3f, back / 2 + 0.6f}, {2 * kHalfLength + 2, 0.6f, -back + 2.4f},
              Coloured(theme::kStandRoof), Quat::AxisAngle({1, 0, 0}, -0.06f));
  return builder.Build();
}

// Fog is worked out at the corners of faces, so the grass is a grid fine enough to fade.
MeshData GrassMesh() {
  constexpr int kCells = 24;
  MeshBuilder builder;
  // Maps a grid index to -1 to 1, so 0, 12 and 24 give -1, 0 and 1. Neighbouring cells compute a
  // shared corner from the same index and leave no gap.
  const auto at = [](int i) { return -1 + 2 * static_cast<float>(i) / kCells; };
  for (int x = 0; x < kCells; ++x)
    for (int z = 0; z < kCells; ++z)
      builder.Facing({at(x), 0, at(z)}, {at(x + 1), 0, at(z)}, {at(x + 1), 0, at(z + 1)},
                     {at(x), 0, at(z + 1)}, kUp, Coloured(theme::kGrass));
  return builder.Build();
}

}  // namespace

TrackScenery::TrackScenery(MeshLibrary& library)
    : _library(library),
      _finish(library.Add({})),
      _stand(library.Add({})),
      _grass(library.Add(GrassMesh())) {}

const std::vector<MeshId>& TrackScenery::Course(const engine::Path& path, float halfWidth,
                                                engine::Color going) {
  const float length = path.PathLength();
  // The address alone is not enough: once the old path is gone, a new one may sit at the same
  // place, and the expired reference then forces a rebuild. The returned list is the member
  // itself, so its contents change at the next rebuild.
  if (_path == &path && !_pathAlive.expired() && _halfWidth == halfWidth && _length == length &&
      _going == going)
    return _pieces;
  _path = &path;
  _pathAlive = path.weak_from_this();
  _halfWidth = halfWidth;
  _length = length;
  _going = going;

  std::vector<Section> sections;
  for (float d = -kRunIn; d <= length + kRunOut; d += kStep) sections.push_back(SectionAt(path, d));
  // Old ids are kept for reuse, so that switching courses does not add meshes to the library each
  // time. A shorter course leaves some of them spare for a later, longer one.
  _spare.insert(_spare.end(), _pieces.begin(), _pieces.end());
  _pieces.clear();
  // A piece ends on the section the next one begins with, so the ground has no gap. A path of
  // length 40 gives about 900 steps and so 23 pieces, the last one shorter.
  for (size_t first = 0; first + 1 < sections.size(); first += kSectionsPerPiece) {
    const size_t last = std::min(first + kSectionsPerPiece, sections.size() - 1);
    MeshBuilder builder;
    Strip(builder, sections, first, last, halfWidth, going, length);
    // Counting a distance of 0 at the first section but not at the last puts the line in one piece
    // even when a joint falls on the start.
    if (sections[first].distance <= 0 && sections[last].distance > 0)
      StartLine(builder, path, halfWidth);
    MeshData piece = builder.Build();
    if (_spare.empty()) {
      _pieces.push_back(_library.Add(std::move(piece)));
    } else {
      _pieces.push_back(_spare.back());
      _spare.pop_back();
      _library.Replace(_pieces.back(), std::move(piece));
    }
  }
  return _pieces;
}

MeshId TrackScenery::Stand() {
  if (!_standBuilt) {
    _standBuilt = true;
    _library.Replace(_stand, StandMesh());
  }
  return _stand;
}

MeshId TrackScenery::Finish(float halfWidth) {
  // The stored width starts at -1, so the first real width builds the mesh.
  if (_finishHalfWidth != halfWidth) {
    _finishHalfWidth = halfWidth;
    _library.Replace(_finish, FinishMesh(halfWidth));
  }
  return _finish;
}

}  // namespace app
