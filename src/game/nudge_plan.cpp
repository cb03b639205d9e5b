// Korvani Sudoku. Licensed under the MIT licence.
#include "game/nudge_plan.h"

#include <algorithm>
#include <array>
#include <span>

#include "game/grid_shape.h"

namespace korvani {
namespace {

void AddUnit(NudgeFinding& finding, UnitKind kind, int unit) {
  if (kind == UnitKind::kNone || unit < 0) return;
  const UnitRef ref{kind, unit};
  if (std::find(finding.units.begin(), finding.units.end(), ref) == finding.units.end()) {
    finding.units.push_back(ref);
  }
}

void AddCell(NudgeFinding& finding, int cell) {
  if (cell < 1) return;
  if (std::find(finding.cells.begin(), finding.cells.end(), cell) == finding.cells.end()) {
    finding.cells.push_back(cell);
  }
}

// A claim is about its digit in a line and a box: the box-line reduction
// finds it in the line first, pointing in the box first.
NudgeFinding ClaimFinding(const Step& claim, int index, const GridShape& shape) {
  NudgeFinding finding;
  finding.step = index;
  const UnitRef line{claim.unit_kind, claim.unit};
  const UnitRef box{UnitKind::kBox, shape.Contains(claim.cell) ? shape.BoxOf(claim.cell) : -1};
  const bool box_line = claim.kind == StepKind::kBoxLineClaim;
  finding.technique = box_line ? NudgeTechnique::kBoxLine : NudgeTechnique::kPointing;
  for (const UnitRef& unit : box_line ? std::array{line, box} : std::array{box, line}) {
    AddUnit(finding, unit.kind, unit.unit);
  }
  return finding;
}

// The finding that gives a hint of the designed techniques: the hint's
// own step, or the claim or pair a removal carries out.
NudgeFinding DesignedFinding(std::span<const Step> steps, std::size_t hint_at,
                             const GridShape& shape) {
  const Step& hint = steps[hint_at];
  NudgeFinding finding;
  finding.step = static_cast<int>(hint_at);
  switch (hint.kind) {
    case StepKind::kPeerSingle:
      finding.technique = NudgeTechnique::kNakedSingle;
      AddUnit(finding, hint.unit_kind, hint.unit);
      return finding;
    case StepKind::kHiddenSingle:
      finding.technique = NudgeTechnique::kHiddenSingle;
      AddUnit(finding, hint.unit_kind, hint.unit);
      return finding;
    default:
      break;
  }
  const std::size_t found_at = FindingOf(steps, hint_at);
  if (found_at >= steps.size()) {
    AddUnit(finding, hint.unit_kind, hint.unit);
    return finding;
  }
  const Step& found = steps[found_at];
  if (found.kind == StepKind::kBoxLineClaim || found.kind == StepKind::kPointingClaim) {
    return ClaimFinding(found, static_cast<int>(found_at), shape);
  }
  finding.step = static_cast<int>(found_at);
  if (found.kind == StepKind::kNakedPair) finding.technique = NudgeTechnique::kNakedPair;
  AddUnit(finding, found.unit_kind, found.unit);
  return finding;
}

NudgeFinding ExpertFinding(const ExpertShownStep& shown) {
  NudgeFinding finding;
  finding.technique = NudgeTechnique::kExpert;
  finding.expert_name = shown.technique_name;
  finding.step = static_cast<int>(shown.first_record);
  for (const auto& [kind, unit] : shown.units) AddUnit(finding, kind, unit);
  if (!finding.units.empty()) return finding;
  for (const auto& [cell, digits] : shown.finding) AddCell(finding, cell);
  if (finding.cells.size() > kNamedCells) finding.cells.clear();
  return finding;
}

}  // namespace

std::optional<NudgePlan> PlanNudge(const ExplainedSolve& solve, int cell) {
  const GridShape shape(solve.box_size);
  if (solve.ending != SolveEnding::kHintFound || !shape.Contains(cell) || solve.hint_step < 0 ||
      static_cast<std::size_t>(solve.hint_step) >= solve.steps.size()) {
    return std::nullopt;
  }
  NudgePlan plan;
  plan.cell = cell;
  if (!solve.expert_steps.empty()) {
    // Steps that changed nothing have no records, and the replay skips them.
    std::vector<const ExpertShownStep*> taken;
    for (const ExpertShownStep& shown : solve.expert_steps) {
      if (shown.record_count > 0) taken.push_back(&shown);
    }
    if (taken.empty()) return std::nullopt;
    plan.look = ExpertFinding(*taken.front());
    plan.decider = ExpertFinding(*taken.back());
    return plan;
  }
  const auto hint_at = static_cast<std::size_t>(solve.hint_step);
  if (solve.steps[hint_at].cell != cell) return std::nullopt;
  plan.look = DesignedFinding(solve.steps, hint_at, shape);
  plan.decider = plan.look;
  return plan;
}

}  // namespace korvani
