/*
 * Paints the interface in two passes. The first visits the UI tree and records each visit with a
 * layer describing what it covers; from these a plan tells which entries are hidden, which are
 * opaque and whether a backdrop fills the canvas. The second replays the record in the same order
 * through a Painter, switching GL blending by draw-list callbacks and slotting in mounted horses
 * once their object's subtree ends. The record, the layers and the plan run in parallel: one index
 * means the same visit in each.
 */
#include "app/window/ui_painter.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/ui_layers.h"
#include "app/ui_look.h"
#include "app/window/paint_util.h"
#include "app/world_view.h"
#include "scenes/ui_kit_theme.h"

namespace app {
namespace {

namespace theme = scenes::ui::theme;

constexpr float kButtonRounding = 10;
constexpr float kButtonCaptionSize = 24;

// Breaks the text at explicit newlines and where a word would pass the width.
std::vector<std::string_view> WrapLines(const ImFont& font, float scale, std::string_view text,
                                        float width) {
  std::vector<std::string_view> lines;
  const char* begin = text.data();
  const char* const end = begin + text.size();
  while (begin < end) {
    const char* wrap = font.CalcWordWrapPositionA(scale, begin, end, width);
    if (wrap == begin) ++wrap;  // a word wider than the box still shows
    // The wrap position may lie past a newline, so the line is cut at the first one found.
    // "ab\n\ncd" gives "ab", an empty line and "cd"; a newline at the very end adds no line.
    const char* lineEnd = std::find(begin, wrap, '\n');
    lines.emplace_back(begin, static_cast<size_t>(lineEnd - begin));
    begin = lineEnd;
    // Spaces are dropped only after a wrap, so text after an explicit newline keeps its indent.
    if (begin < end && *begin == '\n') {
      ++begin;
    } else {
      while (begin < end && *begin == ' ') ++begin;
    }
  }
  return lines;
}

// Opaque panels need no blending, which saves reading back every pixel they cover.
void BlendOff(const ImDrawList*, const ImDrawCmd*) {
  glDisable(GL_BLEND);
}
void BlendOn(const ImDrawList*, const ImDrawCmd*) {
  glEnable(GL_BLEND);
}

// Rectangles that do not meet give a size of zero, not a negative one: spans 0 to 10 and 20 to 30
// have left 20 and right 10, so the width is 0.
engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// The anchor counts as within itself, and a null object is within nothing.
bool IsWithin(const engine::GameObject* object, const engine::GameObject& anchor) {
  for (const auto* up = object; up; up = up->parent())
    if (up == &anchor) return true;
  return false;
}

struct Painter {
  ImDrawList& draw;
  const engine::World& world;
  const engine::UiPointer& pointer;
  const CanvasView& view;
  const FontSet& fonts;
  PictureTextures& pictures;
  engine::Rect sceneArea;

  ImVec2 Corner(const engine::Rect& rect) const { return ToWindow(view, {rect.x, rect.y}); }
  ImVec2 FarCorner(const engine::Rect& rect) const {
    return ToWindow(view, {rect.x + rect.width, rect.y + rect.height});
  }

  // The loaded scenes draw only inside their area; the strips around it stay the backdrop.
  void Visit(const engine::UiVisit& visit) const {
    const bool inScene = &visit.object.scene() != &world.persistentScene();
    if (inScene) draw.PushClipRect(Corner(sceneArea), FarCorner(sceneArea), true);
    Paint(visit);
    if (inScene) draw.PopClipRect();
  }

  // Slider and label come last, so a label lies on top of whatever else its object shows.
  void Paint(const engine::UiVisit& visit) const {
    const engine::GameObject& object = visit.object;
    const auto* image = object.GetComponent<engine::Image>();
    const bool showImage = image && image->isActiveAndEnabled();
    if (const auto* button = object.GetComponent<engine::Button>();
        button && button->isActiveAndEnabled()) {
      // A button takes over its image: only the image's colour is used, as a tint, and its picture
      // is not drawn.
      PaintButton(*button, visit,
                  showImage ? ImageColour(*image, world.textures()) : engine::Color{});
    } else if (showImage) {
      PaintImage(*image, visit);
    }
    if (const auto* slider = object.GetComponent<engine::Slider>();
        slider && slider->isActiveAndEnabled())
      PaintSlider(*slider, visit);
    if (const auto* label = object.GetComponent<engine::Label>();
        label && label->isActiveAndEnabled())
      PaintText(label->text, visit.rect, label->fontSize, Faded(label->color, visit.alpha),
                label->align);
  }

  // A picture is drawn as itself, tinted by the image's colour; any other texture as its colour.
  void PaintImage(const engine::Image& image, const engine::UiVisit& visit) const {
    const auto picture =
        image.texture.empty() ? nullptr : world.textures().Find(image.texture).picture;
    if (const PictureTextures::Handle handle = pictures.Find(picture)) {
      draw.AddImage(handle, Corner(visit.rect), FarCorner(visit.rect), ImVec2(0, 0), ImVec2(1, 1),
                    ToImColor(Faded(image.color, visit.alpha)));
      return;
    }
    draw.AddRectFilled(Corner(visit.rect), FarCorner(visit.rect),
                       ToImColor(Faded(ImageColour(image, world.textures()), visit.alpha)));
  }

  void PaintButton(const engine::Button& button, const engine::UiVisit& visit,
                   engine::Color tint) const {
    const ButtonLook look = LookOf(button, visit, pointer);
    const engine::Color fill = Faded(Multiply(ButtonFill(button.colors, look), tint), visit.alpha);
    const float rounding = kButtonRounding * view.scale;
    draw.AddRectFilled(Corner(visit.rect), FarCorner(visit.rect), ToImColor(fill), rounding);
    draw.AddRect(Corner(visit.rect), FarCorner(visit.rect),
                 ToImColor(Faded(theme::kButtonEdge, visit.alpha)), rounding, 0, 1.5f * view.scale);
    const float captionAlpha = visit.alpha * (look == ButtonLook::Disabled ? 0.5f : 1.0f);
    // The caption shrinks on low buttons: a height of 40 gives 18, while 60 would give 27 and is
    // held at 24.
    const float captionSize = std::min(kButtonCaptionSize, visit.rect.height * 0.45f);
    PaintText(button.caption, visit.rect, captionSize, Faded(theme::kCaption, captionAlpha),
              engine::TextAlign::Center);
  }

  // A slider the player can drag has a handle on a thin track; one that only shows a value is
  // drawn as a bar that fills.
  void PaintSlider(const engine::Slider& slider, const engine::UiVisit& visit) const {
    const engine::Rect& rect = visit.rect;
    const float fraction = SliderFraction(slider);
    const bool draggable = slider.interactable;
    // In a rectangle 20 high, a draggable track is 6 high and starts 7 below the top; a plain bar
    // is 16 high and starts 2 below.
    const float trackHeight = rect.height * (draggable ? 0.3f : 0.8f);
    const engine::Rect track{rect.x, rect.y + (rect.height - trackHeight) / 2, rect.width,
                             trackHeight};
    const engine::Rect filled{track.x, track.y, track.width * fraction, track.height};
    // Only a draggable slider is dimmed when the visit is not interactable; a bar that just shows
    // a value keeps its colour.
    const float alpha = visit.alpha * (draggable && !visit.interactable ? 0.5f : 1.0f);
    const float rounding = trackHeight / 2 * view.scale;
    draw.AddRectFilled(Corner(track), FarCorner(track),
                       ToImColor(Faded(theme::kSliderTrack, alpha)), rounding);
    if (filled.width > 0)
      draw.AddRectFilled(Corner(filled), FarCorner(filled),
                         ToImColor(Faded(theme::kSliderFill, alpha)), rounding);
    if (!draggable) return;
    const ImVec2 handle = ToWindow(view, {track.x + filled.width, rect.y + rect.height / 2});
    draw.AddCircleFilled(handle, rect.height / 2 * view.scale,
                         ToImColor(Faded(theme::kSliderHandle, alpha)));
    draw.AddCircle(handle, rect.height / 2 * view.scale,
                   ToImColor(Faded(theme::kButtonEdge, alpha)), 0, 1.5f * view.scale);
  }

  // Wraps the text at word boundaries to the rectangle's width and centres it vertically.
  void PaintText(std::string_view text, const engine::Rect& rect, float canvasSize,
                 engine::Color color, engine::TextAlign align) const {
    if (text.empty() || color.a <= 0) return;
    const float size = canvasSize * view.scale;
    ImFont* font = fonts.Pick(size);
    const float width = rect.width * view.scale;

    // ImGui wraps by scale rather than by size: 36 pixels in a font built at 24 is 1.5.
    const std::vector<std::string_view> lines =
        WrapLines(*font, size / font->FontSize, text, width);
    const ImVec2 topLeft = Corner(rect);
    const ImVec2 bottomRight = FarCorner(rect);
    // The lines are centred as a block: three of 20 in a height of 100 leave 20 above. With more
    // lines than fit, y starts above the rectangle and the clip cuts both ends alike.
    float y =
        topLeft.y + ((bottomRight.y - topLeft.y) - size * static_cast<float>(lines.size())) / 2;
    draw.PushClipRect(topLeft, bottomRight, true);
    for (const std::string_view line : lines) {
      // Measuring stops at a glyph that reaches the limit, so the extra pixel keeps a line that
      // just fills the width whole.
      const float lineWidth =
          font->CalcTextSizeA(size, width + 1, 0, line.data(), line.data() + line.size()).x;
      float x = topLeft.x;
      if (align == engine::TextAlign::Center) x += (width - lineWidth) / 2;
      if (align == engine::TextAlign::Right) x += width - lineWidth;
      draw.AddText(font, size, ImVec2(x, y), ToImColor(color), line.data(),
                   line.data() + line.size());
      y += size;
    }
    draw.PopClipRect();
  }
};

}  // namespace

std::optional<engine::Color> PaintUi(ImDrawList& draw, const engine::World& world,
                                     const engine::UiPointer& pointer, const CanvasView& view,
                                     const FontSet& fonts, PictureTextures& pictures,
                                     const MountedPainter& mounted) {
  const engine::Rect sceneArea = engine::SceneArea(world, view.canvasSize);
  // Holds the parts of a visit so that the second pass can rebuild it; objects are kept by
  // pointer, so the tree must not change in between.
  struct Seen {
    engine::GameObject* object;
    engine::Rect rect;
    float alpha;
    bool interactable, raycasts;
  };
  std::vector<Seen> seen;
  std::vector<UiLayer> layers;
  engine::VisitUi(world, view.canvasSize, [&](const engine::UiVisit& visit) {
    seen.push_back({&visit.object, visit.rect, visit.alpha, visit.interactable, visit.raycasts});
    UiLayer layer = LayerOf(visit, world.textures());
    // A scene's objects are clipped to its area when painted, so their layers shrink to match;
    // otherwise an opaque panel reaching past the area would count as covering strips that it
    // never paints.
    if (&visit.object.scene() != &world.persistentScene())
      layer.extent = Intersection(layer.extent, sceneArea);
    layers.push_back(layer);
  });
  const UiPlan plan = PlanUi(layers, view.canvasSize);

  const Painter painter{draw, world, pointer, view, fonts, pictures, sceneArea};
  bool blending = true;
  // A horse on the interface stands in front of its object's own children, as a picture's
  // ground; it is drawn once the visits leave that object. Its drawing leaves blending on.
  struct Pending {
    const engine::GameObject* anchor;
    const engine::Renderer* body;
    engine::Rect rect;
  };
  std::vector<Pending> pending;
  const auto drawPendingOutside = [&](const engine::GameObject* object) {
    // The innermost anchor is at the back, so the loop stops at the first one that still holds the
    // object.
    while (!pending.empty() && !IsWithin(object, *pending.back().anchor)) {
      mounted(draw, *pending.back().body, pending.back().rect);
      pending.pop_back();
      blending = true;
    }
  };
  for (size_t i = 0; i < seen.size(); ++i) {
    drawPendingOutside(seen[i].object);
    // A hidden object is skipped before its horses are queued, so they are left out with it.
    if (plan.hidden[i]) continue;
    // An opaque panel's own text still blends: only its fill is drawn without.
    const bool plainFill = plan.opaque[i] && layers[i].fillOnly;
    if (plainFill == blending) {
      // The callback is queued between shapes and runs when the draw list is rendered, so the GL
      // state changes at this point of the order. Because the current state is tracked, three
      // opaque panels in a row queue a single switch.
      draw.AddCallback(plainFill ? &BlendOff : &BlendOn, nullptr);
      blending = !plainFill;
    }
    painter.Visit(
        {*seen[i].object, seen[i].rect, seen[i].alpha, seen[i].interactable, seen[i].raycasts});
    for (const auto* child : seen[i].object->children())
      if (const engine::Renderer* horse = MountedHorseBody(*child))
        pending.push_back({seen[i].object, horse, seen[i].rect});
  }
  // Null lies within no anchor, so this draws the horses still waiting.
  drawPendingOutside(nullptr);
  // Leaves blending on for whatever the draw list holds next.
  if (!blending) draw.AddCallback(&BlendOn, nullptr);
  return plan.backdrop;
}

}  // namespace app
