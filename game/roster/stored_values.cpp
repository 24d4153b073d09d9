/*
 * Corrects a loaded record in place, logging the old and new value of each member it changes.
 * Skills go through one loop over a table of member pointers, so a further skill needs only a
 * table row; price is handled separately because it has a lower bound only.
 */
#include "game/roster/stored_values.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/log.h"

namespace furlong::roster {
namespace {

struct SkillName {
  float HorseData::*field;
  std::string_view name;
};

constexpr std::array<SkillName, 5> kSkillNames{{{&HorseData::maxSpeed, "maxSpeed"},
                                                {&HorseData::acceleration, "acceleration"},
                                                {&HorseData::maxStamina, "maxStamina"},
                                                {&HorseData::sprintForce, "sprintForce"},
                                                {&HorseData::jumpForce, "jumpForce"}}};

// std::to_string writes six decimals, so 12.5 arrives as 12.500000 and is trimmed to 12.5. For 100
// the trimming stops at the point, which protects the whole number's zeros, and the point is then
// removed.
std::string Number(float value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

void LogChange(std::string_view fileName, std::string_view member, const std::string& found,
               const std::string& kept) {
  engine::LogError(std::string(fileName) + ": " + std::string(member) + " " + found +
                   " is out of range; read as " + kept);
}

}  // namespace

void KeepStoredValuesInRange(HorseData& record, std::string_view fileName) {
  for (const auto& [field, name] : kSkillNames) {
    float& skill = record.*field;
    const float kept = std::clamp(skill, 0.0f, static_cast<float>(kSkillMax));
    // Values on the bounds themselves count as in range and are not logged.
    if (kept == skill) continue;
    LogChange(fileName, name, Number(skill), Number(kept));
    skill = kept;
  }
  if (record.price < 0) {
    LogChange(fileName, "price", std::to_string(record.price), "0");
    record.price = 0;
  }
}

}  // namespace furlong::roster
