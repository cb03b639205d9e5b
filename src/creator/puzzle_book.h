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

// What StoreInBook did with a grid.
enum class StoreOutcome {
  kSaved,
  kAlreadyInBook,
  kRefused,     // not exactly one solution (or not settled): nothing written
  kNotWritten,  // the profile store could not write; it has told the user
};

// The store of ready puzzles, one section per grid size and level in the
// profile file.
class PuzzleBook {
 public:
  PuzzleBook(ProfileStore& profile, std::string profile_path, Grader& grader, Generator& generator,
             Engine& engine, RandomSource& random, Toolkit& toolkit, const LevelNames& names);

  // A puzzle of `level` as a GridString, freshly relabelled: a stored one
  // at random, or a new one when the level has none, the pick would repeat
  // the last, or the stored value is not a puzzle with exactly one solution
  // (it stays in the book as it is). "" when nothing could be had (an empty
  // stored value, or the user cancelled the generator).
  std::string GetBookPuzzle(int level);
  // Files `text` (a GridString) under its graded level, unless it has no
  // solution or several, or is stored there already; `quiet` 0 tells the
  // user the outcome. On return `text` is in book form, except after a
  // refusal, which leaves it as it was.
  StoreOutcome StoreInBook(std::string& text, int quiet);
  // True when the book-form `text` is stored in the section of `level`.
  bool IsInBook(std::string_view text, int level);
  // The section of `level` for the engine's size: "3Easy", "4Mild", "3".
  std::string BookSection(int level) const;

  const BookPick& LastBookPick() const { return last_pick_; }
  const std::string& ProfilePath() const { return profile_path_; }

 private:
  // True when the stored `book_form` is a puzzle of this size with exactly
  // one solution.
  bool IsProperPuzzle(std::string_view book_form) const;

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
