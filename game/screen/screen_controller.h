#pragma once

#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "game/services/screen_services.h"

namespace furlong {

// What every screen's controller shares: the start-up behind the loading overlay, the delayed
// scene switch, the button wiring and the service wrappers.
class ScreenController : public engine::Component, public services::ScreenServices {
 public:
  engine::Ref<engine::GameObject> loading;

  // Shows the loading overlay, waits `seconds` of game time and loads the named scene.
  void LoadSceneDelay(std::string sceneName, double seconds);
  bool switchingScene() const { return _switchingScene; }

  // Binds the one handler: removes every handler of the button, then adds this one.
  static void AssignButtonFunctionality(engine::Button& button, std::function<void()> handler);

 protected:
  // Shows the loading overlay, waits `realSeconds` of real time, runs Initialize() and hides
  // the overlay again.
  void BeginStartUp(double realSeconds = 0.5);
  virtual void Initialize() {}
  // Shows the overlay with its bar filling over the wait it stands for.
  void ShowLoadingFor(double seconds, bool realTime);

 private:
  void ShowLoading(bool shown);

  bool _switchingScene = false;
};

}  // namespace furlong
