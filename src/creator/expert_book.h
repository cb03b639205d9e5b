// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "creator/expert_bands.h"
#include "creator/puzzle_book.h"
#include "creator/random_source.h"
#include "creator/symmetry.h"
#include "platform/toolkit.h"
#include "profile/profile_store.h"

namespace korvani {

// How many minimal puzzles New rates for a band before it gives up and
// says so; the rarest band (Fiendish) needs a few dozen on average.
inline constexpr int kExpertAttempts = 3000;

// The puzzles of the expert bands in the puzzle book: 9x9 only, one
// section per band ("3Tough", "3Fiendish", "3Diabolical", "3Extreme") beside the
// designed levels' sections, in the same book form, so the book stays
// readable by versions that know only the designed levels.
class ExpertBook {
 public:
  // `profile_path` is the book file; every argument must outlive the book.
  ExpertBook(ProfileStore& profile, const std::string& profile_path, RandomSource& random,
             Toolkit& toolkit);

  // A puzzle of `band` as a GridString, not yet shuffled: a stored one at
  // random, or a new one made while the rating wait window shows (Cancel
  // ends it) and then filed in the band's section. "" when the user
  // cancelled or no puzzle of the band turned up in `attempts` tries; the
  // latter is told plainly. A band that is not made on the spot
  // (MadeWhenBookEmpty) and has no stored puzzle gives "" after telling
  // how to fill it (FillBandText). Puzzles in Diabolical's section are
  // rated (the rating wait window shows; Cancel gives "") and dealt from
  // the band their rating falls in, Diabolical or Extreme. A book that
  // cannot be read is told once, and its band counts as empty.
  // With a `symmetry` (a resolved kind, not kRandom) the puzzle's givens
  // keep it: it comes from the band's section of that kind or from the
  // band's plain section when it keeps the kind, and a new one is made with
  // whole orbits emptied and filed under the kind's section.
  std::string GetPuzzle(ExpertBand band, int attempts = kExpertAttempts,
                        Symmetry symmetry = Symmetry::kNone);
  // A puzzle of `band` to play or print: GetPuzzle's, shuffled as New
  // shuffles puzzles. The rating depends on the puzzle alone, not on how
  // it is turned or relabelled, so the shuffle keeps the band. "" as
  // GetPuzzle. With a `symmetry` the shuffle is ShuffleKeepingSymmetry's.
  std::string DealPuzzle(ExpertBand band, int attempts = kExpertAttempts,
                         Symmetry symmetry = Symmetry::kNone);
  // Files `grid` (with exactly one solution, rated in `band`) under the
  // band unless it is there already: kSaved, kAlreadyInBook, or
  // kNotWritten when the book could not be written (the user has been told
  // why). Says nothing itself.
  // With a symmetric kind, under the band's section of that kind.
  StoreOutcome File(std::string_view grid, ExpertBand band, Symmetry symmetry = Symmetry::kNone);

  // The book section of `band`: "3" and its name, and for a symmetric kind
  // its SymmetrySectionSuffix ("3ToughRotate90").
  static std::string Section(ExpertBand band, Symmetry symmetry = Symmetry::kNone);

 private:
  // File within an operation that may have told the user about the book's
  // file already.
  StoreOutcome File(std::string_view grid, ExpertBand band, Symmetry symmetry,
                    ReportedProblems& told);
  // A stored puzzle of the band with the symmetry; "" when the user
  // cancelled its rating, nullopt when the book has none.
  std::optional<std::string> PickStored(ExpertBand band, Symmetry symmetry, ReportedProblems& told);
  // The proper puzzles of the band that keep `symmetry`: its section of that
  // kind, and for a symmetric kind the plain section's that keep it.
  static std::vector<std::string> StoredPuzzles(const ProfileSnapshot& book, ExpertBand band,
                                                Symmetry symmetry);
  // The band a stored puzzle's rating falls in, rated once per book object.
  std::optional<ExpertBand> RatedBand(const std::string& grid, std::stop_token stop);

  ProfileStore& profile_;
  const std::string& profile_path_;
  RandomSource& random_;
  Toolkit& toolkit_;
  std::string last_pick_;
  std::map<std::string, int> ratings_;  // stored puzzles rated so far, in tenths
};

// What New on a band that is not made on the spot says when the book holds
// none of its puzzles: that they are too rare to make, and how to file some.
std::string FillBandText(ExpertBand band);

// A 9x9 book-form value back as a GridString; "" when it is no such value.
std::string DecodeNineByNineBookForm(std::string_view book_form);

}  // namespace korvani
