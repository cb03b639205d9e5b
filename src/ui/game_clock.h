// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace korvani::ui {

// The time spent on the game in progress. It reads a monotonic clock only
// when asked, so it needs no timer of its own; the window refreshes its
// display once a second. Tests pass their own clock.
class GameClock {
 public:
  // `now_ms` returns monotonic milliseconds; empty uses a steady clock.
  explicit GameClock(std::function<std::int64_t()> now_ms = {});

  // Starts counting from `elapsed_ms` (clamped at 0), running unless
  // `paused`.
  void Restart(std::int64_t elapsed_ms = 0, bool paused = false);
  void Pause();
  void Resume();
  bool Paused() const { return paused_; }
  std::int64_t ElapsedMs() const;

 private:
  std::function<std::int64_t()> now_ms_;
  std::int64_t banked_ms_ = 0;  // time counted before the current run
  std::int64_t run_start_ms_ = 0;
  bool paused_ = false;
};

// "mm:ss", or "h:mm:ss" from an hour on; negative times show as 00:00.
QString ClockText(std::int64_t elapsed_ms);

}  // namespace korvani::ui
