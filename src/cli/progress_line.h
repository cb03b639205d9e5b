// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

namespace korvani::cli {

// Whether a long run shows how it is going.
enum class ProgressDisplay {
  kShown,   // standard error is a terminal and --quiet was not given
  kHidden,  // anything else: a log file or a pipe gets no progress lines
};

// The line on standard error that tells how a long run is going, such as
// "generate: 120/1000 puzzles, 4.2/s, 3:25 left": items done of the total
// (the total once it is known), the rate and the time left. It is redrawn
// in place with a carriage return, at most a few times a second, and
// erased at the end. Only the calling thread may use it.
class ProgressLine {
 public:
  // `label` opens the line ("generate"), `noun` follows the counts
  // ("puzzles"); `total` is the number of items when it is known from the
  // start. Draws the line at once when shown.
  ProgressLine(std::ostream& err, ProgressDisplay display, std::string label, std::string noun,
               std::optional<std::size_t> total = std::nullopt);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // How many items the run has, once that is known.
  void SetTotal(std::size_t total);
  // `count` more items are done; redraws when a redraw is due.
  void Advance(std::size_t count = 1);
  // `done` items are done in all; redraws when a redraw is due.
  void SetDone(std::size_t done);
  // Redraws when a redraw is due (the rate and time left move on while
  // nothing finishes).
  void Refresh();
  // Erases the line, before something else is written to the terminal;
  // the next Advance or Refresh draws it again.
  void Clear();

  // The line's text for `done` of `total` items after `elapsed`.
  static std::string Text(const std::string& label, const std::string& noun, std::size_t done,
                          std::optional<std::size_t> total, std::chrono::duration<double> elapsed);

 private:
  void Draw();

  std::ostream& err_;
  ProgressDisplay display_;
  std::string label_;
  std::string noun_;
  std::size_t done_ = 0;
  std::optional<std::size_t> total_;
  std::chrono::steady_clock::time_point start_;
  std::optional<std::chrono::steady_clock::time_point> last_draw_;
  std::size_t drawn_width_ = 0;  // 0 when nothing is on the line
};

}  // namespace korvani::cli
