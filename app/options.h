#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// What the command line asks for.
struct Options {
  bool headless = false;
  bool help = false;
  bool version = false;
  std::optional<std::string> dataDir;
  std::optional<uint64_t> seed;
  std::optional<std::string> scene;
  std::optional<std::filesystem::path> script;
  std::optional<int64_t> frames;
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the arguments were understood
};

// Reads the arguments that follow the program name. Values go after the flag, either as the
// next argument or after '='.
ParsedOptions ParseOptions(std::span<const std::string_view> args);

// The text --help prints: the flags, the scenes --scene takes, the window's keys, and the data
// folder this run would keep its saves in.
std::string Usage(std::span<const std::string_view> sceneNames,
                  const std::filesystem::path& dataFolder);

}  // namespace app
