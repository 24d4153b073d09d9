/*
 * Sends log lines to one process-wide sink, which a mutex guards. LogCapture swaps in its own sink
 * and puts the old one back when destroyed, so nested captures must end in reverse order.
 */
#include "engine/log.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {

// The analytics SDK may answer on a worker thread, so the sink is guarded.
std::mutex sinkMutex;
LogSink currentSink;

void Write(LogLevel level, std::string_view text) {
  // The lock is held while the sink runs and is not recursive, so a sink must not log or replace
  // the sink itself.
  const std::lock_guard lock(sinkMutex);
  if (currentSink) currentSink(LogLine{level, std::string(text)});
}

}  // namespace

void Log(std::string_view text) {
  Write(LogLevel::Normal, text);
}
void LogError(std::string_view text) {
  Write(LogLevel::Error, text);
}

LogSink SetLogSink(LogSink sink) {
  const std::lock_guard lock(sinkMutex);
  return std::exchange(currentSink, std::move(sink));
}

LogCapture::LogCapture()
    : _previous(SetLogSink([this](const LogLine& line) { _lines.push_back(line); })) {}

LogCapture::~LogCapture() {
  SetLogSink(std::move(_previous));
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
  for (const auto& line : _lines)
    if (line.level == level && line.text == text) return true;
  return false;
}

bool LogCapture::ContainsFragment(std::string_view fragment) const {
  for (const auto& line : _lines)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
