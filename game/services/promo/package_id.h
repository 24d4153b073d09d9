#pragma once

#include <string_view>

namespace furlong::services {

// True for package-id text: parts of letters, digits and "_" joined by single "." characters,
// at most 255 characters in all. Such an id is safe in a file name and in a URL query.
bool IsPackageId(std::string_view id);

}  // namespace furlong::services
