// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/cell_state.h"
#include "game/level_caption.h"

namespace korvani {

// Where a game stands. The clock runs only while a puzzle is being played.
enum class GameProgress : std::uint8_t {
  kOpen,      // no puzzle on the grid yet (empty, or one being typed in)
  kPlaying,   // a puzzle is being played
  kFinished,  // the player filled the last cell rightly; the time counted
  kAssisted,  // Solve filled the grid in: the game no longer counts
};

// Everything of a game but its history: what New, Clear, Load, a paste, a
// switch of grid size and "Play this grid" replace as one undoable step,
// and what the kept game holds besides the history.
struct GameState {
  int box_size = 3;
  // The puzzle's givens as a GridString (all "0" when the grid is free:
  // after Clear, or a Load of a file that records no givens).
  std::string givens;
  // Every cell, 1..CellCount in order.
  std::vector<CellState> cells;
  LevelCaption caption;
  std::int64_t elapsed_ms = 0;
  GameProgress progress = GameProgress::kOpen;
  // The grid file the game was last loaded from or saved to; "" for none.
  std::string file_path;

  friend bool operator==(const GameState&, const GameState&) = default;
};

// True when the clock of a game at `progress` whose cells show `grid` (a
// GridString) counts time: while a puzzle is played, and after Solve while
// the player has taken some of its digits back (the time then no longer
// counts for a best time).
inline bool ClockRuns(GameProgress progress, const std::string& grid) {
  if (progress == GameProgress::kPlaying) return true;
  return progress == GameProgress::kAssisted && grid.find('0') != std::string::npos;
}

// True when `state` is a game that is over: finished by the player, or
// filled in by Solve. A kept game that is over is not offered again.
inline bool IsOver(const GameState& state) {
  if (state.progress == GameProgress::kFinished) return true;
  if (state.progress != GameProgress::kAssisted) return false;
  for (const CellState& cell : state.cells) {
    if (cell.Empty()) return false;
  }
  return true;
}

}  // namespace korvani
