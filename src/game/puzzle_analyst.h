// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/engine.h"
#include "game/explained_solve.h"
#include "platform/toolkit.h"

namespace korvani {

// How a solve of the grid on screen ended.
enum class SolveResult {
  kSolved,             // the human techniques (and at most one guess) solved it
  kCompletedBySearch,  // they ran out; a full search completed the grid
  kNoSolution,         // the digits placed rule out every completion
  kTooLong,            // the full search gave up before it could tell
};

struct SolveOutcome {
  SolveResult result = SolveResult::kNoSolution;
  bool guess_used = false;         // kSolved only
  bool several_solutions = false;  // kCompletedBySearch only
  std::int64_t score = 0;          // the difficulty score of the human solve
  std::string solution;            // a complete GridString, or "" when none
  std::string log;                 // the step log of the human solve
  // The expert rating ("7.2") of a solve by the expert techniques; "" for
  // one by the designed techniques.
  std::string expert_rating;
};

// The next logical step, found by the techniques alone.
struct HintOutcome {
  int cell = 0;  // 1..CellCount
  char digit = '0';
  std::string text;       // "Row r column c could only be d", as the engine words it
  std::string reasoning;  // the step-log lines of the method that found it
};

// What a full search says about a puzzle, for Check.
enum class CheckResult { kUnique, kSeveral, kNoSolution, kTooLong };

struct CheckOutcome {
  CheckResult result = CheckResult::kNoSolution;
  std::string solution;  // kUnique only
};

// Answers questions about a grid with an engine of its own, so the game's
// state never passes through a shared board. Grids are GridStrings of the
// size `box_size` (3 or 4) names; nothing here checks them further.
class PuzzleAnalyst {
 public:
  // `toolkit` shows the "Solving..." and "Double-Checking..." windows; it
  // must outlive the analyst.
  explicit PuzzleAnalyst(Toolkit& toolkit);

  // Solves `grid` with the human techniques, one guess allowed, showing the
  // "Solving..." window; falls back on a full search when they run out.
  SolveOutcome Solve(std::string_view grid, int box_size);
  // The next step the techniques find in `grid`, without guessing;
  // nullopt when they find none (a full or stuck grid).
  std::optional<HintOutcome> Hint(std::string_view grid, int box_size);
  // Searches `puzzle` for its solutions while "Double-Checking..." shows.
  CheckOutcome Check(std::string_view puzzle, int box_size);

  // The last Solve or Hint, kept for showing it again step by step; empty
  // before the first.
  const ExplainedSolve& LastExplained() const { return explained_; }
  // Keeps `solve`, found without this analyst (by the expert techniques),
  // as the last one.
  void KeepExplained(ExplainedSolve solve) { explained_ = std::move(solve); }
  // Opens a replay of the last solve at its step `step` (an index into
  // its steps; -1 for the replay's own choice).
  void OpenReplayAt(int step) { explained_.replay_from = step; }

 private:
  void LoadGrid(std::string_view grid, int box_size);
  // Keeps the engine's record of the solve of `grid` just run.
  void KeepExplanation(std::string_view grid, int box_size, SolveEnding ending);

  Toolkit& toolkit_;
  Engine engine_;
  ExplainedSolve explained_;
};

}  // namespace korvani
