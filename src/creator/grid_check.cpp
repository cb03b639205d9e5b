// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/grid_check.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/grid_text.h"

namespace korvani {
namespace {

// The 0-based digit number of `ch` for a grid of `grid_size`, -1 if none.
int DigitIndex(char ch, int grid_size) {
  const std::size_t place = kAllDigits.find(ch);
  if (place == std::string_view::npos || static_cast<int>(place) >= grid_size) return -1;
  return static_cast<int>(place);
}

// Which kind of unit the first conflict is in, or nullptr when there is none.
const char* FirstConflict(std::string_view grid, int box_size) {
  const int grid_size = box_size * box_size;
  for (int unit = 0; unit < grid_size; ++unit) {
    std::uint32_t row = 0;
    std::uint32_t column = 0;
    std::uint32_t box = 0;
    for (int t = 0; t < grid_size; ++t) {
      const int box_row = (unit / box_size) * box_size + t / box_size;
      const int box_column = (unit % box_size) * box_size + t % box_size;
      const struct {
        int cell;
        std::uint32_t* seen;
        const char* name;
      } cells[] = {{unit * grid_size + t, &row, "row"},
                   {t * grid_size + unit, &column, "column"},
                   {box_row * grid_size + box_column, &box, "box"}};
      for (const auto& c : cells) {
        const int digit = DigitIndex(grid[static_cast<std::size_t>(c.cell)], grid_size);
        if (digit < 0) continue;
        const std::uint32_t bit = 1u << digit;
        if (*c.seen & bit) return c.name;
        *c.seen |= bit;
      }
    }
  }
  return nullptr;
}

bool HasRightLength(std::string_view grid, int box_size) {
  if (box_size != 3 && box_size != 4) return false;
  const std::size_t cells = static_cast<std::size_t>(box_size) * box_size * box_size * box_size;
  return grid.size() == cells;
}

}  // namespace

bool HasNoConflicts(std::string_view grid, int box_size) {
  return HasRightLength(grid, box_size) && FirstConflict(grid, box_size) == nullptr;
}

bool IsCompleteValidGrid(std::string_view grid, int box_size) {
  if (!HasNoConflicts(grid, box_size)) return false;
  // With no repeats, a full grid holds every digit once in every unit.
  const int grid_size = box_size * box_size;
  for (char ch : grid) {
    if (DigitIndex(ch, grid_size) < 0) return false;
  }
  return true;
}

ParsedGrid ParseTypedGrid(std::string_view text) {
  ParsedGrid parsed;
  // Letters typed in either case mean the same digit; the rest of the
  // rules are those of every grid line the program reads.
  std::string upper(text);
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  std::optional<std::string> grid = ParseGridLine(upper, &parsed.error);
  if (!grid) return parsed;
  const int box_size = grid->size() == 81 ? 3 : 4;
  if (const char* unit = FirstConflict(*grid, box_size)) {
    parsed.error = std::string("has a digit twice in one ") + unit;
    return parsed;
  }
  parsed.grid = std::move(*grid);
  parsed.box_size = box_size;
  return parsed;
}

}  // namespace korvani
