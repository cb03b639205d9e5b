// Korvani Sudoku. Licensed under the MIT licence.
#include "positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace korvani::testing {

using expert::CandidateGrid;
using expert::CellSet;
using expert::Digits;

int CellIndex(std::string_view label) { return (label[0] - 'A') * 9 + (label[1] - '1'); }

namespace {

Digits DigitsOf(std::string_view text) {
  Digits digits = 0;
  for (char ch : text) digits |= expert::DigitBit(ch - '0');
  return digits;
}

std::vector<std::string> Words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// "rB" row B, "c7" column 7, "b5" box 5 (counted from 1).
int UnitOf(std::string_view name) {
  const int index = name[0] == 'r' ? name[1] - 'A' : name[1] - '1';
  switch (name[0]) {
    case 'r':
      return expert::RowUnit(index);
    case 'c':
      return expert::ColumnUnit(index);
    default:
      return expert::BoxUnit(index);
  }
}

}  // namespace

CandidateGrid ParsePosition(std::string_view text) {
  CandidateGrid grid;
  std::vector<std::string> cells;
  for (const std::string& word : Words(text)) {
    if (word != "/") cells.push_back(word);
  }
  if (cells.size() != expert::kCellCount) {
    ADD_FAILURE() << "a position needs 81 cells, not " << cells.size();
    return grid;
  }
  for (int cell = 0; cell < expert::kCellCount; ++cell) {
    const std::string& word = cells[static_cast<std::size_t>(cell)];
    if (word[0] == '=') grid.Place(cell, word[1] - '0');
  }
  for (int cell = 0; cell < expert::kCellCount; ++cell) {
    const std::string& word = cells[static_cast<std::size_t>(cell)];
    if (word[0] != '=') grid.SetCandidates(cell, DigitsOf(word));
  }
  return grid;
}

CandidateGrid HandPosition(const std::vector<std::string_view>& setup) {
  CandidateGrid grid;
  for (std::string_view entry : setup) {
    const auto colon = entry.find(':');
    const std::vector<std::string> cells = Words(entry.substr(colon + 1));
    if (entry[0] == '-') {
      const int digit = entry[1] - '0';
      for (const std::string& cell : cells) grid.Eliminate(CellIndex(cell), digit);
    } else if (entry[1] == '@') {
      const int digit = entry[0] - '0';
      CellSet keep;
      for (const std::string& cell : cells) keep.Add(CellIndex(cell));
      const int unit = UnitOf(entry.substr(2, colon - 2));
      for (int cell : expert::kUnitSets[unit].AndNot(keep)) grid.Eliminate(cell, digit);
    } else {
      grid.SetCandidates(CellIndex(entry.substr(0, colon)), DigitsOf(entry.substr(colon + 1)));
    }
  }
  return grid;
}

std::string RemovalText(const expert::ExpertStep& step) {
  std::vector<expert::Candidate> removed = step.removed;
  std::sort(removed.begin(), removed.end(), [](const auto& a, const auto& b) {
    return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
  });
  std::string text;
  for (const expert::Candidate& c : removed) {
    if (!text.empty()) text += ' ';
    text += expert::CellName(c.cell - 1) + ":" + std::to_string(c.digit);
  }
  return text.empty() ? "-" : text;
}

std::string DecisionText(const expert::ExpertStep& step) {
  if (step.cell == 0) return "-";
  return expert::CellName(step.cell - 1) + "=" + std::to_string(step.digit);
}

}  // namespace korvani::testing
