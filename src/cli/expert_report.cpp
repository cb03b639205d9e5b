// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/expert_report.h"

#include <ostream>

#include "cli/json_writer.h"
#include "cli/words.h"
#include "engine/expert/expert_log.h"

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

bool SolveOneExpert(const ParsedGrid& parsed, std::string_view where, bool json, Streams io) {
  if (parsed.box_size != 3) {
    io.err << "korvani-cli: solve: " << where << ": the expert techniques solve 9x9 grids only\n";
    return false;
  }
  // The grid is echoed as it was written, dots and letter case kept.
  const std::string_view given = parsed.typed;
  const expert::ExpertRating rating = expert::ExpertSolver().Rate(parsed.grid);
  const std::string log = expert::ExpertStepLog(parsed.grid, rating);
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
