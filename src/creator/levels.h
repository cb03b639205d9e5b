// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <string>

namespace korvani {

// Level indices: 0 Easy .. 5 Harder; 6 is the grade of anything harder,
// including a grid the techniques cannot finish, and has an empty name.
inline constexpr int kLevelCount = 7;
inline constexpr int kHardestMenuLevel = 4;  // the New menu offers 0..4
inline constexpr int kUnsolvableLevel = 6;

// The names of the levels, by level index.
class LevelNames {
 public:
  LevelNames() { InitLevelNames(); }
  // Fills the table; slot 6 stays empty.
  void InitLevelNames();
  // The name of `level`; "" for 6 and for anything outside 0..6.
  const std::string& operator[](int level) const;

 private:
  std::array<std::string, kLevelCount> names_;
  std::string empty_;
};

}  // namespace korvani
