/*
 * Turns the command line into LabOptions. WalkArguments goes through the arguments and calls back:
 * plain switches are set in ParseLabOptions itself, flags with a value go to SetValue, which
 * stores folders as given and passes the rest through Count. The first problem ends the walk and
 * becomes the error, while options set before it stay set.
 */
#include "app/balance/lab_options.h"

#include <array>
#include <charconv>

#include "app/arguments.h"
#include "app/quoted.h"

namespace balance {
namespace {

// Each flag here needs its own branch in SetValue; a new one without it would be read as the
// thread count.
constexpr std::array<std::string_view, 7> kValueFlags{
    "--races", "--careers", "--race-cap", "--sweep-tiers", "--jobs", "--out", "--content"};

// A whole number from 1 up, or nothing.
std::optional<int32_t> Count(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12x" stops early and "+5" does not parse. A number too
  // large for 32 bits gives an error, and "0" parses but is below 1.
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

// Stores the value of one of kValueFlags; returns what is wrong with the value, or nothing.
std::string SetValue(LabOptions& options, std::string_view flag, std::string_view value) {
  if (flag == "--out") {
    options.out = std::string(value);
    return {};
  }
  if (flag == "--content") {
    options.contentDir = std::string(value);
    return {};
  }
  const auto count = Count(value);
  // Since 0 is refused, the defaults that mean "all tiers" or "one per core" are reached only by
  // leaving the flag out.
  if (!count) return std::string(flag) + " expects a count from 1, found " + app::Quoted(value);
  if (flag == "--races") {
    options.seedsPerCell = *count;
  } else if (flag == "--careers") {
    options.careersPerStyle = *count;
  } else if (flag == "--race-cap") {
    options.careerRaceCap = *count;
  } else if (flag == "--sweep-tiers") {
    options.sweepTiers = *count;
  } else {
    // Only "--jobs" is left here, and Count's minimum of 1 means the cast keeps the value.
    options.threads = static_cast<unsigned>(*count);
  }
  return {};
}

}  // namespace

ParsedLabOptions ParseLabOptions(std::span<const std::string_view> args) {
  ParsedLabOptions parsed;
  LabOptions& options = parsed.options;
  parsed.error = app::WalkArguments(
      args, kValueFlags,
      [&options](std::string_view arg) {
        // Switches are compared with the whole argument, so "--help=1" is unknown.
        if (arg == "--help") {
          options.help = true;
        } else if (arg == "--no-plots") {
          options.plots = false;
        } else {
          return false;
        }
        return true;
      },
      [&options](std::string_view flag, std::string_view value) {
        return SetValue(options, flag, value);
      });
  return parsed;
}

// The defaults and the factor of four are written out by hand and must follow LabOptions and the
// lab run's seed factor.
std::string LabUsage() {
  return "usage: furlong-balance [options]\n"
         "Rides seeded races headless on every core and writes races.csv, run.json and\n"
         "report.md with its plots into the report folder.\n"
         "  --races N       seeded races of every sweep cell, four times as many for the first\n"
         "                  race (default 30)\n"
         "  --careers N     careers of every riding style (default 16)\n"
         "  --race-cap N    races a career runs at most (default 150)\n"
         "  --sweep-tiers N sweep the lowest N tiers only (default: all)\n"
         "  --jobs N        threads (default: one per core)\n"
         "  --out DIR       the report folder (default balance-report)\n"
         "  --content DIR   the content to balance (default: the game's)\n"
         "  --no-plots      write report.md without drawing its plots\n"
         "  --help          show this text\n";
}

}  // namespace balance
