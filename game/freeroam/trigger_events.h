#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "game/freeroam/event_triggers.h"

namespace furlong::freeroam {

// A one-shot action button: assigned, it shows the button with this caption bound to Events;
// pressed, it fires its events once, then unbinds and hides the button.
class ButtonEventsAssign : public engine::Component {
 public:
  // Empty: the action button of the UI manager.
  engine::Ref<engine::Button> Button;
  engine::Event<> OnButtonClick;
  engine::Ref<ConditionalTriggerEvents> ConditionalEvents;
  // What the button says while it is ours; empty keeps its caption.
  std::string caption;

  void AssignEvents();
  void Events();
  void AddConditionalEvent(ConditionalTriggerEvents* events) { ConditionalEvents = events; }
  void RemoveConditionalEvent() { ConditionalEvents = nullptr; }
  // Hides the button, unbound.
  void Release();
};

// Fires its events when a collider with one of TriggerTags enters or leaves its trigger; the
// exit also hides the button of a ButtonEventsAssign on the same object.
class TriggerEvents : public engine::Component {
 public:
  std::vector<std::string> TriggerTags{"Player"};
  engine::Event<> OnTriggerEnterEvent;
  engine::Event<> OnTriggerExitEvent;
  engine::Ref<ConditionalTriggerEvents> OnEnterConditionalEvents;
  engine::Ref<ConditionalTriggerEvents> OnExitConditionalEvents;

  void AddOnEnterConditionalEvent(ConditionalTriggerEvents* events) {
    OnEnterConditionalEvents = events;
  }
  void AddOnExitConditionalEvent(ConditionalTriggerEvents* events) {
    OnExitConditionalEvents = events;
  }
  void RemoveOnEnterConditionalEvent() { OnEnterConditionalEvents = nullptr; }
  void RemoveOnExitConditionalEvent() { OnExitConditionalEvents = nullptr; }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

// A platform: what enters with a listed tag rides on it as its child, keeping its world pose,
// and is let go at the root of the scene it came from when it leaves, or when the platform is
// hidden or destroyed.
class MakeChildEvent : public engine::Component {
 public:
  std::vector<std::string> TriggerTags{"Player"};
  engine::Event<> OnTriggerEnterEvent;
  engine::Event<> OnTriggerExitEvent;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDisable() override { ReleaseAll(); }
  void OnDestroy() override { ReleaseAll(); }

 private:
  struct Rider {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::GameObject> formerParent;
    const engine::Scene* formerScene = nullptr;
  };
  void Release(const Rider& rider);
  void ReleaseAll();

  std::vector<Rider> _riders;
};

// Whether the tag is one of the tags.
bool TagListed(const std::vector<std::string>& tags, const std::string& tag);

}  // namespace furlong::freeroam
