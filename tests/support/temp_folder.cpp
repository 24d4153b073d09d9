/*
 * Makes a temp folder whose name joins the process id and a counter, and deletes it on
 * destruction.
 */
#include "tests/support/temp_folder.h"

#include <unistd.h>

#include <atomic>
#include <string>
#include <system_error>

namespace testing_support {
namespace {
std::atomic<int> counter{0};
}

TempFolder::TempFolder()
    : _path(std::filesystem::temp_directory_path() /
            ("furlong-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++))) {
  // Clears what an earlier process with the same id may have left.
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
  std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
}

}  // namespace testing_support
