#pragma once

#include <filesystem>
#include <fstream>

#include "engine/log.h"

namespace app {

// The log file in the data folder.
std::filesystem::path LogFile(const std::filesystem::path& dataFolder);

// While it lives, every log line goes to stderr and to the log file, which starts empty.
// The file is appended to, so that StderrToLog can write into it at the same time.
class AppLog {
 public:
  explicit AppLog(const std::filesystem::path& dataFolder);
  ~AppLog();
  AppLog(const AppLog&) = delete;
  AppLog& operator=(const AppLog&) = delete;

 private:
  std::ofstream _file;
  engine::LogSink _previous;
};

// While it lives, whatever the process writes to stderr goes to the log file instead. The sound
// and display libraries print their own complaints there while they look for a device; the
// game says in one line of its own what it found.
class StderrToLog {
 public:
  explicit StderrToLog(const std::filesystem::path& dataFolder);
  ~StderrToLog();
  StderrToLog(const StderrToLog&) = delete;
  StderrToLog& operator=(const StderrToLog&) = delete;

 private:
  int _savedStderr = -1;
};

}  // namespace app
