#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace engine {

// An on-screen stick: a finger held on it tilts two axes by its offset from the stick's centre,
// a full tilt at `reach` (a share of half the stick's smaller side). Letting go centres them.
class TouchStick : public Component {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  float reach = 1;

  // The pointer's calls; `area` is the stick's rectangle on the canvas (y grows downward).
  void Drag(Rect area, Vec2 point);
  void Release();
};

// An on-screen look pad: each drag move sets two axes to the move's length in canvas units times
// `sensitivity`, as a mouse's motion does; they fall back to 0 after the frame that read them.
class TouchLookPad : public Component {
 public:
  std::string xAxis = "Mouse X";
  std::string yAxis = "Mouse Y";
  float sensitivity = 0.05f;

  void Press(Vec2 point) { _last = point; }
  void Drag(Vec2 point);
  void Release();

 protected:
  void LateUpdate() override;

 private:
  Vec2 _last;
  bool _wrote = false;
};

}  // namespace engine
