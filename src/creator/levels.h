// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace korvani {

// Level indices: 0 Easy .. 5 Harder; 6 is the grade of anything harder,
// including a grid the techniques cannot finish, and has an empty name.
inline constexpr int kLevelCount = 7;
inline constexpr int kHardestMenuLevel = 4;  // the New menu offers 0..4
inline constexpr int kUnsolvableLevel = 6;

// What level 6 means, for the places where its empty name would leave a
// sentence hanging: "Puzzle scaled as level " and "Puzzle saved as " get it
// as a second line, the command line prints it as the level's name.
inline constexpr std::string_view kBeyondTechniques = "beyond the techniques this program uses";
inline constexpr std::string_view kLevelSixNote =
    "(level 6: beyond the techniques this program uses)";

// The names of the levels, by level index.
class LevelNames {
 public:
  LevelNames() { InitLevelNames(); }
  // Fills the table; slot 6 stays empty.
  void InitLevelNames();
  // The name of `level`; "" for 6 and for anything outside 0..6.
  const std::string& operator[](int level) const;
  // The name of `level`, or for level 6 what it means ("beyond the
  // techniques this program uses"): a text that is never empty.
  std::string Describe(int level) const;

 private:
  std::array<std::string, kLevelCount> names_;
  std::string empty_;
};

}  // namespace korvani
