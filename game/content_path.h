#pragma once

#include <filesystem>

namespace furlong {

// Where the data files we author lie for a program in programFolder: installed beside bin/
// (FURLONG_CONTENT_FROM_PROGRAM, ../share/furlong), else content/ beside the program in a build
// tree. When neither exists, the installed place, so that errors name where it should be.
std::filesystem::path ContentFolderBeside(const std::filesystem::path& programFolder);

// FURLONG_CONTENT_DIR when it is set, else the content folder beside the running program.
std::filesystem::path ContentFolder();

}  // namespace furlong
