#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/script.h"
#include "engine/ui_input.h"
#include "engine/world.h"

namespace app {

// What a script needs from the front end it runs in.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  // Writes a PNG of the frame on screen; returns why it could not, or nothing.
  virtual std::optional<std::string> Screenshot(const std::filesystem::path& file) = 0;
};

enum class ScriptState { Running, Finished, Failed };

// Plays a script against the world through the same pointer a person uses, so a scripted
// click reaches exactly what a real one would.
class ScriptRunner {
 public:
  ScriptRunner(std::vector<ScriptCommand> commands, engine::World& world,
               engine::UiPointer& pointer, ScriptHost& host);

  // Runs commands until one asks for a frame, one fails or the script ends. Call it once
  // before every frame; Running means the caller should run that frame.
  ScriptState Advance();
  ScriptState state() const { return _state; }
  // "script line N: expected ..., found ..." once the script failed.
  const std::string& failure() const { return _failure; }
  // Line of the command that runs now or ran last; 0 before the first.
  int line() const { return _line; }

 private:
  // Returns what went wrong, or nothing.
  std::optional<std::string> Execute(const ScriptCommand& command);
  std::optional<std::string> ClickCommand(const ScriptCommand& command, bool optional);
  std::optional<std::string> PressCommand(const ScriptCommand& command);
  std::optional<std::string> ReleaseCommand(const ScriptCommand& command);
  std::optional<std::string> ExpectSceneCommand(const ScriptCommand& command) const;
  std::optional<std::string> ExpectActivityCommand(const ScriptCommand& command) const;
  std::optional<std::string> ExpectTextCommand(const ScriptCommand& command) const;
  std::optional<std::string> ExpectPrefCommand(const ScriptCommand& command) const;
  std::optional<std::string> ExpectNearCommand(const ScriptCommand& command) const;
  std::optional<std::string> ExpectAnimCommand(const ScriptCommand& command) const;
  // The clip was started after the clip the previous expect-played found, or since the script
  // began.
  std::optional<std::string> ExpectPlayedCommand(const ScriptCommand& command);

  std::vector<ScriptCommand> _commands;
  engine::World& _world;
  engine::UiPointer& _pointer;
  ScriptHost& _host;
  size_t _next = 0;
  int64_t _framesOwed = 0;
  int _line = 0;
  ScriptState _state = ScriptState::Running;
  std::string _failure;
  uint64_t _clipsSeen = 0;
};

}  // namespace app
