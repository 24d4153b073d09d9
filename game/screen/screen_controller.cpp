/*
 * Runs a screen's timed steps as routines: each shows the loading overlay, fills its bar over the
 * wait, then either initializes the screen or loads another scene.
 */
#include "game/screen/screen_controller.h"

#include "engine/world.h"
#include "game/screen/loading_progress.h"

namespace furlong {

void ScreenController::ShowLoading(bool shown) {
  engine::SetShown(loading, shown);
}

void ScreenController::ShowLoadingFor(double seconds, bool realTime) {
  ShowLoading(true);
  // Both the overlay and its progress component are optional; without them the waits still run,
  // just with no bar.
  if (LoadingProgress* progress = loading ? loading->GetComponent<LoadingProgress>() : nullptr)
    progress->Begin(seconds, realTime);
}

void ScreenController::BeginStartUp(double realSeconds) {
  // Everything the routine needs comes in as a parameter, since a coroutine frame keeps its
  // parameters while captures would end with the temporary lambda.
  StartRoutine([](ScreenController& self, double seconds) -> engine::Routine {
    self.ShowLoadingFor(seconds, true);
    co_await engine::WaitRealSeconds(seconds);
    self.Initialize();
    self.ShowLoading(false);
  }(*this, realSeconds));
}

void ScreenController::LoadSceneDelay(std::string sceneName, double seconds) {
  // Set before the routine starts, so switchingScene() is already true during the wait.
  _switchingScene = true;
  StartRoutine([](ScreenController& self, std::string scene, double wait) -> engine::Routine {
    self.ShowLoadingFor(wait, false);
    co_await engine::WaitSeconds(wait);
    self.world().LoadScene(scene);
  }(*this, std::move(sceneName), seconds));
}

void ScreenController::AssignButtonFunctionality(engine::Button& button,
                                                 std::function<void()> handler) {
  engine::Bind(button, std::move(handler));
}

}  // namespace furlong
