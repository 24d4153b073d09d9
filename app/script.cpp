/*
 * Parses a script's text, one command to a line, into verbs with checked arguments. ParseScript
 * splits the lines, FindVerb looks up the first word, and ReadArguments reads the rest as that
 * verb needs. Problems travel back as text, with an empty string for none. The first problem ends
 * the parse and clears the commands, so a caller gets either the whole script or an error naming
 * its line.
 */
#include "app/script.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "app/quoted.h"
#include "app/script_pattern.h"

namespace app {
namespace {

struct VerbSpelling {
  std::string_view word;
  Verb verb;
};

constexpr VerbSpelling kVerbs[] = {
    {"wait", Verb::Wait},
    {"click", Verb::Click},
    {"try-click", Verb::TryClick},
    {"press", Verb::Press},
    {"release", Verb::Release},
    {"expect-scene", Verb::ExpectScene},
    {"expect-active", Verb::ExpectActive},
    {"expect-inactive", Verb::ExpectInactive},
    {"expect-text", Verb::ExpectText},
    {"expect-match", Verb::ExpectMatch},
    {"expect-pref", Verb::ExpectPref},
    {"expect-played", Verb::ExpectPlayed},
    {"set-pref", Verb::SetPref},
    {"screenshot", Verb::Screenshot},
    {"axis", Verb::Axis},
    {"tap", Verb::Tap},
    {"expect-near", Verb::ExpectNear},
    {"expect-anim", Verb::ExpectAnim},
    {"focus", Verb::Focus},
    {"quit", Verb::Quit},
};

std::optional<Verb> FindVerb(std::string_view word) {
  for (const auto& spelling : kVerbs)
    if (spelling.word == word) return spelling.verb;
  return std::nullopt;
}

// Quotes what was found; an empty argument reads as "nothing".
std::string Found(std::string_view text) {
  return text.empty() ? "nothing" : Quoted(text);
}

// Splits off the first space-separated word; the rest starts after exactly one space, so a
// text argument keeps its own spacing.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
  // Two spaces in a row leave an empty word behind: "a  b" splits into "a" and " b", and that rest
  // into an empty word and "b".
  const size_t space = text.find(' ');
  if (space == std::string_view::npos) return {text, {}};
  return {text.substr(0, space), text.substr(space + 1)};
}

std::optional<int32_t> ParseInt32(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end check is what refuses "12x".
  // Empty text and numbers beyond 32 bits come back as errors.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int64_t> ParseWaitFrames(std::string_view text) {
  double seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // from_chars also accepts "inf" and "nan", which have no frame count, hence the isfinite test.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) ||
      seconds < 0)
    return std::nullopt;
  // Rounds to the nearest whole frame, so a wait shorter than half a frame becomes 0 frames.
  return std::llround(seconds / kScriptFrameSeconds);
}

std::optional<float> ParseFloat(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// Reads `count` numbers from the words of `text`; nothing unless exactly that many are there.
std::optional<std::vector<float>> ParseFloats(std::string_view text, size_t count) {
  std::vector<float> numbers;
  while (!text.empty()) {
    const auto [word, rest] = SplitWord(text);
    // A doubled space gives an empty word here, which ParseFloat refuses, so numbers must be
    // exactly one space apart.
    const auto number = ParseFloat(word);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    text = rest;
  }
  if (numbers.size() != count) return std::nullopt;
  return numbers;
}

// Fills in the command's arguments from the rest of its line; returns what is wrong, or nothing.
std::string ReadArguments(ScriptCommand& command, std::string_view rest) {
  const auto [first, afterFirst] = SplitWord(rest);
  switch (command.verb) {
    case Verb::Quit:
      return rest.empty() ? "" : "expected nothing after quit, found " + Found(rest);
    case Verb::Wait: {
      const auto frames = ParseWaitFrames(rest);
      if (!frames) return "expected a number of seconds, found " + Found(rest);
      command.frames = *frames;
      return {};
    }
    case Verb::ExpectText:
    case Verb::ExpectMatch: {
      if (first.empty()) return "expected an object name, found nothing";
      command.name = first;
      // The text may be empty, and it keeps inner and trailing spaces because only the one space
      // after the name is split off.
      command.text = afterFirst;
      if (command.verb == Verb::ExpectText) return {};
      auto compiled = CompilePattern(command.text);
      // The string alternative carries the compile problem, so it is tested before the regex is
      // moved out.
      if (auto* problem = std::get_if<std::string>(&compiled))
        return "expected a regular expression, found " + Found(command.text) + " (" + *problem +
               ")";
      command.pattern = std::move(std::get<std::regex>(compiled));
      return {};
    }
    case Verb::ExpectPref:
    case Verb::SetPref: {
      if (first.empty()) return "expected a pref key, found nothing";
      // A missing value leaves afterFirst empty, which fails to parse, so a key on its own is
      // reported as "found nothing".
      const auto value = ParseInt32(afterFirst);
      if (!value) return "expected a 32-bit integer value, found " + Found(afterFirst);
      command.name = first;
      command.value = *value;
      return {};
    }
    case Verb::Focus:
      if (rest != "lost" && rest != "gained")
        return "expected lost or gained, found " + Found(rest);
      command.value = rest == "gained" ? 1 : 0;
      return {};
    case Verb::Axis: {
      const auto value = ParseFloats(afterFirst, 1);
      if (first.empty() || !value) return "expected an axis name and a value, found " + Found(rest);
      command.name = first;
      command.numbers = *value;
      return {};
    }
    case Verb::ExpectNear: {
      // The numbers keep the line's order: X, Y and Z at 0 to 2, the tolerance at 3.
      const auto numbers = ParseFloats(afterFirst, 4);
      if (first.empty() || !numbers)
        return "expected an object name, X Y Z and a tolerance, found " + Found(rest);
      command.name = first;
      command.numbers = *numbers;
      return {};
    }
    case Verb::ExpectAnim: {
      // The value is all that is left of the line, so it may contain spaces, while the object name
      // and the parameter may not.
      const auto [parameter, value] = SplitWord(afterFirst);
      if (first.empty() || parameter.empty() || value.empty())
        return "expected an object name, a parameter or state, and a value, found " + Found(rest);
      command.name = first;
      command.parameter = parameter;
      command.text = value;
      return {};
    }
    case Verb::Screenshot:
      if (rest.empty()) return "expected a file name, found nothing";
      // Takes the whole rest of the line, so a file name may contain spaces.
      command.name = rest;
      return {};
    // Verbs without a case above, such as click, press, tap and expect-scene, take exactly one
    // word. A new verb with other arguments needs its own case, or it is read this way.
    default:
      if (first.empty() || !afterFirst.empty()) return "expected one name, found " + Found(rest);
      command.name = first;
      return {};
  }
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
  ParsedScript script;
  int lineNumber = 0;
  while (!text.empty()) {
    const size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    // After the last line there is no newline, and emptying text is what ends the loop.
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    // Counted before blank lines and comments are skipped, so reported numbers match the lines of
    // the file.
    ++lineNumber;
    // Windows line ends leave a carriage return that would otherwise become part of the last
    // argument.
    if (line.ends_with('\r')) line.remove_suffix(1);
    // A # starts a comment only as the first character. An indented command or comment is not
    // skipped: its first word is empty, so it is refused as an unknown command.
    if (line.find_first_not_of(" \t") == std::string_view::npos || line.starts_with('#')) continue;

    const auto [word, rest] = SplitWord(line);
    ScriptCommand command;
    command.line = lineNumber;
    const auto verb = FindVerb(word);
    std::string problem =
        verb ? "" : "expected a command such as wait, click or expect-text, found " + Found(word);
    if (verb) {
      command.verb = *verb;
      problem = ReadArguments(command, rest);
    }
    if (!problem.empty()) {
      script.error = "script line " + std::to_string(lineNumber) + ": " + problem;
      script.commands.clear();
      return script;
    }
    script.commands.push_back(std::move(command));
  }
  return script;
}

}  // namespace app
