// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "creator/grader.h"
#include "creator/random_source.h"
#include "creator/symmetry.h"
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

// How the generator may empty cells. The defaults are the designed
// generator: one cell at a time, as few givens as the level allows.
struct RemovalRules {
  // Cells are emptied a whole orbit of this kind at a time (two or four
  // cells where the kind pairs them), so the givens keep its symmetry.
  // kRandom draws one kind for each GeneratePuzzle call.
  Symmetry symmetry = Symmetry::kNone;
  // A removal that would leave fewer givens is put back, as one that made
  // the grid too hard.
  int fewest_givens = 0;
};

// Makes new puzzles of a wanted level by removing clues from one of ten
// built-in solution grids, grading after every removal.
class Generator {
 public:
  Generator(Grader& grader, Engine& engine, RandomSource& random, Toolkit& toolkit);

  // A puzzle (GridString) of `level` (a menu level) for the engine's
  // current size, with exactly one solution, its givens emptied as `rules`
  // say; std::nullopt when the user cancelled the wait window. Its quick
  // grade was `level` when it was made. With the default rules the draws
  // and the result are those of the designed generator.
  std::optional<std::string> GeneratePuzzle(Level level, const RemovalRules& rules = {});
  // The puzzle book's acceptance: GeneratePuzzle again until a ten-run
  // silent grade equals `level` and the complete search confirms a single
  // solution. std::nullopt when the user cancelled.
  std::optional<std::string> GenerateAccepted(Level level, const RemovalRules& rules = {});
  // The book's acceptance of `puzzle` (a GridString of the engine's size)
  // for `level`: a ten-run silent grade equal to `level` that meets no
  // deadly rectangle, and a single solution by the complete search. Sets
  // LastAcceptance().silent_level and counts an unconfirmed result.
  bool Accepts(const std::string& puzzle, Level level);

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
