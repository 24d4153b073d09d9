/*
 * Sets up a camera's view, collects the draw items it can see and sorts them for drawing. ViewFrom
 * comes first, since culling needs its matrix and planes; Finish comes after the last Add.
 */
#include "app/scene_view.h"

#include <algorithm>
#include <cmath>

namespace app {

using engine::Mat4;

bool SceneView::Sees(engine::Vec3 centre, float radius) const {
  const engine::Vec3 p = view.TransformPoint(centre);
  if (p.z + radius < nearPlane || p.z - radius > farPlane) return false;
  const float tanV = std::tan(fieldOfView / 2);
  const float tanH = tanV * aspect;
  const auto outside = [&](float across, float slope) {
    // The signed distance from the sphere's centre to a side plane through the eye, positive
    // outside. With slope 1, across 3 and p.z 1 it is 2 / 1.41, about 1.41, so a sphere of radius
    // 1 is out of view.
    return (across - p.z * slope) / std::sqrt(1 + slope * slope) > radius;
  };
  return !outside(p.x, tanH) && !outside(-p.x, tanH) && !outside(p.y, tanV) && !outside(-p.y, tanV);
}

void SceneView::Add(const MeshLibrary& meshes, DrawItem item, bool transparentItem) {
  const MeshData& mesh = meshes.Get(item.mesh);
  const engine::Vec3 centre = item.model.TransformPoint(mesh.centre);
  if (!Sees(centre, mesh.radius * item.model.LargestScale())) {
    ++culled;
    return;
  }
  if (item.group == 0 && item.depth == 0) item.depth = view.TransformPoint(centre).z;
  (transparentItem ? transparent : opaque).push_back(item);
}

void SceneView::Finish() {
  // Near opaque surfaces first hide what lies behind them before it is shaded.
  std::ranges::stable_sort(opaque, std::less<>(), &DrawItem::depth);
  // The sort is stable, so items of equal depth keep the order they were added in.
  std::ranges::stable_sort(transparent, std::greater<>(), &DrawItem::depth);
}

SceneView ViewFrom(engine::Vec3 eye, engine::Quat rotation, float fieldOfViewDegrees, float aspect,
                   float nearPlane, float farPlane) {
  SceneView scene;
  scene.eye = eye;
  scene.fieldOfView = fieldOfViewDegrees * engine::kDegToRad;
  scene.aspect = aspect;
  scene.nearPlane = nearPlane;
  scene.farPlane = farPlane;
  scene.view = Mat4::ViewFrom(eye, rotation);
  scene.projection = Mat4::Perspective(fieldOfViewDegrees, aspect, nearPlane, farPlane);
  scene.light.fogStart = farPlane * 0.6f;
  scene.light.fogEnd = farPlane;
  // Items use palette 0 unless told otherwise, so it must exist before any is drawn.
  scene.palettes.push_back({});
  scene.palettes.front().fill({});
  return scene;
}

}  // namespace app
