// Korvani Sudoku. Licensed under the MIT licence.
#include "game/expert_hint.h"

#include <utility>
#include <vector>

#include "creator/expert_bands.h"
#include "engine/exhaustive_solver.h"
#include "engine/expert/expert_log.h"
#include "engine/expert/expert_solver.h"
#include "game/expert_explained.h"

namespace korvani {

std::optional<ExpertHintFound> ExpertHint(std::string_view grid, std::stop_token stop) {
  std::optional<expert::CandidateGrid> candidates = expert::CandidateGrid::FromGridString(grid);
  if (!candidates || candidates->Contradiction() || candidates->IsSolved()) return std::nullopt;
  std::string normalized(grid);
  for (char& ch : normalized) ch = ch == '.' ? '0' : ch;
  const ExhaustiveResult search = SolveExhaustive(normalized, 3);
  if (search.solutions == 0) return std::nullopt;
  const bool unique = search.solutions == 1;
  std::vector<expert::ExpertStep> steps;
  // Every step removes or decides something, so the open cells' candidates
  // bound the loop; the limit only guards against a step that changes
  // nothing.
  for (int round = 0; round < expert::kCellCount * 9; ++round) {
    std::optional<expert::ExpertStep> step =
        expert::ExpertSolver::NextStep(*candidates, unique, stop);
    if (!step) return std::nullopt;
    expert::ExpertSolver::Apply(*step, *candidates);
    steps.push_back(std::move(*step));
    const expert::ExpertStep& last = steps.back();
    if (last.cell == 0) continue;
    HintOutcome hint;
    hint.cell = last.cell;
    hint.digit = static_cast<char>('0' + last.digit);
    const int row = (last.cell - 1) / 9 + 1;
    const int column = (last.cell - 1) % 9 + 1;
    hint.text = steps.size() > 1 ? "By ruling out possibilities, row " : "Row ";
    hint.text += std::to_string(row) + " column " + std::to_string(column) + " could only be " +
                 std::string(1, hint.digit);
    hint.reasoning = expert::ExpertStepLines(grid, steps);
    ExplainedSolve explained =
        ExplainExpertSteps(grid, steps, SolveEnding::kHintFound, hint.reasoning);
    return ExpertHintFound{std::move(hint), std::move(explained)};
  }
  return std::nullopt;
}

std::string ExpertRatingLine(std::string_view grid, std::stop_token stop) {
  const expert::ExpertRating rating = expert::ExpertSolver{}.Rate(grid, stop);
  switch (rating.outcome) {
    case expert::ExpertOutcome::kSolved: {
      std::string line = "Expert rating: " + expert::FormatRating(rating.rating);
      if (const std::optional<ExpertBand> band = BandOfRating(rating.rating)) {
        line += " (" + std::string(ExpertBandName(*band)) + ")";
      }
      return line;
    }
    case expert::ExpertOutcome::kStuck:
      return "Expert rating: none, the expert techniques cannot finish this grid.";
    case expert::ExpertOutcome::kCancelled:
      return "Expert rating: cancelled.";
    case expert::ExpertOutcome::kNoSolution:
    case expert::ExpertOutcome::kBadGrid:
      break;
  }
  return "";
}

}  // namespace korvani
