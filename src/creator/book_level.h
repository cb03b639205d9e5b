// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <variant>

#include "creator/expert_bands.h"
#include "creator/levels.h"

namespace korvani {

// A level the book deals puzzles at: a designed level index (0..6) or,
// beyond Hard and on 9x9 grids only, an expert band.
using BookLevel = std::variant<int, ExpertBand>;

// The name a caption gives `level`: the band's name ("Tough"), or
// `names[level]` for a designed level ("" for 6 and for any index outside
// 0..6).
std::string BookLevelName(const BookLevel& level, const LevelNames& names);

}  // namespace korvani
