/*
 * Builds the meadow's fenced paddock with the path target at its centre, and the surface that
 * describes where agents may walk. The fences are solid blocks on the ground layer, the same layer
 * that navigation and movement masks refer to.
 */
#include <string>
#include <string_view>

#include "engine/nav_mesh_surface.h"
#include "game/freeroam/path_target.h"
#include "scenes/free_roam_look.h"
#include "scenes/free_roam_parts.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vec3;
namespace fr = furlong::freeroam;

// A name other than the two tested here gives the ground layer.
int LayerNamed(std::string_view name) {
  if (name == "pondBed") return kFreeRoamPondBedLayer;
  if (name == "water") return kFreeRoamWaterLayer;
  return kFreeRoamGroundLayer;
}

// Repeated names set the same bit again, and an empty list gives 0. The names "ground" and
// "pondBed" together give the same value as kFreeRoamSolidMask.
uint32_t MaskOf(const std::vector<std::string>& names) {
  uint32_t mask = 0;
  for (const std::string& name : names) mask |= engine::LayerBit(LayerNamed(name));
  return mask;
}

}  // namespace

// Four fences, the west one split round the gate, and the guide line's marker inside; the
// mission that leads the horse in brings the trigger.
void BuildPaddock(engine::Scene& scene, const fr::MeadowContent& meadow) {
  const fr::PaddockContent& p = meadow.paddock;
  // The centre and size are flat pairs, so their y is the world's z.
  const float h = p.fenceHeight, x0 = p.center.x - p.size.x / 2, x1 = p.center.x + p.size.x / 2;
  const float z0 = p.center.y - p.size.y / 2, z1 = p.center.y + p.size.y / 2;
  constexpr float kThick = 0.15f;
  const auto fence = [&](const char* name, Vec3 center, Vec3 size) {
    Block(scene, name, freeroam_look::kFenceMesh, center, size, {}, p.color, kFreeRoamGroundLayer,
          false);
  };
  fence("paddockNorth", {p.center.x, h / 2, z1}, {p.size.x, h, kThick});
  fence("paddockSouth", {p.center.x, h / 2, z0}, {p.size.x, h, kThick});
  fence("paddockEast", {x1, h / 2, p.center.y}, {kThick, h, p.size.y});
  // What the gate leaves is halved: a side of 10 with a gate of 2 gives two fences of 4, each
  // measured inward from its corner, and the gap falls in the middle.
  const float side = (p.size.y - p.gateWidth) / 2;
  fence("paddockWestNorth", {x0, h / 2, z1 - side / 2}, {kThick, h, side});
  fence("paddockWestSouth", {x0, h / 2, z0 + side / 2}, {kThick, h, side});

  GameObject& target = scene.CreateObject("paddockTarget");
  target.localPosition = {p.center.x, 0, p.center.y};
  target.AddComponent<fr::PathTarget>();
}

void AddMeadowNavigation(engine::Scene& scene, const fr::MeadowContent& meadow) {
  auto& surface = scene.CreateObject("navigation").AddComponent<engine::NavMeshSurface>();
  surface.settings = meadow.navigation.settings;
  surface.walkableLayers = MaskOf(meadow.navigation.walkableLayers);
  surface.carvedLayers = MaskOf(meadow.navigation.carvedLayers);
}

}  // namespace scenes
