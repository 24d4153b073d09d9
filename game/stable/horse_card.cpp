#include "game/stable/horse_card.h"

#include <array>
#include <utility>

namespace furlong::stable {
namespace {

constexpr int32_t kHighestLevelShownAsNumber = 9;
constexpr std::array<const char*, 4> kClassTexts{"Class D", "Class C", "Class B", "Class A"};

// The sliders in skill order: speed, acceleration, stamina, sprint, jump.
std::array<engine::Slider*, 5> Sliders(const HorseCardWidgets& card) {
  return {card.speed.get(), card.acceleration.get(), card.stamina.get(), card.sprint.get(),
          card.jump.get()};
}

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

std::string GenderText(bool isMale) {
  return isMale ? "Male" : "Female";
}

std::optional<std::string> ClassText(int32_t horseClass) {
  if (horseClass < 0 || static_cast<size_t>(horseClass) >= kClassTexts.size()) return std::nullopt;
  return kClassTexts[static_cast<size_t>(horseClass)];
}

std::string LevelText(int32_t level) {
  if (level > kHighestLevelShownAsNumber) return "Level : Max";
  return "Level : " + std::to_string(level + 1);
}

void FillHorseCard(const HorseCardWidgets& card, const roster::HorseData& horse) {
  const auto sliders = Sliders(card);
  for (size_t i = 0; i < sliders.size(); ++i)
    if (sliders[i])
      engine::InitializeSlider(*sliders[i], 0, kStatSliderMax, horse.*roster::kSkills[i]);
  SetText(card.name, horse.horseName);
  SetText(card.gender, GenderText(horse.isMale));
  if (auto text = ClassText(horse.horseClass)) SetText(card.horseClass, std::move(*text));
  SetText(card.level, LevelText(horse.level));
}

void ResetHorseCardSliders(const HorseCardWidgets& card) {
  for (engine::Slider* slider : Sliders(card))
    if (slider) engine::InitializeSlider(*slider, 0, kStatSliderMax, 0);
}

}  // namespace furlong::stable
