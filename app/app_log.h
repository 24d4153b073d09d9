#pragma once

#include <filesystem>
#include <fstream>

#include "engine/log.h"

namespace app {

// While it lives, every log line goes to stderr and to furlong.log in the data folder.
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

}  // namespace app
