// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/expert_book.h"

#include <algorithm>
#include <vector>

#include "creator/expert_generator.h"
#include "creator/grid_check.h"
#include "creator/puzzle_book.h"
#include "creator/shuffle.h"
#include "profile/profile_lock.h"

namespace korvani {
namespace {

constexpr std::string_view kNineDigits = "123456789";

}  // namespace

std::string DecodeNineByNineBookForm(std::string_view book_form) {
  if (book_form.size() != 81) return "";
  std::string grid(book_form);
  for (char& ch : grid) {
    if (ch >= 'H' && ch < 'H' + 9) {
      ch = static_cast<char>('1' + (ch - 'H'));
    } else if (ch == 'x') {
      ch = '0';
    } else {
      return "";
    }
  }
  return grid;
}

ExpertBook::ExpertBook(ProfileStore& profile, const std::string& profile_path, RandomSource& random,
                       Toolkit& toolkit)
    : profile_(profile), profile_path_(profile_path), random_(random), toolkit_(toolkit) {}

std::string ExpertBook::Section(ExpertBand band) { return "3" + std::string(ExpertBandName(band)); }

std::string ExpertBook::GetPuzzle(ExpertBand band, int attempts) {
  const std::string section = Section(band);
  ReportedProblems told;
  {
    const ProfileSnapshot book = profile_.ReadProfile(profile_path_, &told);
    std::vector<std::string> stored;
    for (std::string_view value : book.SectionValues(section)) {
      // A value edited by hand into no proper puzzle is passed over, as the
      // designed levels pass theirs over.
      std::string grid = DecodeNineByNineBookForm(value);
      if (!grid.empty() && CheckUniqueness(grid, 3) == Uniqueness::kUnique) {
        stored.push_back(std::move(grid));
      }
    }
    // The same puzzle twice in a row looks like a fault, however it is
    // shuffled; with one stored puzzle a new one is made instead.
    std::erase(stored, last_pick_);
    if (!stored.empty()) {
      last_pick_ =
          stored[static_cast<std::size_t>(random_.DrawBelow(static_cast<int>(stored.size())))];
      return last_pick_;
    }
  }
  // Drawn here, on the caller's thread: the generator then owns its numbers.
  ExpertGenerator generator(static_cast<std::uint64_t>(random_.Draw() * 9007199254740992.0));
  std::optional<ExpertPuzzle> made;
  const bool finished = toolkit_.RunWhileWaiting(WaitWindow::kRating, [&](std::stop_token stop) {
    made = generator.Generate(band, attempts, stop);
  });
  if (!finished || generator.LastStats().cancelled) return "";
  if (!made) {
    toolkit_.ShowMessage("No " + std::string(ExpertBandName(band)) + " puzzle turned up in " +
                         std::to_string(generator.LastStats().attempts) +
                         " tries. Puzzles of this level are rare; please try again.");
    return "";
  }
  File(made->grid, band, told);
  last_pick_ = made->grid;
  return made->grid;
}

std::string ExpertBook::DealPuzzle(ExpertBand band, int attempts) {
  const std::string puzzle = GetPuzzle(band, attempts);
  if (puzzle.empty()) return puzzle;
  return ShufflePuzzle(puzzle, 3, random_);
}

StoreOutcome ExpertBook::File(std::string_view grid, ExpertBand band) {
  ReportedProblems told;
  return File(grid, band, told);
}

StoreOutcome ExpertBook::File(std::string_view grid, ExpertBand band, ReportedProblems& told) {
  const std::string section = Section(band);
  const ProfileLock lock(profile_path_);
  const ProfileSnapshot book = profile_.ReadProfile(profile_path_, &told);
  if (!book.Writable()) return StoreOutcome::kNotWritten;
  const std::string text = EncodeBookForm(grid, kNineDigits);
  const std::vector<std::string_view> stored = book.SectionValues(section);
  if (std::ranges::find(stored, std::string_view(text)) != stored.end()) {
    return StoreOutcome::kAlreadyInBook;
  }
  const int count = book.CountSectionKeys(section);
  const std::string key = std::to_string(book.FirstFreeKey(section, count + 1));
  return profile_.WriteProfileValue(lock, book, section, key, text, &told)
             ? StoreOutcome::kSaved
             : StoreOutcome::kNotWritten;
}

}  // namespace korvani
