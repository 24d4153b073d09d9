#pragma once

#include <cstdint>

#include "engine/random.h"
#include "game/roster/generation_progress.h"
#include "game/roster/horse_colours.h"
#include "game/roster/horse_data.h"
#include "game/roster/horse_names.h"

namespace furlong::roster {

// Fills fresh records for the market, the studs, the race field and the foal pen. Every draw
// comes from the one random source in a fixed order, so a scripted source decides each horse.
// A coin is an integer draw from 0 up to 2 and shows heads when it gives 0.
class HorseGenerator {
 public:
  // The tables must hold at least one entry each and outlive the generator.
  HorseGenerator(engine::Random& random, const HorseNames& names, const HorseColours& colours,
                 GenerationProgress progress)
      : _random(random), _names(names), _colours(colours), _progress(progress) {}

  // A class D adult for sale.
  HorseData StoreHorse();
  // A stallion for hire, of any class up to the last started tier, priced at a sixth.
  HorseData StudHorse();
  // An opponent of the last started tier, with the budget of its race and no price.
  HorseData RaceHorse();
  // A foal of the two parents, not yet owned: skills inherited, spots drawn anew.
  HorseData Foal(const HorseData& horseMale, const HorseData& horseFemale);

  // --- the steps that the horses above are made of ---

  // First name, one space, surname.
  void SetHorseName(HorseData& record);
  // A coin decides, but every horse is a mare until the first horse was taken.
  void SetHorseGender(HorseData& record);
  void SetHorseClass(HorseData& record);
  void SetHorseClassForStudBreeding(HorseData& record);
  void SetHorseClassForRace(HorseData& record);
  // Hands out the class's budget B one point per heads, five coins a pass (see the .cpp):
  // the horse ends with B or B + 1 more points, added to its skills.
  void SetHorseSkill(HorseData& record, bool isRace);
  // The opponent budget of a class for the current race.
  int32_t AddAddionalPoints(int32_t currentPoints, int32_t additionalPoints);
  // A draw from the price band of the record's class; 0, without a draw, for an unknown class.
  int32_t GeneratePrice(const HorseData& record);
  void SetHorsePriceStuds(HorseData& record);
  void SetHorsePriceFoal(HorseData& record);
  // An index into the body-texture table.
  int32_t GetHorseTexture();
  void SetHorseColor(HorseData& record);
  // Six flags, all false on a tails coin, else one coin each; both spot textures always.
  void SetHorseSpots(HorseData& record);
  // Each skill from the father on heads, the mother on tails; class and level from the sum.
  void SetFoalClassAndSkills(HorseData& foal, const HorseData& parentMale,
                             const HorseData& parentFemale);
  // One time in eight two fresh textures, else textures copied from the parents.
  void SetHorseColorFoal(HorseData& horse, const HorseData& parentMale,
                         const HorseData& parentFemale);

 private:
  bool Heads() { return _random.Range(0, 2) == 0; }
  // Adds one point to the skill on heads; false once the budget has gone below 0.
  bool AwardPoint(float& skill, int32_t& points);

  engine::Random& _random;
  const HorseNames& _names;
  const HorseColours& _colours;
  GenerationProgress _progress;
};

}  // namespace furlong::roster
