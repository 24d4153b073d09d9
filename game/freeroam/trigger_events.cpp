/*
 * Turns trigger contacts and a button press into events, letting through only colliders whose tag
 * is listed. Plain events fire before the conditional ones. The platform part also records each
 * rider's former parent and scene on entry, and uses that record to put the rider back on exit or
 * when the platform goes away.
 */
#include "game/freeroam/trigger_events.h"

#include <algorithm>

#include "engine/world.h"
#include "game/freeroam/event_triggers.h"
#include "game/freeroam/ui_manager.h"

namespace furlong::freeroam {
namespace {

// The scene when it is still loaded, else the persistent scene.
engine::Scene& LoadedScene(engine::World& world, const engine::Scene* scene) {
  // Compares addresses only, so a pointer to a scene that has since been unloaded is not
  // dereferenced.
  for (const auto& loaded : world.loadedScenes())
    if (loaded.get() == scene) return *loaded;
  return world.persistentScene();
}

}  // namespace

bool TagListed(const std::vector<std::string>& tags, const std::string& tag) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void ButtonEventsAssign::AssignEvents() {
  // The UI manager's button is stored in Button, so Release later acts on the same one.
  if (!Button)
    if (UIManager* ui = UIManager::Instance()) Button = ui->ActionButton;
  engine::Button* button = Button.get();
  if (!button) return;
  if (!caption.empty()) button->caption = caption;
  button->gameObject().SetActive(true);
  engine::Bind(*button, [this] { Events(); });
}

void ButtonEventsAssign::Events() {
  OnButtonClick.Invoke();
  if (const ConditionalTriggerEvents* events = ConditionalEvents.get()) events->OnEvent();
  Release();
}

void ButtonEventsAssign::Release() {
  if (engine::Button* button = Button.get()) {
    button->onClick.RemoveAllListeners();
    button->gameObject().SetActive(false);
  }
}

void TriggerEvents::OnTriggerEnter(engine::Collider& other) {
  if (!TagListed(TriggerTags, other.gameObject().tag)) return;
  OnTriggerEnterEvent.Invoke();
  if (const ConditionalTriggerEvents* events = OnEnterConditionalEvents.get()) events->OnEvent();
}

void TriggerEvents::OnTriggerExit(engine::Collider& other) {
  if (!TagListed(TriggerTags, other.gameObject().tag)) return;
  OnTriggerExitEvent.Invoke();
  if (const ConditionalTriggerEvents* events = OnExitConditionalEvents.get()) events->OnEvent();
  if (ButtonEventsAssign* assign = gameObject().GetComponent<ButtonEventsAssign>())
    assign->Release();
}

void MakeChildEvent::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& rider = other.gameObject();
  // A rider that is already a child is skipped; otherwise the platform would be recorded as its
  // own rider's former parent.
  if (!TagListed(TriggerTags, rider.tag) || rider.parent() == &gameObject()) return;
  _riders.push_back({&rider, rider.parent(), &rider.scene()});
  rider.SetParentKeepingWorldPose(&gameObject());
  OnTriggerEnterEvent.Invoke();
}

void MakeChildEvent::OnTriggerExit(engine::Collider& other) {
  engine::GameObject& rider = other.gameObject();
  if (!TagListed(TriggerTags, rider.tag)) return;
  const auto found = std::find_if(_riders.begin(), _riders.end(),
                                  [&](const Rider& r) { return r.object.get() == &rider; });
  if (found == _riders.end()) return;
  // Copied because the erase invalidates the iterator, and the record is gone before the exit
  // event runs.
  const Rider released = *found;
  _riders.erase(found);
  Release(released);
  OnTriggerExitEvent.Invoke();
}

void MakeChildEvent::Release(const Rider& rider) {
  engine::GameObject* object = rider.object.get();
  // A rider that something else has moved to another parent meanwhile is left there.
  if (!object || object->parent() != &gameObject()) return;
  if (engine::GameObject* parent = rider.formerParent.get()) {
    object->SetParentKeepingWorldPose(parent);
    return;
  }
  // Reached when the rider had no parent or its parent no longer exists.
  object->SetRootOf(LoadedScene(world(), rider.formerScene));
}

void MakeChildEvent::ReleaseAll() {
  // The list is emptied first, so a second call, as when OnDestroy follows OnDisable, finds no one
  // left to release.
  const std::vector<Rider> riders = std::exchange(_riders, {});
  for (const Rider& rider : riders) Release(rider);
}

}  // namespace furlong::freeroam
