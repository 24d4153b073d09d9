/*
 * Copies the game's log lines to stderr and a log file, and can turn the process's whole stderr
 * into that file for a while. AppLog does the first by swapping the log sink, StderrToLog the
 * second by swapping the descriptor; each puts back in its destructor what it replaced.
 */
#include "app/app_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace app {
namespace {

// Opening for append keeps old text, so a first stream empties or creates the file.
std::ofstream EmptiedForAppending(const std::filesystem::path& file) {
  std::ofstream(file, std::ios::trunc).close();
  return std::ofstream(file, std::ios::app);
}

// Text still buffered when the descriptor changes would come out at the wrong target.
void FlushStderr() {
  std::cerr.flush();
  std::fflush(stderr);
}

}  // namespace

std::filesystem::path LogFile(const std::filesystem::path& dataFolder) {
  return dataFolder / "furlong.log";
}

AppLog::AppLog(const std::filesystem::path& dataFolder)
    : _file(EmptiedForAppending(LogFile(dataFolder))) {
  _previous = engine::SetLogSink([this](const engine::LogLine& line) {
    const char* prefix = line.level == engine::LogLevel::Error ? "error: " : "";
    std::cerr << prefix << line.text << '\n';
    // Flushed per line so that the file tells what happened up to a crash.
    _file << prefix << line.text << std::endl;
  });
}

AppLog::~AppLog() {
  // The sink uses _file, so it has to be replaced before the members are destroyed.
  engine::SetLogSink(std::move(_previous));
}

StderrToLog::StderrToLog(const std::filesystem::path& dataFolder) {
  const int file =
      ::open(LogFile(dataFolder).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) return;
  FlushStderr();
  _savedStderr = ::dup(STDERR_FILENO);
  // Without a saved copy the destructor could not restore stderr, so it is then left alone.
  if (_savedStderr >= 0) ::dup2(file, STDERR_FILENO);
  ::close(file);
}

StderrToLog::~StderrToLog() {
  if (_savedStderr < 0) return;
  FlushStderr();
  ::dup2(_savedStderr, STDERR_FILENO);
  ::close(_savedStderr);
}

}  // namespace app
