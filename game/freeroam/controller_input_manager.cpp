/*
 * Builds a camera-relative move and a jump request from the named input on each tick and passes
 * them to the character's Move. Ticks come through GameManager's update list, joined on enable and
 * left on disable. Without a character a tick does nothing.
 */
#include "game/freeroam/controller_input_manager.h"

#include "engine/log.h"
#include "engine/world.h"
#include "game/freeroam/camera_manager.h"
#include "game/freeroam/character_controller.h"
#include "game/freeroam/game_manager.h"

namespace furlong::freeroam {

using engine::Vec3;

namespace {
constexpr float kShortest = 0.00001f;
}  // namespace

void ControllerInputManager::Init() {
  if (!m_Cam) {
    CameraManager* cameras = CameraManager::Instance();
    if (cameras && cameras->CameraBrain) m_Cam = &cameras->CameraBrain->gameObject();
  }
  m_Character = gameObject().GetComponent<CharacterController>();
}

void ControllerInputManager::AddUpdate() {
  if (!GameManager::Join(&GameManager::m_TickUpdate, *this, [this] { TickUpdate(); }))
    engine::LogError("ControllerInputManager: no GameManager to tick through");
}

void ControllerInputManager::RemoveUpdate() {
  GameManager::Leave(&GameManager::m_TickUpdate, *this);
}

void ControllerInputManager::TickUpdate() {
  CharacterController* character = m_Character.get();
  if (!character) return;
  if (!CanControl) {
    // An empty move still runs the step, so ground checks, gravity and animation continue without
    // control.
    character->Move({}, false);
    return;
  }
  const engine::Input& input = world().input();
  const float h = input.GetAxisRaw("Horizontal");
  const float v = input.GetAxisRaw("Vertical");
  if (!m_Jump) m_Jump = input.GetButtonDown("Jump");
  if (const engine::GameObject* cam = m_Cam.get()) {
    const Vec3 forward = cam->Forward();
    const Vec3 flat{forward.x, 0, forward.z};
    // Looking straight down leaves no flat forward, so it becomes zero instead of being
    // normalized.
    m_CamForward = flat.Length() < kShortest ? Vec3{} : engine::Normalized(flat);
    m_Move = m_CamForward * v + cam->Right() * h;
  } else {
    m_Move = Vec3{0, 0, 1} * v + Vec3{1, 0, 0} * h;
  }
  if (input.GetButtonDown("Run")) m_Run = !m_Run;
  // Half strength keeps even a full diagonal, 1.41 long, at 0.71, under the controller's 0.75 run
  // threshold.
  if (!m_Run) m_Move = m_Move * 0.5f;
  character->Move(m_Move, m_Jump);
  m_Jump = false;
}

}  // namespace furlong::freeroam
