// Writes the data folder the breeding e2e run starts from, through the roster's own save code:
// a stallion and a mare standing in the stable, as earlier visits would have left them.
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/roster/horse_data.h"
#include "game/roster/roster.h"

namespace {

using furlong::roster::HorseData;

HorseData Adult(std::string name, bool isMale, int32_t coat, float speed, float acceleration,
                float stamina, float sprint, float jump) {
  HorseData horse;
  horse.horseName = std::move(name);
  horse.isMale = isMale;
  horse.isAdult = true;
  horse.price = 6000;
  horse.texture1 = coat;
  horse.texture2 = coat;
  horse.spotsActive.assign(furlong::roster::kSpotGroupCount, false);
  horse.maxSpeed = speed;
  horse.acceleration = acceleration;
  horse.maxStamina = stamina;
  horse.sprintForce = sprint;
  horse.jumpForce = jump;
  // Class D horses count their level from a skill total of 20.
  horse.level = static_cast<int32_t>(speed + acceleration + stamina + sprint + jump) - 20;
  return horse;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: breeding_pen_setup DATA_FOLDER\n");
    return 2;
  }
  furlong::roster::Roster roster{std::filesystem::path(argv[1])};
  roster.SortHorses();
  HorseData stallion = Adult("Thunder Ridge", true, 1, 6, 5, 6, 4, 5);
  HorseData mare = Adult("Clover Meadow", false, 9, 5, 6, 4, 5, 6);
  roster.AddHorse(stallion);
  roster.AddHorse(mare);
  return 0;
}
