// Korvani Sudoku. Licensed under the MIT licence.
#include "creator/grader.h"

#include <algorithm>

#include "creator/grid_check.h"
#include "creator/shuffle.h"
#include "engine/exhaustive_solver.h"

namespace korvani {
namespace {

constexpr int kFullRuns = 10;
// A grade never guesses, and nobody reads the explanation of a grading
// run, whose writing is a large part of a solve's cost.
constexpr SolveOptions kGradingRun{
    .guessing = Guessing::kOff, .hint = HintCapture::kOff, .text = StepText::kScoreOnly};

}  // namespace

Grader::Grader(Engine& engine, RandomSource& random, Toolkit& toolkit, const LevelNames& names)
    : engine_(engine), random_(random), toolkit_(toolkit), names_(names) {}

std::string Grader::CleanGrid(std::string_view grid) const {
  // The engine takes any character as a given unchecked, so a grid that is
  // short, long or holds foreign characters is first made a GridString of
  // the board's size, foreign characters counting as empty cells.
  const auto cell_count = static_cast<std::size_t>(engine_.CellCount());
  std::string puzzle(cell_count, '0');
  for (std::size_t i = 0; i < cell_count && i < grid.size(); ++i) {
    if (engine_.DigitNumber(grid[i]) > 0) puzzle[i] = grid[i];
  }
  return puzzle;
}

int Grader::RunsOf(GradeMode mode) const {
  if (runs_override_ > 0) return runs_override_;
  return mode == kGradeQuick ? 1 : kFullRuns;
}

Level Grader::GradePuzzle(std::string_view grid, GradeMode mode) {
  if (mode == kGradeInteractive) toolkit_.ShowWaitWindow(WaitWindow::kChecking);
  toolkit_.RunPendingEvents();
  const Level level = GradeRuns(CleanGrid(grid), RunsOf(mode));
  if (mode == kGradeInteractive) toolkit_.UnloadWaitWindow(WaitWindow::kChecking);
  return level;
}

Level Grader::GradeRuns(const std::string& puzzle, int runs) {
  // The runs of the previous grade lend their strings to this one.
  report_.runs.resize(static_cast<std::size_t>(runs));
  for (int run = 0; run < runs; ++run) {
    GradeRun& result = report_.runs[static_cast<std::size_t>(run)];
    result.grid = ShufflePuzzle(puzzle, engine_.BoxSize(), random_);
    engine_.LoadGrid(result.grid, engine_.BoxSize());
    result.solved = engine_.SolveGrid(kGradingRun);
    result.score = engine_.DifficultyScore();
    result.trail = engine_.MethodTrail();
    result.solutions = engine_.SolutionCount();
  }

  ScoreRuns(report_, engine_.BoxSize());
  return report_.level;
}

void Grader::PassQuickGrade(std::string_view grid) {
  toolkit_.RunPendingEvents();
  const std::string puzzle = CleanGrid(grid);
  for (int run = RunsOf(kGradeQuick); run > 0; --run) {
    SkipShuffle(puzzle, engine_.BoxSize(), random_);
  }
}

bool Grader::IsQuickEasy(std::string_view grid) {
  PassQuickGrade(grid);
  return SolvedByNakedSingles(CleanGrid(grid), engine_.BoxSize());
}

Level Grader::QuickGradeUnlessEasy(std::string_view grid) {
  const std::string puzzle = CleanGrid(grid);
  if (!SolvedByNakedSingles(puzzle, engine_.BoxSize())) return GradePuzzle(puzzle, kGradeQuick);
  PassQuickGrade(puzzle);
  return Level::kEasy;
}

bool GradeReport::SeveralSolutionsSeen() const {
  return std::any_of(runs.begin(), runs.end(),
                     [](const GradeRun& run) { return run.solutions > 1; });
}

Level Grader::TestLevel(std::string_view grid, GradeMode mode, std::string_view note) {
  if (mode != kGradeInteractive) return GradePuzzle(grid, mode);
  // A level says how hard a grid is to solve, not that it is a puzzle: a
  // grid with no solution or several is graded all the same, and the user
  // is told. The search can take seconds on a big grid, so it runs under
  // the window the grading shows anyway (showing it twice shows it once).
  toolkit_.ShowWaitWindow(WaitWindow::kChecking);
  toolkit_.RunPendingEvents();
  const Uniqueness uniqueness = CheckUniqueness(CleanGrid(grid), engine_.BoxSize());
  const Level level = GradePuzzle(grid, mode);
  std::string text = "Puzzle scaled as level " + names_[level];
  if (names_[level].empty()) text += "\r\n" + std::string(kLevelSixNote);
  switch (uniqueness) {
    case Uniqueness::kNoSolution:
      text += "\r\nThis grid has no solution.";
      break;
    case Uniqueness::kSeveralSolutions:
      text += "\r\nThis grid has more than one solution.";
      break;
    case Uniqueness::kUnique:
    case Uniqueness::kUnsettled:
      break;
  }
  if (!note.empty()) text += "\r\n" + std::string(note);
  toolkit_.ShowMessage(text);
  return level;
}

}  // namespace korvani
