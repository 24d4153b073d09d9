#pragma once

namespace engine {

// What the game asks of the screen it is shown on. The window makes it so; headless keeps
// only this state.
struct Display {
  bool fullScreen = false;
};

}  // namespace engine
