/*
 * Runs an interpreter as a child process with an argument list, waits for it and turns its end
 * into one exit code.
 */
#include "app/balance/report_script.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

namespace balance {
namespace {

constexpr int kNotStarted = 127;

}  // namespace

int RunReportScript(const std::filesystem::path& python, const std::filesystem::path& script,
                    const std::filesystem::path& reportFolder, bool plots) {
  std::vector<std::string> words{python.string(), script.string(), reportFolder.string()};
  if (!plots) words.emplace_back("--no-plots");
  std::vector<char*> argv;
  // The pointers lead into `words`, which must stay unchanged until the spawn; the null pointer
  // ends the list.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return kNotStarted;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return kNotStarted;
  // A child ended by a signal has no exit code and also gives 127.
  return WIFEXITED(status) ? WEXITSTATUS(status) : kNotStarted;
}

}  // namespace balance
