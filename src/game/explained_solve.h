// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/step.h"

namespace korvani {

// True when a solve that started from `start` is one of the puzzle whose
// cells show `cells` and whose givens are `givens`: the cells still hold
// every digit the solve started from, and every given was among them. All
// three are GridStrings; ones of different sizes never fit.
inline bool SolveStartFits(std::string_view start, std::string_view cells,
                           std::string_view givens) {
  if (start.empty() || cells.size() != start.size() || givens.size() != start.size()) return false;
  for (std::size_t at = 0; at < start.size(); ++at) {
    if (start[at] != '0' && cells[at] != start[at]) return false;
    if (givens[at] != '0' && givens[at] != start[at]) return false;
  }
  return true;
}

// How an explained solve ended, as its replay tells it at the end.
enum class SolveEnding : std::uint8_t {
  kSolved,             // the techniques solved the grid
  kSolvedByGuess,      // solved after a guess, which is among the steps
  kCompletedBySearch,  // techniques and guessing ran out; a complete search finished the grid
  kNoSolution,         // they ran out, and the grid has no solution
  kTooLong,            // they ran out, and the complete search gave up
  kHintFound,          // a solve for a hint: its last step gives the hint
  kNoHint,             // a solve for a hint that found none: the techniques are stuck
};

// A step of the expert techniques, which the engine has no record kind for
// as a whole: engine records from `first_record` on carry it out (its
// finding where the engine has a kind for it, its removals, its
// placement), and the replay shows it as one position.
struct ExpertShownStep {
  std::size_t first_record = 0;
  std::size_t record_count = 0;
  std::string text;  // its finding, as the expert log words it
  // The technique, as a number: moving method by method goes technique by
  // technique.
  int technique = 0;
  std::string technique_name;  // "X-Wing"
  // The rows, columns and boxes it speaks of, and the cells of its pattern
  // or chain with the digits it is about in each.
  std::vector<std::pair<UnitKind, int>> units;
  std::vector<std::pair<int, DigitMask>> finding;
};

// A solve kept so that it can be shown again step by step: the grid it
// started from and the engine's record of it. Everything here comes from
// one engine solve; nothing is read back from the log's text.
struct ExplainedSolve {
  int box_size = 3;  // 3 or 4
  // The GridString the solve started from: its digits are the solve's
  // givens, whoever typed them.
  std::string grid;
  std::vector<Step> steps;
  // Per step, the 0-based line of `log` it wrote, -1 for none.
  std::vector<std::int32_t> step_lines;
  std::string log;  // lines end in CR LF
  SolveEnding ending = SolveEnding::kSolved;
  // The step that gave the hint (kHintFound), -1 otherwise. A solve stopped
  // in the middle of placing the givens records the givens after it too,
  // without carrying them out: the hint need not be the last step.
  int hint_step = -1;
  // The step a replay opens at (a nudge's finding); -1 leaves it to the
  // replay: the first step, or the first of the method that found a hint.
  int replay_from = -1;
  // Set for a solve by the expert techniques, whose steps the replay shows
  // instead of the records' own; empty for the designed techniques.
  std::vector<ExpertShownStep> expert_steps;

  bool Empty() const { return steps.empty(); }
  // True when the solve is one of the puzzle on screen: `cells` (what the
  // cells show) still hold every digit the solve started from, and every
  // digit of `givens` was among them. Both are GridStrings; one of another
  // size than `grid` never fits. A solve of the same puzzle before the
  // player's later digits fits; one of an earlier puzzle does not.
  bool Fits(std::string_view cells, std::string_view givens) const {
    return !Empty() && SolveStartFits(grid, cells, givens);
  }
  bool IsHint() const {
    return ending == SolveEnding::kHintFound || ending == SolveEnding::kNoHint;
  }
};

}  // namespace korvani
