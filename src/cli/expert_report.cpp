// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/expert_report.h"

#include <sstream>
#include <utility>

#include "cli/words.h"
#include "engine/expert/expert_log.h"

namespace korvani::cli {
namespace {

Json CandidateList(const expert::CandidateGrid& grid) {
  Json list = Json::array();
  for (int cell = 0; cell < expert::kCellCount; ++cell) {
    std::string text;
    if (!grid.IsOpen(cell)) {
      text = std::to_string(grid.Value(cell));
    } else {
      for (int digit = 1; digit <= 9; ++digit) {
        if (grid.Has(cell, digit)) text += static_cast<char>('0' + digit);
      }
    }
    list.push_back(text);
  }
  return list;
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

Json RatingJson(const expert::ExpertRating& rating) {
  if (rating.outcome != expert::ExpertOutcome::kSolved) return nullptr;
  // Tenths as a decimal number: 66 is written 6.6, not 6.6000000000000005.
  return Json::parse(expert::FormatRating(rating.rating));
}

std::string HardestTechnique(const expert::ExpertRating& rating) {
  if (rating.outcome != expert::ExpertOutcome::kSolved) return {};
  for (const expert::ExpertStep& step : rating.steps) {
    if (step.value == rating.rating) return std::string(expert::TechniqueName(step.technique));
  }
  return {};
}

ItemOutput SolveOneExpert(const ParsedGrid& parsed, std::size_t number, bool json) {
  ItemOutput output;
  if (parsed.box_size != 3) {
    output.err = "korvani-cli: solve: grid " + std::to_string(number) +
                 ": the expert techniques solve 9x9 grids only\n";
    output.good = false;
    return output;
  }
  // The grid is echoed as it was written, dots and letter case kept.
  const std::string_view given = parsed.typed;
  const expert::ExpertRating rating = expert::ExpertSolver().Rate(parsed.grid);
  const std::string log = expert::ExpertStepLog(parsed.grid, rating);
  const bool solved = rating.outcome == expert::ExpertOutcome::kSolved;
  if (json) {
    const Json object = {{"grid", given},
                         {"solved", solved},
                         {"rating", RatingJson(rating)},
                         {"hardest", HardestTechnique(rating)},
                         {"steps", rating.steps.size()},
                         {"candidates", CandidateList(rating.final_grid)},
                         {"log", log}};
    output.out = SpacedJson(object) + '\n';
    return output;
  }
  std::ostringstream out;
  out << "Grid: " << given << '\n' << WithUnixLineEnds(log) << '\n';
  out << (solved ? "Solved" : "Not solved") << "; " << RatingText(rating);
  const std::string hardest = HardestTechnique(rating);
  if (!hardest.empty()) out << " (" << hardest << ")";
  out << "; " << rating.steps.size() << " steps\n\n";
  output.out = std::move(out).str();
  return output;
}

}  // namespace korvani::cli
