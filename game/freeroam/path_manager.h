#pragma once

#include <memory>
#include <vector>

#include "engine/instance.h"
#include "engine/line_renderer.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/ref.h"

namespace furlong::freeroam {

// Draws a fading guide line on the ground along the walkable route from the player to a
// destination marker, and can send a glowing follow object with a trail along it.
class PathManager : public engine::Component {
 public:
  static PathManager* Instance() { return _instance.Get(); }

  engine::Ref<engine::GameObject> m_PlayerNode;
  engine::Ref<engine::GameObject> m_TargetNode;
  float pathOffset = 0;
  float pathWidth = 1;
  float pathTime = 2;
  float pathAlpha = 0.5f;
  float followSpeed = 5;
  engine::Gradient GradientColor;
  std::shared_ptr<engine::Material> pathMaterial;
  engine::LineTextureMode textreMode = engine::LineTextureMode::kStretch;
  bool hasFollowTrail = false;
  engine::Ref<engine::GameObject> followObject;
  std::vector<engine::Vec3> corners;
  bool canFindPath = true;

  // From the player to the first destination marker; nothing while a line shows or fades.
  void FindPath();
  // Draws the route between the two and starts the fade.
  void AssignPath(const engine::GameObject& source, const engine::GameObject& destination);
  // The same from m_PlayerNode to m_TargetNode; then no find until the fade ends, and the
  // trail plays.
  void AssignPath();
  // Removes the line object at once.
  void DeletePath();

  // The current "PathLine"; null after DeletePath.
  engine::LineRenderer* line() const { return _line.get(); }
  engine::ParticleSystem* trail() const { return _trail.get(); }

 protected:
  void Start() override;

 private:
  void CreateLine();
  // Destroys and remakes the line, routes, and draws the corners; false when no route was
  // found (the previous corners are drawn again).
  bool DrawRoute(engine::Vec3 from, engine::Vec3 to);
  const engine::GameObject* FirstTarget() const;
  engine::Routine Fade();
  engine::Routine Follow();

  engine::Ref<engine::LineRenderer> _line;
  engine::Ref<engine::ParticleSystem> _trail;
  engine::RoutineId _fade = 0;
  engine::RoutineId _follow = 0;

  static inline thread_local engine::InstanceLookup<PathManager> _instance;
};

}  // namespace furlong::freeroam
