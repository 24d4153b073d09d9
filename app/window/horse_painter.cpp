/*
 * Draws a horse, and its jockey if it has one, from flat polygons and ellipses laid over each
 * other back to front. PaintHorse fixes the order, from the shadow and far legs through body, head
 * and jockey to the near legs and tail. Every shape goes through a FigurePen, which places its
 * figure points in the window, mirrored when the horse faces left, and fills them. There is no
 * depth, so moving a call changes what covers what.
 */
#include "app/window/horse_painter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "app/window/paint_util.h"
#include "scenes/ui_kit_theme.h"

namespace app {
namespace {

namespace theme = scenes::ui::theme;

using engine::Color;
using engine::Vec2;

constexpr int kEllipseSegments = 32;

// Shapes are written in figure units: x forward from the middle of the body, y up from the
// ground, about 2.5 units nose to tail.
class FigurePen {
 public:
  FigurePen(ImDrawList& draw, const HorseFigure& figure, const CanvasView& view)
      : _draw(draw), _figure(figure), _view(view) {}

  // Figure y runs up and canvas y down, hence the minus. With the ground at (100, 300) and a unit
  // of 40, (1, 2) lands on (140, 220), or on (60, 220) facing left, before ToWindow.
  ImVec2 At(Vec2 p) const {
    const float forward = _figure.facingLeft ? -1.0f : 1.0f;
    return ToWindow(_view, _figure.ground + Vec2{p.x * forward, -p.y} * _figure.unit);
  }

  void Polygon(std::initializer_list<Vec2> points, Color color) const {
    std::vector<ImVec2> placed;
    for (const Vec2 p : points) placed.push_back(At(p));
    Fill(placed, color);
  }

  void Ellipse(Vec2 centre, Vec2 radii, Color color) const {
    std::vector<ImVec2> placed;
    for (int i = 0; i < kEllipseSegments; ++i) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kEllipseSegments;
      placed.push_back(At(centre + Vec2{radii.x * std::cos(angle), radii.y * std::sin(angle)}));
    }
    Fill(placed, color);
  }

 private:
  // Dear ImGui's anti-aliased fill wants clockwise points on screen; mirroring flips them.
  void Fill(std::vector<ImVec2>& points, Color color) const {
    // Twice the signed area, positive for clockwise since window y runs down: (0, 0), (10, 0),
    // (10, 10) gives 100. A negative sum means the points must be reversed.
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      const ImVec2& a = points[i];
      const ImVec2& b = points[(i + 1) % points.size()];
      area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(points.begin(), points.end());
    _draw.AddConvexPolyFilled(points.data(), static_cast<int>(points.size()), ToImColor(color));
  }

  // References only: a pen must not outlive the figure and view it was made with.
  ImDrawList& _draw;
  const HorseFigure& _figure;
  const CanvasView& _view;
};

// The top at 1.0 lies within the body, and the hoof starts at 0.09, just above the leg's end at
// 0.08, so no gap shows.
void Leg(const FigurePen& pen, float x, Color color) {
  pen.Polygon({{x - 0.08f, 1.0f}, {x + 0.08f, 1.0f}, {x + 0.06f, 0.08f}, {x - 0.06f, 0.08f}},
              color);
  pen.Polygon({{x - 0.07f, 0.09f}, {x + 0.08f, 0.09f}, {x + 0.09f, 0}, {x - 0.07f, 0}},
              theme::kHoof);
}

// An amount of 0.2 turns a red of 0.5 into 0.4; alpha is kept.
engine::Color Darker(engine::Color colour, float amount) {
  const float keep = 1 - amount;
  return {colour.r * keep, colour.g * keep, colour.b * keep, colour.a};
}

// A jockey crouched over the withers, hands at the neck, in the silks' colour.
void Jockey(const FigurePen& pen, Color silks) {
  pen.Polygon({{-0.08f, 1.58f}, {0.1f, 1.7f}, {0.44f, 1.56f}, {0.4f, 1.44f}}, theme::kBreeches);
  pen.Polygon({{0.34f, 1.5f}, {0.46f, 1.52f}, {0.34f, 1.14f}, {0.22f, 1.16f}}, theme::kHoof);
  pen.Polygon({{-0.12f, 1.6f}, {0.16f, 1.62f}, {0.56f, 1.98f}, {0.3f, 2.14f}}, silks);
  pen.Polygon({{0.34f, 2.04f}, {0.46f, 2.06f}, {0.82f, 1.86f}, {0.76f, 1.78f}},
              Darker(silks, 0.2f));
  pen.Ellipse({0.8f, 1.83f}, {0.045f, 0.045f}, theme::kSkin);
  pen.Ellipse({0.5f, 2.2f}, {0.09f, 0.09f}, theme::kSkin);
  pen.Ellipse({0.5f, 2.26f}, {0.1f, 0.065f}, silks);
  pen.Polygon({{0.56f, 2.25f}, {0.7f, 2.23f}, {0.66f, 2.2f}, {0.56f, 2.21f}}, Darker(silks, 0.2f));
}

}  // namespace

void PaintHorse(ImDrawList& draw, const HorseFigure& figure, const CanvasView& view) {
  const FigurePen pen(draw, figure, view);
  const Color hair = figure.tail.value_or(figure.bodyShade);
  // The mane uses this as well, so it is drawn even without a tail colour.
  const Color hairShade = figure.tailShade.value_or(figure.bodyShade);

  pen.Ellipse({0, 0}, {1.15f, 0.1f}, theme::kShadow);
  // Far legs first, in shade, so the near ones stand in front of them.
  Leg(pen, 0.52f, figure.bodyShade);
  Leg(pen, -0.72f, figure.bodyShade);
  if (figure.tail)
    pen.Polygon({{-0.8f, 1.42f}, {-0.96f, 1.46f}, {-1.2f, 0.62f}, {-1.02f, 0.56f}}, hairShade);
  pen.Ellipse({0, 1.2f}, {0.98f, 0.4f}, figure.bodyShade);
  // Sits higher than the shaded ellipse, its underside at 0.94 against 0.8, which leaves a strip
  // of shade along the belly.
  pen.Ellipse({0, 1.26f}, {0.94f, 0.32f}, figure.body);
  pen.Polygon({{0.42f, 1.48f}, {0.9f, 2.08f}, {1.18f, 1.9f}, {0.9f, 1.06f}}, figure.body);
  pen.Polygon({{0.92f, 2.14f}, {1.14f, 2.14f}, {1.64f, 1.7f}, {1.54f, 1.56f}, {1.12f, 1.76f}},
              figure.body);
  pen.Polygon({{0.98f, 2.1f}, {1.02f, 2.34f}, {1.12f, 2.12f}}, figure.bodyShade);
  pen.Polygon({{0.48f, 1.56f}, {0.92f, 2.16f}, {1.0f, 2.08f}, {0.58f, 1.46f}}, hairShade);
  pen.Ellipse({1.14f, 1.96f}, {0.045f, 0.045f}, theme::kEye);
  if (figure.jockey) Jockey(pen, *figure.jockey);
  Leg(pen, 0.7f, figure.body);
  Leg(pen, -0.54f, figure.body);
  if (figure.tail)
    pen.Polygon({{-0.84f, 1.42f}, {-0.94f, 1.44f}, {-1.1f, 0.68f}, {-1.0f, 0.66f}}, hair);
}

}  // namespace app
