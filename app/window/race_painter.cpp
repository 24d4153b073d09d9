/*
 * Paints a race back to front into an ImGui draw list; nothing here is tested against depth, so
 * later shapes cover earlier ones. Backdrop, ground patches and rails go down first, then poles
 * and runners merged by their depth. A runner is drawn through a pen that turns small upright
 * shapes, given in world units around the runner's ground point, into window pixels. The stride's
 * phase drives the legs, the bob, the tail and the trail.
 */
#include "app/window/race_painter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "app/window/paint_util.h"
#include "scenes/ui_kit_theme.h"

namespace app {
namespace {

namespace theme = scenes::ui::theme;

using engine::Color;
using engine::Vec2;

constexpr int kSegments = 24;

void FillEllipse(ImDrawList& draw, ImVec2 centre, ImVec2 radii, Color colour) {
  ImVec2 points[kSegments];
  for (int i = 0; i < kSegments; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
    points[i] = {centre.x + radii.x * std::cos(angle), centre.y + radii.y * std::sin(angle)};
  }
  draw.AddConvexPolyFilled(points, kSegments, ToImColor(colour));
}

// Scales the three channels and leaves alpha alone: an amount of 0.25 turns a red of 0.8 into 0.6.
// An amount above 1 would give negative channels.
Color Darker(Color colour, float amount) {
  return {colour.r * (1 - amount), colour.g * (1 - amount), colour.b * (1 - amount), colour.a};
}

// Draws in a runner's frame: x to its right as the camera sees it, y up from the ground, in
// world units.
class RunnerPen {
 public:
  // The pen keeps references, so the draw list, runner and view have to outlive it.
  RunnerPen(ImDrawList& draw, const RaceView::Runner& runner, const CanvasView& view)
      : _draw(draw), _runner(runner), _view(view) {}

  ImVec2 At(Vec2 p) const {
    // The y is negated because canvas y grows downwards. With a unit of 2000, the point {0.004,
    // 0.02} lands 8 canvas units right of the ground point and 40 above it.
    return ToWindow(_view, _runner.ground + Vec2{p.x, -p.y} * _runner.unit);
  }
  float Size(float worldUnits) const { return worldUnits * _runner.unit * _view.scale; }

  void Ellipse(Vec2 centre, Vec2 radii, Color colour) const {
    std::vector<ImVec2> points;
    for (int i = 0; i < kSegments; ++i) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
      points.push_back(At(centre + Vec2{radii.x * std::cos(angle), radii.y * std::sin(angle)}));
    }
    _draw.AddConvexPolyFilled(points.data(), kSegments, ToImColor(colour));
  }

  void Limb(Vec2 from, Vec2 to, float width, Color colour) const {
    // A distant horse's legs can come out thinner than a pixel; the floor of 1 keeps them visible.
    _draw.AddLine(At(from), At(to), ToImColor(colour), std::max(1.0f, Size(width)));
  }

  void Triangle(Vec2 a, Vec2 b, Vec2 c, Color colour) const {
    _draw.AddTriangleFilled(At(a), At(b), At(c), ToImColor(colour));
  }

 private:
  ImDrawList& _draw;
  const RaceView::Runner& _runner;
  const CanvasView& _view;
};

// The two legs lift in turn: at stride 0.25 the sine is 1 and the right leg rises by 0.004, at
// 0.75 it is -1 and the left one does. The max keeps the other foot on the ground.
void PaintLegs(const RunnerPen& pen, const RaceView::Runner& runner, Color near, Color far) {
  const float swing =
      runner.galloping ? std::sin(runner.stride * 2 * std::numbers::pi_v<float>) : 0;
  for (const float side : {-1.0f, 1.0f}) {
    const float lift = 0.004f * std::max(0.0f, swing * side);
    const float x = 0.0042f * side;
    // The upper end sits at a fixed 0.019 and takes no bob, so the body painted over it must reach
    // below that height even at the top of its bob, or a gap shows.
    pen.Limb({x, 0.019f}, {x * 1.1f, lift + 0.0015f}, 0.0028f, side < 0 ? far : near);
    pen.Limb({x * 1.1f, lift + 0.0015f}, {x * 1.1f, lift}, 0.003f, theme::kHoof);
  }
}

// From behind: haunches and tail, the head beyond, and the jockey crouched over the withers.
void PaintFromBehind(const RunnerPen& pen, const RaceView::Runner& runner, float bob) {
  const float sway =
      runner.galloping ? 0.002f * std::sin(runner.stride * 4 * std::numbers::pi_v<float>) : 0;
  pen.Ellipse({0, 0.034f + bob}, {0.0032f, 0.0038f}, runner.bodyShade);
  pen.Triangle({-0.0028f, 0.037f + bob}, {-0.0016f, 0.0415f + bob}, {-0.001f, 0.037f + bob},
               runner.bodyShade);
  pen.Triangle({0.0028f, 0.037f + bob}, {0.0016f, 0.0415f + bob}, {0.001f, 0.037f + bob},
               runner.bodyShade);
  PaintLegs(pen, runner, runner.body, runner.bodyShade);
  // The two haunches overlap across the middle, from -0.0016 to 0.0016, so no gap opens between
  // them; they also cover the tops of the legs.
  pen.Ellipse({-0.0036f, 0.024f + bob}, {0.0052f, 0.0078f}, runner.body);
  pen.Ellipse({0.0036f, 0.024f + bob}, {0.0052f, 0.0078f}, runner.body);
  pen.Limb({0, 0.03f + bob}, {sway, 0.013f + bob}, 0.0034f, runner.hair);
  pen.Ellipse({0, 0.0365f + bob}, {0.0044f, 0.0052f}, runner.silks);
  pen.Ellipse({0, 0.0428f + bob}, {0.0026f, 0.0026f}, Darker(runner.silks, 0.25f));
  pen.Limb({-0.0042f, 0.036f + bob}, {-0.0034f, 0.0325f + bob}, 0.0016f,
           Darker(runner.silks, 0.15f));
  pen.Limb({0.0042f, 0.036f + bob}, {0.0034f, 0.0325f + bob}, 0.0016f, Darker(runner.silks, 0.15f));
}

// From ahead: chest and forelegs, the jockey crouched behind the mane, and the head with its
// blaze in front of both.
void PaintFromAhead(const RunnerPen& pen, const RaceView::Runner& runner, float bob) {
  PaintLegs(pen, runner, runner.body, runner.bodyShade);
  pen.Ellipse({0, 0.022f + bob}, {0.0062f, 0.008f}, runner.body);
  pen.Ellipse({0, 0.037f + bob}, {0.0042f, 0.005f}, runner.silks);
  pen.Limb({-0.0036f, 0.036f + bob}, {-0.0016f, 0.031f + bob}, 0.0015f,
           Darker(runner.silks, 0.15f));
  pen.Limb({0.0036f, 0.036f + bob}, {0.0016f, 0.031f + bob}, 0.0015f, Darker(runner.silks, 0.15f));
  pen.Ellipse({0, 0.0432f + bob}, {0.0023f, 0.0023f}, theme::kSkin);
  pen.Ellipse({0, 0.0449f + bob}, {0.0026f, 0.0012f}, Darker(runner.silks, 0.25f));
  pen.Ellipse({0, 0.0295f + bob}, {0.0032f, 0.0045f}, runner.bodyShade);
  pen.Ellipse({0, 0.0262f + bob}, {0.0026f, 0.0058f}, runner.body);
  pen.Ellipse({0, 0.0212f + bob}, {0.0021f, 0.0016f}, runner.bodyShade);
  pen.Limb({0, 0.0305f + bob}, {0, 0.0235f + bob}, 0.0009f, theme::kBlaze);
  pen.Ellipse({-0.0017f, 0.0285f + bob}, {0.0005f, 0.0005f}, theme::kHoof);
  pen.Ellipse({0.0017f, 0.0285f + bob}, {0.0005f, 0.0005f}, theme::kHoof);
  pen.Triangle({-0.0024f, 0.0312f + bob}, {-0.0017f, 0.0345f + bob}, {-0.0009f, 0.0316f + bob},
               runner.bodyShade);
  pen.Triangle({0.0024f, 0.0312f + bob}, {0.0017f, 0.0345f + bob}, {0.0009f, 0.0316f + bob},
               runner.bodyShade);
}

// Streaks flying back past the horse, on both sides, at three heights.
void PaintTrail(const RunnerPen& pen, float stride) {
  for (int i = 0; i < 6; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const float row = static_cast<float>(i / 2);
    // The phase wraps at 1, so a streak slides outwards by up to 0.004 and jumps back. The rows
    // are offset by 0.33: at stride 0.5 the third row has a phase of 0.16 and a lead of 0.00064.
    const float lead = 0.004f * std::fmod(stride + row * 0.33f, 1.0f);
    const float x = side * (0.009f + 0.002f * row + lead);
    const float y = 0.01f + 0.011f * row;
    pen.Limb({x, y}, {x + side * 0.012f, y - 0.005f}, 0.0012f, theme::kTrail);
  }
}

void PaintRunner(ImDrawList& draw, const RaceView::Runner& runner, const CanvasView& view) {
  const RunnerPen pen(draw, runner, view);
  // The absolute value makes the body rise twice in a stride, at 0.25 and 0.75, once for each
  // leg's lift.
  const float bob =
      runner.galloping ? 0.0012f * std::abs(std::sin(runner.stride * 2 * std::numbers::pi_v<float>))
                       : 0;
  pen.Ellipse({0, 0}, {0.011f, 0.0035f}, theme::kShadow);
  if (runner.facingAway)
    PaintFromBehind(pen, runner, bob);
  else
    PaintFromAhead(pen, runner, bob);
  if (runner.sprinting) PaintTrail(pen, runner.stride);
  if (runner.isPlayer) {
    // The helmet's top is at most 0.0461 before the bob, so the marker clears it, and sharing the
    // bob keeps that gap constant. The smaller triangle leaves the edge colour showing as a
    // border.
    const float tip = 0.0485f + bob;
    pen.Triangle({-0.0032f, tip + 0.0052f}, {0.0032f, tip + 0.0052f}, {0, tip - 0.0004f},
                 theme::kMarkerEdge);
    pen.Triangle({-0.0024f, tip + 0.0046f}, {0.0024f, tip + 0.0046f}, {0, tip + 0.0006f},
                 theme::kMarker);
  }
}

void PaintPole(ImDrawList& draw, const RaceView::Pole& pole, const CanvasView& view) {
  const Vec2 capFrom = pole.top + (pole.foot - pole.top) * 0.2f;
  const float width = pole.width * view.scale;
  draw.AddLine(ToWindow(view, pole.foot), ToWindow(view, capFrom), ToImColor(pole.colour), width);
  draw.AddLine(ToWindow(view, capFrom), ToWindow(view, pole.top), ToImColor(pole.cap), width);
}

void PaintBackdrop(ImDrawList& draw, const RaceView& race, const CanvasView& view) {
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  const float horizon = std::clamp(race.horizon * view.scale, 0.0f, size.y);
  draw.AddRectFilledMultiColor({0, 0}, {size.x, horizon}, ToImColor(theme::kSkyTop),
                               ToImColor(theme::kSkyTop), ToImColor(theme::kSkyLow),
                               ToImColor(theme::kSkyLow));
  // Rolling hills along the horizon, far then near; the turf covers their lower halves.
  struct Range {
    Color colour;
    float height;
    int count;
  };
  for (const Range& range : {Range{theme::kFarHills, 34, 5}, Range{theme::kNearHills, 20, 8}}) {
    const float step = size.x / static_cast<float>(range.count);
    // There is one hill more than the count, to fill the right edge. Odd hills move left by 0.3 of
    // a step to break the rhythm: at a width of 1000, five steps give centres at 0, 140, 400, 540,
    // 800 and 940.
    for (int i = 0; i <= range.count; ++i) {
      const float x = step * static_cast<float>(i) - step * 0.3f * static_cast<float>(i % 2);
      FillEllipse(draw, {x, horizon}, {step * 0.75f, range.height * view.scale}, range.colour);
    }
  }
  draw.AddRectFilled({0, horizon}, {size.x, size.y}, ToImColor(theme::kTurf));
}

}  // namespace

void PaintRace(ImDrawList& draw, const RaceView& race, const CanvasView& view) {
  PaintBackdrop(draw, race, view);
  // Without anti-aliased fills the strips of the going meet without seams.
  const ImDrawListFlags flags = draw.Flags;
  draw.Flags &= ~ImDrawListFlags_AntiAliasedFill;
  for (const RaceView::Patch& patch : race.ground) {
    ImVec2 corners[4];
    for (size_t i = 0; i < 4; ++i) corners[i] = ToWindow(view, patch.corners[i]);
    draw.AddConvexPolyFilled(corners, 4, ToImColor(patch.colour));
  }
  // The flag is read as each shape is added, so putting it back here restores the caller's choice
  // for the horses.
  draw.Flags = flags;
  for (const RaceView::Stroke& rail : race.rails)
    draw.AddLine(ToWindow(view, rail.from), ToWindow(view, rail.to), ToImColor(rail.colour),
                 rail.width * view.scale);
  // Poles and horses far to near, so that nearer ones stand in front.
  auto pole = race.poles.begin();
  for (const RaceView::Runner& runner : race.runners) {
    // Both lists must come sorted by falling depth, as the iterator never goes back. Poles at 90,
    // 50 and 10 with runners at 60 and 20 give pole 90, runner 60, pole 50, runner 20, pole 10. At
    // equal depth the pole is drawn over the runner.
    for (; pole != race.poles.end() && pole->depth > runner.depth; ++pole)
      PaintPole(draw, *pole, view);
    PaintRunner(draw, runner, view);
  }
  for (; pole != race.poles.end(); ++pole) PaintPole(draw, *pole, view);
}

}  // namespace app
