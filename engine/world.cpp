/*
 * Drives a world of scenes frame by frame and keeps its object lists steady while component code
 * runs. Such code is called under a TraversalGuard; meanwhile Destroy and the scene loads only
 * queue their work. When no traversal is left, FlushDestroyed carries out the destructions and
 * compacts the lists, and PerformPendingLoads replaces or adds scenes. BuildScene runs a
 * registered builder, adds the scene to _loaded and only then activates its components. The front
 * of _loaded is the active scene; the persistent scene stands outside that list and is visited
 * after it.
 */
#include "engine/world.h"

#include <algorithm>
#include <exception>

#include "engine/detail/lifecycle.h"
#include "engine/detail/save_failure_panel.h"
#include "engine/files.h"
#include "engine/log.h"

namespace engine {

using detail::Lifecycle;

namespace {

constexpr float kAsyncProgressPerFrame = 0.3f;
// Starting from 0, progress goes 0.3, 0.6, 0.9 and waits there until the build has been tried,
// which sets it to 1.
constexpr float kAsyncReadyProgress = 0.9f;

void CollectTree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (auto* child : object.children()) CollectTree(*child, out);
}

// Changes to the preferences made while it lives go to disk in one write when it ends.
class PrefsHold {
 public:
  explicit PrefsHold(Prefs& prefs) : _prefs(prefs) { _prefs.Hold(); }
  ~PrefsHold() { _prefs.Release(); }
  PrefsHold(const PrefsHold&) = delete;
  PrefsHold& operator=(const PrefsHold&) = delete;

 private:
  Prefs& _prefs;
};

}  // namespace

// Objects created or destroyed during a traversal take effect after it. The outermost traversal
// is one phase of the frame, over which the physics world keeps its placements.
class World::TraversalGuard {
 public:
  explicit TraversalGuard(World& world) : _world(world) {
    // Guards nest: only the step from 0 to 1 opens the phase, and only the last guard to go closes
    // it.
    if (_world._traversalDepth++ == 0) _world._physics.BeginPhase();
  }
  ~TraversalGuard() {
    if (--_world._traversalDepth == 0) _world._physics.EndPhase();
  }
  TraversalGuard(const TraversalGuard&) = delete;
  TraversalGuard& operator=(const TraversalGuard&) = delete;

 private:
  World& _world;
};

// _saves and _prefs are built from _dataFolder, so the class must declare it before them.
World::World(WorldSettings settings)
    : _dataFolder(std::move(settings.dataFolder)),
      _random(settings.seed),
      _saves(_dataFolder),
      _prefs(_dataFolder / "prefs.json"),
      _persistent(std::make_unique<Scene>(*this, "DontDestroyOnLoad")) {
  _current = this;
  _saves.onFailure = [this] { ShowSaveFailure(); };
}

World::~World() {
  // Set first, so that a save failing during the teardown opens no panel.
  _shuttingDown = true;
  UnloadAll();
  for (const auto& object : _persistent->_objects)
    if (object && !object->parent()) Lifecycle::DestroyTree(*object);
  _persistent.reset();
  if (_current == this) _current = nullptr;
}

void World::ShowSaveFailure() {
  if (_shuttingDown) return;
  // The panel goes into the persistent scene, which a scene load leaves standing.
  detail::ShowSaveFailurePanel(*_persistent, [this] {
    if (const Scene* scene = ActiveScene()) LoadScene(scene->name());
  });
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
  _builders[std::move(name)] = std::move(builder);
}

std::vector<std::string> World::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : _builders) names.push_back(name);
  return names;
}

void World::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
    return;
  }
  // There is one slot only: of several requests made during a traversal, the last wins. Outside a
  // traversal the scene is replaced before this returns.
  _pendingLoad = name;
  if (!InTraversal()) PerformPendingLoads();
}

std::shared_ptr<AsyncLoad> World::LoadSceneAsync(const std::string& name) {
  auto load = std::make_shared<AsyncLoad>();
  load->sceneName = name;
  if (!HasScene(name)) {
    LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
    // The caller gets a finished, failed load rather than null, and it is never queued.
    load->failed = load->isDone = true;
    return load;
  }
  _asyncLoads.push_back(load);
  return load;
}

std::shared_ptr<AsyncLoad> World::LoadSceneAdditiveAsync(const std::string& name) {
  auto load = LoadSceneAsync(name);
  load->additive = true;
  return load;
}

void World::LoadSceneAdditive(const std::string& name) {
  if (!HasScene(name)) {
    LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
    return;
  }
  _pendingAdditive.push_back(name);
  if (!InTraversal()) PerformPendingLoads();
}

Scene* World::ActiveScene() const {
  return _loaded.empty() ? nullptr : _loaded.front().get();
}

void World::DontDestroyOnLoad(GameObject& object) {
  if (object.parent()) {
    LogError("DontDestroyOnLoad only works for root objects: " + object.name);
    return;
  }
  if (&object.scene() == _persistent.get()) return;
  MoveTree(object, *_persistent);
}

void World::MoveTree(GameObject& object, Scene& to) {
  Scene& from = object.scene();
  if (&from == &to) return;
  std::vector<GameObject*> tree;
  CollectTree(object, tree);
  for (auto* member : tree) {
    // Slots are emptied rather than erased so that a running traversal keeps its indices.
    for (auto& slot : from._objects)
      if (slot.get() == member) to._objects.push_back(std::move(slot));
    for (const auto& component : member->components()) {
      std::replace(from._components.begin(), from._components.end(), component.get(),
                   static_cast<Component*>(nullptr));
      to._components.push_back(component.get());
      // The component leaves the callback lists while its object still belongs to the old scene.
      // Its order is changed before it is listed in the new one, because those lists are searched
      // by order and must stay sorted.
      Lifecycle::Unlist(*component);
    }
    member->_scene = &to;
    for (const auto& component : member->components()) {
      Lifecycle::Reorder(*component);
      if (Lifecycle::IsLive(*component)) Lifecycle::List(*component);
    }
  }
  _compactionDue = true;
  if (!InTraversal()) FlushDestroyed();
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  // The parent's scene comes first, then the active one, then the persistent one when nothing is
  // loaded.
  Scene* scene = parent ? &parent->scene() : ActiveScene();
  return (scene ? *scene : *_persistent).CreateObject(std::move(name), parent);
}

// Outside a traversal the object is destroyed before this returns, so the caller must not use the
// reference again.
void World::Destroy(GameObject& object) {
  _pendingDestroyObjects.emplace_back(&object);
  if (!InTraversal()) FlushDestroyed();
}

void World::Destroy(Component& component) {
  _pendingDestroyComponents.emplace_back(&component);
  if (!InTraversal()) FlushDestroyed();
}

// Must run outside a traversal, because compacting shifts the indices a running pass counts by.
void World::FlushDestroyed() {
  // Nothing was destroyed or moved since the last flush, so the lists are already compact.
  if (_pendingDestroyObjects.empty() && _pendingDestroyComponents.empty() && !_compactionDue)
    return;
  _compactionDue = false;
  {
    // OnDestroy may destroy more; those join the queue and are handled in the same flush.
    const TraversalGuard guard(*this);
    while (!_pendingDestroyObjects.empty() || !_pendingDestroyComponents.empty()) {
      // The batch is taken out whole: OnDestroy may add to the queue, which would upset a loop
      // over it.
      auto objects = std::exchange(_pendingDestroyObjects, {});
      auto components = std::exchange(_pendingDestroyComponents, {});
      for (auto& component : components)
        if (component) Lifecycle::DestroyComponent(*component);
      for (auto& object : objects)
        if (object) Lifecycle::DestroyTree(*object);
    }
  }
  // The order matters: destroyed children leave their living parents' lists first, then the scene
  // drops its plain component pointers, and only then do the objects' component lists and the
  // objects themselves let go of the memory those pointers refer to.
  auto compact = [](Scene& scene) {
    for (auto& object : scene._objects) {
      if (!object || !object->destroyed()) continue;
      if (object->parent() && !object->parent()->destroyed())
        std::erase(object->parent()->_children, object.get());
    }
    std::erase_if(scene._components, [](Component* c) { return !c || Lifecycle::IsDestroyed(*c); });
    for (auto& object : scene._objects)
      if (object)
        std::erase_if(object->_components,
                      [](const auto& c) { return Lifecycle::IsDestroyed(*c); });
    std::erase_if(scene._objects, [](const auto& o) { return !o || o->destroyed(); });
  };
  for (auto& scene : _loaded) compact(*scene);
  compact(*_persistent);
}

GameObject* World::FindObject(std::string_view name) const {
  GameObject* found = nullptr;
  auto search = [&](const Scene& scene) {
    for (const auto& object : scene._objects)
      if (object && !object->destroyed() && object->activeInHierarchy() && object->name == name)
        return found = object.get(), true;
    return false;
  };
  for (const auto& scene : _loaded)
    if (search(*scene)) return found;
  search(*_persistent);
  return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& object) {
    if (!found && object.activeInHierarchy() && object.tag == tag) found = &object;
  });
  return found;
}

void World::ForEachObject(const std::function<void(GameObject&)>& fn) const {
  auto visit = [&](const Scene& scene) {
    // Indexed, with the size read at each step, because fn may create objects and make the list
    // grow; those are visited too.
    for (size_t i = 0; i < scene._objects.size(); ++i)
      if (auto* object = scene._objects[i].get(); object && !object->destroyed()) fn(*object);
  };
  for (const auto& scene : _loaded) visit(*scene);
  visit(*_persistent);
}

void World::ForEachComponentUntil(const std::function<bool(Component&)>& fn) const {
  auto visit = [&](const Scene& scene) {
    for (size_t i = 0; i < scene._components.size(); ++i)
      if (auto* c = scene._components[i]; c && !Lifecycle::IsDestroyed(*c) && fn(*c)) return true;
    return false;
  };
  for (const auto& scene : _loaded)
    if (visit(*scene)) return;
  visit(*_persistent);
}

// Each scene's list is read in scene order up to the components it held when its turn came:
// components attached during the pass wait for the next one. A component switched off during the
// pass leaves the list, and one switched back on rejoins it at its place; after any change the
// pass finds its place again by order. Liveness is checked at each visit all the same.
template <class Fn>
void World::ForEachLiveComponent(detail::Callback callback, Fn&& fn) {
  {
    const TraversalGuard guard(*this);
    const auto order = [](const Component* c) { return Lifecycle::Order(*c); };
    auto visit = [&](Scene& scene) {
      auto& list = scene._callbackLists[callback];
      // Orders from here on are given out during the pass, as to components that fn attaches; the
      // list is sorted, so meeting one ends the visit.
      const uint64_t end = _nextComponentOrder;
      uint64_t version = list.version;
      uint64_t visited = 0;
      for (size_t i = 0;; ++i) {
        if (list.version != version) {
          version = list.version;
          // Say the list holds orders 3, 7 and 9, and the call on 7 switches 3 off. The list is
          // then 7, 9 and i would be 2, past the end; searching for the first order above 7 gives
          // index 1, so 9 is not missed.
          i = static_cast<size_t>(std::ranges::upper_bound(list.live, visited, {}, order) -
                                  list.live.begin());
        }
        if (i >= list.live.size()) break;
        Component* c = list.live[i];
        visited = Lifecycle::Order(*c);
        if (visited >= end) break;
        if (!Lifecycle::IsLive(*c)) continue;
        fn(*c);
        // Asked after the call, so that a component found without this callback is not visited in
        // later passes.
        if (Lifecycle::Lacks(*c, callback)) Lifecycle::Unlist(*c, callback);
      }
    };
    for (size_t s = 0; s < _loaded.size(); ++s) visit(*_loaded[s]);
    visit(*_persistent);
  }
  if (!InTraversal()) FlushDestroyed();
}

void World::StartPendingComponents() {
  if (_startQueue.empty()) return;
  {
    const TraversalGuard guard(*this);
    // The queue is emptied first: components queued by a Start wait for the next call.
    for (auto& component : std::exchange(_startQueue, {}))
      if (component) Lifecycle::StartIfPending(*component);
  }
  FlushDestroyed();
}

void World::AdvanceRoutines(bool endOfFramePhase) {
  if (_routineOwners.empty()) return;
  {
    const TraversalGuard guard(*this);
    // Owners added while this runs are advanced from the next phase on.
    const size_t count = _routineOwners.size();
    for (size_t i = 0; i < count; ++i)
      if (Component* owner = _routineOwners[i].get(); owner && Lifecycle::IsLive(*owner))
        Lifecycle::AdvanceRoutines(*owner, endOfFramePhase);
    std::erase_if(_routineOwners, [](const Ref<Component>& owner) {
      return !owner || Lifecycle::ReleaseIfIdle(*owner);
    });
  }
  FlushDestroyed();
}

// Whole 0.02 s steps of scaled time, capped so that a slow frame cannot snowball.
void World::RunFixedSteps() {
  _clock.fixedAccumulator += _clock.deltaTime;
  int steps = 0;
  // A frame of 0.05 s on an empty accumulator runs two steps and leaves 0.01. The small allowance
  // keeps rounding from losing a step when the sum falls just short of 0.02.
  while (_clock.fixedAccumulator + 1e-9 >= Clock::kFixedDeltaTime &&
         steps < Clock::kMaximumStepsPerFrame) {
    _clock.fixedAccumulator -= Clock::kFixedDeltaTime;
    _clock.fixedTime += Clock::kFixedDeltaTime;
    ++steps;
    ForEachLiveComponent(detail::kFixedUpdate, [](Component& c) { Lifecycle::CallFixedUpdate(c); });
    // Bodies move in a phase of their own, so the trigger checks place them where they went.
    {
      const TraversalGuard guard(*this);
      _physics.SimulateBodies(static_cast<float>(Clock::kFixedDeltaTime));
    }
    {
      const TraversalGuard guard(*this);
      _physics.Step();
    }
    if (!InTraversal()) FlushDestroyed();
  }
  // At the cap the backlog is dropped; carried over, it could keep the following frames at the cap
  // too.
  if (steps == Clock::kMaximumStepsPerFrame) _clock.fixedAccumulator = 0;
}

void World::Frame(double realDt, const std::function<void()>& draw) {
  // A long stall counts as the maximum and a negative step as 0, so realTime can fall behind the
  // wall clock.
  const double real = std::clamp(realDt, 0.0, Clock::kMaximumDeltaTime);
  _clock.frameCount++;
  _clock.unscaledDeltaTime = real;
  // With timeScale 0 no fixed step is due, yet Update and the passes after it still run with a
  // delta of 0.
  _clock.deltaTime = real * _clock.timeScale;
  _clock.realTime += real;
  _clock.time += _clock.deltaTime;
  const PrefsHold oneWriteAFrame(_prefs);

  StartPendingComponents();
  RunFixedSteps();
  ForEachLiveComponent(detail::kUpdate, [](Component& c) { Lifecycle::CallUpdate(c); });
  RunAnimationPass();
  AdvanceRoutines(false);
  ForEachLiveComponent(detail::kLateUpdate, [](Component& c) { Lifecycle::CallLateUpdate(c); });
  // Drawing follows LateUpdate, so it sees cameras that moved there; the end-of-frame routines
  // follow the drawing.
  if (draw) draw();
  AdvanceRoutines(true);
  // Goes before the pending loads, so that a load that has become ready is carried out in this
  // same frame.
  AdvanceAsyncLoads();
  PerformPendingLoads();
  _input.EndFrame();
}

void World::RunAnimationPass() {
  {
    const TraversalGuard guard(*this);
    _animation.Run(static_cast<float>(_clock.deltaTime));
  }
  FlushDestroyed();
}

void World::SetFocus(bool focused) {
  _focused = focused;
  ForEachLiveComponent(detail::kFocus,
                       [focused](Component& c) { Lifecycle::CallFocus(c, focused); });
  if (!InTraversal()) PerformPendingLoads();
}

void World::Close() {
  if (_focused) SetFocus(false);
  RequestQuit();
}

float World::topBand() const {
  float band = 0;
  // Bands overlap rather than stack: 40 and 60 give 60, and no holder gives 0.
  for (const auto& [owner, height] : _topBands) band = std::max(band, height);
  return band;
}

void World::Dispatch(const std::function<void()>& fn) {
  const PrefsHold oneWriteAnInput(_prefs);
  {
    const TraversalGuard guard(*this);
    fn();
  }
  // Inside another traversal the cleaning up is left to whoever runs the outermost one.
  if (InTraversal()) return;
  FlushDestroyed();
  PerformPendingLoads();
}

void World::AdvanceAsyncLoads() {
  // Additive scenes are built after the loop, because a builder or an Awake may request another
  // async load and grow _asyncLoads.
  std::vector<std::shared_ptr<AsyncLoad>> additions;
  for (auto& load : _asyncLoads) {
    load->progress = std::min(kAsyncReadyProgress, load->progress + kAsyncProgressPerFrame);
    if (load->progress < kAsyncReadyProgress || !load->allowSceneActivation) continue;
    // A replacing load gives way to one already pending and stays in the list.
    if (load->additive)
      additions.push_back(load);
    else if (!_pendingLoad)
      _pendingLoad = load->sceneName;
  }
  std::erase_if(_asyncLoads, [](const auto& load) {
    return load->additive && load->progress >= kAsyncReadyProgress && load->allowSceneActivation;
  });
  for (auto& load : additions) {
    load->failed = !BuildScene(load->sceneName, true);
    load->progress = 1;
    load->isDone = true;
  }
}

void World::PerformPendingLoads() {
  if (_pendingLoad || !_pendingAdditive.empty()) _prefs.Save();
  if (_pendingLoad) {
    // Taken out before building, so that a LoadScene from the new scene's Awake is kept for the
    // next call.
    const std::string name = *std::exchange(_pendingLoad, std::nullopt);
    UnloadAll();
    const bool built = BuildScene(name, false);
    for (auto& load : _asyncLoads) {
      if (load->sceneName != name || load->progress < kAsyncReadyProgress) continue;
      load->progress = 1;
      load->isDone = true;
      load->failed = !built;
    }
    std::erase_if(_asyncLoads, [](const auto& load) { return load->isDone; });
  }
  // Additive scenes come last, or the unloading above would take them away again.
  for (const auto& name : std::exchange(_pendingAdditive, {})) BuildScene(name, true);
}

void World::UnloadAll() {
  for (auto& scene : _loaded) {
    const TraversalGuard guard(*this);
    for (const auto& object : scene->_objects)
      if (object && !object->parent()) Lifecycle::DestroyTree(*object);
  }
  _loaded.clear();
  _compactionDue = true;
  FlushDestroyed();
}

bool World::BuildScene(const std::string& name, bool additive) {
  auto scene = std::make_unique<Scene>(*this, name);
  scene->_building = true;
  try {
    // An exception from the builder drops the half-built scene: it never reached _loaded, and none
    // of its components were activated here. A name without a builder ends the same way, through
    // the exception that at throws.
    const TraversalGuard guard(*this);
    _builders.at(name)(*scene);
  } catch (const std::exception& error) {
    _sceneLoadError = "Scene '" + name + "' failed to build: " + error.what();
    LogError(_sceneLoadError);
    return false;
  }
  _sceneLoadError.clear();
  scene->_building = false;
  Scene& built = *scene;
  if (additive)
    _loaded.push_back(std::move(scene));
  else
    _loaded.insert(_loaded.begin(), std::move(scene));
  // Parents were created before their children, so creation order wakes parents first. An Awake
  // may move its object to the persistent scene or destroy it, so the list is copied and
  // destruction waits until every component is awake.
  const std::vector<Component*> created = built._components;
  {
    const TraversalGuard guard(*this);
    for (auto* c : created)
      if (c) Lifecycle::Activate(*c);
  }
  if (!InTraversal()) FlushDestroyed();
  return true;
}

}  // namespace engine
