/*
 * Turns the operations read from the mission content into handlers on engine events. A table maps
 * each operation name to a function that checks the content row, finds the object or argument it
 * names and returns a closure. Names and arguments are resolved while binding, so a wrong row
 * throws then and not when the event fires. Managers are the exception: their instance is looked
 * up at each call, and the handler does nothing without one.
 */
#include "game/freeroam/mission_wiring.h"

#include <array>
#include <stdexcept>
#include <string>

#include "game/freeroam/action_trigger.h"
#include "game/freeroam/activity_manager.h"
#include "game/freeroam/dialogue_manager.h"
#include "game/freeroam/dialogue_trigger.h"
#include "game/freeroam/event_triggers.h"
#include "game/freeroam/fading.h"
#include "game/freeroam/game_manager.h"
#include "game/freeroam/humanoid_behavior.h"
#include "game/freeroam/trigger_events.h"
#include "game/freeroam/ui_manager.h"
#include "game/stable/timeline_controller.h"
#include "game/stable/timeline_manager.h"

namespace furlong::freeroam {
namespace {

using Handler = std::function<void()>;

// What one row of the table needs to bind its operation.
class Binding {
 public:
  // Holds references only, so a Binding must not outlive the call that binds the row. Handlers
  // capture what they need by value and must not capture the Binding itself.
  Binding(const std::filesystem::path& file, const OperationContent& op, const ObjectFinder& find)
      : _file(file), _op(op), _find(find) {}

  [[noreturn]] void Fail(std::string_view member, const std::string& problem) const {
    throw std::runtime_error(_file.string() + ": " + _op.entry + "." + std::string(member) + ": " +
                             problem);
  }
  engine::GameObject& Object() const {
    if (_op.on.empty()) Fail("on", "missing member");
    engine::GameObject* object = _find(_op.on);
    if (!object) Fail("on", "no object named '" + _op.on + "'");
    return *object;
  }
  template <class T>
  T& On(const char* type) const {
    // Goes through Object() first, so a missing or unknown name is reported before a missing
    // component. The type name is passed as text just for the message.
    T* part = Object().GetComponent<T>();
    if (!part) Fail("on", "'" + _op.on + "' has no " + type);
    return *part;
  }
  // For operations on the level's managers, which name no object.
  void NoObject() const {
    // An object name on a manager operation would have no effect, so it is reported as a content
    // error instead of being ignored.
    if (!_op.on.empty()) Fail("on", "must be left out: the operation names no object");
  }
  float Number() const {
    // Number and object are separate members of the content row: a row whose argument was read as
    // text has no number and fails here.
    if (!_op.number) Fail("arg", "must be a number");
    return *_op.number;
  }
  engine::GameObject& ArgObject() const {
    if (_op.object.empty()) Fail("arg", "must be the name of an object");
    engine::GameObject* object = _find(_op.object);
    if (!object) Fail("arg", "no object named '" + _op.object + "'");
    return *object;
  }
  const OperationContent& op() const { return _op; }

 private:
  const std::filesystem::path& _file;
  const OperationContent& _op;
  const ObjectFinder& _find;
};

// Calls `fn` on the manager's instance when there is one at the time of the call.
template <class Manager, class Fn>
Handler OnInstance(const Binding& b, Fn fn) {
  // Checked while binding, outside the closure, so the error surfaces when the level is wired.
  b.NoObject();
  return [fn] {
    // Asking for the instance at each call lets a row be bound before its manager exists, and
    // keeps the handler from holding a pointer to one that has gone.
    if (Manager* manager = Manager::Instance()) fn(*manager);
  };
}

template <class T, class Fn>
Handler OnPart(const Binding& b, const char* type, Fn fn) {
  // The component is found once, here, and must exist at this point. The closure keeps a Ref and
  // tests it at each call, because the component may be gone by the time the event fires.
  engine::Ref<T> part = &b.template On<T>(type);
  return [part, fn] {
    if (T* found = part.get()) fn(*found);
  };
}

// One row of the table. `bind` is a plain function pointer, so the lambdas in the table must not
// capture anything; what varies per row reaches them through the Binding.
struct Operation {
  std::string_view name;
  Handler (*bind)(const Binding&);
};

// A new operation needs just a row here: lookup and the list of names both walk this table. Names
// must be unique, since the lookup takes the first match and a later duplicate would never be
// reached.
const std::array kOperations = std::to_array<Operation>({
    {"Show",
     [](const Binding& b) -> Handler {
       // Held as a Ref and not as a reference, since the closure lives on in the event after this
       // call returns.
       engine::Ref<engine::GameObject> object = &b.Object();
       return [object] { engine::SetShown(object, true); };
     }},
    {"Hide",
     [](const Binding& b) -> Handler {
       engine::Ref<engine::GameObject> object = &b.Object();
       return [object] { engine::SetShown(object, false); };
     }},
    {"TriggerDialogue",
     [](const Binding& b) {
       return OnPart<DialogueTrigger>(b, "DialogueTrigger",
                                      [](DialogueTrigger& t) { t.TriggerDialogue(); });
     }},
    {"OnActivityInit",
     [](const Binding& b) {
       return OnPart<Activity>(b, "Activity", [](Activity& a) { a.OnActivityInit(); });
     }},
    {"ActivityComplete",
     [](const Binding& b) {
       // The argument is optional here: without a number the overload without a delay is called.
       // An argument given as an object name also leaves the number unset and so takes this
       // branch.
       if (!b.op().number)
         return OnPart<Activity>(b, "Activity", [](Activity& a) { a.ActivityComplete(); });
       const float delay = b.Number();
       return OnPart<Activity>(b, "Activity", [delay](Activity& a) { a.ActivityComplete(delay); });
     }},
    {"ActivityFailed",
     [](const Binding& b) {
       return OnPart<Activity>(b, "Activity", [](Activity& a) { a.ActivityFailed(); });
     }},
    {"SetAction",
     [](const Binding& b) {
       return OnPart<ActionTrigger>(b, "ActionTrigger", [](ActionTrigger& a) { a.SetAction(); });
     }},
    {"StopAction",
     [](const Binding& b) {
       return OnPart<ActionTrigger>(b, "ActionTrigger", [](ActionTrigger& a) { a.StopAction(); });
     }},
    {"SetDefaultState",
     [](const Binding& b) {
       return OnPart<HumanoidBehavior>(b, "HumanoidBehavior",
                                       [](HumanoidBehavior& h) { h.SetDefaultState(); });
     }},
    {"AssignEvents",
     [](const Binding& b) {
       return OnPart<ButtonEventsAssign>(b, "ButtonEventsAssign",
                                         [](ButtonEventsAssign& a) { a.AssignEvents(); });
     }},
    {"TriggerEvent",
     [](const Binding& b) {
       // Read outside the closure, so a missing number fails while binding and the handler carries
       // a plain float.
       const float time = b.Number();
       return OnPart<DelayTriggerEvent>(b, "DelayTriggerEvent",
                                        [time](DelayTriggerEvent& d) { d.TriggerEvent(time); });
     }},
    {"OnEvent",
     [](const Binding& b) {
       return OnPart<ConditionalTriggerEvents>(b, "ConditionalTriggerEvents",
                                               [](ConditionalTriggerEvents& c) { c.OnEvent(); });
     }},
    {"OnClickInvokeButtton",
     [](const Binding& b) {
       return OnPart<ButtonInvoker>(b, "ButtonInvoker",
                                    [](ButtonInvoker& i) { i.OnClickInvokeButtton(); });
     }},
    {"Fade",
     [](const Binding& b) { return OnPart<FadeCall>(b, "FadeCall", [](FadeCall& f) { f.Fade(); }); }},
    {"Play",
     [](const Binding& b) {
       return OnPart<stable::TimelineController>(b, "TimelineController",
                                                 [](stable::TimelineController& t) { t.Play(); });
     }},
    {"NextActivity",
     [](const Binding& b) {
       return OnInstance<ActivityManager>(b, [](ActivityManager& m) { m.NextActivity(); });
     }},
    {"CurrentActivityComplete",
     [](const Binding& b) {
       return OnInstance<ActivityManager>(b,
                                          [](ActivityManager& m) { m.CurrentActivityComplete(); });
     }},
    {"NexActivityUnlock",
     [](const Binding& b) {
       return OnInstance<ActivityManager>(b, [](ActivityManager& m) { m.NexActivityUnlock(); });
     }},
    {"DisplayNextSentence",
     [](const Binding& b) {
       return OnInstance<DialogueManager>(b, [](DialogueManager& m) { m.DisplayNextSentence(); });
     }},
    {"EndDialogue",
     [](const Binding& b) {
       return OnInstance<DialogueManager>(b, [](DialogueManager& m) { m.EndDialogue(); });
     }},
    {"Focus",
     [](const Binding& b) {
       // The content gives switches as numbers: 0 means false and any other value true.
       // SetControlls and isTimeLine below follow the same rule.
       const bool focus = b.Number() != 0;
       return OnInstance<UIManager>(b, [focus](UIManager& m) { m.Focus(focus); });
     }},
    {"SetControlls",
     [](const Binding& b) {
       const bool value = b.Number() != 0;
       return OnInstance<GameManager>(b, [value](GameManager& m) { m.SetControlls(value); });
     }},
    {"SetPlayerPosition",
     [](const Binding& b) {
       // The target spot comes from the argument, not from "on", which must stay empty because
       // this operation works on a manager.
       engine::Ref<engine::GameObject> spot = &b.ArgObject();
       return OnInstance<GameManager>(b, [spot](GameManager& m) {
         // The spot may have been destroyed since binding; the player then stays where they are.
         if (spot) m.SetPlayerPosition(*spot);
       });
     }},
    {"DoFadingDo",
     [](const Binding& b) { return OnInstance<Fading>(b, [](Fading& f) { f.DoFadingDo(); }); }},
    {"SkipCutscene",
     [](const Binding& b) {
       return OnInstance<stable::TimelineManager>(
           b, [](stable::TimelineManager& m) { m.SkipCutscene(); });
     }},
    {"isTimeLine",
     [](const Binding& b) {
       const bool status = b.Number() != 0;
       return OnInstance<stable::TimelineManager>(
           b, [status](stable::TimelineManager& m) { m.isTimeLine(status); });
     }},
});

}  // namespace

// The returned handler does not depend on `file`, `op` or `find` staying alive. These are used
// during the call only.
std::function<void()> BindOperation(const std::filesystem::path& file, const OperationContent& op,
                                    const ObjectFinder& find) {
  const Binding binding(file, op, find);
  for (const Operation& operation : kOperations)
    if (operation.name == op.op) return operation.bind(binding);
  // Reached when no row matched. Fail does not return, so no value is needed after it.
  binding.Fail("do", "unknown operation '" + op.op + "'");
}

void Wire(engine::Event<>& event, const std::filesystem::path& file, const Operations& ops,
          const ObjectFinder& find) {
  // Each row is bound before it is added, so if one throws, the rows before it are already on the
  // event and the rest are not.
  for (const OperationContent& op : ops) event.AddPersistentListener(BindOperation(file, op, find));
}

// The views point at the string literals in the table, so they stay valid after the returned
// vector is gone.
std::vector<std::string_view> OperationNames() {
  std::vector<std::string_view> names;
  for (const Operation& operation : kOperations) names.push_back(operation.name);
  return names;
}

}  // namespace furlong::freeroam
