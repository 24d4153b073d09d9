#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace furlong::roster {

// Throws std::runtime_error: the file's path, then what is wrong with it.
[[noreturn]] void ContentError(const std::filesystem::path& file, std::string_view problem);

// The file's single top-level JSON object; a file that cannot be read or parsed, or holds
// anything else, is a content error.
nlohmann::json ReadContentObject(const std::filesystem::path& file);

// `"name"`, as entries are quoted in content errors.
std::string Quoted(std::string_view name);

}  // namespace furlong::roster
