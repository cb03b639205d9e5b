// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/expert_book.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "creator/expert_generator.h"
#include "creator/grid_check.h"
#include "creator/puzzle_book.h"
#include "creator/shuffle.h"
#include "creator/symmetric_shuffle.h"
#include "engine/expert/expert_solver.h"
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

std::string ExpertBook::Section(ExpertBand band, Symmetry symmetry) {
  return "3" + std::string(ExpertBandName(band)) + SymmetrySectionSuffix(symmetry);
}

std::string FillBandText(ExpertBand band) {
  const std::string name(ExpertBandName(band));
  return "The puzzle book holds no " + name + " puzzles yet, and they are too rare to make " +
         "on the spot. Add some from a file of such puzzles, one a line, with " +
         "korvani-cli --expert book store < FILE";
}

std::vector<std::string> ExpertBook::StoredPuzzles(const ProfileSnapshot& book, ExpertBand band,
                                                   Symmetry symmetry) {
  std::vector<std::string> stored;
  auto take = [&](const std::string& section) {
    for (std::string_view value : book.SectionValues(section)) {
      // A value edited by hand into no proper puzzle, or into one that no
      // longer keeps the kind, is passed over, as the designed levels pass
      // theirs over.
      std::string grid = DecodeNineByNineBookForm(value);
      if (!grid.empty() && HasSymmetry(grid, symmetry, 3) &&
          CheckUniqueness(grid, 3) == Uniqueness::kUnique) {
        stored.push_back(std::move(grid));
      }
    }
  };
  take(Section(band, symmetry));
  // Puzzles filed by `book store` go under the plain section whatever their
  // givens; those that keep the kind serve it as well.
  if (symmetry != Symmetry::kNone) take(Section(band));
  return stored;
}

std::optional<std::string> ExpertBook::PickStored(ExpertBand band, Symmetry symmetry,
                                                  ReportedProblems& told) {
  const ProfileSnapshot book = profile_.ReadProfile(profile_path_, &told);
  // Filed under the band by their rating: these need no rating now.
  std::vector<std::string> filed = StoredPuzzles(book, band, symmetry);
  // Diabolical spanned every rating from 7.0 up before Extreme was split
  // from it, and the book is never rewritten: a puzzle in Diabolical's
  // section belongs to the band its rating falls in now.
  std::vector<std::string> to_rate;
  if (band == ExpertBand::kDiabolical) to_rate = std::exchange(filed, {});
  if (band == ExpertBand::kExtreme)
    to_rate = StoredPuzzles(book, ExpertBand::kDiabolical, symmetry);
  // The same puzzle twice in a row looks like a fault, however it is
  // shuffled; a band that is made when the book runs short makes one
  // instead, the others deal their only puzzle again.
  if (MadeWhenBookEmpty(band) || filed.size() + to_rate.size() > 1) {
    std::erase(filed, last_pick_);
    std::erase(to_rate, last_pick_);
  }
  // Asked in an order drawn here, on the caller's thread: a filed puzzle is
  // taken at once, one to rate once its rating falls in the band.
  struct Choice {
    const std::string* grid;
    bool rate;
  };
  std::vector<Choice> order;
  for (const std::string& grid : filed) order.push_back({&grid, false});
  for (const std::string& grid : to_rate) order.push_back({&grid, true});
  for (std::size_t k = order.size(); k > 1; --k) {
    std::swap(order[k - 1],
              order[static_cast<std::size_t>(random_.DrawBelow(static_cast<int>(k)))]);
  }
  if (order.empty()) return std::nullopt;
  if (!order.front().rate) return last_pick_ = *order.front().grid;
  const std::string* found = nullptr;
  const bool finished = toolkit_.RunWhileWaiting(WaitWindow::kRating, [&](std::stop_token stop) {
    for (const Choice& choice : order) {
      if (stop.stop_requested()) return;
      if (!choice.rate || RatedBand(*choice.grid, stop) == band) {
        found = choice.grid;
        return;
      }
    }
  });
  if (!finished) return std::string();
  if (found == nullptr) return std::nullopt;
  return last_pick_ = *found;
}

std::optional<ExpertBand> ExpertBook::RatedBand(const std::string& grid, std::stop_token stop) {
  const auto known = ratings_.find(grid);
  if (known != ratings_.end()) return BandOfRating(known->second);
  const expert::ExpertRating rating = expert::ExpertSolver{}.Rate(grid, stop);
  if (rating.outcome != expert::ExpertOutcome::kSolved) return std::nullopt;
  ratings_[grid] = rating.rating;
  return BandOfRating(rating.rating);
}

std::string ExpertBook::GetPuzzle(ExpertBand band, int attempts, Symmetry symmetry) {
  ReportedProblems told;
  if (std::optional<std::string> stored = PickStored(band, symmetry, told)) return *stored;
  if (!MadeWhenBookEmpty(band)) {
    toolkit_.ShowMessage(FillBandText(band));
    return "";
  }
  // Drawn here, on the caller's thread: the generator then owns its numbers.
  ExpertGenerator generator(static_cast<std::uint64_t>(random_.Draw() * 9007199254740992.0));
  std::optional<ExpertPuzzle> made;
  const bool finished = toolkit_.RunWhileWaiting(WaitWindow::kRating, [&](std::stop_token stop) {
    made = generator.Generate(band, attempts, stop, symmetry);
  });
  if (!finished || generator.LastStats().cancelled) return "";
  if (!made) {
    toolkit_.ShowMessage("No " + std::string(ExpertBandName(band)) + " puzzle turned up in " +
                         std::to_string(generator.LastStats().attempts) +
                         " tries. Puzzles of this level are rare; please try again.");
    return "";
  }
  File(made->grid, band, symmetry, told);
  last_pick_ = made->grid;
  return made->grid;
}

std::string ExpertBook::DealPuzzle(ExpertBand band, int attempts, Symmetry symmetry) {
  const std::string puzzle = GetPuzzle(band, attempts, symmetry);
  if (puzzle.empty()) return puzzle;
  return ShuffleKeepingSymmetry(puzzle, 3, symmetry, random_);
}

StoreOutcome ExpertBook::File(std::string_view grid, ExpertBand band, Symmetry symmetry) {
  ReportedProblems told;
  return File(grid, band, symmetry, told);
}

StoreOutcome ExpertBook::File(std::string_view grid, ExpertBand band, Symmetry symmetry,
                              ReportedProblems& told) {
  const std::string section = Section(band, symmetry);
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
