// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/expert_log.h"

#include <algorithm>
#include <string>

namespace korvani::expert {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string CandidateText(const CandidateGrid& grid, int cell) {
  if (!grid.IsOpen(cell)) return std::string(1, static_cast<char>('0' + grid.Value(cell)));
  return DigitText(grid.Candidates(cell));
}

// The candidate picture, laid out as the designed log draws it: columns at
// least six wide, each cell's text centred in its column. A column is one
// wider than the longest text, so that two long neighbours never run
// together ("34589345678").
void AppendPicture(const CandidateGrid& grid, std::string& log) {
  std::size_t width = 6;
  for (int cell = 0; cell < kCellCount; ++cell)
    width = std::max(width, CandidateText(grid, cell).size() + 1);
  const std::size_t half = width / 2;
  log += kLineEnd;
  log += " |";
  for (int column = 1; column <= 9; ++column) {
    log += std::string(half, ' ') + std::to_string(column) + std::string(width - half - 1, ' ');
  }
  log += kLineEnd;
  log += std::string(width * 9, '-');
  log += kLineEnd;
  for (int row = 0; row < 9; ++row) {
    std::string line =
        std::string(1, static_cast<char>('A' + row)) + "|" + std::string(width * 9, ' ');
    for (int column = 0; column < 9; ++column) {
      const std::string text = CandidateText(grid, CellAt(row, column));
      const std::size_t at = half + width * static_cast<std::size_t>(column) + 2 - text.size() / 2;
      line.replace(at, text.size(), text);
    }
    log += line;
    log += kLineEnd;
  }
}

// Singles need no candidates to follow, so no picture comes before them.
bool IsSingle(Technique technique) {
  return technique == Technique::kFullHouse || technique == Technique::kHiddenSingleBox ||
         technique == Technique::kHiddenSingleLine || technique == Technique::kNakedSingle;
}

// The steps' lines, replayed on `grid` as they go.
void AppendSteps(CandidateGrid& grid, const std::vector<ExpertStep>& steps, std::string& log) {
  std::string_view current;
  for (const ExpertStep& step : steps) {
    // A run of singles of any kind stands under one header; each line says
    // which single it is.
    const std::string_view name =
        IsSingle(step.technique) ? std::string_view("Singles") : TechniqueName(step.technique);
    if (name != current) {
      if (!current.empty() && !IsSingle(step.technique)) AppendPicture(grid, log);
      log += kLineEnd;
      log += "Solving using ";
      log += name;
      log += kLineEnd;
      current = name;
    }
    log += StepFinding(step);
    log += kLineEnd;
    for (const Candidate& c : step.removed) {
      const int cell = c.cell - 1;
      if (!grid.Eliminate(cell, c.digit)) continue;
      const std::string left = CandidateText(grid, cell);
      log += "removing " + std::to_string(c.digit) + " from [" + CellName(cell) + "] leaves " +
             (left.size() == 1 ? "only " : "") + left;
      log += kLineEnd;
    }
    if (step.cell != 0 && grid.IsOpen(step.cell - 1)) {
      grid.Place(step.cell - 1, step.digit);
      log += "Set cell [" + CellName(step.cell - 1) + "] to " + std::to_string(step.digit) + " (" +
             std::to_string(grid.OpenCount()) + " to go)";
      log += kLineEnd;
    }
  }
}

}  // namespace

std::string ExpertStepLines(std::string_view grid_text, const std::vector<ExpertStep>& steps) {
  std::string log;
  auto grid = CandidateGrid::FromGridString(grid_text);
  if (grid) AppendSteps(*grid, steps, log);
  return log;
}

std::string ExpertStepLog(std::string_view grid_text, const ExpertRating& rating) {
  std::string log;
  auto replay = CandidateGrid::FromGridString(grid_text);
  if (!replay) return log;
  CandidateGrid& grid = *replay;
  AppendSteps(grid, rating.steps, log);
  log += kLineEnd;
  std::string hardest;
  for (const ExpertStep& step : rating.steps) {
    if (step.value == rating.rating) {
      hardest = std::string(TechniqueName(step.technique));
      break;
    }
  }
  switch (rating.outcome) {
    case ExpertOutcome::kSolved:
      log += "Expert rating " + FormatRating(rating.rating) + ": the hardest step was " + hardest;
      break;
    case ExpertOutcome::kCancelled:
      log += "Rating cancelled";
      break;
    case ExpertOutcome::kNoSolution:
      log += "No rating: the grid has no solution";
      break;
    default:
      log += rating.unique_solution
                 ? std::string("No rating: no technique of the expert set applies")
                 : std::string("No rating: the grid has more than one solution");
      break;
  }
  log += kLineEnd;
  log += "Last status";
  log += kLineEnd;
  AppendPicture(grid, log);
  return log;
}

}  // namespace korvani::expert
