/*
 * Creates market horses, studs and race opponents from random draws. Each of the three builders
 * starts with a blank record and runs the shared steps in turn. The class must be set before the
 * skills and the price, since both are looked up by it. The steps share one random source, so
 * adding, dropping or moving a draw changes what later steps get. Progress is copied in at
 * construction and steers the gender, the stud and opponent classes and the race budget.
 */
#include "game/roster/horse_generator.h"

#include <string>

#include "engine/log.h"
#include "game/roster/generation_tables.h"

namespace furlong::roster {
namespace {

int TableSize(const std::vector<std::string>& table) {
  return static_cast<int>(table.size());
}

// Content checks keep the tables filled; a manager set up without them names no one rather
// than reading past an empty table.
std::string Pick(const std::vector<std::string>& table, engine::Random& random) {
  if (table.empty()) return {};
  return table[static_cast<size_t>(random.Range(0, TableSize(table)))];
}

}  // namespace

HorseData HorseGenerator::StoreHorse() {
  HorseData horse;
  horse.isAdult = true;
  SetHorseName(horse);
  SetHorseGender(horse);
  SetHorseClass(horse);
  SetHorseSkill(horse, false);
  horse.price = GeneratePrice(horse);
  SetHorseColor(horse);
  SetHorseSpots(horse);
  return horse;
}

HorseData HorseGenerator::StudHorse() {
  HorseData horse;
  horse.isAdult = true;
  SetHorseName(horse);
  // Set directly, without the gender step, so a stud costs no coin and is male even before the
  // first horse was taken.
  horse.isMale = true;
  SetHorseClassForStudBreeding(horse);
  SetHorseSkill(horse, false);
  SetHorsePriceStuds(horse);
  SetHorseColor(horse);
  SetHorseSpots(horse);
  return horse;
}

// The price keeps its default of 0, and no draw is spent on it.
HorseData HorseGenerator::RaceHorse() {
  HorseData horse;
  horse.isAdult = true;
  SetHorseName(horse);
  SetHorseGender(horse);
  SetHorseClassForRace(horse);
  SetHorseSkill(horse, true);
  SetHorseColor(horse);
  SetHorseSpots(horse);
  return horse;
}

void HorseGenerator::SetHorseName(HorseData& record) {
  // Two separate statements fix the order of the draws: first name, then surname. Inside one
  // expression the order would be up to the compiler.
  const std::string first = Pick(_names.horseNames, _random);
  const std::string surname = Pick(_names.surNames, _random);
  record.horseName = first + ' ' + surname;
}

void HorseGenerator::SetHorseGender(HorseData& record) {
  // The coin is flipped even when the next line overrides it, so the later draws do not depend on
  // the first-horse flag.
  record.isMale = Heads();
  if (_progress.firstHorse != 1) record.isMale = false;
}

void HorseGenerator::SetHorseClass(HorseData& record) {
  record.horseClass = kClassD;
}

void HorseGenerator::SetHorseClassForStudBreeding(HorseData& record) {
  // The upper bound is exclusive, hence the + 1: tier 2 draws class 0, 1 or 2.
  record.horseClass = _random.Range(0, _progress.currenTier + 1);
}

void HorseGenerator::SetHorseClassForRace(HorseData& record) {
  record.horseClass = _progress.currenTier;
}

// A pass flips all five coins even when the budget reaches 0 inside it: the first later heads
// still earns its point and ends the spread at -1.
void HorseGenerator::SetHorseSkill(HorseData& record, bool isRace) {
  const auto points = PointsOfClass(record.horseClass);
  // An unknown class leaves the skills as they were and takes no draws.
  if (!points) return;
  int32_t budget = isRace ? AddAddionalPoints(points->base, points->extra) : points->base;
  while (budget > 0) {
    for (const auto skill : kSkills) {
      if (!AwardPoint(record.*skill, budget)) return;
    }
  }
}

bool HorseGenerator::AwardPoint(float& skill, int32_t& points) {
  if (!Heads()) return true;
  skill += 1;
  --points;
  // Reaching exactly 0 still returns true, so the pass goes on. With 1 point left, heads on the
  // first skill gives 0, and heads on the third gives -1 and stops the spread.
  return points >= 0;
}

int32_t HorseGenerator::AddAddionalPoints(int32_t currentPoints, int32_t additionalPoints) {
  engine::Log("current race : " + std::to_string(_progress.currentRace));
  const int32_t budget = OpponentBudget({currentPoints, additionalPoints}, _progress.currentRace);
  engine::Log("horse points" + std::to_string(budget));
  return budget;
}

int32_t HorseGenerator::GeneratePrice(const HorseData& record) {
  const auto band = PriceBandOfClass(record.horseClass);
  return band ? _random.Range(band->lower, band->upper) : 0;
}

void HorseGenerator::SetHorsePriceStuds(HorseData& record) {
  // A class D draw of 5000 to 9999 becomes 833 to 1666, remainder dropped.
  record.price = GeneratePrice(record) / 6;
}

int32_t HorseGenerator::GetHorseTexture() {
  return _random.Range(0, TableSize(_colours.horseTexture));
}

void HorseGenerator::SetHorseColor(HorseData& record) {
  record.texture1 = GetHorseTexture();
  record.texture2 = GetHorseTexture();
}

void HorseGenerator::SetHorseSpots(HorseData& record) {
  // Replaces whatever flags the record held, so the length is the group count even for an
  // unspotted horse.
  record.spotsActive.assign(kSpotGroupCount, false);
  const bool spotted = Heads();
  // Drawn before the early return, so a plain horse also has spot textures and uses up these two
  // draws.
  record.textureSpots1 = GetHorseTexture();
  record.textureSpots2 = GetHorseTexture();
  if (!spotted) return;
  for (size_t i = 0; i < kSpotGroupCount; ++i) record.spotsActive[i] = Heads();
}

}  // namespace furlong::roster
