/*
 * Fills in the player as speaker when none is set, hides the focus shot at start, and hands the
 * dialogue to the manager on request.
 */
#include "game/freeroam/dialogue_trigger.h"

#include "game/freeroam/dialogue_manager.h"
#include "game/freeroam/humanoid_behavior.h"

namespace furlong::freeroam {

void DialogueTrigger::Start() {
  if (isPlayer && !dialogues.Human) dialogues.Human = PlayerBehavior();
  engine::SetShown(dialogues.Focus, false);
}

void DialogueTrigger::TriggerDialogue() const {
  if (DialogueManager* manager = DialogueManager::Instance()) manager->StartDialogue(dialogues);
}

}  // namespace furlong::freeroam
