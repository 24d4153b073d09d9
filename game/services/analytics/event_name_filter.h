#pragma once

#include <string>
#include <string_view>

namespace furlong::services {

// Turns a free text into an analytics event name: leading full stops, digits and spaces go,
// spaces become "_", then every run of characters outside [a-zA-Z0-9_] becomes one "_".
std::string Filter(std::string_view text);

}  // namespace furlong::services
