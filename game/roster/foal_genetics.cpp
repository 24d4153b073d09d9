// The breeding steps of the generator: what a foal inherits from its parents.
#include "game/roster/horse_generator.h"

#include "game/roster/generation_tables.h"

namespace furlong::roster {

// Only the mother's id is recorded, and parentMaleID stays 0. The class has to be set before the
// price, because the price is drawn from the band of the foal's class.
HorseData HorseGenerator::Foal(const HorseData& horseMale, const HorseData& horseFemale) {
  HorseData foal;
  foal.isAdult = false;
  SetHorseName(foal);
  SetHorseGender(foal);
  SetFoalClassAndSkills(foal, horseMale, horseFemale);
  SetHorsePriceFoal(foal);
  SetHorseColorFoal(foal, horseMale, horseFemale);
  SetHorseSpots(foal);
  foal.parentFemaleID = horseFemale.horseID;
  return foal;
}

void HorseGenerator::SetFoalClassAndSkills(HorseData& foal, const HorseData& parentMale,
                                           const HorseData& parentFemale) {
  float sum = 0;
  // One coin per skill, so a foal can mix both parents.
  for (const auto skill : kSkills) {
    foal.*skill = Heads() ? parentMale.*skill : parentFemale.*skill;
    sum += foal.*skill;
  }
  // The sum is cut to a whole number first: 37.9 counts as 37, which gives class C (1) at level 7.
  if (const auto classAndLevel = FoalClassAndLevel(static_cast<int32_t>(sum))) {
    foal.horseClass = classAndLevel->horseClass;
    foal.level = classAndLevel->level;
  }
}

void HorseGenerator::SetHorsePriceFoal(HorseData& record) {
  // Integer division drops the remainder: a class C draw of 12000 to 17999 becomes 4000 to 5999.
  record.price = GeneratePrice(record) / 3;
}

// Coin B picks both the slot that texture1 copies and the parent that texture2 comes from.
void HorseGenerator::SetHorseColorFoal(HorseData& horse, const HorseData& parentMale,
                                       const HorseData& parentFemale) {
  if (_random.Range(0, 8) == 0) {
    SetHorseColor(horse);
    return;
  }
  const bool coinA = Heads();
  const bool coinB = Heads();
  const HorseData& firstParent = coinA ? parentMale : parentFemale;
  horse.texture1 = coinB ? firstParent.texture1 : firstParent.texture2;
  const bool coinC = Heads();
  // With A heads and B tails, texture1 is the father's texture2 and texture2 is one of the
  // mother's. With both heads, the two textures come from the father.
  const HorseData& secondParent = coinB ? parentMale : parentFemale;
  horse.texture2 = coinC ? secondParent.texture1 : secondParent.texture2;
}

}  // namespace furlong::roster
