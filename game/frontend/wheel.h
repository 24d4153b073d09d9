#pragma once

#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "game/frontend/wheel_item.h"

namespace furlong::frontend {

// The prize wheel beside the daily calendar. A spin draws a section by drop chance, then lights
// the sections in turn, slowing down, until it stops on the drawn one and hands over what it
// won. Spins are free practice: nothing of them is paid or saved.
class PrizeWheel : public engine::Component {
 public:
  static constexpr int kFullTurns = 3;

  std::vector<WheelItem> items;
  engine::Ref<engine::Button> spinButton;
  // Moved onto the lit section; it sits behind the sections and shows round their edges.
  engine::Ref<engine::GameObject> selector;
  engine::Ref<engine::Label> outputText;
  engine::Event<const WheelResults&> onSpinEnded;

  // A section's index by drop chance; -1 when no section has a chance above 0.
  int DrawItem();
  // Starts a spin unless one is running or nothing can be drawn.
  void Spin();
  bool spinning() const { return _spinning; }
  int litSection() const { return _lit; }

 protected:
  void Start() override;
  // A spin cut short by hiding the wheel is dropped, and the wheel can spin again.
  void OnDisable() override;

 private:
  engine::Routine Turn(int target);
  void Light(int index);
  void Finish(int index);

  bool _spinning = false;
  int _lit = 0;
};

}  // namespace furlong::frontend
