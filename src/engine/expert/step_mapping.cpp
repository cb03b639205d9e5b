// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/expert/step_mapping.h"

#include <algorithm>

namespace korvani::expert {
namespace {

int Cell(const CanonicalForm& form, int one_based) {
  return one_based == 0 ? 0 : form.original_cell[one_based - 1] + 1;
}

int Digit(const CanonicalForm& form, int digit) {
  return digit == 0 ? 0 : form.original_digit[digit];
}

Digits DigitsOf(const CanonicalForm& form, Digits digits) {
  Digits out = 0;
  for (Digits rest = digits; rest != 0; rest &= rest - 1)
    out |= DigitBit(Digit(form, FirstDigit(rest)));
  return out;
}

// Boxes stay boxes; a row or column is the line its first two cells share.
int Unit(const CanonicalForm& form, int unit) {
  if (unit < 0) return unit;
  const int a = form.original_cell[kUnitCells[unit][0]];
  if (KindOfUnit(unit) == UnitKind::kBox) return BoxUnit(BoxOf(a));
  const int b = form.original_cell[kUnitCells[unit][1]];
  return RowOf(a) == RowOf(b) ? RowUnit(RowOf(a)) : ColumnUnit(ColumnOf(a));
}

std::vector<int> Cells(const CanonicalForm& form, const std::vector<int>& cells) {
  std::vector<int> out;
  out.reserve(cells.size());
  for (int cell : cells) out.push_back(Cell(form, cell));
  return out;
}

bool HasCellsInGridOrder(Technique technique) {
  switch (technique) {
    case Technique::kNakedPair:
    case Technique::kNakedTriple:
    case Technique::kNakedQuad:
    case Technique::kHiddenPair:
    case Technique::kHiddenTriple:
    case Technique::kHiddenQuad:
    case Technique::kDirectHiddenPair:
    case Technique::kDirectHiddenTriple:
    case Technique::kAlignedPairExclusion:
    case Technique::kAlignedTripleExclusion:
      return true;
    default:
      return false;
  }
}

bool IsFish(Technique technique) {
  return technique == Technique::kXWing || technique == Technique::kSwordfish ||
         technique == Technique::kJellyfish;
}

}  // namespace

ExpertStep ToOriginal(const ExpertStep& step, const CanonicalForm& form) {
  ExpertStep out = step;
  out.unit = Unit(form, step.unit);
  if (out.unit >= 0) out.unit_kind = KindOfUnit(out.unit);
  out.cell = Cell(form, step.cell);
  out.digit = Digit(form, step.digit);
  out.digits = DigitsOf(form, step.digits);
  out.cells = Cells(form, step.cells);
  for (int& unit : out.units) unit = Unit(form, unit);
  // The cells of a subset and the lines of a fish read in the grid's order
  // in the puzzle as given too; a wing's or a loop's cells keep theirs.
  if (HasCellsInGridOrder(step.technique)) std::sort(out.cells.begin(), out.cells.end());
  if (IsFish(step.technique)) {
    const auto half = out.units.begin() + static_cast<std::ptrdiff_t>(out.units.size() / 2);
    std::sort(out.units.begin(), half);
    std::sort(half, out.units.end());
  }
  for (Candidate& c : out.removed) c = {Cell(form, c.cell), Digit(form, c.digit)};
  for (ExpertStep::LinkEnds& link : out.links) {
    link.from = Cells(form, link.from);
    link.to = Cells(form, link.to);
  }
  for (std::vector<ChainNode>& branch : out.branches) {
    for (ChainNode& node : branch) {
      node.cell = Cell(form, node.cell);
      node.digit = Digit(form, node.digit);
    }
  }
  for (ExpertStep& inner : out.inner) inner = ToOriginal(inner, form);
  return out;
}

}  // namespace korvani::expert
