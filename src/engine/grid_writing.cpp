// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/grid_writing.h"

#include <algorithm>

#include "engine/digits.h"
#include "engine/text_characters.h"

namespace korvani {
namespace {

// Each format paired with its name, so GridFormatName and GridFormatFromName search the same table
// in both directions.
struct NamedFormat {
  GridFormat format;
  std::string_view name;
};

constexpr NamedFormat kFormats[] = {{GridFormat::kLine, "line"},
                                    {GridFormat::kSdk, "sdk"},
                                    {GridFormat::kSs, "ss"},
                                    {GridFormat::kGrid, "grid"}};

// An empty cell ("0") is written as "." in the sdk, ss and grid forms; the line form writes the
// grid unchanged and keeps its "0"s.
char Shown(char cell) { return cell == '0' ? '.' : cell; }

// The cell's digits as a pencil-mark grid shows them.
std::string MarksOf(std::string_view grid, const std::vector<std::string>& candidates,
                    std::size_t cell, int grid_size) {
  // A decided cell shows only its own digit, whatever its candidates entry holds.
  if (grid[cell] != '0') return std::string(1, grid[cell]);
  // A missing or empty entry falls back to the first grid_size characters of kAllDigits, every
  // digit of the size.
  if (cell < candidates.size() && !candidates[cell].empty()) return candidates[cell];
  return std::string(kAllDigits.substr(0, static_cast<std::size_t>(grid_size)));
}

std::string FramedMarks(std::string_view grid, const std::vector<std::string>& candidates,
                        int box_size) {
  const int grid_size = box_size * box_size;
  // Width is the longest mark group over all cells plus two spaces, so every cell's column has the
  // same width and the columns line up.
  std::size_t width = 0;
  for (std::size_t cell = 0; cell < grid.size(); ++cell) {
    width = std::max(width, MarksOf(grid, candidates, cell, grid_size).size());
  }
  width += 2;
  // One leading space per box plus its cells; for example, box_size 3 with a widest group of 3
  // digits gives width 5 and box_width 16.
  const std::size_t box_width = 1 + width * static_cast<std::size_t>(box_size);
  // The boxes' widths plus the box_size - 1 separators between them; in that example 16 * 3 + 2 =
  // 50, and "*" + 50 + "*" is exactly as long as a 52-character row.
  const std::size_t inner =
      box_width * static_cast<std::size_t>(box_size) + static_cast<std::size_t>(box_size - 1);
  const std::string edge = "*" + std::string(inner, '-') + "*\n";
  // The line between bands has "+" where boxes meet and "|" at both ends, the same length as a
  // row.
  std::string between = "|";
  for (int b = 0; b < box_size; ++b) {
    between += std::string(box_width, '-') + (b + 1 < box_size ? "+" : "|\n");
  }
  std::string text = edge;
  for (int r = 0; r < grid_size; ++r) {
    // No separator before the first band, because the top edge is already there.
    if (r > 0 && r % box_size == 0) text += between;
    text += "|";
    for (int c = 0; c < grid_size; ++c) {
      if (c % box_size == 0) text += " ";
      std::string marks =
          MarksOf(grid, candidates, static_cast<std::size_t>(r * grid_size + c), grid_size);
      // Pads with spaces up to width; it never cuts, since width exceeds every group.
      marks.resize(width, ' ');
      text += marks;
      if (c % box_size == box_size - 1) text += "|";
    }
    text += "\n";
  }
  return text + edge;
}

}  // namespace

std::string_view GridFormatName(GridFormat format) {
  for (const NamedFormat& named : kFormats) {
    if (named.format == format) return named.name;
  }
  // Empty text for a value the table does not hold.
  return "";
}

std::optional<GridFormat> GridFormatFromName(std::string_view name) {
  for (const NamedFormat& named : kFormats) {
    if (IsNameIgnoringCase(name, named.name)) {
      return named.format;
    }
  }
  return std::nullopt;
}

std::string WriteGrid(std::string_view grid, int box_size, GridFormat format) {
  const int grid_size = box_size * box_size;
  std::string text;
  switch (format) {
    case GridFormat::kLine:
      // The grid as given, with "0" for empty cells and no row breaks.
      return std::string(grid) + "\n";
    case GridFormat::kSdk:
      for (int r = 0; r < grid_size; ++r) {
        for (int c = 0; c < grid_size; ++c)
          text += Shown(grid[static_cast<std::size_t>(r * grid_size + c)]);
        text += "\r\n";
      }
      return text;
    case GridFormat::kSs: {
      // As long as a row: grid_size cells plus box_size - 1 bars, so 11 dashes for a "..3|4..|.2."
      // row.
      const std::string dashes(static_cast<std::size_t>(grid_size + box_size - 1), '-');
      for (int r = 0; r < grid_size; ++r) {
        if (r > 0 && r % box_size == 0) text += dashes + "\r\n";
        for (int c = 0; c < grid_size; ++c) {
          if (c > 0 && c % box_size == 0) text += '|';
          text += Shown(grid[static_cast<std::size_t>(r * grid_size + c)]);
        }
        text += "\r\n";
      }
      return text;
    }
    case GridFormat::kGrid: {
      std::string border;
      for (int b = 0; b < box_size; ++b) {
        // Each box segment matches a row's "| " plus a character and a space per cell: for
        // box_size 3, both are 8 characters wide.
        border += "+" + std::string(static_cast<std::size_t>(2 * box_size + 1), '-');
      }
      border += "+\n";
      for (int r = 0; r < grid_size; ++r) {
        // A border opens each band, the first included; the closing border is added on return.
        if (r % box_size == 0) text += border;
        for (int c = 0; c < grid_size; ++c) {
          if (c % box_size == 0) text += "| ";
          text += Shown(grid[static_cast<std::size_t>(r * grid_size + c)]);
          text += ' ';
        }
        text += "|\n";
      }
      return text + border;
    }
  }
  // Reached only for a value outside the enum's cases, giving empty text.
  return text;
}

std::string WritePencilMarks(std::string_view grid, const std::vector<std::string>& candidates,
                             int box_size, PencilMarkFormat format) {
  const int grid_size = box_size * box_size;
  if (format == PencilMarkFormat::kFramed) return FramedMarks(grid, candidates, box_size);
  std::string text;
  for (std::size_t cell = 0; cell < grid.size(); ++cell) {
    // Each cell gets grid_size places, all "." until a candidate fills one.
    std::string places(static_cast<std::size_t>(grid_size), '.');
    for (const char digit : MarksOf(grid, candidates, cell, grid_size)) {
      // The place is the digit's index in kAllDigits; a character not found gives npos and, like a
      // digit beyond grid_size, fails the bound check and is skipped.
      const std::size_t place = kAllDigits.find(digit);
      if (place < places.size()) places[place] = digit;
    }
    text += places;
  }
  // All cells are written on one line, ended by a single LF.
  return text + "\n";
}

}  // namespace korvani
