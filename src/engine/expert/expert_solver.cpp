// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/expert_solver.h"

#include <algorithm>
#include <array>

#include "engine/exhaustive_solver.h"
#include "engine/expert/canonical_form.h"
#include "engine/expert/chains.h"
#include "engine/expert/step_mapping.h"

namespace korvani::expert {
namespace {

using chains::ChainMode;

// The rules in the order the rating scale's solver tries them, as the
// release that rated the puzzles of the scale's bank had them (without the
// UVWXYZ- and TUVWXYZ-Wings and the four strong links later releases add).
// The first rule that finds a step gives it, even when a later rule would
// have found an easier one: the scale's ratings follow from that order.
enum class Rule : std::uint8_t {
  kHiddenSingle,
  kDirectIntersection,
  kDirectHiddenPair,
  kNakedSingle,
  kDirectHiddenTriple,
  kIntersection,
  kNakedPair,
  kXWing,
  kHiddenPair,
  kNakedTriple,
  kSwordfish,
  kHiddenTriple,
  kTwoStrongLinks,
  kXYWing,
  kXYZWing,
  kUniqueLoop,
  kNakedQuad,
  kJellyfish,
  kHiddenQuad,
  kThreeStrongLinks,
  kWXYZWing,
  kBug,
  kVWXYZWing,
  kAlignedPair,
  kCyclesAndChains,
  kAlignedTriple,
  kNishio,
  kMultiple,
  kDynamic,
  kDynamicPlus,
  kNestedChains,
  kNestedMultiple,
  kNestedDynamic,
  kNestedDynamicPlus,
  kNestedDynamicNested,
  kNestedDynamicNestedMultiple,
};

constexpr int kRuleCount = static_cast<int>(Rule::kNestedDynamicNestedMultiple) + 1;

StepFound Chains(const CandidateGrid& grid, const RuleContext& context, ChainMode mode,
                 bool& cancelled) {
  return FindChains(grid, mode, context, &cancelled);
}

StepFound RunRule(Rule rule, const CandidateGrid& grid, const RuleContext& context,
                  bool& cancelled) {
  switch (rule) {
    case Rule::kHiddenSingle:
      return FindHiddenSingle(grid);
    case Rule::kDirectIntersection:
      return FindIntersection(grid, true);
    case Rule::kDirectHiddenPair:
      return FindHiddenSubset(grid, 2, true);
    case Rule::kNakedSingle:
      return FindNakedSingle(grid);
    case Rule::kDirectHiddenTriple:
      return FindHiddenSubset(grid, 3, true);
    case Rule::kIntersection:
      return FindIntersection(grid, false);
    case Rule::kNakedPair:
      return FindNakedSubset(grid, 2);
    case Rule::kXWing:
      return FindFish(grid, 2);
    case Rule::kHiddenPair:
      return FindHiddenSubset(grid, 2, false);
    case Rule::kNakedTriple:
      return FindNakedSubset(grid, 3);
    case Rule::kSwordfish:
      return FindFish(grid, 3);
    case Rule::kHiddenTriple:
      return FindHiddenSubset(grid, 3, false);
    case Rule::kTwoStrongLinks:
      return FindStrongLinks(grid, 2);
    case Rule::kXYWing:
      return FindXYWing(grid, false);
    case Rule::kXYZWing:
      return FindXYWing(grid, true);
    case Rule::kUniqueLoop:
      return FindUniqueLoop(grid, context);
    case Rule::kNakedQuad:
      return FindNakedSubset(grid, 4);
    case Rule::kJellyfish:
      return FindFish(grid, 4);
    case Rule::kHiddenQuad:
      return FindHiddenSubset(grid, 4, false);
    case Rule::kThreeStrongLinks:
      return FindStrongLinks(grid, 3);
    case Rule::kWXYZWing:
      return FindAlsWing(grid, 3);
    case Rule::kBug:
      return FindBivalueGrave(grid, context);
    case Rule::kVWXYZWing:
      return FindAlsWing(grid, 4);
    case Rule::kAlignedPair:
      return FindAlignedExclusion(grid, 2);
    case Rule::kCyclesAndChains:
      return Chains(grid, context, ChainMode{}, cancelled);
    case Rule::kAlignedTriple:
      return FindAlignedExclusion(grid, 3);
    case Rule::kNishio:
      return Chains(grid, context, ChainMode{.dynamic = true, .nishio = true}, cancelled);
    case Rule::kMultiple:
      return Chains(grid, context, ChainMode{.multiple = true}, cancelled);
    case Rule::kDynamic:
      return Chains(grid, context, ChainMode{.multiple = true, .dynamic = true}, cancelled);
    case Rule::kDynamicPlus:
      return Chains(
          grid, context,
          ChainMode{.multiple = true, .dynamic = true, .level = 1, .earlier_rules_exhausted = true},
          cancelled);
    // The chains with inner deductions are tried after the plain patterns,
    // loops and chains found nothing on this grid.
    case Rule::kNestedChains:
      return Chains(
          grid, context,
          ChainMode{.multiple = true, .dynamic = true, .level = 2, .earlier_rules_exhausted = true},
          cancelled);
    case Rule::kNestedMultiple:
      return Chains(
          grid, context,
          ChainMode{.multiple = true, .dynamic = true, .level = 3, .earlier_rules_exhausted = true},
          cancelled);
    default: {
      const int limit = static_cast<int>(rule) - static_cast<int>(Rule::kNestedDynamic);
      return Chains(grid, context,
                    ChainMode{.multiple = true,
                              .dynamic = true,
                              .level = 4,
                              .nesting_limit = limit,
                              .earlier_rules_exhausted = true},
                    cancelled);
    }
  }
}

}  // namespace

std::optional<ExpertStep> ExpertSolver::NextStep(const CandidateGrid& grid, bool unique_solution,
                                                 std::stop_token stop) {
  const RuleContext context{unique_solution, std::move(stop)};
  // The chains search every candidate of the grid, which on a grid of
  // several solutions (an empty one, say) takes without end and yields no
  // rating anyway: such a grid gets the patterns only.
  const int last = unique_solution ? kRuleCount : static_cast<int>(Rule::kCyclesAndChains);
  for (int rule = 0; rule < last; ++rule) {
    if (context.stop.stop_requested()) return std::nullopt;
    bool cancelled = false;
    StepFound step = RunRule(static_cast<Rule>(rule), grid, context, cancelled);
    if (cancelled) return std::nullopt;
    if (step) return step;
  }
  return std::nullopt;
}

void ExpertSolver::Apply(const ExpertStep& step, CandidateGrid& grid) {
  for (const Candidate& c : step.removed) grid.Eliminate(c.cell - 1, c.digit);
  if (step.cell != 0 && grid.IsOpen(step.cell - 1)) grid.Place(step.cell - 1, step.digit);
}

ExpertRating ExpertSolver::Rate(std::string_view grid_text, std::stop_token stop) const {
  ExpertRating result;
  auto grid = CandidateGrid::FromGridString(grid_text);
  if (!grid) return result;
  std::string normalized(grid_text);
  std::replace(normalized.begin(), normalized.end(), '.', '0');
  const ExhaustiveResult search = SolveExhaustive(normalized, 3);
  if (grid->Contradiction() || search.solutions == 0) {
    result.outcome = ExpertOutcome::kNoSolution;
    result.final_grid = *grid;
    return result;
  }
  result.unique_solution = search.solutions == 1;
  result.outcome = ExpertOutcome::kStuck;
  // A puzzle with one solution is solved in its canonical form, so that
  // every puzzle equivalent to it gets the same steps and rating; the
  // steps are carried back to the puzzle as given.
  std::optional<CanonicalForm> form;
  std::optional<CandidateGrid> canonical;
  if (result.unique_solution && form_ == RatingForm::kCanonical) {
    form = Canonicalize(normalized, search.solution);
    canonical = CandidateGrid::FromGridString(form->grid);
  }
  CandidateGrid& working = canonical ? *canonical : *grid;
  while (!working.IsSolved()) {
    if (stop.stop_requested()) {
      result.outcome = ExpertOutcome::kCancelled;
      break;
    }
    std::optional<ExpertStep> step = NextStep(working, result.unique_solution, stop);
    if (!step) {
      if (stop.stop_requested()) result.outcome = ExpertOutcome::kCancelled;
      break;
    }
    Apply(*step, working);
    if (form) {
      *step = ToOriginal(*step, *form);
      Apply(*step, *grid);
    }
    result.rating = std::max(result.rating, step->value);
    result.steps.push_back(std::move(*step));
  }
  if (working.IsSolved()) result.outcome = ExpertOutcome::kSolved;
  result.final_grid = *grid;
  return result;
}

std::string FormatRating(int tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace korvani::expert
