// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/puzzle_book.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "creator/grid_check.h"
#include "creator/shuffle.h"
#include "profile/profile_lock.h"

namespace korvani {
namespace {

// Digit i of DigitSet (from 1) is stored as the character with code 71 + i,
// so H stands for 1 and W for G, none of them a digit.
constexpr char kFirstBookLetter = 'H';
constexpr char kBookEmpty = 'x';

std::string RefusalMessage(Uniqueness uniqueness) {
  switch (uniqueness) {
    case Uniqueness::kNoSolution:
      return "This puzzle has no solution, so it was not saved to the book.";
    case Uniqueness::kSeveralSolutions:
      return "This puzzle has more than one solution, so it was not saved to the book.";
    case Uniqueness::kUnique:
    case Uniqueness::kUnsettled:
      break;
  }
  return "Whether this puzzle has only one solution could not be settled in reasonable time, "
         "so it was not saved to the book.";
}

}  // namespace

std::string EncodeBookForm(std::string_view grid, std::string_view digit_set) {
  // One pass does what replacing digit by digit does, because the book
  // letters never coincide with a digit.
  std::string book_form(grid);
  for (char& ch : book_form) {
    const std::size_t place = digit_set.find(ch);
    if (place != std::string_view::npos) {
      ch = static_cast<char>(kFirstBookLetter + static_cast<int>(place));
    } else if (ch == '0') {
      ch = kBookEmpty;
    }
  }
  return book_form;
}

bool IsBookForm(std::string_view value, int box_size) {
  const int grid_size = box_size * box_size;
  if (value.size() != static_cast<std::size_t>(grid_size * grid_size)) return false;
  return std::ranges::all_of(value, [grid_size](char ch) {
    return ch == kBookEmpty || (ch >= kFirstBookLetter && ch < kFirstBookLetter + grid_size);
  });
}

PuzzleBook::PuzzleBook(ProfileStore& profile, std::string profile_path, Grader& grader,
                       Generator& generator, Engine& engine, RandomSource& random, Toolkit& toolkit,
                       const LevelNames& names)
    : profile_(profile),
      profile_path_(std::move(profile_path)),
      grader_(grader),
      generator_(generator),
      engine_(engine),
      random_(random),
      toolkit_(toolkit),
      names_(names) {}

std::string PuzzleBook::BookSection(Level level, Symmetry symmetry) const {
  return std::to_string(engine_.BoxSize()) + names_[level] + SymmetrySectionSuffix(symmetry);
}

int PuzzleBook::BoxSize() const { return engine_.BoxSize(); }

std::string PuzzleBook::TakeOrMakePuzzle(Level level, Symmetry symmetry) {
  ReportedProblems told;
  const std::string section = BookSection(level, symmetry);
  const ProfileSnapshot book = profile_.ReadProfile(profile_path_, &told);
  file_problem_ = !book.Writable();
  const int count = book.CountSectionKeys(section);
  std::string text;
  bool generate = true;
  if (count > 0) {
    int pick = static_cast<int>(random_.Draw() * count) + 1;
    if (pick > count) pick = count;
    if (!(last_pick_ == BookPick{level, pick, symmetry})) {
      last_pick_ = {level, pick, symmetry};
      // The picked line itself, not the first of its key name: a section
      // whose header is written twice may hold a name twice.
      text = book.ValueAt(section, pick - 1);
      // A value that could not be read gives nothing, as designed; one that
      // reads but is no proper puzzle (edited by hand, filed by an older
      // version) is passed over for a new puzzle, never dealt.
      generate = !text.empty() && !IsProperPuzzle(text, symmetry);
    }
  }
  if (generate) {
    std::optional<std::string> puzzle = generator_.GenerateAccepted(level, {.symmetry = symmetry});
    if (!puzzle) return "";
    text = std::move(*puzzle);
    const bool unreadable = file_problem_;
    Store(text, BookMessages::kQuiet, told, symmetry);
    file_problem_ = file_problem_ || unreadable;
    text = EncodeBookForm(text, engine_.DigitSet());
    last_pick_ = {level, 0, symmetry};
  }
  if (text.size() != static_cast<std::size_t>(engine_.CellCount())) return "";

  // A random ordering of the digit numbers, drawn slot by slot.
  const int grid_size = engine_.GridSize();
  std::array<int, kMaxGridSize> order{};
  for (int s = 0; s < grid_size; ++s) {
    for (;;) {
      const int value = static_cast<int>(random_.Draw() * grid_size) + 1;
      if (value > grid_size) continue;
      bool taken = false;
      for (int earlier = 0; earlier < s; ++earlier)
        taken = taken || order[static_cast<std::size_t>(earlier)] == value;
      if (taken) continue;
      order[static_cast<std::size_t>(s)] = value;
      break;
    }
  }
  for (char& ch : text) {
    const int slot = ch - kFirstBookLetter;
    if (slot >= 0 && slot < grid_size) {
      ch = engine_.DigitChar(order[static_cast<std::size_t>(slot)]);
    } else if (ch == kBookEmpty) {
      ch = '0';
    }
  }
  return text;
}

StoreOutcome PuzzleBook::StoreInBook(std::string_view grid, BookMessages messages) {
  ReportedProblems told;
  return Store(grid, messages, told);
}

std::optional<PuzzleToFile> PuzzleBook::PrepareForFiling(std::string_view grid) {
  if (CheckUniqueness(grid, engine_.BoxSize()) != Uniqueness::kUnique) return std::nullopt;
  const Level level = grader_.GradePuzzle(grid, kGradeInteractive);
  return PuzzleToFile{EncodeBookForm(grid, engine_.DigitSet()), level};
}

std::vector<StoreOutcome> PuzzleBook::FileBatch(const std::vector<PuzzleToFile>& puzzles) {
  ReportedProblems told;
  file_problem_ = false;
  return File(puzzles, told);
}

StoreOutcome PuzzleBook::Store(std::string_view grid, BookMessages messages, ReportedProblems& told,
                               Symmetry symmetry) {
  const bool tell = messages == BookMessages::kShow;
  file_problem_ = false;
  // A grid with no solution or several is no puzzle, and the book deals
  // what it holds; it is refused before the wait for a grade.
  const Uniqueness uniqueness = CheckUniqueness(grid, engine_.BoxSize());
  if (uniqueness != Uniqueness::kUnique) {
    if (tell) toolkit_.ShowMessage(RefusalMessage(uniqueness));
    return StoreOutcome::kRefused;
  }
  const Level level = grader_.GradePuzzle(grid, kGradeInteractive);
  const StoreOutcome outcome =
      File({{EncodeBookForm(grid, engine_.DigitSet()), level, symmetry}}, told).front();
  if (!tell) return outcome;
  if (outcome == StoreOutcome::kAlreadyInBook) {
    toolkit_.ShowMessage("This puzzle is already in the book");
  } else if (outcome == StoreOutcome::kSaved) {
    std::string message = "Puzzle saved as " + names_[level];
    if (names_[level].empty()) message += "\r\n" + std::string(kLevelSixNote);
    toolkit_.ShowMessage(message);
  }
  return outcome;
}

std::vector<StoreOutcome> PuzzleBook::File(const std::vector<PuzzleToFile>& puzzles,
                                           ReportedProblems& told) {
  std::vector<StoreOutcome> outcomes(puzzles.size(), StoreOutcome::kNotWritten);
  // Another window may file a puzzle between our count and our write; the
  // lock (taken after the slow grading, so nobody waits on it) makes the
  // counts, the duplicate tests and the write one step on one fresh read.
  const ProfileLock lock(profile_path_);
  const ProfileSnapshot book = profile_.ReadProfile(profile_path_, &told);
  if (!book.Writable()) {
    file_problem_ = true;
    return outcomes;  // the store has told the user why
  }
  std::vector<ProfileEntry> entries;
  std::vector<std::size_t> filed;
  // The keys given so far in each section: a later puzzle of the same
  // section takes the next free number after the last one given.
  std::vector<std::pair<std::string, int>> last_keys;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    const PuzzleToFile& puzzle = puzzles[i];
    const std::string section = BookSection(puzzle.level, puzzle.symmetry);
    const std::vector<std::string_view> stored = book.SectionValues(section);
    const bool earlier_in_batch = std::ranges::any_of(entries, [&](const ProfileEntry& entry) {
      return entry.section == section && entry.value == puzzle.book_form;
    });
    if (earlier_in_batch ||
        std::ranges::find(stored, std::string_view(puzzle.book_form)) != stored.end()) {
      outcomes[i] = StoreOutcome::kAlreadyInBook;
      continue;
    }
    auto last = std::ranges::find(last_keys, section, &std::pair<std::string, int>::first);
    // Keys can be missing from a hand-edited section (1 and 3 only, say);
    // numbering by count alone would then land on a stored puzzle, so the
    // count plus one is taken only when free, else the next free number.
    const int first =
        last == last_keys.end() ? book.CountSectionKeys(section) + 1 : last->second + 1;
    const int key = book.FirstFreeKey(section, first);
    if (last == last_keys.end()) {
      last_keys.emplace_back(section, key);
    } else {
      last->second = key;
    }
    entries.push_back({section, std::to_string(key), puzzle.book_form});
    filed.push_back(i);
  }
  if (entries.empty()) return outcomes;
  if (!profile_.WriteProfileValues(lock, book, entries, &told)) {
    file_problem_ = true;
    for (StoreOutcome& outcome : outcomes) outcome = StoreOutcome::kNotWritten;
    return outcomes;  // the store has told the user why
  }
  for (const std::size_t i : filed) outcomes[i] = StoreOutcome::kSaved;
  return outcomes;
}

bool PuzzleBook::IsProperPuzzle(std::string_view book_form, Symmetry symmetry) const {
  // Book letters back to digits, unrelabelled: the check needs the shape of
  // the puzzle, not its digits.
  std::string grid(book_form);
  const std::string& digits = engine_.DigitSet();
  for (char& ch : grid) {
    const int slot = ch - kFirstBookLetter;
    if (slot >= 0 && slot < static_cast<int>(digits.size())) {
      ch = digits[static_cast<std::size_t>(slot)];
    } else if (ch == kBookEmpty) {
      ch = '0';
    } else {
      return false;
    }
  }
  return HasSymmetry(grid, symmetry, engine_.BoxSize()) &&
         CheckUniqueness(grid, engine_.BoxSize()) == Uniqueness::kUnique;
}

bool PuzzleBook::IsInBook(std::string_view text, Level level) {
  const ProfileSnapshot book = profile_.ReadProfile(profile_path_);
  const std::vector<std::string_view> values = book.SectionValues(BookSection(level));
  return std::ranges::find(values, text) != values.end();
}

}  // namespace korvani
