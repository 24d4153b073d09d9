#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Named virtual axes and buttons. The window, the on-screen controls and scripts write them;
// game code reads them. Edges (went down, went up) last until the end of the frame in which
// they happened, so a reader in the per-frame callbacks sees a press exactly once.
//
//   frame | writer               | held | down | up
//   ------+----------------------+------+------+-----
//   1     | SetButton(true)      | yes  | yes  | no
//   2     | (nothing)            | yes  | no   | no
//   3     | SetButton(false)     | no   | no   | yes
//   4     | Tap (down and up)    | no   | yes  | yes
class Input {
 public:
  // Raw axis value, clamped to -1..1.
  void SetAxis(std::string_view name, float value);
  // 0 for an axis never set.
  float GetAxisRaw(std::string_view name) const;

  void SetButton(std::string_view name, bool held);
  // A press and release within one frame, as a quick tap gives.
  void Tap(std::string_view name);
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;

  // Called by the world at the end of every frame.
  void EndFrame();

 private:
  struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  const ButtonState* FindButton(std::string_view name) const;

  std::map<std::string, float, std::less<>> _axes;
  std::map<std::string, ButtonState, std::less<>> _buttons;
};

}  // namespace engine
