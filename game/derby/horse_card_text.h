#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace furlong::derby {

// The derby horse card's class label. A class outside D to A has no label, and the card keeps
// whatever it showed.
std::optional<std::string> ClassText(int32_t horseClass);

}  // namespace furlong::derby
