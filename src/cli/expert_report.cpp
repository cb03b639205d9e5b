// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/expert_report.h"

#include <ostream>

#include "cli/json_writer.h"
#include "cli/words.h"
#include "creator/grid_check.h"
#include "engine/expert/expert_log.h"
#include "engine/grid_text.h"

namespace korvani::cli {
namespace {

std::string CandidateList(const expert::CandidateGrid& grid) {
  std::string list = "[";
  for (int cell = 0; cell < expert::kCellCount; ++cell) {
    if (cell > 0) list += ", ";
    std::string text;
    if (!grid.IsOpen(cell)) {
      text = std::to_string(grid.Value(cell));
    } else {
      for (int digit = 1; digit <= 9; ++digit) {
        if (grid.Has(cell, digit)) text += static_cast<char>('0' + digit);
      }
    }
    list += JsonString(text);
  }
  return list + "]";
}

}  // namespace

std::string RatingText(const expert::ExpertRating& rating) {
  switch (rating.outcome) {
    case expert::ExpertOutcome::kSolved:
      return "rating " + expert::FormatRating(rating.rating);
    case expert::ExpertOutcome::kNoSolution:
      return "no rating (no solution)";
    case expert::ExpertOutcome::kBadGrid:
      return "no rating (the expert set rates 9x9 grids only)";
    case expert::ExpertOutcome::kCancelled:
      return "no rating (cancelled)";
    default:
      return rating.unique_solution ? "no rating (the expert techniques cannot finish it)"
                                    : "no rating (more than one solution)";
  }
}

std::string RatingJson(const expert::ExpertRating& rating) {
  return rating.outcome == expert::ExpertOutcome::kSolved ? expert::FormatRating(rating.rating)
                                                          : "null";
}

std::string HardestTechnique(const expert::ExpertRating& rating) {
  if (rating.outcome != expert::ExpertOutcome::kSolved) return {};
  for (const expert::ExpertStep& step : rating.steps) {
    if (step.value == rating.rating) return std::string(expert::TechniqueName(step.technique));
  }
  return {};
}

bool SolveOneExpert(std::string_view text, int line_number, bool json, Streams io) {
  std::string error;
  const auto grid = ParseGridLine(text, &error);
  if (!grid) {
    io.err << "korvani-cli: solve: line " << line_number << ": " << error << '\n';
    return false;
  }
  if (grid->size() != static_cast<std::size_t>(expert::kCellCount)) {
    io.err << "korvani-cli: solve: line " << line_number
           << ": the expert techniques solve 9x9 grids only\n";
    return false;
  }
  if (const std::string clash = DescribeClash(*grid, 3); !clash.empty()) {
    io.err << "korvani-cli: solve: line " << line_number << ": " << clash << '\n';
    return false;
  }
  std::string_view given = text;
  if (!given.empty() && given.back() == '\r') given.remove_suffix(1);
  const expert::ExpertRating rating = expert::ExpertSolver().Rate(*grid);
  const std::string log = expert::ExpertStepLog(*grid, rating);
  const bool solved = rating.outcome == expert::ExpertOutcome::kSolved;
  if (json) {
    JsonObject object;
    object.Field("grid", given)
        .Field("solved", solved)
        .RawField("rating", RatingJson(rating))
        .Field("hardest", HardestTechnique(rating))
        .Field("steps", static_cast<long long>(rating.steps.size()))
        .RawField("candidates", CandidateList(rating.final_grid))
        .Field("log", log);
    io.out << object.Done() << '\n';
    return true;
  }
  io.out << "Grid: " << given << '\n' << WithUnixLineEnds(log) << '\n';
  io.out << (solved ? "Solved" : "Not solved") << "; " << RatingText(rating);
  const std::string hardest = HardestTechnique(rating);
  if (!hardest.empty()) io.out << " (" << hardest << ")";
  io.out << "; " << rating.steps.size() << " steps\n\n";
  return true;
}

}  // namespace korvani::cli
