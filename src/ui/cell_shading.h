// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

namespace korvani {
class Game;
}

namespace korvani::ui {

// How strongly a cell is tinted to show where the player is working.
enum class CellShade {
  kNone,
  kPeer,       // shares a row, column or box with the focus cell
  kSameDigit,  // shows the focus cell's digit
  kFocus,      // the focus cell itself
};

// Which of the tints the player wants.
struct Highlights {
  bool focus_cell = true;
  bool peers = true;
  bool same_digit = true;
};

// The tint of `cell` in `game` with `highlights` on; kNone for a cell out
// of range. The focus cell's own tint wins over a same-digit one, which
// wins over a peer's.
CellShade ShadeOf(const Game& game, int cell, const Highlights& highlights);

}  // namespace korvani::ui
