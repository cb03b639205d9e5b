// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace korvani {

// Monotonic milliseconds; the game reads time through one of these so that
// tests can pass their own clock.
using MillisecondClock = std::function<std::int64_t()>;

// The time spent on the game in progress. It reads the clock only when
// asked, so it needs no timer of its own; the window refreshes its display.
// Two things hold it: the player's pause, and the game itself while no
// puzzle is in play (before one is on the grid, after the finish). It
// counts only while neither holds it.
class GameClock {
 public:
  // `now_ms` empty uses a steady clock.
  explicit GameClock(MillisecondClock now_ms = {});

  // Starts again from `elapsed_ms` (clamped at 0), not paused, and held
  // when `held`.
  void Restart(std::int64_t elapsed_ms = 0, bool held = false);
  void Pause();
  void Resume();
  bool Paused() const { return paused_; }
  // Holds or releases the clock for the game (no puzzle in play).
  void SetHeld(bool held);
  bool Held() const { return held_; }
  bool Counting() const { return !paused_ && !held_; }
  std::int64_t ElapsedMs() const;

 private:
  // Banks the time of the current run before it stops counting, or starts
  // a run once it counts again.
  void Change(bool paused, bool held);

  MillisecondClock now_ms_;
  std::int64_t banked_ms_ = 0;  // time counted before the current run
  std::int64_t run_start_ms_ = 0;
  bool paused_ = false;
  bool held_ = false;
};

// "mm:ss", or "h:mm:ss" from an hour on; negative times show as 00:00.
std::string ClockText(std::int64_t elapsed_ms);

}  // namespace korvani
