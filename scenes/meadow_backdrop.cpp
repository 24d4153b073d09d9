/*
 * Paints the racecourse backdrop from plain rectangles. All of them hang below the sky panel,
 * which is returned as the root, and they are painted back to front: each band covers the lower
 * part of what came before it, so reordering the calls changes the picture.
 */
#include "scenes/meadow_backdrop.h"

#include "scenes/ui_kit.h"

namespace scenes::ui {
namespace {

constexpr float kRailPostSpacing = 80;
constexpr size_t kRailPosts = 24;  // enough for a canvas widened to 16:9 and beyond

// A full-width band whose bottom edge sits `bottom` units above the canvas bottom.
engine::RectLayout BottomBand(float bottom, float height) {
  // Anchors span the parent's full width, so a width of 0 means no change to it. Y grows
  // downwards, hence the minus sign for a band raised above the bottom.
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -bottom}, {0, height}};
}

}  // namespace

engine::GameObject& MeadowBackdrop(engine::Scene& scene) {
  auto& sky = Panel(scene, nullptr, "backdrop", Fill(), theme::kSky, false);
  // The grass hides the lower 220 of these 300 units, so 80 of the hills stay in sight.
  Panel(scene, &sky, "farHills", BottomBand(0, 300), theme::kFarHills, false);
  Panel(scene, &sky, "grass", BottomBand(0, 220), theme::kGrass, false);
  Panel(scene, &sky, "railTop", BottomBand(170, 8), theme::kRail, false);
  Panel(scene, &sky, "railMiddle", BottomBand(150, 5), theme::kRail, false);
  auto& posts = Node(scene, &sky, "railPosts", Fill());
  for (size_t post = 0; post < kRailPosts; ++post) {
    // Posts are anchored at the bottom left, so their spacing stays 80 on any canvas; the last one
    // is at 40 + 80 * 23 = 1880. Each reaches from 130 to 178 above the bottom: its foot is on the
    // upper edge of the track's border and its head level with the top rail.
    const engine::RectLayout layout{{0, 1},
                                    {0, 1},
                                    {0.5f, 1},
                                    {40 + kRailPostSpacing * static_cast<float>(post), -130},
                                    {8, 48}};
    Panel(scene, &posts, Part(post), layout, theme::kRail, false);
  }
  Panel(scene, &sky, "trackEdge", BottomBand(120, 10), theme::kTrackEdge, false);
  Panel(scene, &sky, "track", BottomBand(0, 120), theme::kTrack, false);
  return sky;
}

}  // namespace scenes::ui
