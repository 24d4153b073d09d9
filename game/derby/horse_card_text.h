#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace furlong::derby {

// The derby horse card's labels. A class outside D to A has no label, and the card keeps
// whatever it showed.
std::optional<std::string> ClassText(int32_t horseClass);
std::string LevelText(int32_t level);
std::string GenderText(bool isMale);

}  // namespace furlong::derby
