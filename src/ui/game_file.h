// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/undo_history.h"

namespace korvani::ui {

// The game in progress as it is kept between runs of the program: enough
// to put the window back exactly as the player left it.
struct SavedGame {
  int box_size = 3;
  // The puzzle's givens as a GridString (all "0" when there is no puzzle,
  // e.g. after Clear or Load), so that Reset works after a resume.
  std::string givens;
  // Every cell, 1..CellCount in order: text, colour, marks.
  std::vector<CellState> cells;
  QString level_caption;
  std::int64_t elapsed_ms = 0;
  std::vector<GameStep> steps;
  std::size_t history_position = 0;

  friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

// Writes `game` to `path` as JSON through QSaveFile: the new file is
// written beside the old one and renamed over it only when complete, so a
// crash never leaves half a game. Creates the folder when it is missing.
// False with a reason in `error` (when not null) on failure.
bool WriteGameFile(const QString& path, const SavedGame& game, QString* error = nullptr);

// Reads a game written by WriteGameFile. nullopt when the file is missing
// or is not a complete, consistent game (wrong sizes, foreign characters,
// a history that does not fit the grid): a damaged file is skipped, never
// half restored.
std::optional<SavedGame> ReadGameFile(const QString& path);

}  // namespace korvani::ui
