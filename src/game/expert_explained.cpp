// Korvani Sudoku. Licensed under the MIT licence.
#include "game/expert_explained.h"

#include <utility>

#include "engine/expert/candidate_grid.h"
#include "engine/expert/engine_steps.h"
#include "engine/expert/expert_log.h"
#include "engine/expert/expert_solver.h"
#include "engine/grid_text.h"

namespace korvani {
namespace {

// What the step shows on the grid beside the candidates it takes: its
// units, its pattern's cells, the ends of its strong links and the cells
// of its chains, each with the digits it is about there.
void Outline(const expert::ExpertStep& step, ExpertShownStep& shown) {
  const auto add_unit = [&shown](int unit) {
    const UnitKind kind = expert::EngineUnitKind(unit);
    if (kind != UnitKind::kNone) shown.units.emplace_back(kind, expert::IndexInKind(unit));
  };
  add_unit(step.unit);
  for (int unit : step.units) add_unit(unit);
  const DigitMask pattern_digits = step.digits != 0
                                       ? static_cast<DigitMask>(step.digits)
                                       : (step.digit != 0 ? DigitBit(step.digit) : DigitMask{0});
  for (int cell : step.cells) shown.finding.emplace_back(cell, pattern_digits);
  for (const expert::ExpertStep::LinkEnds& link : step.links) {
    for (int cell : link.from) shown.finding.emplace_back(cell, pattern_digits);
    for (int cell : link.to) shown.finding.emplace_back(cell, pattern_digits);
  }
  for (const std::vector<expert::ChainNode>& branch : step.branches) {
    for (const expert::ChainNode& node : branch) {
      shown.finding.emplace_back(node.cell, DigitBit(node.digit));
    }
  }
}

}  // namespace

ExplainedSolve ExplainExpertSteps(std::string_view grid,
                                  const std::vector<expert::ExpertStep>& steps, SolveEnding ending,
                                  std::string log) {
  ExplainedSolve solve;
  std::optional<expert::CandidateGrid> candidates = expert::CandidateGrid::FromGridString(grid);
  if (!candidates) return solve;
  solve.box_size = 3;
  solve.grid = std::string(grid);
  for (char& ch : solve.grid) ch = ch == '.' ? '0' : ch;
  solve.ending = ending;
  solve.log = std::move(log);

  // The digits the solve starts from are its givens: placed before the
  // first step, without a position of their own.
  for (int cell = 1; cell <= expert::kCellCount; ++cell) {
    const char digit = solve.grid[static_cast<std::size_t>(cell - 1)];
    if (digit == '0') continue;
    Step given;
    given.kind = StepKind::kPlacement;
    given.cell = static_cast<std::int16_t>(cell);
    given.digits = DigitBit(digit - '0');
    given.left = given.digits;
    solve.steps.push_back(given);
  }

  const std::vector<std::string_view> lines = SplitLines(solve.log);
  std::size_t next_line = 0;
  std::vector<std::int32_t> finding_lines;
  for (const expert::ExpertStep& step : steps) {
    ExpertShownStep shown;
    shown.first_record = solve.steps.size();
    const std::string finding = expert::StepFinding(step);
    shown.text = finding.substr(0, finding.find("\r\n"));
    shown.technique = static_cast<int>(step.technique);
    shown.technique_name = expert::StepName(step);
    Outline(step, shown);
    const std::vector<Step> records = expert::EngineSteps(step, *candidates);
    solve.steps.insert(solve.steps.end(), records.begin(), records.end());
    shown.record_count = records.size();
    expert::ExpertSolver::Apply(step, *candidates);

    std::int32_t line = -1;
    for (std::size_t at = next_line; at < lines.size(); ++at) {
      if (lines[at] == shown.text) {
        line = static_cast<std::int32_t>(at);
        next_line = at + 1;
        break;
      }
    }
    finding_lines.push_back(line);
    solve.expert_steps.push_back(std::move(shown));
  }

  solve.step_lines.assign(solve.steps.size(), -1);
  for (std::size_t k = 0; k < solve.expert_steps.size(); ++k) {
    const ExpertShownStep& shown = solve.expert_steps[k];
    if (shown.record_count > 0) solve.step_lines[shown.first_record] = finding_lines[k];
  }
  if (ending == SolveEnding::kHintFound && !solve.expert_steps.empty()) {
    const ExpertShownStep& last = solve.expert_steps.back();
    solve.hint_step = static_cast<int>(last.first_record + last.record_count) - 1;
  }
  return solve;
}

}  // namespace korvani
