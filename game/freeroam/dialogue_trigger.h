#pragma once

#include "engine/object.h"
#include "game/freeroam/dialogue.h"

namespace furlong::freeroam {

// Starts its dialogue sequence; its focus shot stays hidden until the dialogue runs.
class DialogueTrigger : public engine::Component {
 public:
  bool isPlayer = false;
  Dialogues dialogues;

  void TriggerDialogue() const;

 protected:
  void Start() override;
};

}  // namespace furlong::freeroam
