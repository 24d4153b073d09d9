#pragma once

#include <cstdint>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The frame every script and headless run steps by.
inline constexpr double kScriptFrameSeconds = 1.0 / 60;

enum class Verb {
  Wait,
  Click,
  TryClick,
  Press,
  Release,
  ExpectScene,
  ExpectActive,
  ExpectInactive,
  ExpectText,
  ExpectMatch,
  ExpectPref,
  ExpectPlayed,
  SetPref,
  Screenshot,
  Focus,
  Axis,
  Tap,
  ExpectNear,
  ExpectAnim,
  Quit,
};

// One line of a script, checked and ready to run.
struct ScriptCommand {
  int line = 0;
  Verb verb = Verb::Quit;
  std::string name;  // object, scene, pref key or file
  std::string text;  // expected text, or the pattern as written
  std::regex pattern;
  int64_t frames = 0;
  int32_t value = 0;  // pref value; for focus, 1 gained and 0 lost
  // axis: its value; expect-near: x, y, z and the tolerance.
  std::vector<float> numbers;
  // expect-anim: the parameter, or "state", and the value expected.
  std::string parameter;
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::string error;  // "script line N: ..." for the first malformed line; empty when none
};

// One command per line; blank lines and lines starting with '#' are skipped.
ParsedScript ParseScript(std::string_view text);

}  // namespace app
