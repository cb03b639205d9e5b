// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>

#include "creator/expert_bands.h"
#include "creator/symmetry.h"

namespace korvani {

// A puzzle made for a band, with its rating in tenths.
struct ExpertPuzzle {
  std::string grid;  // an 81-character GridString with exactly one solution
  int rating = 0;
};

// What the last Generate did, for the message and the benchmarks.
struct ExpertGeneratorStats {
  int attempts = 0;  // minimal puzzles made and rated
  bool cancelled = false;
};

// Makes 9x9 puzzles of an expert band: a built-in solution grid, shuffled,
// loses clues in random order as long as exactly one solution remains; the
// minimal puzzle left is rated by the expert solve and kept when its rating
// falls in the band. It owns its random numbers, so it can run on any
// thread while the caller's random source is left alone.
class ExpertGenerator {
 public:
  explicit ExpertGenerator(std::uint64_t seed) : seed_(seed) {}

  // A puzzle whose rating falls in `band`, the expert solve finishing it
  // without guessing; nullopt when `stop` was set or `attempts` minimal
  // puzzles were rated without one in the band. With a `symmetry` the clues
  // go a whole orbit at a time (kRandom draws a kind per attempt), so the
  // puzzle keeps it and no orbit can go without a second solution; kNone
  // is the designed sequence, draw for draw.
  std::optional<ExpertPuzzle> Generate(ExpertBand band, int attempts, std::stop_token stop = {},
                                       Symmetry symmetry = Symmetry::kNone);

  const ExpertGeneratorStats& LastStats() const { return stats_; }

 private:
  std::uint64_t seed_;
  ExpertGeneratorStats stats_;
};

// A minimal puzzle with `solution` (a complete 9x9 GridString) as its one
// solution: clues are taken away in the order `order` gives (the 81 cell
// indexes), each one put back when the grid would have two solutions.
// With `orbits` other than one cell each, a clue goes with its whole orbit
// (cells already empty are passed over), and the result is minimal in
// orbits: no orbit can go without a second solution.
std::string MinimalPuzzle(const std::string& solution, const std::array<int, 81>& order,
                          const CellOrbits& orbits = CellOrbits(Symmetry::kNone, 3));

}  // namespace korvani
