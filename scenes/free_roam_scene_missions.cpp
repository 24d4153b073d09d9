/*
 * Turns the missions content file into live scene objects in two passes. The first pass creates
 * people, spots, cameras, actions, dialogues, activities, triggers, countdowns and cut-scenes,
 * resolving direct references by name as it goes, so an object must be built before the ones that
 * point at it. The second pass wires the events, which may name objects from anywhere in the
 * level. A Level carries the scene, the file path for error messages and the name table through
 * both passes. A bad reference found while building throws std::runtime_error naming the file and
 * usually the entry.
 */
#include "scenes/free_roam_scene_missions.h"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/animator.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/timeline.h"
#include "engine/ui_shortcut.h"
#include "engine/virtual_camera.h"
#include "game/content_path.h"
#include "game/freeroam/action_trigger.h"
#include "game/freeroam/activity_manager.h"
#include "game/freeroam/dialogue_manager.h"
#include "game/freeroam/dialogue_trigger.h"
#include "game/freeroam/event_triggers.h"
#include "game/freeroam/fading.h"
#include "game/freeroam/first_visit.h"
#include "game/freeroam/humanoid_behavior.h"
#include "game/freeroam/mission_flow.h"
#include "game/freeroam/mission_wiring.h"
#include "game/freeroam/missions_content.h"
#include "game/freeroam/timeline_events.h"
#include "game/freeroam/trigger_events.h"
#include "game/stable/timeline_controller.h"
#include "game/stable/timeline_manager.h"
#include "scenes/free_roam_look.h"
#include "scenes/free_roam_scene.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec3;
namespace fr = furlong::freeroam;

// Every shot gets this same priority, so priority cannot decide between two shots that are active
// together.
constexpr int kShotPriority = 30;
// The input button that continues a dialogue (the window's Enter).
constexpr const char* kSubmitInput = "Submit";

// The level being built: its objects by name, for the references and the wiring.
class Level {
 public:
  Level(Scene& scene, std::filesystem::path file) : scene(scene), file(std::move(file)) {}

  GameObject& Add(const std::string& name, GameObject* parent = nullptr) {
    // Checked before the object is created, so a refused duplicate leaves nothing behind. Only
    // names added through this Level are compared; a name already used by another object in the
    // scene is accepted.
    if (_named.contains(name)) Fail("", "two objects are named '" + name + "'");
    GameObject& object = scene.CreateObject(name, parent);
    _named[name] = &object;
    return object;
  }
  GameObject* Find(std::string_view name) const {
    // The level's own objects win over scene objects of the same name. The fallback to the scene
    // lets content refer to things built elsewhere, such as the meadow's. The result can be null,
    // so callers either check it or use Need. The map's key type is std::string, hence the
    // conversion from the view.
    const auto found = _named.find(std::string(name));
    return found != _named.end() ? found->second : scene.Find(name);
  }
  // The named object, or the content error at `entry`.
  GameObject& Need(const std::string& entry, const std::string& name) const {
    GameObject* object = Find(name);
    if (!object) Fail(entry, "no object named '" + name + "'");
    return *object;
  }
  template <class T>
  T& NeedPart(const std::string& entry, const std::string& name, const char* type) const {
    // Two different errors can come from here: Need reports a missing object, and this reports an
    // object that exists but lacks the component. `type` is only the word shown in the message and
    // has no part in the lookup.
    T* part = Need(entry, name).GetComponent<T>();
    if (!part) Fail(entry, "'" + name + "' has no " + type);
    return *part;
  }
  [[noreturn]] void Fail(const std::string& entry, const std::string& problem) const {
    throw std::runtime_error(file.string() + ": " + (entry.empty() ? "" : entry + ": ") + problem);
  }
  void Wire(engine::Event<>& event, const fr::Operations& ops) const {
    // The lookup captures this Level, which is a local of BuildMeadowMissions, so it may only be
    // called while the level is being built.
    fr::Wire(event, file, ops, [this](std::string_view name) { return Find(name); });
  }

  Scene& scene;
  const std::filesystem::path file;

 private:
  // Borrowed pointers: the scene creates the objects, and they live on after this table is gone.
  std::map<std::string, GameObject*> _named;
};

std::string At(const char* list, size_t i, const char* member) {
  // At("triggers", 3, "activity") gives "triggers[3].activity", the index counting from 0 as in
  // the content's list.
  return std::string(list) + "[" + std::to_string(i) + "]." + member;
}

void Place(GameObject& object, const fr::PlaceContent& place) {
  // Sets the local pose, which equals the world pose here because the people's holders and the
  // spots are added without a parent. Only the turn about the vertical axis comes from the
  // content.
  object.localPosition = place.position;
  object.localRotation = engine::Quat::Euler(0, place.yaw, 0);
}

engine::AnimationState NamedState(std::string name) {
  engine::AnimationState state;
  state.name = std::move(name);
  return state;
}

// A person carries the stable hand's limb bones, so the window draws them as a figure like the
// player's; no clip poses them, so where they join is the drawing's own.
void Person(Level& level, const fr::PersonContent& person) {
  // A person is two objects: the holder, which takes the place and the TimelineHandler, and the
  // figure under it, which has the animator and behaviour. Content uses the plain name for the
  // figure. Cutscene rebuilds the holder's name with the same "Holder" suffix, so the two must
  // change together.
  GameObject& holder = level.Add(person.name + "Holder");
  Place(holder, person.place);
  GameObject& figure = level.Add(person.name, &holder);
  auto& animator = figure.AddComponent<engine::Animator>();
  for (const std::string& state : person.states) animator.AddState(NamedState(state));
  animator.AddState(NamedState("None"));
  auto& behaviour = figure.AddComponent<fr::HumanoidBehavior>();
  behaviour.CharacterName = person.characterName;
  // The bones go straight to the scene instead of through Level::Add, because every person has
  // bones of the same names and the second person would otherwise fail the duplicate check.
  for (const std::string_view bone : {freeroam_look::kLeftLegBone, freeroam_look::kRightLegBone,
                                      freeroam_look::kLeftArmBone, freeroam_look::kRightArmBone})
    level.scene.CreateObject(std::string(bone), &figure);
  auto& renderer = figure.AddComponent<engine::Renderer>();
  renderer.mesh = std::string(freeroam_look::kFigureMesh);
  auto material = std::make_shared<engine::Material>();
  material->color = person.color;
  renderer.sharedMaterials = {material};
  // The default action and the behaviour point at each other. It isn't listed in the content's
  // actions, so WireLevel gives its events no operations. Its name is registered, though, so
  // content can refer to it.
  auto& idle = level.Add(person.name + "DefaultAction", &figure).AddComponent<fr::ActionTrigger>();
  idle.ActionToPerform = person.defaultState;
  idle.Behavior = &behaviour;
  behaviour.DefaultAction = &idle;
  holder.AddComponent<fr::TimelineHandler>().m_Character = &animator;
}

void Shot(Level& level, const fr::ShotContent& shot) {
  // Makes two named objects, the camera and an empty "<name>Target" for it to look at, so neither
  // name can be used again. Aiming at an object means that moving the target turns the shot.
  GameObject& object = level.Add(shot.name);
  object.localPosition = shot.position;
  auto& camera = object.AddComponent<engine::VirtualCamera>();
  GameObject& target = level.Add(shot.name + "Target");
  target.localPosition = shot.lookAt;
  camera.lookAt = &target;
  camera.priority = kShotPriority;
  camera.fieldOfView = shot.fieldOfView;
  // Starts inactive so that building a shot does not put its camera in competition with the
  // others. Dialogues and cut-scenes can still point at it, since Level finds it in its own table.
  object.SetActive(false);
}

void Action(Level& level, const fr::ActionContent& content, size_t i) {
  auto& action = level.Add(content.name).AddComponent<fr::ActionTrigger>();
  action.ActionToPerform = content.state;
  // The actor must be the figure's name, since the behaviour is on the figure and not on its
  // holder. The spot is optional, and without one TeleportPosition is left as it was constructed.
  action.Behavior =
      &level.NeedPart<fr::HumanoidBehavior>(At("actions", i, "actor"), content.actor, "person");
  if (!content.spot.empty())
    action.TeleportPosition = &level.Need(At("actions", i, "spot"), content.spot);
  action.Lerp = content.lerp;
}

void DialogueSequence(Level& level, const fr::DialogueContent& content, size_t i) {
  auto& trigger = level.Add(content.name).AddComponent<fr::DialogueTrigger>();
  fr::Dialogues& sequence = trigger.dialogues;
  // An empty speaker or focus means none and leaves the pointer unset, while a name that is given
  // but can't be resolved stops the build.
  if (!content.speaker.empty())
    sequence.Human = &level.NeedPart<fr::HumanoidBehavior>(At("dialogues", i, "speaker"),
                                                           content.speaker, "person");
  if (!content.focus.empty())
    sequence.Focus = &level.NeedPart<engine::VirtualCamera>(At("dialogues", i, "focus"),
                                                            content.focus, "camera");
  sequence.FiledOfview = content.fieldOfView;
  // Lines are appended in content order and none is skipped, because WireLevel later pairs built
  // line l with content line l by index alone.
  for (size_t l = 0; l < content.lines.size(); ++l) {
    const fr::LineContent& line = content.lines[l];
    fr::Dialogue& built = sequence.dialogue.emplace_back();
    built.sentences = line.text;
    if (!line.action.empty())
      built.Actions = &level.NeedPart<fr::ActionTrigger>(
          "dialogues[" + std::to_string(i) + "].lines[" + std::to_string(l) + "].action",
          line.action, "ActionTrigger");
  }
}

void Trigger(Level& level, const fr::TriggerContent& content, size_t i) {
  // A trigger with an activity becomes its child, so it is active in the scene only while the
  // activity's object is too. That is why BuildLevel makes the activities first.
  GameObject* parent = content.activity.empty()
                           ? nullptr
                           : &level.Need(At("triggers", i, "activity"), content.activity);
  GameObject& object = level.Add(content.name, parent);
  // Content positions are in world space, so this must follow the parenting and must not be
  // replaced by localPosition, which would shift the trigger if its activity were moved.
  object.SetWorldPosition(content.position);
  object.layer = kFreeRoamTriggerLayer;
  auto& volume = object.AddComponent<engine::Collider>();
  volume.shape = engine::ColliderShape::kBox;
  volume.size = content.size;
  volume.isTrigger = true;
  object.AddComponent<fr::TriggerEvents>().TriggerTags = content.tags;
  // The caption decides whether the trigger has a button at all. Without one there is no
  // ButtonEventsAssign, and WireLevel passes over the entry's onButton operations.
  if (!content.caption.empty())
    object.AddComponent<fr::ButtonEventsAssign>().caption = content.caption;
  object.SetActive(content.shown);
}

void Countdown(Level& level, const fr::CountdownContent& content) {
  GameObject& object = level.Add(content.name);
  // The rect stretches over its whole parent, so the timer's pill is placed against the screen's
  // top edge and not against a small box. It is added before the label that is laid out inside it.
  object.AddComponent<engine::UiRect>().layout = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}};
  auto& delay = object.AddComponent<fr::DelayTriggerEvent>();
  if (content.timer) delay.TimerText = &BuildCountdownLabel(level.scene, object);
}

void Activity(Level& level, fr::ActivityManager& manager, const fr::ActivityContent& content,
              size_t i) {
  auto& activity = level.Add(content.name).AddComponent<fr::Activity>();
  activity.Cash = content.cash;
  activity.OnInitDelayTimer = content.initDelay;
  activity.title = content.title;
  activity.objective = content.objective;
  if (!content.spot.empty())
    activity.PlayerInitPosition = &level.Need(At("activities", i, "spot"), content.spot);
  // Entries keep the content's order, and each carries its own levelIndex, so the position in the
  // list and the index may differ. Repeated indices are not checked here.
  manager.Activity.push_back({content.levelIndex, &activity});
}

void Cutscene(Level& level, const fr::CutsceneContent& content, size_t i, engine::Label& caption) {
  const std::string at = "cutscenes[" + std::to_string(i) + "]";
  GameObject& object = level.Add(content.name);
  auto& director = object.AddComponent<engine::TimelineDirector>();
  director.duration = content.duration;
  // Targets are resolved now and kept as pointers, so whatever a cut-scene moves, turns, animates
  // or shows has to exist before this runs. A failure names the list but not the item, for example
  // "cutscenes[0].moves".
  for (const auto& move : content.moves)
    director.moves.push_back(
        {&level.Need(at + ".moves", move.target), move.start, move.end, move.from, move.to});
  // Content gives yaw angles only. A turn from 0 to 90 becomes two rotations about the vertical
  // axis, with no tilt.
  for (const auto& turn : content.turns)
    director.rotations.push_back({&level.Need(at + ".turns", turn.target), turn.start, turn.end,
                                  engine::Quat::Euler(0, turn.fromYaw, 0),
                                  engine::Quat::Euler(0, turn.toYaw, 0)});
  for (const auto& state : content.states)
    director.animatorStates.push_back(
        {&level.NeedPart<engine::Animator>(at + ".states", state.target, "animator"), state.start,
         state.state});
  // All cut-scenes write to the same caption label, so two playing at once would overwrite each
  // other's text.
  for (const auto& text : content.texts)
    director.texts.push_back({&caption, text.start, text.text});
  for (const auto& show : content.shows)
    director.shows.push_back({&level.Need(at + ".shows", show.target), show.start, show.end});
  for (const auto& scale : content.timeScales)
    director.timeScales.push_back({scale.start, scale.end, scale.scale});
  auto& events = object.AddComponent<fr::TimelineEvents>();
  events.SkipAble = content.skippable;
  // Unlike a dialogue's focus, the camera is looked up even when its name is empty. Any object
  // will do, because no VirtualCamera is asked for.
  events.Cameras = &level.Need(at + ".camera", content.camera);
  for (const std::string& name : content.characters)
    events.OtherCharacters.push_back(
        &level.NeedPart<fr::TimelineHandler>(at + ".characters", name + "Holder", "holder"));
  object.AddComponent<furlong::stable::TimelineController>().playableDirector = &director;
  // Whether a cut-scene plays is what the characters' holders read; its end hides it.
  director.played.AddPersistentListener([] {
    // The manager is looked up when the event fires, not now: Managers creates it after the
    // cut-scenes, and the null check covers a scene where it is absent.
    if (auto* manager = furlong::stable::TimelineManager::Instance()) manager->isTimeLine(true);
  });
  director.stopped.AddPersistentListener([] {
    if (auto* manager = furlong::stable::TimelineManager::Instance()) manager->isTimeLine(false);
  });
  object.SetActive(false);
}

void FadeCalls(Level& level) {
  // These two fixed names are there for the content's operations to call. They go through
  // Level::Add, so a content object with either name makes the build fail.
  auto& toBlack = level.Add("fadeToBlack").AddComponent<fr::FadeCall>();
  toBlack.Mode = fr::FadingMode::FadeIn;
  toBlack.Speed = 2;
  toBlack.wait = 0;
  auto& fromBlack = level.Add("fadeFromBlack").AddComponent<fr::FadeCall>();
  fromBlack.Mode = fr::FadingMode::FadeOut;
  fromBlack.Speed = 1.5f;
  fromBlack.wait = 0.3f;
}

void Managers(Level& level, const MissionScreen& screen, const fr::MissionsContent& content) {
  // These objects come after the content's, so a content object called "fading" or
  // "dialogueManager" is reported as a duplicate here, not when the content object itself is made.
  auto& dialogue = level.Add("dialogueManager").AddComponent<fr::DialogueManager>();
  dialogue.InitFromGameManager = false;
  dialogue.nameText = screen.nameText;
  dialogue.dialogueText = screen.dialogueText;
  dialogue.DialogueBox = screen.dialogueBox;
  engine::Bind(*screen.continueButton, [] {
    if (auto* manager = fr::DialogueManager::Instance()) manager->DisplayNextSentence();
  });
  auto& submit = level.Add("continueKey").AddComponent<engine::ButtonShortcut>();
  submit.inputButton = kSubmitInput;
  // The key presses the same button as the pointer does, so both take one path to
  // DisplayNextSentence and the button's listener is the single place to change it.
  submit.button = screen.continueButton;
  auto& fading = level.Add("fading").AddComponent<fr::Fading>();
  fading.InitFromGameManager = false;
  fading.Fader = screen.fader;
  fading.FadeOutOnLoad = true;
  level.Add("timelineManager").AddComponent<furlong::stable::TimelineManager>().SkipButton =
      screen.skipButton;
  auto& card = level.Add("missionCardView").AddComponent<fr::MissionCard>();
  card.card = screen.card;
  card.titleText = screen.cardTitle;
  card.objectiveText = screen.cardObjective;
  card.noneTitle = content.doneTitle;
  card.noneObjective = content.doneObjective;
  FadeCalls(level);
}

// Every event of the level, wired as the content says, once all its objects exist.
void WireLevel(const Level& level, const fr::MissionsContent& content) {
  // The pointers are used unchecked here and below because BuildLevel has just added an object
  // under each of these names with that component. Find looks in the level's table first, so a
  // scene object of the same name can't be returned instead. Any new kind of content needs its
  // building step before its wiring.
  for (const auto& action : content.actions) {
    auto& trigger = *level.Find(action.name)->GetComponent<fr::ActionTrigger>();
    level.Wire(trigger.OnActionStart, action.onStart);
    level.Wire(trigger.OnActionStop, action.onStop);
  }
  for (const auto& dialogue : content.dialogues) {
    auto& trigger = *level.Find(dialogue.name)->GetComponent<fr::DialogueTrigger>();
    for (size_t l = 0; l < dialogue.lines.size(); ++l)
      level.Wire(trigger.dialogues.dialogue[l].TriggerEvents, dialogue.lines[l].events);
    level.Wire(trigger.dialogues.DialogueEndEvent, dialogue.onEnd);
  }
  for (const auto& trigger : content.triggers) {
    GameObject& object = *level.Find(trigger.name);
    auto& events = *object.GetComponent<fr::TriggerEvents>();
    level.Wire(events.OnTriggerEnterEvent, trigger.onEnter);
    level.Wire(events.OnTriggerExitEvent, trigger.onExit);
    // Null for a trigger built without a caption, which is a normal case and not an error.
    if (auto* assign = object.GetComponent<fr::ButtonEventsAssign>())
      level.Wire(assign->OnButtonClick, trigger.onButton);
  }
  for (const auto& countdown : content.countdowns)
    level.Wire(level.Find(countdown.name)->GetComponent<fr::DelayTriggerEvent>()->Events,
               countdown.onDone);
  for (const auto& cut : content.cutscenes) {
    auto& events = *level.Find(cut.name)->GetComponent<fr::TimelineEvents>();
    level.Wire(events.OnTimelineStart, cut.onStart);
    level.Wire(events.OnTimelineEnd, cut.onEnd);
  }
  for (const auto& activity : content.activities) {
    auto& built = *level.Find(activity.name)->GetComponent<fr::Activity>();
    level.Wire(built.OnInit, activity.onInit);
    level.Wire(built.OnComplete, activity.onComplete);
    level.Wire(built.OnFailed, activity.onFailed);
  }
  level.Wire(level.Find("firstVisit")->GetComponent<fr::FirstVisit>()->OnFirstVisit,
             content.firstVisit);
}

void BuildLevel(Level& level, const fr::MissionsContent& content) {
  // The player comes from outside this content, so the level is still built when there is none,
  // and the name is simply not set.
  if (fr::HumanoidBehavior* player = fr::PlayerBehavior())
    player->CharacterName = content.playerName;
  // The screen comes first because the cut-scenes need its caption and the managers its widgets.
  const MissionScreen screen = BuildMissionScreen(level.scene);
  auto& manager = level.Add("activityManager").AddComponent<fr::ActivityManager>();
  // The order follows the references: actions need people and spots, dialogues need people, shots
  // and actions, activities need spots, and triggers need activities. Cut-scenes come after them
  // because their targets can be any of these. Moving a step ahead of something it names turns
  // valid content into a "no object named" error.
  for (const auto& person : content.people) Person(level, person);
  for (const auto& spot : content.spots) Place(level.Add(spot.name), spot.place);
  for (const auto& shot : content.shots) Shot(level, shot);
  for (size_t i = 0; i < content.actions.size(); ++i) Action(level, content.actions[i], i);
  for (size_t i = 0; i < content.dialogues.size(); ++i)
    DialogueSequence(level, content.dialogues[i], i);
  for (size_t i = 0; i < content.activities.size(); ++i)
    Activity(level, manager, content.activities[i], i);
  for (size_t i = 0; i < content.triggers.size(); ++i) Trigger(level, content.triggers[i], i);
  for (const auto& countdown : content.countdowns) Countdown(level, countdown);
  for (size_t i = 0; i < content.cutscenes.size(); ++i)
    Cutscene(level, content.cutscenes[i], i, *screen.caption);
  // The cut-scenes already hold the label's address, so hiding its object now does not affect
  // their references.
  screen.caption->gameObject().SetActive(false);
  // Has to exist before WireLevel, which finds it by this name and uses the result without a
  // check.
  level.Add("firstVisit").AddComponent<fr::FirstVisit>();
  Managers(level, screen, content);
  WireLevel(level, content);
}

}  // namespace

void BuildMeadowMissions(Scene& scene) {
  BuildMeadowMissions(scene, furlong::ContentFolder() / "freeroam" / "missions.json");
}

void BuildMeadowMissions(Scene& scene, const std::filesystem::path& file) {
  Level level(scene, file);
  // If reading or building throws, the error goes to the caller. Objects created up to then stay
  // in the scene, as nothing here removes them.
  BuildLevel(level, fr::ReadMissionsContent(file));
}

void BuildMeadowWithMissions(Scene& scene) {
  // The meadow has to come first: mission content may name its objects, and Level finds those
  // through the scene at the moment a reference is resolved.
  BuildFreeRoamMeadow(scene);
  BuildMeadowMissions(scene);
}

}  // namespace scenes
