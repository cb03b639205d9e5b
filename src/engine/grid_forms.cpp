// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/grid_forms.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <span>
#include <utility>

#include "engine/grid_cells.h"
#include "engine/text_characters.h"

namespace korvani {
namespace {

using grid_cells::Count;
using grid_cells::DigitOf;
using grid_cells::Is;
using grid_cells::Line;
using grid_cells::ReadCandidateGroups;
using grid_cells::ReadCandidateLine;
using grid_cells::ReadCells;
using grid_cells::SizeName;
using grid_cells::TextOf;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsSpace(const TextCharacter& ch) { return ch.code == ' ' || ch.code == '\t'; }

std::vector<Line> SplitIntoLines(const std::vector<TextCharacter>& characters) {
  std::vector<Line> lines(1);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const TextCharacter& ch = characters[i];
    if (Is(ch, '\r') || Is(ch, '\n')) {
      if (Is(ch, '\r') && i + 1 < characters.size() && Is(characters[i + 1], '\n')) ++i;
      lines.emplace_back();
    } else {
      lines.back().push_back(ch);
    }
  }
  return lines;
}

Line Trimmed(const Line& line) {
  auto first = std::find_if_not(line.begin(), line.end(), IsSpace);
  auto last = std::find_if_not(line.rbegin(), line.rend(), IsSpace).base();
  return first < last ? Line(first, last) : Line{};
}

bool IsBlank(const Line& line) { return std::all_of(line.begin(), line.end(), IsSpace); }

// SudoCue's "#A" lines, and "#3x3 Sudoku" above some programs' grids.
bool IsComment(const Line& line) {
  const Line trimmed = Trimmed(line);
  return !trimmed.empty() && Is(trimmed.front(), '#');
}

// "[Puzzle]", "[State]": the sections of SadMan Sudoku's files.
bool IsSectionHeader(const Line& line) {
  const Line trimmed = Trimmed(line);
  return trimmed.size() >= 2 && Is(trimmed.front(), '[') && Is(trimmed.back(), ']');
}

bool IsFrameLine(const Line& line) {
  bool dash = false;
  for (const TextCharacter& ch : line) {
    if (!ch.valid || std::u32string_view(U" \t-=+*|:.'").find(ch.code) == std::u32string::npos) {
      return false;
    }
    dash = dash || ch.code == '-' || ch.code == '=';
  }
  return dash;
}

// The line's words apart: split at spaces, tabs and "|".
std::vector<Line> Groups(const Line& line) {
  std::vector<Line> groups;
  Line group;
  for (const TextCharacter& ch : line) {
    if (IsSpace(ch) || Is(ch, '|')) {
      if (!group.empty()) groups.push_back(std::move(group));
      group.clear();
    } else {
      group.push_back(ch);
    }
  }
  if (!group.empty()) groups.push_back(std::move(group));
  return groups;
}

// The line's cells written together: spaces, tabs, "|" and "," dropped.
Line Together(const Line& line) {
  Line cells;
  for (const TextCharacter& ch : line) {
    if (!IsSpace(ch) && !Is(ch, '|') && !Is(ch, ',')) cells.push_back(ch);
  }
  return cells;
}

bool IsDigitGroup(const Line& group, int grid_size) {
  return std::all_of(group.begin(), group.end(),
                     [&](const TextCharacter& ch) { return DigitOf(ch, grid_size).has_value(); });
}

// `count` groups of digits of a grid of `grid_size`, one of them with two
// or more: a row of a candidate grid, or a whole one on one line.
bool AreCandidates(const std::vector<Line>& groups, std::size_t count, int grid_size) {
  return groups.size() == count &&
         std::all_of(groups.begin(), groups.end(),
                     [&](const Line& g) { return IsDigitGroup(g, grid_size); }) &&
         std::any_of(groups.begin(), groups.end(), [](const Line& g) { return g.size() > 1; });
}

// How rules 1 to 4 lay out a text's cells, before rule 5 reads them.
struct Layout {
  Line cells;                // one character per cell, for the plain forms
  std::vector<Line> groups;  // one group per cell, for a candidate grid
  Line pencil_line;          // a pencil-mark line as written
  int grid_size = 0;
  bool on_one_line = false;
  std::string typed;
  std::string error;
};

Layout Refused(std::string error) {
  Layout layout;
  layout.error = std::move(error);
  return layout;
}

// Rules 3 and 4: a grid drawn over `lines` (frame lines already left out).
Layout LayOutDrawnGrid(const std::vector<Line>& lines) {
  Layout layout;
  const std::vector<Line> first_groups = Groups(lines.front());
  const Line first_cells = Together(lines.front());
  for (const int size : {9, 16}) {
    const auto cell_count = static_cast<std::size_t>(size * size);
    layout.grid_size = size;
    if (AreCandidates(first_groups, cell_count, size)) {
      layout.groups = first_groups;
      return layout;
    }
    if (first_cells.size() == cell_count) {
      layout.cells = first_cells;
      return layout;
    }
  }
  int grid_size = 0;
  for (const int size : {9, 16}) {
    const auto n = static_cast<std::size_t>(size);
    if (AreCandidates(first_groups, n, size) || first_cells.size() == n ||
        lines.front().size() == n) {
      grid_size = size;
      break;
    }
  }
  if (grid_size == 0) {
    const bool groups_of_digits = first_groups.size() > 1 &&
                                  std::all_of(first_groups.begin(), first_groups.end(),
                                              [](const Line& g) { return IsDigitGroup(g, 16); }) &&
                                  std::any_of(first_groups.begin(), first_groups.end(),
                                              [](const Line& g) { return g.size() > 1; });
    return Refused("has " +
                   (groups_of_digits ? Count(first_groups.size(), "group") + " of candidates"
                                     : Count(first_cells.size(), "cell")) +
                   " in its first row; a row has 9 (9x9) or 16 (16x16)");
  }
  const auto size = static_cast<std::size_t>(grid_size);
  if (lines.size() < size) {
    return Refused("has " + Count(lines.size(), "row") + "; a " + SizeName(grid_size) +
                   " grid has " + std::to_string(grid_size));
  }
  layout.grid_size = grid_size;
  const bool candidates =
      std::any_of(lines.begin(), lines.begin() + static_cast<long>(size),
                  [&](const Line& line) { return AreCandidates(Groups(line), size, grid_size); });
  for (std::size_t r = 0; r < size; ++r) {
    const std::string row = "row " + std::to_string(r + 1) + " has ";
    if (candidates) {
      std::vector<Line> row_groups = Groups(lines[r]);
      if (row_groups.size() != size) {
        return Refused(row + Count(row_groups.size(), "group") + " of candidates; a " +
                       SizeName(grid_size) + " grid has " + std::to_string(grid_size));
      }
      for (Line& group : row_groups) layout.groups.push_back(std::move(group));
      continue;
    }
    const Line together = Together(lines[r]);
    if (together.size() == size) {
      layout.cells.insert(layout.cells.end(), together.begin(), together.end());
    } else if (lines[r].size() == size) {
      layout.cells.insert(layout.cells.end(), lines[r].begin(), lines[r].end());
    } else {
      return Refused(row + Count(together.size(), "cell") + "; a row of a " + SizeName(grid_size) +
                     " grid has " + std::to_string(grid_size));
    }
  }
  return layout;
}

// A single line that is no grid word of its own (rule 2) is a grid as a
// whole, its cells or candidates apart, or else a fault that its first
// word, or its groups of candidates, describe.
Layout LayOutOneLine(const Line& line, const Line& word) {
  const std::vector<Line> groups = Groups(line);
  const std::size_t cells = Together(line).size();
  if (cells == 0) return Refused("holds no grid");
  if (cells == 81 || cells == 256 || groups.size() == 81 || groups.size() == 256) {
    return LayOutDrawnGrid({line});
  }
  if (AreCandidates(groups, groups.size(), 16) && groups.size() > 1) {
    return Refused("has " + Count(groups.size(), "group") +
                   " of candidates; a grid of candidates has 81 (9x9) or 256 (16x16)");
  }
  // A word of frame characters ("|") says nothing: count the first group.
  const Line& counted = IsFrameLine(word) || Groups(word).empty() ? groups.front() : word;
  return Refused("has " + Count(counted.size(), "character") +
                 "; a grid has 81 (9x9) or 256 (16x16)");
}

// Rules 1 to 4 on the decoded `characters`.
Layout LayOut(const std::vector<TextCharacter>& characters) {
  std::vector<Line> lines;
  for (Line& line : SplitIntoLines(characters)) {
    if (IsBlank(line)) continue;
    if (lines.empty() && (IsComment(line) || IsSectionHeader(line))) continue;
    lines.push_back(std::move(line));
  }
  if (lines.empty()) return Refused("is empty");

  const Line first = Trimmed(lines.front());
  const auto word_end = std::find_if(first.begin(), first.end(), [](const TextCharacter& ch) {
    return IsSpace(ch) || Is(ch, ',');
  });
  Layout layout;
  const Line word(first.begin(), word_end);
  switch (word.size()) {
    case 81:
    case 256:
      layout.grid_size = word.size() == 81 ? 9 : 16;
      layout.cells = word;
      layout.on_one_line = true;
      layout.typed = TextOf(word);
      return layout;
    case 729:
    case 4096:
      layout.grid_size = word.size() == 729 ? 9 : 16;
      layout.pencil_line = word;
      layout.on_one_line = true;
      return layout;
    default:
      break;
  }
  std::erase_if(lines, IsFrameLine);
  if (lines.empty()) return Refused("holds a frame but no grid");
  if (lines.size() == 1) return LayOutOneLine(lines.front(), word);
  return LayOutDrawnGrid(lines);
}

std::vector<TextCharacter> DecodeGridText(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return DecodeCharacters(text);
}

// The commonest text by far, a grid on one line in plain ASCII, read
// without laying out lines: nullopt when `text` is not of that kind.
std::optional<GridReading> ReadPlainLine(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return std::nullopt;
  const std::string_view word = text.substr(start, text.find_first_of(" \t\r\n,", start) - start);
  if (word.size() != 81 && word.size() != 256) return std::nullopt;
  // A comment or a section header is the slow path's to skip.
  if (word.front() == '#' || word.front() == '[') return std::nullopt;
  std::array<TextCharacter, 256> cells;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const auto byte = static_cast<unsigned char>(word[i]);
    if (byte >= 0x80) return std::nullopt;
    cells[i] = TextCharacter{word.substr(i, 1), byte, true};
  }
  GridReading reading =
      ReadCells(std::span(cells.data(), word.size()), word.size() == 81 ? 9 : 16, true);
  if (reading.error.empty()) reading.typed = std::string(word);
  return reading;
}

}  // namespace

GridReading ReadGridText(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (std::optional<GridReading> plain = ReadPlainLine(text)) return std::move(*plain);
  const Layout layout = LayOut(DecodeCharacters(text));
  GridReading reading;
  if (!layout.error.empty()) {
    reading.error = layout.error;
  } else if (!layout.pencil_line.empty()) {
    reading = ReadCandidateLine(layout.pencil_line, layout.grid_size);
  } else if (!layout.groups.empty()) {
    reading = ReadCandidateGroups(layout.groups, layout.grid_size);
  } else {
    reading = ReadCells(layout.cells, layout.grid_size, layout.on_one_line);
    if (reading.error.empty()) reading.typed = layout.typed;
  }
  return reading;
}

GridLayout LayOutGridText(std::string_view text) {
  const Layout layout = LayOut(DecodeGridText(text));
  GridLayout laid_out;
  laid_out.error = layout.error;
  if (!layout.error.empty()) return laid_out;
  laid_out.grid_size = layout.grid_size;
  laid_out.on_one_line = layout.on_one_line;
  laid_out.candidates = !layout.pencil_line.empty() || !layout.groups.empty();
  if (!layout.pencil_line.empty()) {
    const auto size = static_cast<std::size_t>(layout.grid_size);
    for (std::size_t i = 0; i < layout.pencil_line.size(); i += size) {
      laid_out.cells.push_back(
          TextOf(Line(layout.pencil_line.begin() + static_cast<long>(i),
                      layout.pencil_line.begin() + static_cast<long>(i + size))));
    }
  }
  for (const Line& group : layout.groups) laid_out.cells.push_back(TextOf(group));
  for (const TextCharacter& ch : layout.cells) laid_out.cells.emplace_back(ch.bytes);
  return laid_out;
}

}  // namespace korvani
