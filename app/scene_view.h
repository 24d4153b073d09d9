#pragma once

#include <cstdint>
#include <vector>

#include "app/horse_dress.h"
#include "app/mesh_library.h"
#include "app/stable_hand_rig.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "scenes/ui_kit_theme.h"

namespace app {

// One mesh to draw: its vertex colours times its palette slot's colour times the tint.
struct DrawItem {
  MeshId mesh = 0;
  engine::Mat4 model;
  engine::Color tint{};
  uint32_t palette = 0;  // into SceneView::palettes
  float shading = 0.7f;  // how much light and shade show, 0 to 1
  // Ahead of the camera: of its bounding sphere's centre, unless the one who adds it says.
  float depth = 0;
  // The parts of one faded horse share a group, drawn nearest surface first; 0 for none.
  uint32_t group = 0;
};

struct Lighting {
  engine::Vec3 towardsSun = engine::Normalized({0.45f, 0.8f, -0.35f});
  engine::Color sun = scenes::ui::theme::kSunLight;
  engine::Color skyLight = scenes::ui::theme::kSkyLight;
  engine::Color groundLight = scenes::ui::theme::kGroundLight;
  engine::Color zenith = scenes::ui::theme::kZenith;
  engine::Color horizon = scenes::ui::theme::kHorizon;
  engine::Color farHills = scenes::ui::theme::kDistantHills;
  engine::Color nearHills = scenes::ui::theme::kNearHills;
  // Below the horizon where nothing stands.
  engine::Color ground = scenes::ui::theme::kMeadow;
  // Distance fog fades into the horizon colour between these distances from the eye.
  float fogStart = 0;
  float fogEnd = 0;
};

// A horse the view shows, for whoever needs to know more than its parts.
struct SeenHorse {
  const engine::GameObject* body = nullptr;
  HorsePose pose;
  float alpha = 1;  // below 1 while it fades near the eye
  uint32_t palette = 0;
};

// A stable hand the view shows, in the pose its clips give.
struct SeenHand {
  const engine::GameObject* model = nullptr;  // the object with its animator
  HandPose pose;
};

// A camera's view, ready to draw: the opaque items near to far, then the transparent ones far
// to near.
struct SceneView {
  engine::Mat4 view;
  engine::Mat4 projection;
  engine::Vec3 eye;
  float fieldOfView = 0;  // vertical, radians
  float aspect = 1;
  float nearPlane = 0;
  float farPlane = 0;
  bool sky = true;  // false on the interface, where the panel behind shows
  Lighting light;
  std::vector<Palette> palettes;  // 0 is plain white
  std::vector<DrawItem> opaque;
  std::vector<DrawItem> transparent;
  std::vector<SeenHorse> horses;
  std::vector<SeenHand> hands;
  size_t culled = 0;  // items left out because the camera cannot see them
  uint32_t groups = 0;

  // Whether a sphere in world space is at least partly inside the view.
  bool Sees(engine::Vec3 centre, float radius) const;
  // Adds the item unless the camera cannot see its mesh's bounding sphere.
  void Add(const MeshLibrary& meshes, DrawItem item, bool transparentItem);
  // Sorts the opaque items near to far and the transparent ones far to near; a faded horse's
  // parts stay together.
  void Finish();
};

// A perspective view from that place and rotation (looking along +Z).
SceneView ViewFrom(engine::Vec3 eye, engine::Quat rotation, float fieldOfViewDegrees, float aspect,
                   float nearPlane, float farPlane);

}  // namespace app
