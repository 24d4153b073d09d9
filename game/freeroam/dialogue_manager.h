#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/tween_panel.h"
#include "engine/ui.h"
#include "game/freeroam/dialogue.h"
#include "game/freeroam/singleton.h"

namespace furlong::freeroam {

class UIManager;

// Runs one dialogue at a time: the speaker's focus shot, the box, the lines typed out one
// character a frame, one line per continue.
class DialogueManager : public engine::Component {
 public:
  static DialogueManager* Instance() { return _instance.Get(); }

  static constexpr int kFocusPriority = 20;

  bool InitFromGameManager = true;
  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Label> dialogueText;
  engine::Ref<engine::TweenPanel> DialogueBox;
  bool isDialoging = false;

  void Init();
  // Refused with an error line when the sequence has no focus camera. A sequence started while
  // one runs replaces it.
  void StartDialogue(const Dialogues& dialogues);
  // The continue control: the next line, or the end after the last. Nothing while no dialogue
  // runs.
  void DisplayNextSentence();
  void EndDialogue();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SwitchDialogue(bool on);
  engine::Routine TypeSentence(std::string sentence);

  std::deque<Dialogue> _lines;
  std::optional<Dialogues> _running;
  engine::Ref<UIManager> _ui;
  engine::RoutineId _typing = 0;

  static inline thread_local Singleton<DialogueManager> _instance;
};

// Length in bytes of the UTF-8 character that starts with `lead`; 1 for a stray byte.
size_t Utf8Length(unsigned char lead);

}  // namespace furlong::freeroam
