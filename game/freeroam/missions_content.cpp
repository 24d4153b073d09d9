/*
 * Reads the missions file into plain structs, one small reader per kind of entry. The top-level
 * function walks the root's lists through ReadList, which gives each reader its entry and a dotted
 * path such as "activities[2]". Readers that hold operations extend this path, and it ends up in
 * each operation's entry, where the wiring uses it to say which row is wrong. Names of objects are
 * kept as text here and are not checked against the level; that happens when the operations are
 * bound.
 */
#include "game/freeroam/missions_content.h"

#include "game/content_json.h"
#include "game/freeroam/content_values.h"

namespace furlong::freeroam {
namespace {

using content::Float;
constexpr auto Point = content::ReadVec3;

// An optional member read by `read`, or `fallback` without it.
template <class T, class Read>
T Optional(const ContentEntry& entry, std::string_view name, T fallback, Read read) {
  // `read` runs only when the member is present, so a wrong value in an optional member still
  // raises its error instead of silently giving the fallback.
  const auto member = entry.Find(name);
  return member ? read(*member) : fallback;
}

// An absent member and an empty string look the same to users of the result, such as the wiring,
// which tests with empty().
std::string OptionalText(const ContentEntry& entry, std::string_view name) {
  return Optional(entry, name, std::string(), [](const ContentEntry& e) { return e.Text(); });
}

OperationContent ReadOperation(const ContentEntry& entry, std::string path) {
  // Names every member read below; keep the two in step when adding one. The other readers follow
  // the same pattern.
  entry.Expect({"do", "on", "arg"});
  OperationContent op;
  op.op = entry.Member("do").Text();
  op.on = OptionalText(entry, "on");
  if (const auto arg = entry.Find("arg")) {
    // One "arg" member serves two kinds of argument. A number such as 2.5 fills op.number; for
    // text such as "Gate" the number read throws and the text goes to op.object, leaving op.number
    // unset. The wiring relies on this split to tell a wrong kind of argument. An error from the
    // text read itself is not caught here.
    try {
      op.number = Float(*arg);
    } catch (const std::runtime_error&) {
      op.object = arg->Text();
    }
  }
  // The path is kept in the operation because the wiring runs later, when the content entry is no
  // longer at hand.
  op.entry = std::move(path);
  return op;
}

Operations ReadOperations(const ContentEntry& owner, std::string_view name,
                          const std::string& ownerPath) {
  Operations ops;
  const auto list = owner.Find(name);
  // An absent list means no operations and is not an error.
  if (!list) return ops;
  const size_t count = list->List(0);
  // For the owner "activities[2]" and the name "onInit", the second operation gets the path
  // "activities[2].onInit[1]". A list at the root has an empty owner path and gets no leading dot:
  // "firstVisit[1]".
  for (size_t i = 0; i < count; ++i)
    ops.push_back(ReadOperation(list->Element(i), (ownerPath.empty() ? "" : ownerPath + ".") +
                                                      std::string(name) + "[" + std::to_string(i) +
                                                      "]"));
  return ops;
}

// Reads a list of objects, each by read(entry, its dotted path).
template <class Read>
auto ReadList(const ContentEntry& root, std::string_view name, Read read) {
  // The element type follows from what `read` returns, so the readers need no template argument.
  // Each must accept an entry and a string, even when it has no use for the path.
  std::vector<std::invoke_result_t<Read, const ContentEntry&, std::string>> values;
  const auto list = root.Find(name);
  if (!list) return values;
  const size_t count = list->List(0);
  for (size_t i = 0; i < count; ++i)
    values.push_back(read(list->Element(i), std::string(name) + "[" + std::to_string(i) + "]"));
  return values;
}

// Reads from the caller's own entry, not from a nested one, so callers must include "position" and
// "yaw" in their Expect list. A missing yaw means 0.
PlaceContent ReadPlace(const ContentEntry& entry) {
  return {Point(entry.Member("position")),
          Optional(entry, "yaw", 0.0f, [](const ContentEntry& e) { return Float(e); })};
}

// The path goes unnamed because a person holds no operations; the parameter is there to fit
// ReadList.
PersonContent ReadPerson(const ContentEntry& entry, const std::string&) {
  entry.Expect({"name", "characterName", "position", "yaw", "color", "states", "defaultState"});
  PersonContent person;
  person.name = entry.Member("name").Text();
  person.characterName = entry.Member("characterName").AnyText();
  person.place = ReadPlace(entry);
  person.color = entry.Member("color").Colour();
  person.states =
      entry.Member("states").Elements([](const ContentEntry& e) { return e.Text(); }, 1);
  person.defaultState = entry.Member("defaultState").Text();
  return person;
}

SpotContent ReadSpot(const ContentEntry& entry, const std::string&) {
  entry.Expect({"name", "position", "yaw"});
  // Braces evaluate their items from left to right, so "name" is read, and any error in it raised,
  // before the place. The order must also match the members of the struct.
  return {entry.Member("name").Text(), ReadPlace(entry)};
}

ShotContent ReadShot(const ContentEntry& entry, const std::string&) {
  entry.Expect({"name", "position", "lookAt", "fieldOfView"});
  // The camera position and the point it looks at are both required; only the field of view has a
  // default, the same 22 that dialogues use.
  return {entry.Member("name").Text(), Point(entry.Member("position")),
          Point(entry.Member("lookAt")),
          Optional(entry, "fieldOfView", 22.0f,
                   [](const ContentEntry& e) { return Float(e, kAboveZero); })};
}

ActionContent ReadAction(const ContentEntry& entry, const std::string& path) {
  entry.Expect({"name", "actor", "state", "spot", "lerp", "onStart", "onStop"});
  ActionContent action;
  action.name = entry.Member("name").Text();
  action.actor = entry.Member("actor").Text();
  action.state = entry.Member("state").Text();
  action.spot = OptionalText(entry, "spot");
  // Without "lerp" the action does not pull its actor, and "spot" may be left out separately; the
  // two are not checked against each other here.
  action.lerp = Optional(entry, "lerp", false, [](const ContentEntry& e) { return e.Flag(); });
  action.onStart = ReadOperations(entry, "onStart", path);
  action.onStop = ReadOperations(entry, "onStop", path);
  return action;
}

DialogueContent ReadDialogue(const ContentEntry& entry, const std::string& path) {
  entry.Expect({"name", "speaker", "focus", "fieldOfView", "lines", "onEnd"});
  DialogueContent dialogue;
  dialogue.name = entry.Member("name").Text();
  dialogue.speaker = OptionalText(entry, "speaker");
  dialogue.focus = OptionalText(entry, "focus");
  dialogue.fieldOfView = Optional(entry, "fieldOfView", 22.0f,
                                  [](const ContentEntry& e) { return Float(e, kAboveZero); });
  // The lines are read by hand instead of through ReadList because their events need the
  // dialogue's path in front.
  const ContentEntry lines = entry.Member("lines");
  const size_t count = lines.List(1);
  for (size_t i = 0; i < count; ++i) {
    const ContentEntry line = lines.Element(i);
    line.Expect({"text", "action", "events"});
    // An event of the third line of the first dialogue gets the path
    // "dialogues[0].lines[2].events[0]".
    dialogue.lines.push_back(
        {line.Member("text").Text(), OptionalText(line, "action"),
         ReadOperations(line, "events", path + ".lines[" + std::to_string(i) + "]")});
  }
  dialogue.onEnd = ReadOperations(entry, "onEnd", path);
  return dialogue;
}

TriggerContent ReadTrigger(const ContentEntry& entry, const std::string& path) {
  entry.Expect({"name", "activity", "position", "size", "shown", "caption", "tags", "onEnter",
                "onExit", "onButton"});
  TriggerContent trigger;
  trigger.name = entry.Member("name").Text();
  trigger.activity = OptionalText(entry, "activity");
  trigger.position = Point(entry.Member("position"));
  trigger.size = Point(entry.Member("size"));
  trigger.shown = Optional(entry, "shown", true, [](const ContentEntry& e) { return e.Flag(); });
  trigger.caption = OptionalText(entry, "caption");
  // The fallback is the value the new struct already holds, so the default tags are defined once,
  // with the struct. A "tags" list in the content replaces them and does not add to them.
  trigger.tags = Optional(entry, "tags", trigger.tags, [](const ContentEntry& e) {
    return e.Elements([](const ContentEntry& tag) { return tag.Text(); }, 1);
  });
  trigger.onEnter = ReadOperations(entry, "onEnter", path);
  trigger.onExit = ReadOperations(entry, "onExit", path);
  trigger.onButton = ReadOperations(entry, "onButton", path);
  return trigger;
}

CountdownContent ReadCountdown(const ContentEntry& entry, const std::string& path) {
  entry.Expect({"name", "timer", "onDone"});
  // A countdown shows or runs its timer flag as true unless the content says otherwise; only the
  // name is required.
  return {entry.Member("name").Text(),
          Optional(entry, "timer", true, [](const ContentEntry& e) { return e.Flag(); }),
          ReadOperations(entry, "onDone", path)};
}

// Times within a cutscene are required and stay double, like its duration, while positions, yaws
// and scales are read as float.
double Seconds(const ContentEntry& entry, std::string_view name) {
  return entry.Member(name).Number(kFromZero);
}

CutsceneContent ReadCutscene(const ContentEntry& entry, const std::string& path) {
  entry.Expect({"name", "duration", "skippable", "camera", "characters", "moves", "turns", "states",
                "texts", "shows", "timeScales", "onStart", "onEnd"});
  CutsceneContent cut;
  cut.name = entry.Member("name").Text();
  cut.duration = entry.Member("duration").Number(kAboveZero);
  cut.skippable = entry.Member("skippable").Flag();
  cut.camera = entry.Member("camera").Text();
  // The cutscene's inner lists are read from its own entry and may each be left out. ReadList
  // builds their paths from the list name alone, as in "moves[0]", without the cutscene's path.
  // The readers here ignore it; an inner item that gained operations would need `path` put in
  // front.
  cut.characters = ReadList(entry, "characters",
                            [](const ContentEntry& e, const std::string&) { return e.Text(); });
  cut.moves = ReadList(entry, "moves", [](const ContentEntry& e, const std::string&) {
    e.Expect({"target", "start", "end", "from", "to"});
    return CutMoveContent{e.Member("target").Text(), Seconds(e, "start"), Seconds(e, "end"),
                          Point(e.Member("from")), Point(e.Member("to"))};
  });
  cut.turns = ReadList(entry, "turns", [](const ContentEntry& e, const std::string&) {
    e.Expect({"target", "start", "end", "fromYaw", "toYaw"});
    return CutTurnContent{e.Member("target").Text(), Seconds(e, "start"), Seconds(e, "end"),
                          Float(e.Member("fromYaw")), Float(e.Member("toYaw"))};
  });
  cut.states = ReadList(entry, "states", [](const ContentEntry& e, const std::string&) {
    // A state change has a start but no end, and so have the texts below, unlike moves, turns,
    // shows and time scales, which cover a span.
    e.Expect({"target", "start", "state"});
    return CutStateContent{e.Member("target").Text(), Seconds(e, "start"),
                           e.Member("state").Text()};
  });
  cut.texts = ReadList(entry, "texts", [](const ContentEntry& e, const std::string&) {
    e.Expect({"start", "text"});
    return CutTextContent{Seconds(e, "start"), e.Member("text").AnyText()};
  });
  cut.shows = ReadList(entry, "shows", [](const ContentEntry& e, const std::string&) {
    e.Expect({"target", "start", "end"});
    return CutShowContent{e.Member("target").Text(), Seconds(e, "start"), Seconds(e, "end")};
  });
  cut.timeScales = ReadList(entry, "timeScales", [](const ContentEntry& e, const std::string&) {
    e.Expect({"start", "end", "scale"});
    // The scale is read with the above-zero range, as the duration is, while the start and end
    // times use the from-zero range of Seconds.
    return CutTimeScaleContent{Seconds(e, "start"), Seconds(e, "end"),
                               Float(e.Member("scale"), kAboveZero)};
  });
  cut.onStart = ReadOperations(entry, "onStart", path);
  cut.onEnd = ReadOperations(entry, "onEnd", path);
  return cut;
}

ActivityContent ReadActivity(const ContentEntry& entry, const std::string& path) {
  entry.Expect({"name", "levelIndex", "cash", "spot", "initDelay", "title", "objective", "onInit",
                "onComplete", "onFailed"});
  ActivityContent activity;
  activity.name = entry.Member("name").Text();
  // Level and cash are required whole numbers. MissionFlow adds one to the level to find the next,
  // and pays the cash once the activity is done.
  activity.levelIndex = entry.Member("levelIndex").Whole();
  activity.cash = entry.Member("cash").Whole();
  // The spot is optional: on a retry without one, the player stays where they are.
  activity.spot = OptionalText(entry, "spot");
  activity.initDelay = Float(entry.Member("initDelay"), kFromZero);
  activity.title = entry.Member("title").Text();
  activity.objective = entry.Member("objective").Text();
  activity.onInit = ReadOperations(entry, "onInit", path);
  activity.onComplete = ReadOperations(entry, "onComplete", path);
  activity.onFailed = ReadOperations(entry, "onFailed", path);
  return activity;
}

}  // namespace

// Builds the whole result before returning it, so an error in any section leaves the caller with
// an exception and no half-filled content.
MissionsContent ReadMissionsContent(const std::filesystem::path& file) {
  const ContentFile content(file);
  const ContentEntry root = content.Root();
  root.Expect({"people", "spots", "shots", "actions", "dialogues", "triggers", "countdowns",
               "cutscenes", "activities", "firstVisit", "playerName", "done"});
  MissionsContent missions;
  // The order of these calls decides which error is reported first, but the sections do not depend
  // on each other. A list that is absent gives an empty vector.
  missions.people = ReadList(root, "people", ReadPerson);
  missions.spots = ReadList(root, "spots", ReadSpot);
  missions.shots = ReadList(root, "shots", ReadShot);
  missions.actions = ReadList(root, "actions", ReadAction);
  missions.dialogues = ReadList(root, "dialogues", ReadDialogue);
  missions.triggers = ReadList(root, "triggers", ReadTrigger);
  missions.countdowns = ReadList(root, "countdowns", ReadCountdown);
  missions.cutscenes = ReadList(root, "cutscenes", ReadCutscene);
  missions.activities = ReadList(root, "activities", ReadActivity);
  // The empty owner path marks a list that sits directly on the root, giving "firstVisit[0]" for
  // its first operation.
  missions.firstVisit = ReadOperations(root, "firstVisit", "");
  missions.playerName = root.Member("playerName").Text();
  // Unlike the lists above, "done" is required, and so are both of its texts.
  const ContentEntry done = root.Member("done");
  done.Expect({"title", "objective"});
  missions.doneTitle = done.Member("title").Text();
  missions.doneObjective = done.Member("objective").Text();
  return missions;
}

}  // namespace furlong::freeroam
