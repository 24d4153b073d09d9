/*
 * Builds a one-line text bar and redraws it in place. Show returns to the start of the terminal
 * line, prints the text that Line builds and notes that something is drawn; Finish reads that
 * note, so it adds a newline only after a drawn bar.
 */
#include "app/balance/progress_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace balance {
namespace {

constexpr int kBarWidth = 30;

std::string Duration(double seconds) {
  // Rounds up, so 0.2 seconds left reads "1 s"; a negative time counts as 0.
  const auto whole = static_cast<int64_t>(std::ceil(std::max(seconds, 0.0)));
  if (whole < 60) return std::to_string(whole) + " s";
  return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
}

}  // namespace

std::string ProgressBar::Line(int64_t done, int64_t total, double elapsedSeconds, int barWidth) {
  const double share = total > 0 ? std::clamp(static_cast<double>(done) / total, 0.0, 1.0) : 0;
  // Truncates: 1 of 4 at width 30 fills 7 cells. The clamped share keeps the subtraction below
  // from wrapping.
  const auto filled = static_cast<size_t>(share * barWidth);
  std::string line = "[";
  line.append(filled, '#');
  line.append(static_cast<size_t>(barWidth) - filled, '.');
  line += "] ";
  line += std::to_string(done);
  line += '/';
  line += std::to_string(total);
  line += " races";
  if (done > 0 && done < total) {
    // 10 of 40 races in 5 seconds leave 5 / 10 * 30 = 15 seconds.
    const double left =
        elapsedSeconds / static_cast<double>(done) * static_cast<double>(total - done);
    line += ", ";
    line += Duration(left);
    line += " left";
  }
  return line;
}

void ProgressBar::Show(int64_t done, int64_t total, double elapsedSeconds) {
  if (!_isTerminal) return;
  // Clears what a longer line before it left.
  _out << '\r' << Line(done, total, elapsedSeconds, kBarWidth) << "\x1b[K" << std::flush;
  _shown = true;
}

void ProgressBar::Finish() {
  if (_shown) _out << '\n' << std::flush;
  _shown = false;
}

}  // namespace balance
