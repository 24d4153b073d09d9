#pragma once

#include <cstdint>
#include <ostream>

namespace balance {

// One line on a terminal, redrawn in place: a bar, races done of the total, and the time left
// at the pace so far. Draws nothing when the stream is not a terminal.
class ProgressBar {
 public:
  ProgressBar(std::ostream& out, bool isTerminal) : _out(out), _isTerminal(isTerminal) {}

  void Show(int64_t done, int64_t total, double elapsedSeconds);
  // Ends the line.
  void Finish();

  // The line itself, for a width of `barWidth` cells.
  static std::string Line(int64_t done, int64_t total, double elapsedSeconds, int barWidth);

 private:
  std::ostream& _out;
  bool _isTerminal;
  bool _shown = false;
};

}  // namespace balance
