// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "creator/generator.h"
#include "creator/grader.h"
#include "creator/levels.h"
#include "creator/random_source.h"
#include "creator/symmetry.h"
#include "profile/profile_store.h"

namespace korvani {

// The last puzzle handed out: its level, the symmetry of its section and
// its key number (0 after a generated puzzle).
struct BookPick {
  Level level = Level::kEasy;
  int key = 0;
  Symmetry symmetry = Symmetry::kNone;
  bool operator==(const BookPick&) const = default;
};

// Whether StoreInBook tells the user what became of the grid.
enum class BookMessages { kShow, kQuiet };

// What StoreInBook did with a grid.
enum class StoreOutcome {
  kSaved,
  kAlreadyInBook,
  kRefused,     // not exactly one solution (or not settled): nothing written
  kNotWritten,  // the profile store could not write; it has told the user
};

// A puzzle ready to be filed: what PrepareForFiling made of a grid.
struct PuzzleToFile {
  std::string book_form;
  Level level = Level::kEasy;  // the level it graded at, whose section it goes to
  // The symmetry its givens keep, for the symmetric sections; kNone files
  // it in the level's own section.
  Symmetry symmetry = Symmetry::kNone;
};

// The store of ready puzzles, one section per grid size and level in the
// profile file.
class PuzzleBook {
 public:
  PuzzleBook(ProfileStore& profile, std::string profile_path, Grader& grader, Generator& generator,
             Engine& engine, RandomSource& random, Toolkit& toolkit, const LevelNames& names);

  // A puzzle of `level` as a GridString, freshly relabelled but not
  // shuffled: a stored one taken at random, or a new one made by the
  // generator (under its wait windows, which the user may cancel) and filed
  // in the book when the level has none, the pick would repeat the last, or
  // the stored value is not a puzzle with exactly one solution (it stays in
  // the book as it is). "" when nothing could be had (an empty stored
  // value, or the user cancelled the generator). The book is read once,
  // and a book that cannot be read or written is reported once (see
  // FileProblem); its level counts as empty.
  // With a `symmetry` (a resolved kind, not kRandom) the puzzle's givens
  // keep it: it comes from the level's section of that kind (see
  // BookSection), a stored value that does not keep it is passed over like
  // one that is no proper puzzle, and a new one is made with whole orbits
  // emptied and filed there. kNone is the designed book, draw for draw.
  std::string TakeOrMakePuzzle(Level level, Symmetry symmetry = Symmetry::kNone);
  // Files `grid` (a GridString) in book form under its graded level, unless
  // it has no solution or several, or is stored there already; with
  // BookMessages::kShow the user is told the outcome. The key is the
  // section's count plus one, or the next number after it that no stored
  // line uses: a stored line is never replaced.
  StoreOutcome StoreInBook(std::string_view grid, BookMessages messages = BookMessages::kShow);
  // The first half of StoreInBook, which needs no lock and may run on any
  // thread with a book of its own: checks that `grid` (a GridString of the
  // engine's size) has exactly one solution and grades it as a filing
  // does. std::nullopt when it has none or several, or that could not be
  // settled (nothing is said).
  std::optional<PuzzleToFile> PrepareForFiling(std::string_view grid);
  // The second half for many puzzles at once: one hold of the book's lock,
  // one read and one rewrite of the file. Each puzzle is filed under the
  // section of its level with the next free key, unless that section (or
  // an earlier puzzle of the list) holds it already. The result holds one
  // outcome per puzzle: kSaved, kAlreadyInBook, or kNotWritten for all of
  // them when the book could not be read or written (the user has been
  // told why, see FileProblem).
  std::vector<StoreOutcome> FileBatch(const std::vector<PuzzleToFile>& puzzles);
  // True when the book-form `text` equals a value stored in the section of
  // `level`.
  bool IsInBook(std::string_view text, Level level);
  // True when the last TakeOrMakePuzzle or StoreInBook could not read the book
  // (other than its not existing yet) or could not write it; the user has
  // been told why.
  bool FileProblem() const { return file_problem_; }
  // The section of `level` for the engine's size: "3Easy", "4Mild", "3";
  // with a symmetric kind, the section of the puzzles whose givens keep it,
  // the kind's name after the level's: "3EasyRotate180", "4HardMirror".
  std::string BookSection(Level level, Symmetry symmetry = Symmetry::kNone) const;
  // The grid size (3 or 4) the book deals and files for: the engine's.
  int BoxSize() const;

  const BookPick& LastBookPick() const { return last_pick_; }
  const std::string& ProfilePath() const { return profile_path_; }

 private:
  // True when the stored `book_form` is a puzzle of this size with exactly
  // one solution whose givens keep `symmetry`.
  bool IsProperPuzzle(std::string_view book_form, Symmetry symmetry) const;
  // StoreInBook within an operation that may have told the user about the
  // book's file already; a symmetric kind files in its own section.
  StoreOutcome Store(std::string_view grid, BookMessages messages, ReportedProblems& told,
                     Symmetry symmetry = Symmetry::kNone);
  // FileBatch within such an operation.
  std::vector<StoreOutcome> File(const std::vector<PuzzleToFile>& puzzles, ReportedProblems& told);

  ProfileStore& profile_;
  std::string profile_path_;
  Grader& grader_;
  Generator& generator_;
  Engine& engine_;
  RandomSource& random_;
  Toolkit& toolkit_;
  const LevelNames& names_;
  BookPick last_pick_;
  bool file_problem_ = false;
};

// The book form of a GridString: digit number i becomes character 71 + i
// ("1" -> "H"), "0" becomes "x"; other characters stay as they are.
std::string EncodeBookForm(std::string_view grid, std::string_view digit_set);

// True when `value` is a grid of `box_size` in book form: a book letter of
// that size or "x" for each of its cells, nothing else. Whether the puzzle
// has one solution is not asked.
bool IsBookForm(std::string_view value, int box_size);

}  // namespace korvani
