// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/grid_cells.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/digits.h"

namespace korvani::grid_cells {

std::string SizeName(int grid_size) {
  return std::to_string(grid_size) + "x" + std::to_string(grid_size);
}

std::string Count(std::size_t count, std::string_view noun) {
  return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

std::string Describe(const TextCharacter& ch) {
  return Is(ch, ' ') ? std::string("a space") : DescribeCharacter(ch);
}

std::string TextOf(std::span<const TextCharacter> characters) {
  std::string text;
  for (const TextCharacter& ch : characters) text += ch.bytes;
  return text;
}

// The digit `ch` stands for in a grid of `grid_size`, lower-case letters
// read as upper case; nullopt for anything else.
std::optional<char> DigitOf(const TextCharacter& ch, int grid_size) {
  if (!ch.valid || ch.code >= 0x80) return std::nullopt;
  char digit = static_cast<char>(ch.code);
  if (grid_size == 16 && digit >= 'a' && digit <= 'g') digit = static_cast<char>(digit - 'a' + 'A');
  const std::string_view digits = kAllDigits.substr(0, static_cast<std::size_t>(grid_size));
  if (digits.find(digit) == std::string_view::npos) return std::nullopt;
  return digit;
}

// Where cell `index` stands, for a message.
std::string PlaceOf(std::size_t index, int grid_size, bool on_one_line) {
  if (on_one_line) return "position " + std::to_string(index + 1);
  return "row " + std::to_string(index / static_cast<std::size_t>(grid_size) + 1) + ", column " +
         std::to_string(index % static_cast<std::size_t>(grid_size) + 1);
}

// Reads laid-out cells (one character each) as a GridString by rule 5.
GridReading ReadCells(std::span<const TextCharacter> cells, int grid_size, bool on_one_line) {
  GridReading reading;
  const bool zero_or_dot = std::any_of(cells.begin(), cells.end(), [](const TextCharacter& ch) {
    return Is(ch, '0') || Is(ch, '.');
  });
  std::optional<TextCharacter> filler;
  std::string grid;
  grid.reserve(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const TextCharacter& ch = cells[i];
    if (const std::optional<char> digit = DigitOf(ch, grid_size)) {
      grid.push_back(*digit);
      continue;
    }
    const bool punctuation =
        ch.valid && ch.code >= 0x20 && ch.code < 0x7F && !std::isalnum(static_cast<int>(ch.code));
    const bool letter_x = !zero_or_dot && (Is(ch, 'x') || Is(ch, 'X'));
    if (Is(ch, '0') || Is(ch, '.')) {
      grid.push_back('0');
    } else if (!punctuation && !letter_x) {
      reading.error = "character " + Describe(ch) + " at " + PlaceOf(i, grid_size, on_one_line) +
                      " is not a digit of a " + SizeName(grid_size) + " grid";
      return reading;
    } else if (filler && filler->code != ch.code) {
      reading.error = "uses both " + Describe(*filler) + " and " + Describe(ch) +
                      " for empty cells (at " + PlaceOf(i, grid_size, on_one_line) + ")";
      return reading;
    } else {
      filler = ch;
      grid.push_back('0');
    }
  }
  reading.grid = std::move(grid);
  reading.grid_size = grid_size;
  return reading;
}

// Reads groups of candidates (rule 4), one per cell.
GridReading ReadCandidateGroups(const std::vector<Line>& groups, int grid_size) {
  GridReading reading;
  std::string grid(groups.size(), '0');
  std::vector<std::string> candidates(groups.size());
  for (std::size_t i = 0; i < groups.size(); ++i) {
    DigitMask digits = 0;
    for (const TextCharacter& ch : groups[i]) {
      const std::optional<char> digit = DigitOf(ch, grid_size);
      if (!digit) {
        reading.error = "the candidates '" + TextOf(groups[i]) + "' at " +
                        PlaceOf(i, grid_size, false) + " hold " + Describe(ch) +
                        ", which is not a digit of a " + SizeName(grid_size) + " grid";
        return reading;
      }
      digits |= DigitBit(static_cast<int>(kAllDigits.find(*digit)) + 1);
    }
    if (IsSingle(digits)) {
      grid[i] = DigitCharOf(digits);
      continue;
    }
    for (DigitMask rest = digits; rest != 0; rest &= rest - 1) {
      candidates[i].push_back(DigitCharOf(rest));
    }
  }
  reading.grid = std::move(grid);
  reading.grid_size = grid_size;
  reading.candidates = std::move(candidates);
  return reading;
}

// Reads a pencil-mark line (rule 2): `grid_size` characters per cell.
GridReading ReadCandidateLine(const Line& word, int grid_size) {
  GridReading reading;
  const auto size = static_cast<std::size_t>(grid_size);
  std::vector<Line> groups(size * size);
  for (std::size_t i = 0; i < word.size(); ++i) {
    const TextCharacter& ch = word[i];
    const std::size_t cell = i / size;
    const char place_digit = kAllDigits[i % size];
    if (Is(ch, '.') || Is(ch, '0')) continue;
    if (DigitOf(ch, grid_size) != place_digit) {
      reading.error = "character " + Describe(ch) + " at position " + std::to_string(i + 1) +
                      " is neither " + std::string(1, place_digit) +
                      " (the digit of its place) nor '.' or '0'";
      return reading;
    }
    groups[cell].push_back(ch);
  }
  for (std::size_t cell = 0; cell < groups.size(); ++cell) {
    if (groups[cell].empty()) {
      reading.error = "the cell at " + PlaceOf(cell, grid_size, false) + " has no candidates";
      return reading;
    }
  }
  return ReadCandidateGroups(groups, grid_size);
}

}  // namespace korvani::grid_cells
