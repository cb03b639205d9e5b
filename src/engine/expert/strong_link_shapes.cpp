// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/strong_link_shapes.h"

#include <bit>

#include "engine/expert/cell_set.h"
#include "engine/expert/geometry.h"

namespace korvani::expert {
namespace {

constexpr int kBox = 0;

// Within a box, positions row by row. Configurations 0-8 are crosses: the
// row and column through position e, the four other cells empty; 9-14 are
// two parallel lines, the third one empty.
constexpr unsigned Bits(std::initializer_list<int> positions) {
  unsigned bits = 0;
  for (int p : positions) bits |= 1u << p;
  return bits;
}

constexpr unsigned kBoxEmpty[15] = {Bits({4, 5, 7, 8}), Bits({3, 5, 6, 8}), Bits({3, 4, 6, 7}),
                                    Bits({1, 2, 7, 8}), Bits({0, 2, 6, 8}), Bits({0, 1, 6, 7}),
                                    Bits({1, 2, 4, 5}), Bits({0, 2, 3, 5}), Bits({0, 1, 3, 4}),
                                    Bits({6, 7, 8}),    Bits({3, 4, 5}),    Bits({0, 1, 2}),
                                    Bits({2, 5, 8}),    Bits({1, 4, 7}),    Bits({0, 3, 6})};
// The two groups of each configuration: for a cross, the cell's column
// mates and its row mates.
constexpr unsigned kBoxGroups[15][2] = {
    {Bits({3, 6}), Bits({1, 2})},       {Bits({4, 7}), Bits({0, 2})},
    {Bits({5, 8}), Bits({0, 1})},       {Bits({0, 6}), Bits({4, 5})},
    {Bits({1, 7}), Bits({3, 5})},       {Bits({2, 8}), Bits({3, 4})},
    {Bits({0, 3}), Bits({7, 8})},       {Bits({1, 4}), Bits({6, 8})},
    {Bits({2, 5}), Bits({6, 7})},       {Bits({0, 1, 2}), Bits({3, 4, 5})},
    {Bits({0, 1, 2}), Bits({6, 7, 8})}, {Bits({3, 4, 5}), Bits({6, 7, 8})},
    {Bits({0, 3, 6}), Bits({1, 4, 7})}, {Bits({0, 3, 6}), Bits({2, 5, 8})},
    {Bits({1, 4, 7}), Bits({2, 5, 8})}};
// In a line: one box segment empty, the other two the groups.
constexpr unsigned kLineEmpty[3] = {Bits({0, 1, 2}), Bits({3, 4, 5}), Bits({6, 7, 8})};
constexpr unsigned kLineGroups[3][2] = {{Bits({3, 4, 5}), Bits({6, 7, 8})},
                                        {Bits({0, 1, 2}), Bits({6, 7, 8})},
                                        {Bits({0, 1, 2}), Bits({3, 4, 5})}};

// The n-th (0-based) position of `mask`, or -1.
int Nth(unsigned mask, int n) {
  for (int i = 0; i < 9; ++i) {
    if (((mask >> i) & 1) != 0 && n-- == 0) return i;
  }
  return -1;
}

bool SameBoxLine(int a, int b) { return a / 3 == b / 3 || a % 3 == b % 3; }

LinkShape Shape(std::array<int, 3> from, std::array<int, 3> to, bool grouped) {
  LinkShape shape;
  shape.grouped = grouped;
  shape.ends = {from, to};
  return shape;
}

}  // namespace

std::vector<LinkShape> LinkShapes(int kind, unsigned places) {
  const int n = BitCount(places);
  if (n < 2 || n > 6) return {};
  if (n == 2) {
    const int a = Nth(places, 0);
    const int b = Nth(places, 1);
    if (kind == kBox && SameBoxLine(a, b)) return {};
    return {Shape({a, -1, -1}, {b, -1, -1}, false)};
  }
  const bool box = kind == kBox;
  int e = -1;
  for (int c = 0; c < (box ? 15 : 3); ++c) {
    if (box && c > 8 && n < 4) continue;
    if ((places & (box ? kBoxEmpty[c] : kLineEmpty[c])) == 0) {
      e = c;
      break;
    }
  }
  if (e < 0) return {};
  const unsigned one = places & (box ? kBoxGroups[e][0] : kLineGroups[e][0]);
  const unsigned two = places & (box ? kBoxGroups[e][1] : kLineGroups[e][1]);
  if (one == 0 || two == 0) return {};
  const int count_one = BitCount(one);
  const int count_two = BitCount(two);
  // A cross's own cell stands in the group of a lone place's partner.
  const int heart = box && e < 9 ? e : -1;
  if (count_one == 1 || count_two == 1) {
    // A lone place against the rest: in a box, the rest lie in the lone
    // place's crossing line, the crossing cell among them.
    const unsigned lone = count_one == 1 && count_two != 1 ? one : two;
    const unsigned rest = lone == one ? two : one;
    if (box) return {Shape({Nth(lone, 0), -1, -1}, {Nth(rest, 0), heart, Nth(rest, 1)}, true)};
    return {Shape({Nth(lone, 0), -1, -1}, {Nth(rest, 0), Nth(rest, 1), Nth(rest, 2)}, true)};
  }
  std::array<int, 3> first = {Nth(one, 0), Nth(one, 1), Nth(one, 2)};
  std::array<int, 3> second = {Nth(two, 0), Nth(two, 1), Nth(two, 2)};
  // Four places in a rectangle of a box read both ways: by rows and by
  // columns.
  const bool rectangle =
      e > 8 && n == 4 && SameBoxLine(first[1], second[1]) && SameBoxLine(first[0], second[0]);
  if (rectangle) {
    return {Shape(first, second, true),
            Shape({first[0], second[0], -1}, {first[1], second[1], -1}, true)};
  }
  return {Shape(first, second, true)};
}

}  // namespace korvani::expert
