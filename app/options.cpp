/*
 * Turns the command line into an Options value and builds the help text. ParseOptions hands
 * WalkArguments two callbacks, one for flags that stand alone and one for flags with a value; both
 * write into the Options inside the result, and what WalkArguments returns becomes the error text.
 * Values go through SetValue, which answers with a message when a value is bad and an empty string
 * when it was stored. Usage shares no state with the parsing and only lays out the names, keys and
 * folder it is given.
 */
#include "app/options.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "app/arguments.h"
#include "app/quoted.h"
#include "app/window_keys.h"

namespace app {
namespace {

// SetValue names the first four and takes whatever is left as --frames, so a flag added here needs
// its own branch there.
constexpr std::array<std::string_view, 5> kValueFlags{"--data-dir", "--scene", "--script", "--seed",
                                                      "--frames"};

template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
  Int value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end check is what refuses "12x".
  // Empty text and numbers too large for Int come back as errors.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Stores the value of one of kValueFlags; returns what is wrong with the value, or nothing.
std::string SetValue(Options& options, std::string_view flag, std::string_view value) {
  const std::string quoted = Quoted(value);
  if (flag == "--data-dir") {
    if (value.empty()) return "--data-dir expects a folder, found nothing";
    options.dataDir = std::string(value);
  } else if (flag == "--scene") {
    options.scene = std::string(value);
  } else if (flag == "--script") {
    options.script = std::string(value);
  } else if (flag == "--seed") {
    options.seed = ParseInteger<uint64_t>(value);
    if (!options.seed) return "--seed expects a whole number, found " + quoted;
  } else {
    options.frames = ParseInteger<int64_t>(value);
    // The signed type lets "-5" parse, so negatives are refused here; 0 is accepted.
    if (!options.frames || *options.frames < 0)
      return "--frames expects a count of frames, found " + quoted;
  }
  return {};
}

std::string KeyLine(std::string_view key, std::string_view does) {
  constexpr size_t kColumn = 22;
  std::string line(2, ' ');
  line += key;
  // Pads to the column but adds at least one space, so a long key still stands apart from its
  // text. "mouse drag" makes 12 characters with the indent and gets 10 spaces.
  line.resize(std::max(line.size() + 1, kColumn), ' ');
  line += does;
  return line + "\n";
}

}  // namespace

ParsedOptions ParseOptions(std::span<const std::string_view> args) {
  ParsedOptions parsed;
  Options& options = parsed.options;
  parsed.error = WalkArguments(
      args, kValueFlags,
      [&options](std::string_view arg) {
        if (arg == "--headless") {
          options.headless = true;
        } else if (arg == "--help") {
          options.help = true;
        } else if (arg == "--version") {
          options.version = true;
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

std::string Usage(std::span<const std::string_view> sceneNames,
                  const std::filesystem::path& dataFolder) {
  std::string text =
      "usage: furlong [options]\n"
      "  --headless        run without a window, at 1/60 s a frame, as fast as possible\n"
      "  --script FILE     run the commands in FILE, then quit\n"
      "  --scene NAME      start in the scene NAME\n"
      "  --data-dir DIR    keep saves and settings in DIR\n"
      "  --seed N          seed the random source with N\n"
      "  --frames N        quit after N frames\n"
      "  --version         print the version\n"
      "  --help            show this text\n"
      "\nscenes:";
  for (const std::string_view name : sceneNames) {
    text += ' ';
    text += name;
  }
  text += "\n\nwindow keys:\n" + KeyLine("left mouse button", "press what is under the pointer") +
          KeyLine("mouse drag", "look round in free roam");
  for (const WindowKey& key : kWindowKeys) text += KeyLine(key.name, key.does);
  text += "\nsaves and settings (this run): " + dataFolder.string() +
          "\n  set by --data-dir, else FURLONG_DATA_DIR, else $XDG_DATA_HOME/furlong, else "
          "~/.local/share/furlong\n";
  return text;
}

}  // namespace app
