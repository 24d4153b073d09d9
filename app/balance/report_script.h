#pragma once

#include <filesystem>
#include <string>

namespace balance {

// Runs `python script reportFolder` (with --no-plots when asked) and waits for it. Returns its
// exit code, or 127 when the interpreter could not be started. No shell sees the arguments.
int RunReportScript(const std::filesystem::path& python, const std::filesystem::path& script,
                    const std::filesystem::path& reportFolder, bool plots);

}  // namespace balance
