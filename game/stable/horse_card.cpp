/*
 * Writes one horse's record into a set of sliders and labels, so that views share one way of
 * showing a horse. Sliders puts the five skill widgets in a fixed order, which both filling and
 * resetting walk through.
 */
#include "game/stable/horse_card.h"

#include <array>
#include <utility>

namespace furlong::stable {
namespace {

// The position is the class number: 0 reads "Class D" and 3 reads "Class A".
constexpr std::array<const char*, 4> kClassTexts{"Class D", "Class C", "Class B", "Class A"};

// The sliders in skill order: speed, acceleration, stamina, sprint, jump.
std::array<engine::Slider*, 5> Sliders(const HorseCardWidgets& card) {
  return {card.speed.get(), card.acceleration.get(), card.stamina.get(), card.sprint.get(),
          card.jump.get()};
}

}  // namespace

std::optional<std::string> ClassText(int32_t horseClass) {
  if (horseClass < 0 || static_cast<size_t>(horseClass) >= kClassTexts.size()) return std::nullopt;
  return kClassTexts[static_cast<size_t>(horseClass)];
}

void FillHorseCard(const HorseCardWidgets& card, const roster::HorseData& horse) {
  const auto sliders = Sliders(card);
  // Slider i shows skill i, so roster::kSkills must keep the order used in Sliders. Missing
  // sliders are passed over without shifting the rest.
  for (size_t i = 0; i < sliders.size(); ++i)
    if (sliders[i])
      engine::InitializeSlider(*sliders[i], 0, roster::kSkillMax, horse.*roster::kSkills[i]);
  SetText(card.name, horse.horseName);
  SetText(card.gender, roster::GenderText(horse.isMale));
  if (auto text = ClassText(horse.horseClass)) SetText(card.horseClass, std::move(*text));
  SetText(card.level, roster::LevelText(horse.level));
}

void ResetHorseCardSliders(const HorseCardWidgets& card) {
  for (engine::Slider* slider : Sliders(card))
    if (slider) engine::InitializeSlider(*slider, 0, roster::kSkillMax, 0);
}

}  // namespace furlong::stable
