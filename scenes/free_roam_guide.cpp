/*
 * Sets up the guide line that shows the player a route: a PathManager filled from the content, the
 * glowing object it sends along the path, and a HUD button that asks for a path. The button
 * reaches the manager through its static instance, so the two are not tied together by pointers.
 */
#include <memory>

#include "engine/audio.h"
#include "engine/line_renderer.h"
#include "engine/particles.h"
#include "engine/render.h"
#include "game/freeroam/path_manager.h"
#include "scenes/free_roam_parts.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using engine::GameObject;
namespace fr = furlong::freeroam;

// The glowing object that runs along the route, with its trail and its shimmer.
GameObject& FollowObject(engine::Scene& scene, const fr::PathLineContent& line) {
  GameObject& glow = scene.CreateObject("pathFollowObject");
  auto& look = glow.AddComponent<engine::Renderer>();
  look.mesh = "sphere";
  auto material = std::make_shared<engine::Material>();
  material->name = "pathGlow";
  material->color = line.glowColor;
  look.sharedMaterials = {material};
  glow.localScale = {0.3f, 0.3f, 0.3f};
  auto& shimmer = glow.AddComponent<engine::AudioSource>();
  shimmer.clip = line.trailClip;
  shimmer.playOnAwake = true;
  shimmer.spatialBlend = 1;
  shimmer.volume = 0.5f;
  scene.CreateObject("pathTrail", &glow)
      .AddComponent<engine::ParticleSystem>()
      .Configure(line.trail);
  // The trail is a child of the glow, so this one switch hides the sphere and its particles
  // together until a route is shown.
  glow.SetActive(false);
  return glow;
}

}  // namespace

// The hud object must exist already, since the button is created as its child.
void BuildPathGuide(engine::Scene& scene, const fr::CharacterContent& content, GameObject& hud) {
  const fr::PathLineContent& line = content.pathLine;
  auto& guide = scene.CreateObject("pathManager").AddComponent<fr::PathManager>();
  guide.pathOffset = line.offset;
  guide.pathWidth = line.width;
  guide.pathTime = line.time;
  guide.pathAlpha = line.alpha;
  guide.followSpeed = line.followSpeed;
  guide.GradientColor = line.gradient;
  // The line has a material of its own, so changing its alpha leaves other objects alone. It
  // starts at zero, which keeps the line unseen until something raises it.
  guide.pathMaterial = std::make_shared<engine::Material>();
  guide.pathMaterial->name = "pathLine";
  guide.pathMaterial->color = line.color;
  guide.pathMaterial->SetFloat(engine::kAlphaProperty, 0);
  guide.textreMode = line.textureMode;
  guide.hasFollowTrail = line.hasFollowTrail;
  guide.followObject = &FollowObject(scene, line);

  engine::Button& showTheWay = ui::MakeButton(scene, &hud, "showTheWayButton",
                                              ui::Pinned(0.5f, 0, 0, 30, 240, 60), "show the way");
  // The manager is looked up at each press, so a press without one does nothing.
  showTheWay.onClick.AddPersistentListener([] {
    if (fr::PathManager* manager = fr::PathManager::Instance()) manager->FindPath();
  });
}

}  // namespace scenes
