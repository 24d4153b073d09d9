#include "app/app_log.h"

#include <iostream>

namespace app {

AppLog::AppLog(const std::filesystem::path& dataFolder)
    : _file(dataFolder / "furlong.log", std::ios::trunc) {
  _previous = engine::SetLogSink([this](const engine::LogLine& line) {
    const char* prefix = line.level == engine::LogLevel::Error ? "error: " : "";
    std::cerr << prefix << line.text << '\n';
    // Flushed per line so that the file tells what happened up to a crash.
    _file << prefix << line.text << std::endl;
  });
}

AppLog::~AppLog() {
  engine::SetLogSink(std::move(_previous));
}

}  // namespace app
