// Korvani Sudoku. Licensed under the MIT licence.
#include "game/wrong_digits.h"

namespace korvani {
namespace {

// Reads the digit of a 1-based cell, giving '0' past the string's end, so a short string counts as
// empty there.
char At(std::string_view text, int cell) {
  const auto at = static_cast<std::size_t>(cell - 1);
  return at < text.size() ? text[at] : '0';
}

}  // namespace

std::vector<int> WrongCells(const GridShape& shape, std::string_view grid, std::string_view givens,
                            std::string_view solution) {
  // The solution is used only when it covers every cell with no '0' left in it.
  const bool solved = solution.size() == static_cast<std::size_t>(shape.CellCount()) &&
                      solution.find('0') == std::string_view::npos;
  std::vector<int> wrong;
  for (int cell = 1; cell <= shape.CellCount(); ++cell) {
    const char shown = At(grid, cell);
    const char given = At(givens, cell);
    // A given cell is judged only against its given, never against its peers.
    if (given != '0') {
      if (shown != given) wrong.push_back(cell);
      continue;
    }
    if (shown == '0') continue;
    bool clashes = false;
    // Any peer showing the same digit, given or the player's, makes the cell wrong.
    for (int peer : shape.Peers(cell)) clashes = clashes || At(grid, peer) == shown;
    if (clashes || (solved && At(solution, cell) != shown)) wrong.push_back(cell);
  }
  return wrong;
}

}  // namespace korvani
