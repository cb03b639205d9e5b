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
};

// Makes new puzzles of a wanted level by removing clues from one of ten
// built-in solution grids, grading after every removal.
class Generator {
 public:
  Generator(Grader& grader, Engine& engine, RandomSource& random, Toolkit& toolkit);

  // A puzzle (GridString) of `level` (0..4) for the engine's current size;
  // std::nullopt when the user cancelled the wait window.
  std::optional<std::string> GeneratePuzzle(int level);

  const GeneratorStats& LastStats() const { return stats_; }

 private:
  Grader& grader_;
  Engine& engine_;
  RandomSource& random_;
  Toolkit& toolkit_;
  GeneratorStats stats_;
};

// The ten built-in complete grids of a size (box_size 3 or 4).
const std::array<std::string_view, 10>& SeedGrids(int box_size);

}  // namespace korvani
