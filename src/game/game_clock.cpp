// Korvani Sudoku. Licensed under the MIT licence.
#include "game/game_clock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

namespace korvani {
namespace {

std::int64_t SteadyNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

GameClock::GameClock(MillisecondClock now_ms)
    : now_ms_(now_ms ? std::move(now_ms) : MillisecondClock(SteadyNowMs)) {
  Restart();
}

void GameClock::Restart(std::int64_t elapsed_ms, bool held) {
  banked_ms_ = std::max<std::int64_t>(elapsed_ms, 0);
  run_start_ms_ = now_ms_();
  paused_ = false;
  held_ = held;
}

void GameClock::Change(bool paused, bool held) {
  const bool was_counting = Counting();
  if (was_counting) banked_ms_ = ElapsedMs();
  paused_ = paused;
  held_ = held;
  if (!was_counting && Counting()) run_start_ms_ = now_ms_();
}

void GameClock::Pause() { Change(true, held_); }

void GameClock::Resume() { Change(false, held_); }

void GameClock::SetHeld(bool held) { Change(paused_, held); }

std::int64_t GameClock::ElapsedMs() const {
  if (!Counting()) return banked_ms_;
  // A clock that steps back (a test clock, a suspended machine) must not
  // take time away from the player.
  return banked_ms_ + std::max<std::int64_t>(now_ms_() - run_start_ms_, 0);
}

std::string ClockText(std::int64_t elapsed_ms) {
  const long long seconds = std::max<std::int64_t>(elapsed_ms, 0) / 1000;
  char text[32];
  if (seconds >= 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
  } else {
    std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
  }
  return text;
}

}  // namespace korvani
