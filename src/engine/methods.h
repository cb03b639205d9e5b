// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace korvani {

// The solver's methods, numbered as the step log and the trail know them.
enum class Method : std::uint8_t {
  kNone = 0,    // no method running: before a solve, and its closing lines
  kGivens = 1,  // givens and every placement
  kHiddenSingles = 2,
  kBoxLine = 3,
  kPointing = 4,
  kHiddenSubsets = 5,
  kDeadlyRectangles = 6,
  kNakedPairs = 7,
  kGuessing = 99,
};

// What the program knows about a method: the one table of headers, points
// and trail weights.
struct MethodInfo {
  Method method;
  // The header line that opens the method's block in the step log.
  std::string_view header;
  // The method's character in MethodTrail.
  char trail_mark;
  // What the grader weighs the method's trail place with.
  int trail_weight;
  // Points of a step that states one of the method's findings (a hidden
  // single, a confined digit, a pair, ...), and of a step that only
  // carries one out (a placement, a removal).
  int finding_points;
  int consequence_points;
};

inline constexpr std::array<MethodInfo, 8> kMethods = {{
    {Method::kGivens, "Solving using method 1", '1', 1, 1, 0},
    {Method::kHiddenSingles, "Solving using method 2", '2', 30, 30, 30},
    {Method::kBoxLine, "Solving using method 3", '3', 100, 100, 0},
    {Method::kPointing, "Solving using method 4", '4', 100, 200, 100},
    {Method::kHiddenSubsets, "Solving using method 5", '5', 80, 80, 80},
    {Method::kDeadlyRectangles, "Solving using method 6", '6', 100, 50, 50},
    {Method::kNakedPairs, "Solving using method 7", '7', 100, 50, 0},
    {Method::kGuessing, "Solving using guessing", 'Z', 0, 0, 0},
}};

// The row of a method the table does not hold (kNone): no header, no
// mark, no points.
inline constexpr MethodInfo kNoMethodInfo{Method::kNone, "", '\0', 0, 0, 0};

// The table's row for `method`, kNoMethodInfo when it has none.
constexpr const MethodInfo& InfoOf(Method method) {
  for (const MethodInfo& info : kMethods) {
    if (info.method == method) return info;
  }
  return kNoMethodInfo;
}

// The weight of trail mark `mark` ('1'..'7', 'Z'); 0 for any other
// character.
constexpr int TrailWeightOf(char mark) {
  for (const MethodInfo& info : kMethods) {
    if (info.trail_mark == mark) return info.trail_weight;
  }
  return 0;
}

}  // namespace korvani
