// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/grid_forms.h"
#include "engine/text_characters.h"

// The grid reader's last step (rule 5 and the candidates of rules 2 and
// 4 in grid_forms.h): cells laid out from the text, read as digits, empty
// cells and candidates, with the messages that name a fault's place.

namespace korvani::grid_cells {

using Line = std::vector<TextCharacter>;

inline bool Is(const TextCharacter& ch, char32_t code) { return ch.valid && ch.code == code; }

// "9x9", "16x16".
std::string SizeName(int grid_size);
// "1 cell", "3 cells".
std::string Count(std::size_t count, std::string_view noun);
// A character for a message; a space is "a space".
std::string Describe(const TextCharacter& ch);
// The bytes of `characters` as one text.
std::string TextOf(std::span<const TextCharacter> characters);
// The digit `ch` stands for in a grid of `grid_size`, lower-case letters
// read as upper case; nullopt for anything else.
std::optional<char> DigitOf(const TextCharacter& ch, int grid_size);
// Where cell `index` stands, for a message: "position 12" on one line,
// "row 2, column 3" else.
std::string PlaceOf(std::size_t index, int grid_size, bool on_one_line);

// Rule 5: laid-out cells (one character each, grid_size^2 of them) as a
// GridString.
GridReading ReadCells(std::span<const TextCharacter> cells, int grid_size, bool on_one_line);
// Rule 4: groups of candidate digits, one per cell.
GridReading ReadCandidateGroups(const std::vector<Line>& groups, int grid_size);
// Rule 2's pencil-mark line: grid_size characters per cell.
GridReading ReadCandidateLine(const Line& word, int grid_size);

}  // namespace korvani::grid_cells
