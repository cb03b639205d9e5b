// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/engine_steps.h"

namespace korvani::expert {

korvani::UnitKind EngineUnitKind(int unit) {
  if (unit < 0) return korvani::UnitKind::kNone;
  switch (KindOfUnit(unit)) {
    case UnitKind::kRow:
      return korvani::UnitKind::kRow;
    case UnitKind::kColumn:
      return korvani::UnitKind::kColumn;
    case UnitKind::kBox:
      return korvani::UnitKind::kBox;
    default:
      return korvani::UnitKind::kNone;
  }
}

namespace {

void SetUnit(Step& record, int unit) {
  if (unit < 0) return;
  record.unit_kind = EngineUnitKind(unit);
  record.unit = static_cast<std::int8_t>(IndexInKind(unit));
}

// The finding's own record, for the techniques the engine has a kind for.
bool FindingRecord(const ExpertStep& step, Step& record) {
  record.digits = step.digits;
  switch (step.technique) {
    case Technique::kHiddenSingleBox:
    case Technique::kHiddenSingleLine:
      record.kind = StepKind::kHiddenSingle;
      record.cell = static_cast<std::int16_t>(step.cell);
      SetUnit(record, step.unit);
      return true;
    case Technique::kPointing:
    case Technique::kDirectPointing:
      // The box by its top-left cell, the line as the unit.
      record.kind = StepKind::kPointingClaim;
      record.cell = static_cast<std::int16_t>(kUnitCells[step.unit][0] + 1);
      SetUnit(record, step.units[0]);
      return true;
    case Technique::kClaiming:
    case Technique::kDirectClaiming:
      record.kind = StepKind::kBoxLineClaim;
      record.cell = static_cast<std::int16_t>(kUnitCells[step.units[0]][0] + 1);
      SetUnit(record, step.unit);
      return true;
    case Technique::kNakedPair:
      record.kind = StepKind::kNakedPair;
      SetUnit(record, step.unit);
      break;
    case Technique::kHiddenPair:
    case Technique::kHiddenTriple:
    case Technique::kHiddenQuad:
    case Technique::kDirectHiddenPair:
    case Technique::kDirectHiddenTriple:
      record.kind = StepKind::kHiddenSubset;
      SetUnit(record, step.unit);
      break;
    default:
      return false;
  }
  for (std::size_t i = 0; i < step.cells.size() && i < record.cells.size(); ++i) {
    record.cells[i] = static_cast<std::int16_t>(step.cells[i]);
  }
  return true;
}

}  // namespace

std::vector<Step> EngineSteps(const ExpertStep& step, const CandidateGrid& before) {
  std::vector<Step> records;
  Step finding;
  // A hidden single's record already sets the cell to its digit.
  if (FindingRecord(step, finding)) records.push_back(finding);
  CandidateGrid grid = before;
  for (const Candidate& c : step.removed) {
    if (!grid.Eliminate(c.cell - 1, c.digit)) continue;
    Step removal;
    removal.kind = StepKind::kRemoval;
    removal.cell = static_cast<std::int16_t>(c.cell);
    removal.digits = DigitBit(c.digit);
    removal.left = grid.Candidates(c.cell - 1);
    records.push_back(removal);
  }
  if (step.cell != 0 && grid.IsOpen(step.cell - 1)) {
    grid.Place(step.cell - 1, step.digit);
    Step placement;
    placement.kind = StepKind::kPlacement;
    placement.cell = static_cast<std::int16_t>(step.cell);
    placement.digits = DigitBit(step.digit);
    placement.left = DigitBit(step.digit);
    placement.number = grid.OpenCount();
    records.push_back(placement);
  }
  return records;
}

}  // namespace korvani::expert
