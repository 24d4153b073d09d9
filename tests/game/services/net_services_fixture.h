#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "tests/game/services/loopback_server.h"
#include "tests/game/services/services_fixture.h"

namespace furlong::services {

// Services that talk to a loopback server: frames keep coming while the net worker runs, as in
// the game, and every wait is bounded.
class NetServicesTest : public ServicesTest {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  // Returns whether done() came true within the bound.
  bool StepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  LoopbackServer server;
};

}  // namespace furlong::services
