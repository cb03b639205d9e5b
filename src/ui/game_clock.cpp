// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/game_clock.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace korvani::ui {
namespace {

std::int64_t SteadyNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

GameClock::GameClock(std::function<std::int64_t()> now_ms)
    : now_ms_(now_ms ? std::move(now_ms) : std::function<std::int64_t()>(SteadyNowMs)) {
  Restart();
}

void GameClock::Restart(std::int64_t elapsed_ms, bool paused) {
  banked_ms_ = std::max<std::int64_t>(elapsed_ms, 0);
  run_start_ms_ = now_ms_();
  paused_ = paused;
}

void GameClock::Pause() {
  if (paused_) return;
  banked_ms_ = ElapsedMs();
  paused_ = true;
}

void GameClock::Resume() {
  if (!paused_) return;
  run_start_ms_ = now_ms_();
  paused_ = false;
}

std::int64_t GameClock::ElapsedMs() const {
  if (paused_) return banked_ms_;
  // A clock that steps back (a test clock, a suspended machine) must not
  // take time away from the player.
  return banked_ms_ + std::max<std::int64_t>(now_ms_() - run_start_ms_, 0);
}

QString ClockText(std::int64_t elapsed_ms) {
  const std::int64_t seconds = std::max<std::int64_t>(elapsed_ms, 0) / 1000;
  const auto two = [](std::int64_t value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
  };
  if (seconds >= 3600) {
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(two(seconds / 60 % 60), two(seconds % 60));
  }
  return QStringLiteral("%1:%2").arg(two(seconds / 60), two(seconds % 60));
}

}  // namespace korvani::ui
