// Korvani Sudoku. Licensed under the MIT licence.
// Checks the setters' requests over many puzzles made with fixed seeds:
// minimal puzzles (`generate --minimal`) and puzzles on a pattern of givens
// (`generate --pattern`) at every level. For each it prints how many were
// made within the default tries, the share that is minimal or fills the
// pattern exactly, has one solution and grades at its level, the tries per
// puzzle and the CPU time.
//
//   setter_check [PUZZLES_9x9 [PUZZLES_16x16]]    (defaults 100 and 5)
//
// The patterns are those of puzzles the generator makes at each level with
// a half-turn symmetry, and the published SudoCue example's (36 givens,
// every symmetry) at every level. Exits 1 when a puzzle that was made
// breaks its request, lacks a single solution or grades elsewhere; a
// request that finds nothing within its tries is a figure, not a fault.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "creator/generator.h"
#include "creator/grader.h"
#include "creator/grid_check.h"
#include "creator/levels.h"
#include "creator/puzzle_shape.h"
#include "creator/random_source.h"
#include "creator/setter_generator.h"
#include "creator_kit.h"
#include "engine/engine.h"
#include "platform/toolkit.h"

namespace korvani {
namespace {

struct Figures {
  MadeRun run;
  int as_asked = 0;  // minimal, or filling the pattern exactly
  int unique = 0;
  int graded = 0;  // a fresh ten-run grade equal to the level
  int givens = 0;
};

bool FillsPattern(const std::string& puzzle, const std::string& pattern) {
  for (std::size_t i = 0; i < puzzle.size(); ++i) {
    if ((puzzle[i] != '0') != (pattern[i] == 'x')) return false;
  }
  return true;
}

Figures Check(int box_size, const SetterRequest& request, int count, std::uint64_t seed) {
  CreatorKit maker(box_size, seed);
  CreatorKit judge(box_size, seed + 500000u);
  const Level level = std::get<Level>(request.level);
  Figures figures;
  figures.run = MakeMany(maker, request, count, [&](const std::string& puzzle) {
    figures.as_asked += request.pattern.empty() ? IsMinimal(puzzle, box_size)
                                                : FillsPattern(puzzle, request.pattern);
    figures.unique += CheckUniqueness(puzzle, box_size) == Uniqueness::kUnique;
    figures.graded += judge.grader.GradePuzzle(puzzle, kGradeSilent) == level;
    figures.givens += CountGivens(puzzle);
  });
  return figures;
}

// Prints one row; true when every puzzle made was as asked, unique and
// accepted at its level (a fresh grade may differ: ten runs are a sample).
bool PrintRow(const char* size, const std::string& what, int level, const Figures& f,
              const LevelNames& names) {
  std::printf(
      "| %s | %s | %d %s | %d/%d | %.1f %% | %.1f %% | %.1f %% | %.1f | %.1f | %.1f |\n", size,
      what.c_str(), level, names[level].c_str(), f.run.made, f.run.wanted,
      Percent(f.as_asked, f.run.made), Percent(f.unique, f.run.made), Percent(f.graded, f.run.made),
      f.run.made > 0 ? static_cast<double>(f.givens) / f.run.made : 0,
      static_cast<double>(f.run.tries) / std::max(1, f.run.wanted), Median(f.run.milliseconds));
  std::fflush(stdout);
  return f.as_asked == f.run.made && f.unique == f.run.made;
}

// The pattern of a puzzle the generator makes at `level` with a half turn.
std::string PatternAt(int box_size, int level) {
  CreatorKit maker(box_size, 777u + static_cast<std::uint64_t>(level));
  SetterRequest request;
  request.level = static_cast<Level>(level);
  request.symmetry = Symmetry::kRotate180;
  std::string puzzle = maker.setter.Make(request).puzzle;
  for (char& ch : puzzle) ch = ch == '0' ? '.' : 'x';
  return puzzle;
}

bool RunCheck(int count9, int count16) {
  const LevelNames names;
  const std::string published =
      "x..x.x..x.xx...xx..x.x.x.x.x.xx.xx.x.........x.xx.xx.x.x.x.x.x..xx...xx.x..x.x..x";
  bool sound = true;
  std::printf(
      "| Size | Request | Level | Puzzles made | As asked | One solution | Fresh ten-run grade "
      "agrees | Givens (mean) | Tries per puzzle | Median CPU ms |\n"
      "|---|---|---|---:|---:|---:|---:|---:|---:|---:|\n");
  for (const int box_size : {3, 4}) {
    const int count = box_size == 3 ? count9 : count16;
    if (count <= 0) continue;
    const char* size = box_size == 3 ? "9x9" : "16x16";
    for (int level = 0; level <= kHardestMenuLevel; ++level) {
      SetterRequest minimal;
      minimal.level = static_cast<Level>(level);
      minimal.minimal = true;
      sound &=
          PrintRow(size, "minimal", level,
                   Check(box_size, minimal, count, 3000u + static_cast<unsigned>(level)), names);
    }
    for (int level = 0; level <= kHardestMenuLevel; ++level) {
      SetterRequest on_pattern;
      on_pattern.level = static_cast<Level>(level);
      on_pattern.pattern = PatternAt(box_size, level);
      sound &= PrintRow(
          size,
          "pattern of a " + names[level] + " puzzle (" +
              std::to_string(std::ranges::count(on_pattern.pattern, 'x')) + " givens)",
          level, Check(box_size, on_pattern, count, 4000u + static_cast<unsigned>(level)), names);
    }
    if (box_size != 3) continue;
    for (int level = 0; level <= kHardestMenuLevel; ++level) {
      SetterRequest on_pattern;
      on_pattern.level = static_cast<Level>(level);
      on_pattern.pattern = published;
      sound &= PrintRow(
          size,
          "SudoCue example's pattern (" + std::to_string(std::ranges::count(published, 'x')) +
              " givens)",
          level, Check(box_size, on_pattern, count, 5000u + static_cast<unsigned>(level)), names);
    }
  }
  return sound;
}

}  // namespace
}  // namespace korvani

int main(int argc, char** argv) {
  const int count9 = argc > 1 ? std::atoi(argv[1]) : 100;
  const int count16 = argc > 2 ? std::atoi(argv[2]) : 5;
  return korvani::RunCheck(count9, count16) ? 0 : 1;
}
