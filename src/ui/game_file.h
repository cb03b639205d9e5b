// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QString>
#include <optional>

#include "game/saved_game.h"

namespace korvani::ui {

// Writes `game` to `path` as JSON through ReplaceFileContent: the new file
// is written beside the old one, synced and renamed over it only when
// complete, so a crash or a full disk never leaves half a game. Creates the folder when it is
// missing. False with a reason in `error` (when not null) on failure. Cells keep their designed
// colour as 0xRRGGBB and the level its caption text, as the program has always written them.
bool WriteGameFile(const QString& path, const SavedGame& game, QString* error = nullptr);

enum class KeptGameStatus {
  kRead,
  kMissing,
  kDamaged,  // there, but not a whole game this program could have written
};

struct KeptGameRead {
  KeptGameStatus status = KeptGameStatus::kMissing;
  std::optional<SavedGame> game;  // set when kRead
  QString problem;                // why it is kDamaged, as "it is ..."
};

// Reads a game written by WriteGameFile, through the rules for files the
// program did not just make: a folder, a device, a named pipe or a file
// over the size limit is refused without blocking or reading on. A file
// that is not a complete, consistent game (cut short, not JSON, wrong
// sizes, foreign characters, colours or captions, a history that does not
// fit the grid) is kDamaged, never half restored.
KeptGameRead ReadKeptGame(const QString& path);

// The game ReadKeptGame reads, or nullopt whatever the reason.
std::optional<SavedGame> ReadGameFile(const QString& path);

}  // namespace korvani::ui
