/*
 * Plays dialogues through the manager and reads what is on screen: speaker, text, focus shot, box,
 * mission card and control. StartDialogue switches the sequence's focus shot on and takes control;
 * DisplayNextSentence moves to the next line or, after the last, ends the sequence, which fires
 * its end event and undoes both. Text is typed over frames, so a test must step time before it
 * reads a full line.
 */
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/virtual_camera.h"
#include "game/freeroam/action_trigger.h"
#include "game/freeroam/controller_input_manager.h"
#include "game/freeroam/dialogue_manager.h"
#include "game/freeroam/dialogue_trigger.h"
#include "game/freeroam/humanoid_behavior.h"
#include "tests/game/freeroam/mission_fixture.h"

namespace freeroam_test {
namespace {

using furlong::freeroam::DialogueManager;
using furlong::freeroam::Dialogues;

class DialogueTest : public MissionFixture {
 protected:
  DialogueManager& Manager() const { return *DialogueManager::Instance(); }
  engine::VirtualCamera& GroomFocus() const { return Part<engine::VirtualCamera>("groomFocus"); }
  bool CanControl() const {
    return furlong::freeroam::GameManager::Instance()->Controller->CanControl;
  }
  void TalkToGroom() {
    Part<furlong::freeroam::DialogueTrigger>("groomDialogue").TriggerDialogue();
  }
  // Presses the real button, which can't be reached until the box has opened. Callers let at least
  // 0.5 s pass after the start.
  void Continue() { ASSERT_EQ(Click("continueButton"), engine::ClickOutcome::Clicked); }
  // A one-line sequence of the test's own, with its own focus shot and a counted end.
  Dialogues OwnSequence(bool withFocus) {
    // The single line has no speaker. Without a focus the sequence is one that StartDialogue
    // refuses.
    Dialogues sequence;
    if (withFocus)
      sequence.Focus =
          &world.ActiveScene()->CreateObject("ownFocus").AddComponent<engine::VirtualCamera>();
    sequence.dialogue.push_back({"Just one line.", nullptr, {}});
    sequence.DialogueEndEvent.AddListener([this] { seen.push_back("ended"); });
    return sequence;
  }
};

TEST_F(DialogueTest, ThreeLinesNeedThreeContinuesInTheSpeakersFocusShot) {
  TalkToGroom();
  EXPECT_TRUE(Manager().isDialoging);
  EXPECT_EQ(TextOf("nameText"), "Ramón");
  EXPECT_TRUE(GroomFocus().gameObject().activeSelf());
  EXPECT_EQ(GroomFocus().priority, 20);
  EXPECT_EQ(GroomFocus().fieldOfView, 22);
  EXPECT_FALSE(CanControl());
  Seconds(0.5);
  // Half a second is enough for the box to open fully, and the mission card is hidden meanwhile.
  EXPECT_EQ(Manager().DialogueBox->openness(), 1);
  EXPECT_FALSE(Shown("missionCard"));
  // At 0.5 s the first line is still being typed, so Continue on an unfinished line goes straight
  // to the next one and does not fill in the rest.
  Continue();
  Continue();
  EXPECT_TRUE(Manager().isDialoging);
  Seconds(2);
  EXPECT_EQ(TextOf("dialogueText"), "Walk over and make sure it's shut. Off you go!");
  // The trigger appears with the end of the dialogue, not with its last line, so it is checked on
  // both sides of the third Continue.
  EXPECT_FALSE(Shown("paddockGateTrigger"));
  Continue();
  EXPECT_FALSE(Manager().isDialoging);
  EXPECT_FALSE(GroomFocus().gameObject().activeSelf());
  EXPECT_EQ(GroomFocus().priority, 0);
  EXPECT_TRUE(CanControl());
  // The box has only begun to close here, yet control is already back: ending does not wait for
  // the animation.
  EXPECT_EQ(Manager().DialogueBox->playing(), "IsClose");
  EXPECT_TRUE(Shown("paddockGateTrigger"));
  Frames(1);
  EXPECT_TRUE(Shown("missionCard"));
}

TEST_F(DialogueTest, ALineTypesOneWholeCharacterAFrame) {
  const std::string line = "Morning! You must be the new rider. I'm Ramón, I keep the barn.";
  TalkToGroom();
  // The first letter is there before a frame has passed, so it is recorded ahead of the loop. The
  // limit of 200 keeps a line that never completes from hanging the test.
  std::vector<std::string> typed{TextOf("dialogueText")};
  while (typed.back() != line && typed.size() < 200) {
    Frames(1);
    typed.push_back(TextOf("dialogueText"));
  }
  // 63 characters, "ó" among them as two bytes: 63 frames, the first with one letter.
  EXPECT_EQ(typed.size(), 63u);
  EXPECT_EQ(typed.front(), "M");
  // Each text must extend the one before and be a beginning of the line, so no letter is dropped,
  // repeated or swapped.
  for (size_t i = 1; i < typed.size(); ++i) {
    EXPECT_EQ(typed[i].compare(0, typed[i - 1].size(), typed[i - 1]), 0);
    EXPECT_EQ(line.compare(0, typed[i].size(), typed[i]), 0);
  }
  EXPECT_NE(std::find(typed.begin(), typed.end(), "Morning! You must be the new rider. I'm Ramó"),
            typed.end());
  // The length comes from the first byte of a character. 0xB3 is the second byte of "ó" and can't
  // start one; it still counts as 1, so typing moves on from it.
  EXPECT_EQ(furlong::freeroam::Utf8Length(0xC3), 2u);
  EXPECT_EQ(furlong::freeroam::Utf8Length(0xE2), 3u);
  EXPECT_EQ(furlong::freeroam::Utf8Length(0xF0), 4u);
  EXPECT_EQ(furlong::freeroam::Utf8Length(0xB3), 1u);
}

TEST_F(DialogueTest, ASequenceWithoutFocusIsRefusedAndChangesNothing) {
  Manager().StartDialogue(OwnSequence(false));
  EXPECT_TRUE(log.Contains("There is No Focus For Dialogue", engine::LogLevel::Error));
  EXPECT_FALSE(Manager().isDialoging);
  EXPECT_TRUE(CanControl());
  // The text is still empty: the refusal comes before the first line is put up.
  EXPECT_EQ(TextOf("dialogueText"), "");
}

TEST_F(DialogueTest, ContinueWithNoDialogueRunningDoesNothing) {
  const Dialogues sequence = OwnSequence(true);
  // With nothing running, both calls must leave control alone and fire no event. Later the first
  // call ends the one-line sequence and the second finds nothing running, so "ended" is listed
  // once.
  Manager().DisplayNextSentence();
  Manager().EndDialogue();
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(CanControl());
  Manager().StartDialogue(sequence);
  Manager().DisplayNextSentence();
  Manager().DisplayNextSentence();
  EXPECT_EQ(seen, (std::vector<std::string>{"ended"}));
}

TEST_F(DialogueTest, ANewDialogueReplacesTheRunningOne) {
  TalkToGroom();
  Manager().StartDialogue(OwnSequence(true));
  EXPECT_FALSE(GroomFocus().gameObject().activeSelf());
  EXPECT_TRUE(Obj("ownFocus").activeSelf());
  // One second gives the replaced line time to go on typing if it were still running; its letters
  // would then spoil the new text.
  Seconds(1);
  EXPECT_EQ(TextOf("dialogueText"), "Just one line.");
  Continue();
  EXPECT_FALSE(Manager().isDialoging);
  EXPECT_EQ(seen, (std::vector<std::string>{"ended"}));
}

TEST_F(DialogueTest, WithoutASpeakerTheNameIsEmptyAndNoDefaultActionIsAsked) {
  // The groom speaks first so that a name is on screen. The next sequence has no speaker and must
  // clear it, and its end must cope with having nobody to return to a default action.
  TalkToGroom();
  Manager().StartDialogue(OwnSequence(true));
  EXPECT_EQ(TextOf("nameText"), "");
  Manager().DisplayNextSentence();
  EXPECT_EQ(seen, (std::vector<std::string>{"ended"}));
}

TEST_F(DialogueTest, ALineStartsItsActionAndTheEndReturnsTheSpeakerToItsDefault) {
  engine::Animator& groom = Part<engine::Animator>("groom");
  EXPECT_EQ(groom.currentState(), "Idle");
  TalkToGroom();
  Seconds(0.5);
  // The second line carries the action, so the groom starts to point on this Continue. The end of
  // the dialogue, two presses later, brings back Idle.
  Continue();
  EXPECT_EQ(groom.currentState(), "Point");
  EXPECT_TRUE(groom.GetBool("Action"));
  Continue();
  Continue();
  EXPECT_EQ(groom.currentState(), "Idle");
}

}  // namespace
}  // namespace freeroam_test

namespace freeroam_test {
namespace {

class DialogueKeysTest : public DialogueTest {};

TEST_F(DialogueKeysTest, InteractPressesTheActionButtonAndSubmitContinues) {
  // Away from any trigger there is no action button to press, so the key does nothing. The same
  // key starts the dialogue once the button is shown.
  world.input().Tap("Interact");
  Frames(1);
  EXPECT_FALSE(Manager().isDialoging);
  StepInto("groomTrigger");
  ASSERT_TRUE(Shown("ActionButton"));
  EXPECT_EQ(Ui().ActionButton->caption, "Talk");
  world.input().Tap("Interact");
  Frames(1);
  EXPECT_TRUE(Manager().isDialoging);
  EXPECT_FALSE(Shown("ActionButton"));
  // Not before the box has opened: a finger could not reach its button either.
  world.input().Tap("Submit");
  Frames(1);
  // Two seconds would be enough to type a second line too. The full first line shows that the
  // early Submit was dropped and not kept for later.
  Seconds(2);
  EXPECT_EQ(TextOf("dialogueText"),
            "Morning! You must be the new rider. I'm Ramón, I keep the barn.");
  world.input().Tap("Submit");
  Frames(1);
  // One letter of the second line: the key press and the start of typing fall in the same frame.
  EXPECT_EQ(TextOf("dialogueText"), "B");
}

}  // namespace
}  // namespace freeroam_test

namespace freeroam_test {
namespace {

TEST_F(DialogueTest, APlayersDialogueAndActionFallToThePlayerCharacter) {
  engine::GameObject& object = world.ActiveScene()->CreateObject("thinking");
  // Hidden before the components are added, so they wake with their fields already set.
  object.SetActive(false);
  auto& trigger = object.AddComponent<furlong::freeroam::DialogueTrigger>();
  trigger.isPlayer = true;
  trigger.dialogues = OwnSequence(true);
  auto& action = object.AddComponent<furlong::freeroam::ActionTrigger>();
  action.IsPlayer = true;
  action.ActionToPerform = "Wave";
  object.SetActive(true);
  Frames(1);
  // The focus object was created active; once the trigger has woken it is off and waits for the
  // dialogue.
  EXPECT_FALSE(Obj("ownFocus").activeSelf());
  trigger.TriggerDialogue();
  EXPECT_EQ(TextOf("nameText"), "You");
  action.SetAction();
  // Behavior was left unset, so with IsPlayer on it is filled with that of the player's model.
  EXPECT_EQ(action.Behavior.get(),
            Obj("model").GetComponent<furlong::freeroam::HumanoidBehavior>());
  EXPECT_EQ(Part<engine::Animator>("model").currentState(), "Wave");
}

}  // namespace
}  // namespace freeroam_test
