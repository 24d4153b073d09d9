#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/ref.h"
#include "engine/ui.h"
#include "game/roster/horse_data.h"

namespace furlong::stable {

// The widgets with which a view shows one horse. A view without a gender label leaves it empty.
struct HorseCardWidgets {
  engine::Ref<engine::Slider> speed;
  engine::Ref<engine::Slider> acceleration;
  engine::Ref<engine::Slider> stamina;
  engine::Ref<engine::Slider> sprint;
  engine::Ref<engine::Slider> jump;
  engine::Ref<engine::Label> name;
  engine::Ref<engine::Label> gender;
  engine::Ref<engine::Label> horseClass;
  engine::Ref<engine::Label> level;
};

// "Class D" to "Class A" for classes 0 to 3; nothing for any other class.
std::optional<std::string> ClassText(int32_t horseClass);

// Five sliders from 0 to the skill maximum and the labels, by the one rule every stable view
// follows. A class without a text leaves its label as it was.
void FillHorseCard(const HorseCardWidgets& card, const roster::HorseData& horse);
// Every slider of the card from 0 to the skill maximum, at 0, as a view shows them on entry.
void ResetHorseCardSliders(const HorseCardWidgets& card);

}  // namespace furlong::stable
