#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace balance {

// What the balance lab's command line asks for.
struct LabOptions {
  int32_t seedsPerCell = 30;
  int32_t careersPerStyle = 16;
  int32_t careerRaceCap = 150;
  // The sweep rides the lowest this many tiers; 0: all.
  int32_t sweepTiers = 0;
  // 0: one per core.
  unsigned threads = 0;
  std::filesystem::path out = "balance-report";
  std::optional<std::filesystem::path> contentDir;
  bool plots = true;
  bool help = false;
};

struct ParsedLabOptions {
  LabOptions options;
  std::string error;  // empty when the arguments were understood
};

// Values go after the flag, as the next argument or after '='.
ParsedLabOptions ParseLabOptions(std::span<const std::string_view> args);

std::string LabUsage();

}  // namespace balance
