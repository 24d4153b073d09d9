/*
 * Plays a dialogue as a queue of lines. StartDialogue copies the sequence, switches its focus shot
 * and box on and shows the first line; each DisplayNextSentence takes the next line and types it
 * out through a routine, and an empty queue ends the dialogue. _running holds the copy from start
 * to end, and SwitchDialogue needs it set.
 */
#include "game/freeroam/dialogue_manager.h"

#include "engine/log.h"
#include "engine/world.h"
#include "game/freeroam/action_trigger.h"
#include "game/freeroam/camera_manager.h"
#include "game/freeroam/game_manager.h"
#include "game/freeroam/humanoid_behavior.h"
#include "game/freeroam/ui_manager.h"

namespace furlong::freeroam {
namespace {

void ChangeBlend(const engine::CameraBlend& blend) {
  if (CameraManager* cameras = CameraManager::Instance()) cameras->BlendModeChange(blend);
}

}  // namespace

size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  // 0xE2 gives 3, while 0xF8 and above also land here and count as single bytes.
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

void DialogueManager::Awake() {
  _instance.Register(*this);
  if (!InitFromGameManager) return;
  GameManager::JoinInitAll(*this, "DialogueManager", [this] { Init(); });
}

void DialogueManager::Start() {
  if (!InitFromGameManager) Init();
}

void DialogueManager::Init() {
  _lines.clear();
  _ui = UIManager::Instance();
  if (DialogueBox) DialogueBox->Play(engine::TweenPanel::kClose);
}

void DialogueManager::StartDialogue(const Dialogues& dialogues) {
  if (!dialogues.Focus) {
    engine::LogError("There is No Focus For Dialogue");
    return;
  }
  // The old shot is switched off while _running still holds it; its end event is not raised.
  if (_running) SwitchDialogue(false);
  _running = dialogues;
  SwitchDialogue(true);
  const HumanoidBehavior* speaker = dialogues.Human.get();
  engine::SetText(nameText, speaker ? speaker->CharacterName : std::string());
  _lines.assign(dialogues.dialogue.begin(), dialogues.dialogue.end());
  ChangeBlend(dialogues.BlendModeStart);
  DisplayNextSentence();
}

void DialogueManager::SwitchDialogue(bool on) {
  isDialoging = on;
  if (engine::VirtualCamera* focus = _running->Focus.get()) {
    focus->fieldOfView = _running->FiledOfview;
    focus->priority = on ? kFocusPriority : 0;
    focus->gameObject().SetActive(on);
  }
  if (UIManager* ui = _ui.get()) ui->Focus(on);
  if (engine::TweenPanel* box = DialogueBox.get()) {
    box->Complete();
    box->Play(on ? engine::TweenPanel::kOpen : engine::TweenPanel::kClose);
  }
}

void DialogueManager::DisplayNextSentence() {
  if (!isDialoging) return;
  if (_lines.empty()) {
    HumanoidBehavior* speaker = _running->Human.get();
    if (_running->AtEndDefaultState && speaker) speaker->SetDefaultState();
    EndDialogue();
    return;
  }
  // Two typing routines would otherwise append to the same label at once.
  StopRoutine(_typing);
  // Taken off the queue before the action and events run, since those may call back and change it.
  const Dialogue line = std::move(_lines.front());
  _lines.pop_front();
  _typing = StartRoutine(TypeSentence(line.sentences));
  if (ActionTrigger* action = line.Actions.get()) action->SetAction();
  line.TriggerEvents.Invoke();
}

// The sentence comes by value because the routine outlives the caller's local line.
engine::Routine DialogueManager::TypeSentence(std::string sentence) {
  engine::SetText(dialogueText, "");
  for (size_t at = 0; at < sentence.size();) {
    // A sequence cut short by the end of the text is capped to the bytes left.
    const size_t length =
        std::min(Utf8Length(static_cast<unsigned char>(sentence[at])), sentence.size() - at);
    if (engine::Label* label = dialogueText.get()) label->text.append(sentence, at, length);
    at += length;
    co_await engine::NextFrame();
  }
}

void DialogueManager::EndDialogue() {
  if (!isDialoging) return;
  StopRoutine(_typing);
  ChangeBlend(_running->BlendModeEnd);
  SwitchDialogue(false);
  // The event is copied and _running cleared first, so a listener can start another dialogue
  // without it being wiped here.
  const engine::Event<> ended = _running->DialogueEndEvent;
  _running.reset();
  ended.Invoke();
}

}  // namespace furlong::freeroam
