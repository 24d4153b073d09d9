// Writes the data folder the breeding e2e run starts from, through the roster's own save code:
// a stallion and a mare standing in the stable, as earlier visits would have left them.
#include <cstdio>
#include <filesystem>

#include "tests/support/horse_record.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: breeding_pen_setup DATA_FOLDER\n");
    return 2;
  }
  using testing_support::HorseRecord;
  // Class D horses count their level from a skill total of 20: both total 26.
  testing_support::SaveOwnedHorses(
      std::filesystem::path(argv[1]),
      {HorseRecord("Thunder Ridge", {.isMale = true,
                                     .level = 6,
                                     .price = 6000,
                                     .texture1 = 1,
                                     .texture2 = 1,
                                     .skills = {6, 5, 6, 4, 5}}),
       HorseRecord(
           "Clover Meadow",
           {.level = 6, .price = 6000, .texture1 = 9, .texture2 = 9, .skills = {5, 6, 4, 5, 6}})});
  return 0;
}
