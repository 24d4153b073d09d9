#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/ref.h"
#include "engine/virtual_camera.h"

namespace furlong::freeroam {

class ActionTrigger;
class HumanoidBehavior;

// One line of a dialogue, with the action and the events that go with it.
struct Dialogue {
  std::string sentences;
  engine::Ref<ActionTrigger> Actions;
  engine::Event<> TriggerEvents;
};

// A dialogue sequence: who speaks, the lines, and the focus shot it is seen in.
struct Dialogues {
  engine::Ref<HumanoidBehavior> Human;
  bool AtEndDefaultState = true;
  std::vector<Dialogue> dialogue;
  engine::Event<> DialogueEndEvent;
  engine::Ref<engine::VirtualCamera> Focus;
  float FiledOfview = 22;
  engine::CameraBlend BlendModeStart;
  engine::CameraBlend BlendModeEnd;
};

}  // namespace furlong::freeroam
