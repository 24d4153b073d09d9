#pragma once

#include <filesystem>

namespace furlong {

// Folder of the data files we author; FURLONG_CONTENT_DIR overrides the built-in location.
std::filesystem::path ContentFolder();

}  // namespace furlong
