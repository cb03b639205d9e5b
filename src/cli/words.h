// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "creator/levels.h"

// What several commands of korvani-cli read and write alike.

namespace korvani::cli {

// A LEVEL word of the command line: 0 to 4, or the level's name in any
// letter case ("easy", "Hard"). std::nullopt for anything else.
std::optional<int> ParseMenuLevel(std::string_view word, const LevelNames& names);

// What the LEVEL words are, for usage errors.
inline constexpr std::string_view kLevelWords =
    "0 Easy, 1 Mild, 2 Moderate, 3 Difficult or 4 Hard (number or name)";

// `text` with every CR LF turned into LF: messages of the core are written
// for message boxes, a terminal wants LF alone.
std::string WithUnixLineEnds(std::string_view text);

}  // namespace korvani::cli
