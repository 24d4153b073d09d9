#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/event.h"
#include "engine/input.h"
#include "engine/link_opener.h"
#include "engine/navigation.h"
#include "engine/net.h"
#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/save_journal.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/virtual_camera.h"

namespace engine {

// Progress of an asynchronous scene load; the world fills it in frame by frame.
struct AsyncLoad {
  std::string sceneName;
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  bool additive = false;
  // Set at once for a scene that is not registered, together with isDone, and when the
  // scene's builder failed.
  bool failed = false;
};

struct WorldSettings {
  std::filesystem::path dataFolder;
  uint64_t seed = 1;
};

// The running game: scenes, the clock and the frame, and the shared platform services.
class World {
 public:
  explicit World(WorldSettings settings);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that is alive now on this thread, for lookups that take no arguments. Each thread
  // may run a world of its own.
  static World* Current() { return _current; }

  Clock& clock() { return _clock; }
  const Clock& clock() const { return _clock; }
  AnimationPass& animation() { return _animation; }
  CameraRegistry& cameras() { return _cameras; }
  Input& input() { return _input; }
  const Input& input() const { return _input; }
  Physics& physics() { return _physics; }
  const Physics& physics() const { return _physics; }
  Navigation& navigation() { return _navigation; }
  const Navigation& navigation() const { return _navigation; }
  Random& random() { return _random; }
  Net& net() { return _net; }
  LinkOpener& links() { return _links; }
  Prefs& prefs() { return _prefs; }
  // Groups the writes of one player action; see SaveScope.
  SaveJournal& saves() { return _saves; }
  TextureLibrary& textures() { return _textures; }
  const TextureLibrary& textures() const { return _textures; }
  AudioListener& audioListener() { return _audioListener; }
  const AudioListener& audioListener() const { return _audioListener; }
  Display& display() { return _display; }
  const Display& display() const { return _display; }
  PlayedClips& playedClips() { return _playedClips; }
  const PlayedClips& playedClips() const { return _playedClips; }
  // Raised when a pointer presses a button, after the button's own press handlers.
  Event<Button&>& buttonPressed() { return _buttonPressed; }
  const std::filesystem::path& dataFolder() const { return _dataFolder; }

  // --- scenes ---
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return _builders.contains(name); }
  // The names of the registered scenes, in name order.
  std::vector<std::string> SceneNames() const;
  // Replaces every loaded scene at the end of the frame (at once when no frame runs).
  // An unknown name logs an error and changes nothing.
  void LoadScene(const std::string& name);
  // Loads over a few frames; activates once allowSceneActivation is true.
  std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
  // Adds a scene beside the running ones at the end of the frame.
  void LoadSceneAdditive(const std::string& name);
  // Adds a scene over a few frames, as LoadSceneAsync does.
  std::shared_ptr<AsyncLoad> LoadSceneAdditiveAsync(const std::string& name);
  // The first loaded scene; null before any load.
  Scene* ActiveScene() const;
  const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return _loaded; }
  Scene& persistentScene() { return *_persistent; }
  const Scene& persistentScene() const { return *_persistent; }
  // Moves a root object and its children into the scene that survives loads.
  void DontDestroyOnLoad(GameObject& object);

  // --- objects ---
  // Creates an object in the active scene (in the persistent scene when none is loaded).
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Destroys the object and its children once the running traversal has finished.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // First active object with that name among the loaded scenes (persistent scene last).
  GameObject* FindObject(std::string_view name) const;
  // First active object with that tag, searched as FindObject does.
  GameObject* FindWithTag(std::string_view tag) const;
  // Calls fn for every object of every loaded scene, persistent scene last.
  void ForEachObject(const std::function<void(GameObject&)>& fn) const;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    ForEachComponentUntil([&](Component& component) {
      if (!includeInactive && !component.gameObject().activeInHierarchy()) return false;
      found = dynamic_cast<T*>(&component);
      return found != nullptr;
    });
    return found;
  }

  // --- the frame ---
  // Physics steps (each one's callbacks, then its trigger checks), every-frame callbacks,
  // routines, after-frame callbacks, draw, end-of-frame routines, then pending scene loads.
  void Frame(double realDt, const std::function<void()>& draw = {});
  void SetFocus(bool focused);
  bool focused() const { return _focused; }
  // Keeps a band free at the top of the canvas for a banner above every scene, as long as the
  // owner holds it; the band is the tallest one held, 0 when none is. The loaded scenes lay out
  // below it (SceneArea), the persistent scene over all of it.
  void HoldTopBand(const void* owner, float height) { _topBands[owner] = height; }
  void ReleaseTopBand(const void* owner) { _topBands.erase(owner); }
  float topBand() const;
  // Runs fn as input is delivered: destroys and scene loads that it asks for happen after it.
  void Dispatch(const std::function<void()>& fn);
  // Why the last scene build failed; empty when it succeeded.
  const std::string& sceneLoadError() const { return _sceneLoadError; }
  void RequestQuit() { _quitRequested = true; }
  // The player closes the game: like any app leaving the screen it first loses focus, unless it
  // has lost it already, and then quits.
  void Close();
  bool quitRequested() const { return _quitRequested; }
  // True while the world destroys its objects on the way out.
  bool shuttingDown() const { return _shuttingDown; }

 private:
  friend class GameObject;
  friend class Component;
  friend class detail::Lifecycle;
  class TraversalGuard;

  // Moves an object and its children, with their components, into another scene.
  void MoveTree(GameObject& object, Scene& to);
  void ForEachComponentUntil(const std::function<bool(Component&)>& fn) const;
  // Calls fn on the live components of that callback's lists, in scene order.
  template <class Fn>
  void ForEachLiveComponent(detail::Callback callback, Fn&& fn);
  void StartPendingComponents();
  void AdvanceRoutines(bool endOfFramePhase);
  // Only components that became live and those that run routines are visited for these.
  uint64_t NextComponentOrder() { return _nextComponentOrder++; }
  void QueueStart(Component& component) { _startQueue.emplace_back(&component); }
  void AddRoutineOwner(Component& component) { _routineOwners.emplace_back(&component); }
  void RunFixedSteps();
  void RunAnimationPass();
  void AdvanceAsyncLoads();
  void PerformPendingLoads();
  // False when the builder failed.
  bool BuildScene(const std::string& name, bool additive);
  void UnloadAll();
  void FlushDestroyed();
  bool InTraversal() const { return _traversalDepth > 0; }
  // Tells the player that a save failed; pressing OK reloads the scene from what was saved.
  void ShowSaveFailure();

  static inline thread_local World* _current = nullptr;

  std::filesystem::path _dataFolder;
  Clock _clock;
  Input _input;
  AnimationPass _animation;
  CameraRegistry _cameras;
  Physics _physics;
  Navigation _navigation;
  Random _random;
  // Finishes a save cut short before the preferences are read.
  SaveJournal _saves;
  Prefs _prefs;
  TextureLibrary _textures;
  AudioListener _audioListener;
  PlayedClips _playedClips;
  Display _display;
  Event<Button&> _buttonPressed;
  std::map<std::string, SceneBuilder, std::less<>> _builders;
  std::unique_ptr<Scene> _persistent;
  std::vector<std::unique_ptr<Scene>> _loaded;
  std::optional<std::string> _pendingLoad;
  std::vector<std::string> _pendingAdditive;
  std::vector<std::shared_ptr<AsyncLoad>> _asyncLoads;
  std::vector<Ref<GameObject>> _pendingDestroyObjects;
  std::vector<Ref<Component>> _pendingDestroyComponents;
  std::vector<Ref<Component>> _startQueue;
  std::vector<Ref<Component>> _routineOwners;
  std::string _sceneLoadError;
  int _traversalDepth = 0;
  uint64_t _nextComponentOrder = 1;
  // Set when objects were destroyed or moved out of a scene's lists, until they are compacted.
  bool _compactionDue = false;
  bool _quitRequested = false;
  bool _focused = true;
  std::map<const void*, float> _topBands;
  bool _shuttingDown = false;
  Net _net;
  // Links stay recorded unless the window hands it a launcher.
  LinkOpener _links;
};

}  // namespace engine
