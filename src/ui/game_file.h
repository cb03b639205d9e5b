// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QString>
#include <optional>

#include "game/saved_game.h"

namespace korvani::ui {

// Writes `game` to `path` as JSON through QSaveFile: the new file is
// written beside the old one and renamed over it only when complete, so a
// crash never leaves half a game. Creates the folder when it is missing.
// False with a reason in `error` (when not null) on failure. Cells keep
// their designed colour as 0xRRGGBB and the level its caption text, as
// the program has always written them.
bool WriteGameFile(const QString& path, const SavedGame& game, QString* error = nullptr);

// Reads a game written by WriteGameFile. nullopt when the file is missing
// or is not a complete, consistent game (wrong sizes, foreign characters,
// colours or captions, a history that does not fit the grid): a damaged
// file is skipped, never half restored.
std::optional<SavedGame> ReadGameFile(const QString& path);

}  // namespace korvani::ui
