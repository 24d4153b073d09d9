#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Normal, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

using LogSink = std::function<void(const LogLine&)>;

// Writes a normal line to the current sink.
void Log(std::string_view text);
// Writes an error line to the current sink.
void LogError(std::string_view text);
// Replaces the process sink; returns the previous one. An empty sink drops lines.
LogSink SetLogSink(LogSink sink);

// Collects every line written while it lives; restores the previous sink afterwards.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return _lines; }
  // True when some line of that level equals text exactly.
  bool Contains(std::string_view text, LogLevel level = LogLevel::Normal) const;
  // True when some line of any level contains the fragment.
  bool ContainsFragment(std::string_view fragment) const;
  void Clear() { _lines.clear(); }

 private:
  std::vector<LogLine> _lines;
  LogSink _previous;
};

}  // namespace engine
