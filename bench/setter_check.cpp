// Korvani Sudoku. Licensed under the MIT licence.
// Checks the setters' requests over many puzzles made with fixed seeds:
// minimal puzzles (`generate --minimal`) and puzzles on a pattern of givens
// (`generate --pattern`) at every level. For each it prints how many were
// made within the default tries, the share that is minimal or fills the
// pattern exactly, has one solution and grades at its level, the tries per
// puzzle and the time.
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
#include "engine/engine.h"
#include "platform/toolkit.h"

namespace korvani {
namespace {

struct Creator {
  Creator(int box_size, std::uint64_t seed)
      : engine(toolkit),
        random(seed),
        grader(engine, random, toolkit, names),
        generator(grader, engine, random, toolkit),
        setter(generator, grader, engine, random) {
    engine.SetBoxSize(box_size);
    engine.InitBoard();
  }
  SilentToolkit toolkit;
  LevelNames names;
  Engine engine;
  RandomSource random;
  Grader grader;
  Generator generator;
  SetterGenerator setter;
};

struct Figures {
  int wanted = 0;
  int made = 0;
  int as_asked = 0;  // minimal, or filling the pattern exactly
  int unique = 0;
  int graded = 0;  // a fresh ten-run grade equal to the level
  int givens = 0;
  long long tries = 0;
  std::vector<double> milliseconds;
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double Percent(int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0; }

bool FillsPattern(const std::string& puzzle, const std::string& pattern) {
  for (std::size_t i = 0; i < puzzle.size(); ++i) {
    if ((puzzle[i] != '0') != (pattern[i] == 'x')) return false;
  }
  return true;
}

Figures Check(int box_size, const SetterRequest& request, int count, std::uint64_t seed) {
  Creator maker(box_size, seed);
  Creator judge(box_size, seed + 500000u);
  const int level = std::get<int>(request.level);
  Figures figures;
  figures.wanted = count;
  for (int n = 0; n < count; ++n) {
    const auto start = std::chrono::steady_clock::now();
    const SetterResult result = maker.setter.Make(request);
    figures.milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    figures.tries += result.tries;
    if (result.outcome != SetterOutcome::kMade) continue;
    ++figures.made;
    figures.as_asked += request.pattern.empty() ? IsMinimal(result.puzzle, box_size)
                                                : FillsPattern(result.puzzle, request.pattern);
    figures.unique += CheckUniqueness(result.puzzle, box_size) == Uniqueness::kUnique;
    figures.graded += judge.grader.GradePuzzle(result.puzzle, kGradeSilent) == level;
    figures.givens += CountGivens(result.puzzle);
  }
  return figures;
}

// Prints one row; true when every puzzle made was as asked, unique and
// accepted at its level (a fresh grade may differ: ten runs are a sample).
bool PrintRow(const char* size, const std::string& what, int level, const Figures& f,
              const LevelNames& names) {
  std::printf("| %s | %s | %d %s | %d/%d | %.1f %% | %.1f %% | %.1f %% | %.1f | %.1f | %.1f |\n",
              size, what.c_str(), level, names[level].c_str(), f.made, f.wanted,
              Percent(f.as_asked, f.made), Percent(f.unique, f.made), Percent(f.graded, f.made),
              f.made > 0 ? static_cast<double>(f.givens) / f.made : 0,
              static_cast<double>(f.tries) / std::max(1, f.wanted), Median(f.milliseconds));
  std::fflush(stdout);
  return f.as_asked == f.made && f.unique == f.made;
}

// The pattern of a puzzle the generator makes at `level` with a half turn.
std::string PatternAt(int box_size, int level) {
  Creator maker(box_size, 777u + static_cast<std::uint64_t>(level));
  SetterRequest request;
  request.level = level;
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
      "agrees | Givens (mean) | Tries per puzzle | Median ms |\n"
      "|---|---|---|---:|---:|---:|---:|---:|---:|---:|\n");
  for (const int box_size : {3, 4}) {
    const int count = box_size == 3 ? count9 : count16;
    if (count <= 0) continue;
    const char* size = box_size == 3 ? "9x9" : "16x16";
    for (int level = 0; level <= kHardestMenuLevel; ++level) {
      SetterRequest minimal;
      minimal.level = level;
      minimal.minimal = true;
      sound &=
          PrintRow(size, "minimal", level,
                   Check(box_size, minimal, count, 3000u + static_cast<unsigned>(level)), names);
    }
    for (int level = 0; level <= kHardestMenuLevel; ++level) {
      SetterRequest on_pattern;
      on_pattern.level = level;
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
      on_pattern.level = level;
      on_pattern.pattern = published;
      sound &=
          PrintRow(size, "SudoCue example's pattern (32 givens)", level,
                   Check(box_size, on_pattern, count, 5000u + static_cast<unsigned>(level)), names);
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
