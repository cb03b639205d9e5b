// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>

#include "creator/generator.h"
#include "creator/grader.h"
#include "creator/levels.h"
#include "creator/random_source.h"
#include "profile/profile_store.h"

namespace korvani {

// The last puzzle handed out: its level and key number (0 after a generated
// puzzle).
struct BookPick {
  int level = 0;
  int key = 0;
  bool operator==(const BookPick&) const = default;
};

// The store of ready puzzles, one section per grid size and level in the
// profile file.
class PuzzleBook {
 public:
  PuzzleBook(ProfileStore& profile, std::string profile_path, Grader& grader, Generator& generator,
             Engine& engine, RandomSource& random, Toolkit& toolkit, const LevelNames& names);

  // A puzzle of `level` as a GridString, freshly relabelled: a stored one
  // at random, or a new one when the level has none or the pick would
  // repeat the last. "" when nothing could be had (nothing readable, or the
  // user cancelled the generator).
  std::string GetBookPuzzle(int level);
  // Grades `text` (a GridString) and files it under its level; `quiet` 0
  // tells the user the outcome. On return `text` is in book form.
  void StoreInBook(std::string& text, int quiet);
  // True when the book-form `text` is stored in the section of `level`.
  bool IsInBook(std::string_view text, int level);
  // The section of `level` for the engine's size: "3Easy", "4Mild", "3".
  std::string BookSection(int level) const;

  const BookPick& LastBookPick() const { return last_pick_; }
  const std::string& ProfilePath() const { return profile_path_; }

 private:
  ProfileStore& profile_;
  std::string profile_path_;
  Grader& grader_;
  Generator& generator_;
  Engine& engine_;
  RandomSource& random_;
  Toolkit& toolkit_;
  const LevelNames& names_;
  BookPick last_pick_;
};

// Turns a GridString into book form in place (digit i -> character 71 + i,
// "0" -> "x") and returns it.
std::string& EncodeBookForm(std::string& grid, std::string_view digit_set);

}  // namespace korvani
