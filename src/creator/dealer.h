// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <string>

#include "creator/book_level.h"
#include "creator/expert_book.h"
#include "creator/puzzle_book.h"
#include "creator/random_source.h"
#include "creator/symmetry.h"

namespace korvani {

// Deals the puzzles that are played and printed: it takes a stored puzzle
// of the level from the puzzle book, or makes one (and files it) when the
// book has none to give, and hands it out shuffled. The window's New, its
// printing from the book and `korvani-cli book get` all deal through it.
class Dealer {
 public:
  // Every argument must outlive the dealer.
  Dealer(PuzzleBook& book, ExpertBook& expert_book, RandomSource& random);

  // A puzzle of `level` as a GridString of the book's grid size,
  // relabelled and shuffled, ready to play or print. A designed level
  // comes from PuzzleBook::TakeOrMakePuzzle (which may make one while its
  // wait windows show), a band from ExpertBook::DealPuzzle (9x9 only; it
  // may make one while the rating wait window shows). "" when nothing
  // could be had: the user cancelled, the stored value could not be read,
  // or no band puzzle turned up (the user has been told).
  // With a symmetry set (see SetSymmetry) the puzzle's givens keep it:
  // it comes from the book's sections of that kind, and it is shuffled only
  // by moves that keep the kind (ShuffleKeepingSymmetry).
  std::string Deal(const BookLevel& level);

  // The symmetry the givens of dealt puzzles keep: kNone (the default, the
  // designed dealing draw for draw), a kind, or kRandom for a kind drawn
  // at every deal.
  void SetSymmetry(Symmetry symmetry) { symmetry_ = symmetry; }
  Symmetry GetSymmetry() const { return symmetry_; }
  // The kind the last puzzle dealt keeps (kRandom resolved); kNone without
  // a symmetry.
  Symmetry LastSymmetry() const { return last_symmetry_; }

 private:
  PuzzleBook& book_;
  ExpertBook& expert_book_;
  RandomSource& random_;
  Symmetry symmetry_ = Symmetry::kNone;
  Symmetry last_symmetry_ = Symmetry::kNone;
};

}  // namespace korvani
