// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "creator/levels.h"
#include "creator/random_source.h"
#include "engine/engine.h"
#include "platform/toolkit.h"

namespace korvani {

// How a grade is run.
enum class GradeMode {
  kInteractive,  // the wait window, ten runs
  kQuick,        // one run, no window
  kSilent,       // ten runs, no window
};
inline constexpr GradeMode kGradeInteractive = GradeMode::kInteractive;
inline constexpr GradeMode kGradeQuick = GradeMode::kQuick;
inline constexpr GradeMode kGradeSilent = GradeMode::kSilent;

// One grading run, kept for reports (korvani-cli grade --verbose/--json).
struct GradeRun {
  std::string grid;  // the shuffled copy that was solved
  bool solved = false;
  std::int64_t score = 0;
  std::string trail;
  // What the deadly rectangles of the run imply: above 1 when the run met
  // one and filled one of its two completions, so the grid has several
  // solutions. 1 otherwise, which proves nothing for an unfinished run.
  std::uint64_t solutions = 1;
};

// The details of the last grade.
struct GradeReport {
  std::vector<GradeRun> runs;
  std::int64_t score_average = 0;
  std::int64_t trail_average = 0;
  double x = 0;
  Level level = Level::kEasy;

  // True when a run resolved a deadly rectangle: the grid has more than one
  // solution, whatever its level.
  bool SeveralSolutionsSeen() const;
};

// Grades grids into levels by solving shuffled copies with the human
// techniques, never guessing. Works on the engine it is given (the board is
// left as the last run left it).
class Grader {
 public:
  Grader(Engine& engine, RandomSource& random, Toolkit& toolkit, const LevelNames& names);

  // The level of `grid` (a GridString for the engine's current size).
  // `mode` is kGradeInteractive, kGradeQuick or kGradeSilent.
  Level GradePuzzle(std::string_view grid, GradeMode mode);
  // Does what a quick grade of `grid` does but the grading: lets the
  // window system run its events and takes the shuffle's draws, so that
  // the random stream goes on as after the grade. For a caller that knows
  // the grade's answer some other way; LastReport() and the engine stay as
  // they were.
  void PassQuickGrade(std::string_view grid);
  // Whether the quick grade of `grid` would be Easy, found without a
  // solve: a grade is Easy exactly when placing the givens and the single
  // candidates they leave solves the grid, which no shuffle changes. Takes
  // the grade's draws (PassQuickGrade).
  bool IsQuickEasy(std::string_view grid);
  // GradePuzzle(grid, kGradeQuick), but Easy at once, without a solve,
  // when the grid is Easy (IsQuickEasy); LastReport() then stays as it was.
  Level QuickGradeUnlessEasy(std::string_view grid);
  // GradePuzzle, and in interactive mode the message
  // "Puzzle scaled as level <name>" afterwards, with a second line when the
  // name of level 6 would leave it empty, and one more when the grid has
  // no solution or several. A non-empty `note` (the expert rating) is the
  // message's last line.
  Level TestLevel(std::string_view grid, GradeMode mode, std::string_view note = {});
  // The level of x for `box_size` (3 or 4; 4 for anything but 3): the first
  // level whose bound x is below, kBeyondTechniques when it is below none.
  static Level LevelOfX(double x, int box_size);

  // Runs per grade: 0 (the default) follows the mode; a positive number
  // replaces the mode's count (korvani-cli grade --runs N).
  void SetRunsOverride(int runs) { runs_override_ = runs > 0 ? runs : 0; }
  int RunsOverride() const { return runs_override_; }

  // What the last GradePuzzle measured.
  const GradeReport& LastReport() const { return report_; }

 private:
  // `grid` as a GridString of the board's size.
  std::string CleanGrid(std::string_view grid) const;
  // The runs a grade of `mode` makes.
  int RunsOf(GradeMode mode) const;
  // Solves `runs` shuffled copies of `puzzle` (a clean GridString) and
  // scores them into report_; returns the level.
  Level GradeRuns(const std::string& puzzle, int runs);

  Engine& engine_;
  RandomSource& random_;
  Toolkit& toolkit_;
  const LevelNames& names_;
  GradeReport report_;
  int runs_override_ = 0;
};

// The trail sum of one run: for every place k (from 1) of `trail`, k times
// the trail weight of its method mark in the method table (0 for a mark
// the table does not hold, and for guessing).
std::int64_t TrailWeight(std::string_view trail);
// numerator / denominator rounded to the nearest integer, halves to the
// even one. `denominator` must be positive.
std::int64_t RoundHalfEven(std::int64_t numerator, std::int64_t denominator);
// Fills the averages, x and level of `report` from its runs (at least one),
// an unfinished run counting 1000 extra score and 100000 extra trail.
void ScoreRuns(GradeReport& report, int box_size);

}  // namespace korvani
