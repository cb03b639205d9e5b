// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <vector>

namespace korvani::expert {

// One way to read a unit's places of a digit as a strong link: two ends,
// each one place or a group of up to three places of the unit (positions
// 0..8 within the unit, -1 where the group has no more), such that if no
// place of one end holds the digit, the other end does.
struct LinkShape {
  bool grouped = false;
  std::array<std::array<int, 3>, 2> ends{{{-1, -1, -1}, {-1, -1, -1}}};
};

// The strong links of a digit with the places `places` (bit i for position
// i) in a unit of `kind` (0 box, 1 row, 2 column), in the order the search
// tries them. Two places make a plain link (a box's two places in one line
// make none: the line's link counts); three to six make a grouped link when
// they fall into two groups that each lie in a line: in a box, a row and a
// column crossing at one cell or two parallel lines; in a row or column,
// two of its box segments.
std::vector<LinkShape> LinkShapes(int kind, unsigned places);

}  // namespace korvani::expert
