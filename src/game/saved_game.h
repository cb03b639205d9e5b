// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstddef>
#include <vector>

#include "game/game_state.h"
#include "game/undo_history.h"

namespace korvani {

// The game in progress as it is kept between runs of the program: enough
// to put it back exactly as the player left it, its history included.
struct SavedGame : GameState {
  std::vector<GameStep> steps;
  std::size_t history_position = 0;

  friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

}  // namespace korvani
