// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/dealer.h"

#include <variant>

#include "creator/symmetric_shuffle.h"

namespace korvani {

Dealer::Dealer(PuzzleBook& book, ExpertBook& expert_book, RandomSource& random)
    : book_(book), expert_book_(expert_book), random_(random) {}

std::string Dealer::Deal(const BookLevel& level) {
  // No draw without a symmetry or with a fixed kind: the designed dealing
  // stays draw for draw.
  last_symmetry_ = ResolveSymmetry(symmetry_, random_);
  // The band's puzzles come shuffled already, into a copy that keeps its
  // band.
  if (const ExpertBand* band = std::get_if<ExpertBand>(&level)) {
    return expert_book_.DealPuzzle(*band, kExpertAttempts, last_symmetry_);
  }
  const std::string puzzle = book_.TakeOrMakePuzzle(std::get<Level>(level), last_symmetry_);
  if (puzzle.empty()) return puzzle;
  // A stored puzzle is handed out re-arranged each time, so two deals of
  // one stored puzzle differ; the designed shuffle swaps single rows, which
  // would break most symmetries.
  return ShuffleKeepingSymmetry(puzzle, book_.BoxSize(), last_symmetry_, random_);
}

}  // namespace korvani
