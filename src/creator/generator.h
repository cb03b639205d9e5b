// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "creator/grader.h"
#include "creator/random_source.h"
#include "platform/toolkit.h"

namespace korvani {

// Statistics of the last GeneratePuzzle, for reports and benchmarks.
struct GeneratorStats {
  int seed_index = 0;
  int grades_tried = 0;
  int attempts = 0;
  // Removals put back because they left the grid more than one solution:
  // seen by the complete search, or by the grade meeting a deadly rectangle.
  int several_solutions_refused = 0;
  // Results the complete search did not confirm, each costing an attempt.
  int unconfirmed = 0;
};

// Statistics of the last GenerateAccepted: the totals of its GeneratePuzzle
// calls and how the last of them was judged.
struct AcceptanceStats {
  GeneratorStats totals;  // seed_index: that of the accepted puzzle
  int generations = 0;    // GeneratePuzzle calls
  int silent_level = -1;  // the level index of the ten-run grade of the last puzzle made
};

// Makes new puzzles of a wanted level by removing clues from one of ten
// built-in solution grids, grading after every removal.
class Generator {
 public:
  Generator(Grader& grader, Engine& engine, RandomSource& random, Toolkit& toolkit);

  // A puzzle (GridString) of `level` (a menu level) for the engine's current size,
  // with exactly one solution; std::nullopt when the user cancelled the
  // wait window. Its quick grade was `level` when it was made.
  std::optional<std::string> GeneratePuzzle(Level level);
  // The puzzle book's acceptance: GeneratePuzzle again until a ten-run
  // silent grade equals `level` and the complete search confirms a single
  // solution. std::nullopt when the user cancelled.
  std::optional<std::string> GenerateAccepted(Level level);

  const GeneratorStats& LastStats() const { return stats_; }
  const AcceptanceStats& LastAcceptance() const { return acceptance_; }

 private:
  Grader& grader_;
  Engine& engine_;
  RandomSource& random_;
  Toolkit& toolkit_;
  GeneratorStats stats_;
  AcceptanceStats acceptance_;
};

// The ten built-in complete grids of a size (box_size 3 or 4).
const std::array<std::string_view, 10>& SeedGrids(int box_size);

}  // namespace korvani
