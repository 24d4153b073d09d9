/*
 * Plays a list of parsed commands against the world, any number of them between two frames.
 * Advance takes them in order and hands each to Execute, which picks a handler by verb; only a
 * wait makes frames pass before the next command. A handler returns nothing on success, or a
 * phrase on what was expected and found, which Advance turns into the failure text before it stops
 * for good. Objects are looked up by name afresh for each command, so no pointer to one is kept
 * across frames. The state carried between commands is the place in the list, the frames still
 * owed and the count of clips already used up.
 */
#include "app/script_runner.h"

#include <algorithm>

#include "app/quoted.h"
#include "engine/animator.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace app {
namespace {

// Has no "expected" of its own because callers mostly append it to a phrase that ends in a comma;
// the near and animator checks return it alone.
std::string NoActiveObject(std::string_view name) {
  return "found no active object named " + Quoted(name);
}

// A finger goes to the button before it touches it, so the button shows its hover and
// pressed looks as it would for a person.
void PointAt(engine::UiPointer& pointer, const engine::Button& button) {
  // A button without a rect leaves the pointer where it was. The rect is resolved against the
  // pointer's own canvas size, so the centre is in the space that Move works in.
  if (const auto* rect = button.gameObject().GetComponent<engine::UiRect>())
    pointer.Move(rect->Resolve(pointer.canvasSize()).Center());
}

// The shown text of an object: its label, else its button's caption.
const std::string* ShownText(const engine::GameObject& object) {
  // Having the component decides, not its content: an empty label still hides the button's
  // caption. The pointer leads into the component, so use it before anything can change or destroy
  // the object.
  if (const auto* label = object.GetComponent<engine::Label>()) return &label->text;
  if (const auto* button = object.GetComponent<engine::Button>()) return &button->caption;
  return nullptr;
}

}  // namespace

// Starting from the current clip total keeps clips played before the script from satisfying an
// expect-played. The world, pointer and host are held by reference and must outlive the runner.
ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, engine::World& world,
                           engine::UiPointer& pointer, ScriptHost& host)
    : _commands(std::move(commands)),
      _world(world),
      _pointer(pointer),
      _host(host),
      _clipsSeen(world.playedClips().total()) {}

// Once the state is Finished or Failed the loop is skipped, so further calls just return that
// state and run nothing.
ScriptState ScriptRunner::Advance() {
  while (_state == ScriptState::Running) {
    // Owed frames are paid before the end of the list is checked, so a wait on the last line still
    // gets its frames. With "wait 3", the call that reads it leaves 2 owed and returns, the next
    // two leave 1 and 0, and the fourth goes on: three frames in between. A wait of 0 falls
    // straight through to the next command.
    if (_framesOwed > 0) {
      --_framesOwed;
      return _state;
    }
    if (_next == _commands.size()) {
      _state = ScriptState::Finished;
      break;
    }
    // The index moves on before the command runs, so line() and the failure text take the line
    // number from the command itself.
    const ScriptCommand& command = _commands[_next++];
    _line = command.line;
    if (const auto problem = Execute(command)) {
      _failure = "script line " + std::to_string(command.line) + ": " + *problem;
      _state = ScriptState::Failed;
    }
  }
  return _state;
}

std::optional<std::string> ScriptRunner::Execute(const ScriptCommand& command) {
  switch (command.verb) {
    case Verb::Wait:
      _framesOwed = command.frames;
      return std::nullopt;
    case Verb::Click:
      return ClickCommand(command, false);
    case Verb::TryClick:
      return ClickCommand(command, true);
    case Verb::Press:
      return PressCommand(command);
    case Verb::Axis:
      // The value is read without a size check, so the command must come with at least one number.
      _world.input().SetAxis(command.name, command.numbers[0]);
      return std::nullopt;
    case Verb::Tap:
      _world.input().Tap(command.name);
      return std::nullopt;
    case Verb::ExpectNear:
      return ExpectNearCommand(command);
    case Verb::ExpectAnim:
      return ExpectAnimCommand(command);
    case Verb::Release:
      return ReleaseCommand(command);
    case Verb::ExpectScene:
      return ExpectSceneCommand(command);
    case Verb::ExpectActive:
    case Verb::ExpectInactive:
      return ExpectActivityCommand(command);
    case Verb::ExpectText:
    case Verb::ExpectMatch:
      return ExpectTextCommand(command);
    case Verb::ExpectPref:
      return ExpectPrefCommand(command);
    case Verb::ExpectPlayed:
      return ExpectPlayedCommand(command);
    case Verb::SetPref:
      _world.prefs().SetInt(command.name, command.value);
      return std::nullopt;
    case Verb::Screenshot:
      if (const auto problem = _host.Screenshot(command.name))
        return "expected a screenshot in " + Quoted(command.name) + ", found " + *problem;
      return std::nullopt;
    case Verb::Focus:
      _world.SetFocus(command.value == 1);
      return std::nullopt;
    case Verb::Quit:
      // Setting the state here ends the loop in Advance, so commands after a quit are not run.
      _world.Close();
      _state = ScriptState::Finished;
      return std::nullopt;
  }
  // Every verb has a case that returns, so this is reached only by a value outside the enum. A new
  // verb needs its own case above.
  return "expected a known command, found another";
}

// With optional set, a missing object, an object without a button and an unreachable button all
// count as success, and the pointer stays where it is.
std::optional<std::string> ScriptRunner::ClickCommand(const ScriptCommand& command, bool optional) {
  const std::string expected = "expected a click on " + Quoted(command.name) + ", ";
  engine::GameObject* object = _world.FindObject(command.name);
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button) {
    if (optional) return std::nullopt;
    return expected + (object ? "found it is not a button" : NoActiveObject(command.name));
  }
  // Asked before the pointer moves, so a refused click causes no hover on the button.
  const engine::ClickOutcome outcome = _pointer.Reachable(*button);
  if (outcome != engine::ClickOutcome::Clicked)
    return optional ? std::nullopt
                    : std::optional(expected + "found it " + engine::Describe(outcome));
  PointAt(_pointer, *button);
  _pointer.Click(*button);
  return std::nullopt;
}

// Leaves the button held when it returns; a wait that follows sets how long the hold lasts, until
// a release names the same button.
std::optional<std::string> ScriptRunner::PressCommand(const ScriptCommand& command) {
  const std::string expected = "expected to hold " + Quoted(command.name) + ", ";
  // One hold at a time: a second press fails even when it names the button already held.
  if (const engine::Button* held = _pointer.pressed())
    return expected + "found " + Quoted(held->gameObject().name) + " held already";
  engine::GameObject* object = _world.FindObject(command.name);
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button)
    return expected + (object ? "found it is not a button" : NoActiveObject(command.name));
  const engine::ClickOutcome outcome = _pointer.Reachable(*button);
  if (outcome != engine::ClickOutcome::Clicked)
    return expected + "found it " + engine::Describe(outcome);
  PointAt(_pointer, *button);
  _pointer.Press(*button);
  return std::nullopt;
}

std::optional<std::string> ScriptRunner::ReleaseCommand(const ScriptCommand& command) {
  const engine::Button* held = _pointer.pressed();
  // The name must match the held button. On a mismatch the hold is left as it was and the script
  // fails.
  if (held && held->gameObject().name == command.name) {
    _pointer.Release();
    return std::nullopt;
  }
  return "expected " + Quoted(command.name) + " to be held, found " +
         (held ? Quoted(held->gameObject().name) + " held" : "nothing held");
}

std::optional<std::string> ScriptRunner::ExpectNearCommand(const ScriptCommand& command) const {
  const engine::GameObject* object = _world.FindObject(command.name);
  if (!object) return NoActiveObject(command.name);
  const engine::Vec3 at = object->WorldPosition();
  // The command must carry four numbers: x, y, z and the tolerance.
  const engine::Vec3 expected{command.numbers[0], command.numbers[1], command.numbers[2]};
  const float off = (at - expected).Length();
  // The limit itself passes: an object at 3 0 4 checked against 0 0 0 is 5 away, so a tolerance of
  // 5 accepts it. A distance that is not a number compares false and fails.
  if (off <= command.numbers[3]) return std::nullopt;
  return "expected " + Quoted(command.name) + " within " + std::to_string(command.numbers[3]) +
         " of " + std::to_string(expected.x) + " " + std::to_string(expected.y) + " " +
         std::to_string(expected.z) + ", found it at " + std::to_string(at.x) + " " +
         std::to_string(at.y) + " " + std::to_string(at.z);
}

// A bool reads as true or false, a float must match to 0.01, a state by its name.
std::optional<std::string> ScriptRunner::ExpectAnimCommand(const ScriptCommand& command) const {
  const engine::GameObject* object = _world.FindObject(command.name);
  if (!object) return NoActiveObject(command.name);
  const auto* animator = object->GetComponentInChildren<engine::Animator>();
  if (!animator) return Quoted(command.name) + " has no animator";
  std::string found;
  bool matches = false;
  // The word "state" is taken first, so an animator parameter of that name cannot be checked here.
  // Otherwise the expected text picks the type: "true" and "false" read a bool, while "1" reads a
  // float.
  if (command.parameter == "state") {
    found = animator->currentState();
    matches = found == command.text;
  } else if (command.text == "true" || command.text == "false") {
    found = animator->GetBool(command.parameter) ? "true" : "false";
    matches = found == command.text;
  } else {
    const float value = animator->GetFloat(command.parameter);
    found = std::to_string(value);
    matches = std::abs(value - std::strtof(command.text.c_str(), nullptr)) <= 0.01f;
  }
  if (matches) return std::nullopt;
  return "expected " + Quoted(command.name) + " " + command.parameter + " " + Quoted(command.text) +
         ", found " + Quoted(found);
}

std::optional<std::string> ScriptRunner::ExpectSceneCommand(const ScriptCommand& command) const {
  const engine::Scene* scene = _world.ActiveScene();
  if (scene && scene->name() == command.name) return std::nullopt;
  return "expected scene " + Quoted(command.name) + ", found " +
         (scene ? Quoted(scene->name()) : "no scene loaded");
}

std::optional<std::string> ScriptRunner::ExpectActivityCommand(const ScriptCommand& command) const {
  // An object that is inactive and one that does not exist look the same here, so expect-inactive
  // also passes for a name nothing bears.
  const bool active = _world.FindObject(command.name) != nullptr;
  if (command.verb == Verb::ExpectActive) {
    if (active) return std::nullopt;
    return "expected " + Quoted(command.name) + " to be active, " + NoActiveObject(command.name);
  }
  if (!active) return std::nullopt;
  return "expected " + Quoted(command.name) + " to be inactive, found it active";
}

std::optional<std::string> ScriptRunner::ExpectTextCommand(const ScriptCommand& command) const {
  const bool exact = command.verb == Verb::ExpectText;
  const std::string expected =
      "expected " + Quoted(command.name) +
      (exact ? " to show " + Quoted(command.text) : " to match /" + command.text + "/") + ", ";
  const engine::GameObject* object = _world.FindObject(command.name);
  if (!object) return expected + NoActiveObject(command.name);
  const std::string* text = ShownText(*object);
  if (!text) return expected + "found no label on it";
  // An exact check compares the whole text, but a pattern may match anywhere in it: 12 matches
  // "Score 120" unless it is anchored with ^ and $.
  const bool matches = exact ? *text == command.text : std::regex_search(*text, command.pattern);
  if (matches) return std::nullopt;
  return expected + "found " + Quoted(*text);
}

std::optional<std::string> ScriptRunner::ExpectPrefCommand(const ScriptCommand& command) const {
  const engine::Prefs& prefs = _world.prefs();
  const int32_t value = prefs.GetInt(command.name);
  // The value GetInt gives is compared first, so a key that was never stored can still pass;
  // HasKey only words the failure.
  if (value == command.value) return std::nullopt;
  return "expected pref " + Quoted(command.name) + " to be " + std::to_string(command.value) +
         ", found " + (prefs.HasKey(command.name) ? std::to_string(value) : "no value stored");
}

// A found clip is used up with those before it, so the next check looks at the clips after it.
std::optional<std::string> ScriptRunner::ExpectPlayedCommand(const ScriptCommand& command) {
  const engine::PlayedClips& played = _world.playedClips();
  const auto& clips = played.clips();
  // The clip list is read as the latest clips, newest last, while the total counts all of them.
  // Capping at the list's size keeps the start index below from wrapping under zero when more
  // clips were played than the list holds.
  const auto fresh =
      static_cast<size_t>(std::min<uint64_t>(played.total() - _clipsSeen, clips.size()));
  std::string heard;
  // With a total of 10, 7 seen and 5 clips listed, 3 are fresh and the search covers indexes 2 to
  // 4, oldest first.
  for (size_t i = clips.size() - fresh; i < clips.size(); ++i) {
    if (clips[i] == command.name) {
      // Clips after the match stay unseen. In that example a match at index 3 sets the count to 10
      // - 1 = 9, leaving index 4 for the next check. Checks must therefore name clips in the order
      // they were played.
      _clipsSeen = played.total() - (clips.size() - 1 - i);
      return std::nullopt;
    }
    heard += (heard.empty() ? "" : ", ") + Quoted(clips[i]);
  }
  _clipsSeen = played.total();
  return "expected clip " + Quoted(command.name) + " to have played, found " +
         (heard.empty() ? "none played" : heard);
}

}  // namespace app
