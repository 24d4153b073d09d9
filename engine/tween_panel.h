#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

// A panel that slides in from `closedOffset` and fades up while it opens, and back out while it
// closes, on game time. It needs a UiRect and a Group on its own object; the layout's position
// as built is where it sits open. Closed, it lets the pointer through.
//
//   call / frame          | openness                       | playing
//   ----------------------+--------------------------------+------------------------
//   Play("IsOpen")        | unchanged, now rising          | "IsOpen"
//   frame while playing   | moves by dt / duration         | until it reaches 0 or 1
//   Play("IsClose")       | unchanged, now falling         | "IsClose"
//   Complete()            | jumps to the running one's end | none
//   Play(other name)      | unchanged; an error line       | unchanged
class TweenPanel : public Component {
 public:
  static constexpr std::string_view kOpen = "IsOpen";
  static constexpr std::string_view kClose = "IsClose";

  float duration = 0.3f;
  Vec2 closedOffset{0, 120};

  void Play(std::string_view animation);
  // Finishes the running animation at once; nothing when none runs.
  void Complete();
  // The animation running now; empty when none does.
  const std::string& playing() const { return _playing; }
  // 0 closed, 1 open.
  float openness() const { return _openness; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float Target() const { return _playing == kOpen ? 1.0f : 0.0f; }
  void Apply();

  Vec2 _openPosition;
  float _openness = 0;
  std::string _playing;
};

}  // namespace engine
