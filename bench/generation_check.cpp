// Korvani Sudoku. Licensed under the MIT licence.
// Checks what the generator hands out, over many puzzles made with fixed
// seeds as the puzzle book accepts them: the share with exactly one
// solution (complete search, limit 2), the share whose acceptance grade
// equals its level, and how often a fresh ten-run grade with another seed
// agrees. Prints one Markdown table row per size and level.
//
//   generation_check [PUZZLES_9x9 [PUZZLES_16x16]]    (defaults 1000 and 50)
//
// Exits 1 when a puzzle lacks a single solution or an acceptance grade
// differs from its level, so that a script can rely on it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "creator/generator.h"
#include "creator/grader.h"
#include "creator/grid_check.h"
#include "creator/levels.h"
#include "creator/random_source.h"
#include "creator_kit.h"
#include "engine/engine.h"
#include "platform/toolkit.h"

namespace korvani {
namespace {

struct LevelFigures {
  int puzzles = 0;
  int unique = 0;
  int acceptance_agrees = 0;
  int fresh_agrees = 0;
  int fresh_off_by_more_than_one = 0;
  long long generations = 0;
  long long removals_put_back = 0;
  long long unconfirmed = 0;
  std::vector<double> milliseconds;
};

LevelFigures CheckLevel(int box_size, int level, int count) {
  // Fixed and different for every size and level; the fresh grades draw
  // from a source of their own, seeded apart from the generator's.
  const std::uint64_t seed = 1000u * static_cast<std::uint64_t>(box_size) + level;
  CreatorKit maker(box_size, seed);
  CreatorKit judge(box_size, seed + 500000u);
  LevelFigures figures;
  for (int n = 0; n < count; ++n) {
    const auto start = std::chrono::steady_clock::now();
    const std::optional<std::string> puzzle =
        maker.generator.GenerateAccepted(static_cast<Level>(level));
    figures.milliseconds.push_back(MillisecondsSince(start));
    if (!puzzle) break;
    const AcceptanceStats& stats = maker.generator.LastAcceptance();
    ++figures.puzzles;
    figures.unique += CheckUniqueness(*puzzle, box_size) == Uniqueness::kUnique;
    figures.acceptance_agrees += stats.silent_level == level;
    const int fresh = LevelIndex(judge.grader.GradePuzzle(*puzzle, kGradeSilent));
    figures.fresh_agrees += fresh == level;
    figures.fresh_off_by_more_than_one += std::abs(fresh - level) > 1;
    figures.generations += stats.generations;
    figures.removals_put_back += stats.totals.several_solutions_refused;
    figures.unconfirmed += stats.totals.unconfirmed;
  }
  return figures;
}

// Runs the check and prints its table; true when every puzzle had one
// solution and an acceptance grade equal to its level.
bool RunCheck(int count9, int count16) {
  const LevelNames names;
  bool all_sound = true;
  std::printf(
      "| Size | Level | Puzzles | One solution | Acceptance grade = level | Fresh ten-run grade "
      "agrees | Fresh grade off by 2+ | Generations per puzzle | Removals put back per "
      "puzzle | Unconfirmed results | Median ms per puzzle |\n"
      "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  for (const int box_size : {3, 4}) {
    for (int level = 0; level <= kHardestMenuLevel; ++level) {
      const int count = box_size == 3 ? count9 : count16;
      const LevelFigures f = CheckLevel(box_size, level, count);
      const double per = f.puzzles > 0 ? 1.0 / f.puzzles : 0;
      std::printf(
          "| %s | %d %s | %d | %.1f %% | %.1f %% | %.1f %% | %.1f %% | %.2f | %.2f | %lld | %.1f "
          "|\n",
          box_size == 3 ? "9x9" : "16x16", level, names[level].c_str(), f.puzzles,
          Percent(f.unique, f.puzzles), Percent(f.acceptance_agrees, f.puzzles),
          Percent(f.fresh_agrees, f.puzzles), Percent(f.fresh_off_by_more_than_one, f.puzzles),
          static_cast<double>(f.generations) * per, static_cast<double>(f.removals_put_back) * per,
          f.unconfirmed, Median(f.milliseconds));
      std::fflush(stdout);
      all_sound = all_sound && f.puzzles == count && f.unique == f.puzzles &&
                  f.acceptance_agrees == f.puzzles;
    }
  }
  return all_sound;
}

}  // namespace
}  // namespace korvani

int main(int argc, char** argv) {
  const int count9 = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int count16 = argc > 2 ? std::atoi(argv[2]) : 50;
  return korvani::RunCheck(count9, count16) ? 0 : 1;
}
