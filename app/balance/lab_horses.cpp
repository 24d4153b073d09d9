#include "app/balance/lab_horses.h"

#include <algorithm>
#include <array>

#include "engine/random.h"
#include "game/roster/generation_tables.h"
#include "game/roster/horse_generator.h"
#include "game/roster/roster_content.h"
#include "game/stable/upgrade_rules.h"

namespace balance {
namespace {

using furlong::roster::HorseData;

constexpr std::array<char, 4> kClassLetters{'D', 'C', 'B', 'A'};
// Keeps the horse's draws apart from the race's, which the world seeds with the same number.
constexpr uint64_t kHorseSeedSalt = 0x9e3779b97f4a7c15ULL;

}  // namespace

HorseTables LoadHorseTables(const std::filesystem::path& contentFolder) {
  return {furlong::roster::LoadHorseNames(contentFolder),
          furlong::roster::ColoursOf(furlong::roster::LoadCoats(contentFolder))};
}

std::string LabelOf(const SweepHorse& kind) {
  if (kind.freeHorse) return "free";
  // Clamped to stay inside the letters: class 5 is labelled as A.
  const auto letter = static_cast<size_t>(std::clamp(kind.horseClass, 0, 3));
  return std::string(1, kClassLetters[letter]) + "+" + std::to_string(kind.upgrades);
}

HorseData MakeHorse(const SweepHorse& kind, const HorseTables& tables, uint64_t seed) {
  engine::Random random(seed ^ kHorseSeedSalt);
  furlong::roster::HorseGenerator generator(random, tables.names, tables.colours, {});
  if (kind.freeHorse) return generator.StoreHorse();
  // The market horse's steps with its class in place of class D.
  HorseData horse;
  horse.isAdult = true;
  // The class has to be set before the skills, whose budget depends on it. The steps share one
  // random source, so another order may give another horse for the same seed.
  generator.SetHorseName(horse);
  generator.SetHorseGender(horse);
  horse.horseClass = kind.horseClass;
  generator.SetHorseSkill(horse, false);
  generator.SetHorseColor(horse);
  generator.SetHorseSpots(horse);
  // The skill is chosen anew for each upgrade, as the last one may have changed which is lower.
  // Training ends early at the level cap.
  for (int32_t i = 0; i < kind.upgrades && !furlong::stable::IsAtLevelCap(horse); ++i) {
    horse.*SkillToTrain(horse) += 1;
    ++horse.level;
  }
  return horse;
}

int32_t SkillPoints(const HorseData& horse) {
  int32_t points = 0;
  for (float HorseData::*skill : furlong::roster::kSkills)
    points += furlong::stable::TruncatedSkill(horse.*skill);
  return points;
}

int32_t PotentialPoints(const HorseData& horse) {
  // The plus one counts an upgrade taken at the cap level itself: were the cap 10, level 8 would
  // leave 3.
  const int32_t upgradesLeft =
      furlong::stable::IsAtLevelCap(horse) ? 0 : furlong::roster::kLevelCap + 1 - horse.level;
  return SkillPoints(horse) + upgradesLeft;
}

int32_t FoalPotentialPoints(int32_t skillPoints) {
  HorseData foal;
  if (const auto grade = furlong::roster::FoalClassAndLevel(skillPoints)) {
    foal.horseClass = grade->horseClass;
    foal.level = grade->level;
  }
  // Only the sum matters here, so one skill holds all the points. Without a grade the foal keeps
  // its default class and level.
  foal.maxSpeed = static_cast<float>(skillPoints);
  return PotentialPoints(foal);
}

float HorseData::*SkillToTrain(const HorseData& horse) {
  return horse.maxSpeed < horse.acceleration ? &HorseData::maxSpeed : &HorseData::acceleration;
}

}  // namespace balance
