// Korvani Sudoku. Licensed under the MIT licence.
#include "game/grid_shape.h"

namespace korvani {
namespace {

constexpr std::string_view kAllDigitChars = "123456789ABCDEFG";

}  // namespace

GridShape::GridShape(int box_size) : box_size_(box_size == 4 ? 4 : 3) {}

std::string_view GridShape::Digits() const {
  return kAllDigitChars.substr(0, static_cast<std::size_t>(GridSize()));
}

int GridShape::DigitNumber(char ch) const {
  const std::size_t at = Digits().find(ch);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

char GridShape::DigitChar(int number) const {
  return kAllDigitChars[static_cast<std::size_t>(number - 1)];
}

bool GridShape::ArePeers(int a, int b) const {
  if (a == b) return false;
  return RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b) || BoxOf(a) == BoxOf(b);
}

std::vector<int> GridShape::Peers(int cell) const {
  std::vector<int> peers;
  if (!Contains(cell)) return peers;
  for (int other = 1; other <= CellCount(); ++other) {
    if (ArePeers(cell, other)) peers.push_back(other);
  }
  return peers;
}

}  // namespace korvani
