// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/cell_state.h"
#include "game/level_caption.h"
#include "game/undo_history.h"

namespace korvani {

// The game in progress as it is kept between runs of the program: enough
// to put it back exactly as the player left it.
struct SavedGame {
  int box_size = 3;
  // The puzzle's givens as a GridString (all "0" when there is no puzzle,
  // e.g. after Clear or Load), so that Reset works after a resume.
  std::string givens;
  // Every cell, 1..CellCount in order.
  std::vector<CellState> cells;
  LevelCaption caption;
  std::int64_t elapsed_ms = 0;
  std::vector<GameStep> steps;
  std::size_t history_position = 0;

  friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

}  // namespace korvani
