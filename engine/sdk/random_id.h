#pragma once

#include <cstddef>
#include <string>

namespace engine::sdk {

// Lower-case hexadecimal digits from the system's entropy source, for identifiers that must not
// follow the game's seeded draws (and must not change them).
std::string RandomHexId(std::size_t digits);

}  // namespace engine::sdk
