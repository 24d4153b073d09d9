#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/horse_figure.h"
#include "engine/math.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace app {

// A race as the window draws it: the course seen through the active camera in perspective.
// Points are canvas points; depth is the distance ahead of the camera in world units.
struct RaceView {
  // A flat piece of ground: the going, the verge, a stripe of the finish line.
  struct Patch {
    std::array<engine::Vec2, 4> corners;
    engine::Color colour;
  };
  struct Stroke {
    engine::Vec2 from, to;
    float width;  // canvas units
    engine::Color colour;
  };
  // An upright: a rail post, a distance pole, a finish post. Its cap is the top fifth.
  struct Pole {
    engine::Vec2 foot, top;
    float width;
    float depth;
    engine::Color colour, cap;
  };
  struct Runner {
    engine::Vec2 ground;  // under the middle of the horse
    float unit;           // canvas units per world unit at its depth
    float depth;
    bool facingAway;
    engine::Color body, bodyShade, hair, silks;
    bool isPlayer;
    bool galloping;
    bool sprinting;
    float stride;  // where in its stride, 0 to 1
  };

  float horizon = 0;
  // Far to near.
  std::vector<Patch> ground;
  std::vector<Stroke> rails;
  std::vector<Pole> poles;
  std::vector<Runner> runners;
};

// What the active camera sees of the course whose track is shown, or nothing when no track is.
std::optional<RaceView> SeeRace(const engine::World& world, engine::Vec2 canvasSize);

// Horse models placed on the interface, as side figures standing in their interface object's
// rectangle, with the jockey that rides one; a model that a panel drawn later covers is left
// out.
std::vector<HorseFigure> MountedHorseFigures(const engine::World& world, engine::Vec2 canvasSize);

}  // namespace app
