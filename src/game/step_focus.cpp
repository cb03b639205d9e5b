// Korvani Sudoku. Licensed under the MIT licence.
#include "game/step_focus.h"

#include <bit>

namespace korvani {
namespace {

bool IsRemoval(StepKind kind) {
  return kind == StepKind::kRemoval || kind == StepKind::kQuietRemoval;
}

// Steps that carry out a finding rather than make one.
bool IsConsequence(StepKind kind) {
  return IsRemoval(kind) || kind == StepKind::kPlacement || kind == StepKind::kPeerSingle;
}

// Builds one StepFocus, indexed by cell from 1 (slot 0 is unused). It holds references to the
// board and to the before array, so it must not outlive them.
class FocusBuilder {
 public:
  FocusBuilder(const Board& board, const Board::CandidateArray& before)
      : board_(board), before_(before) {
    focus_.cells.resize(static_cast<std::size_t>(board.CellCount()) + 1);
  }

  void Mark(int cell, FocusRole role, DigitMask key = 0) {
    if (cell < 1 || cell > board_.CellCount()) return;
    CellFocus& focus = focus_.cells[static_cast<std::size_t>(cell)];
    // A role only ever rises, by the enum's order, while keys from several marks add up.
    if (role > focus.role) focus.role = role;
    focus.key |= key;
  }
  void Strike(int cell, DigitMask digits) {
    // Striking also marks the cell as a target, which never lowers a higher role.
    if (cell < 1 || cell > board_.CellCount() || digits == 0) return;
    focus_.cells[static_cast<std::size_t>(cell)].struck |= digits;
    Mark(cell, FocusRole::kTarget);
  }
  // Each unit is added once; its cells become kUnit unless they already hold a higher role.
  void AddUnit(UnitKind kind, int unit) {
    if (kind == UnitKind::kNone || unit < 0 || unit >= board_.GridSize()) return;
    const UnitRef ref{kind, unit};
    for (const UnitRef& known : focus_.units) {
      if (known == ref) return;
    }
    focus_.units.push_back(ref);
    const Board::UnitCells& cells = board_.CellsOf(kind, unit);
    for (int i = 0; i < board_.GridSize(); ++i)
      Mark(cells[static_cast<std::size_t>(i)], FocusRole::kUnit);
  }
  // Every candidate the step took, in cells it names in no other part.
  void StrikeChanges(const Board::CandidateArray& after) {
    for (int cell = 1; cell <= board_.CellCount(); ++cell) {
      // Example: before {2,5,7} and after {5} give gone {2,7}. A placed cell is skipped because
      // its candidates collapse to the digit, and a finding cell keeps its role.
      const DigitMask gone = Before(cell) & ~after[static_cast<std::size_t>(cell)];
      CellFocus& focus = focus_.cells[static_cast<std::size_t>(cell)];
      if (gone == 0 || focus.role == FocusRole::kPlaced) continue;
      focus.struck |= gone;
      if (focus.role < FocusRole::kFinding) focus.role = FocusRole::kTarget;
    }
  }
  // A claim's cells: those of the line inside the box that still hold
  // its digit among several candidates.
  void MarkClaimCells(const Step& claim) {
    if (claim.cell < 1 || claim.cell > board_.CellCount()) return;
    const int box = board_.BoxOf(claim.cell);
    AddUnit(claim.unit_kind, claim.unit);
    AddUnit(UnitKind::kBox, box);
    // Without a valid line there are no claim cells to pick out. Cells of the line that hold a
    // single candidate are not marked.
    if (claim.unit_kind == UnitKind::kNone || claim.unit < 0) return;
    const Board::UnitCells& line = board_.CellsOf(claim.unit_kind, claim.unit);
    for (int i = 0; i < board_.GridSize(); ++i) {
      const int cell = line[static_cast<std::size_t>(i)];
      const DigitMask held = Before(cell);
      if (board_.BoxOf(cell) == box && HasSeveral(held) && (held & claim.digits) != 0) {
        Mark(cell, FocusRole::kFinding, claim.digits);
      }
    }
  }
  // The units and cells of a finding, without what it removes.
  void MarkFinding(const Step& step) {
    switch (step.kind) {
      case StepKind::kBoxLineClaim:
      case StepKind::kPointingClaim:
        MarkClaimCells(step);
        break;
      case StepKind::kNakedPair:
        AddUnit(step.unit_kind, step.unit);
        // A naked pair names its two cells in cells[0] and cells[1].
        Mark(step.cells[0], FocusRole::kFinding, step.digits);
        Mark(step.cells[1], FocusRole::kFinding, step.digits);
        break;
      default:
        AddUnit(step.unit_kind, step.unit);
        Mark(step.cell, FocusRole::kFinding, step.digits);
        break;
    }
  }
  // What the removals carrying out the finding at `index` take.
  void StrikeFollowingRemovals(std::span<const Step> steps, std::size_t index) {
    const Method method = steps[index].method;
    // Goes past placements, peer singles and removals by other methods, and stops at the first
    // step that makes a new finding.
    for (std::size_t j = index + 1; j < steps.size(); ++j) {
      const Step& next = steps[j];
      if (IsRemoval(next.kind) && next.method == method) {
        Strike(next.cell, next.digits);
      } else if (!IsConsequence(next.kind)) {
        break;
      }
    }
  }
  DigitMask Before(int cell) const { return before_[static_cast<std::size_t>(cell)]; }
  StepFocus& Focus() { return focus_; }

 private:
  const Board& board_;
  const Board::CandidateArray& before_;
  StepFocus focus_;
};

}  // namespace

// A step that is not a removal is its own finding. A removal walks back over consequences to the
// step they carry out. Example: [claim, removal, removal] at index 2 gives 0. It gives
// steps.size() when none comes before it.
std::size_t FindingOf(std::span<const Step> steps, std::size_t index) {
  if (index >= steps.size() || !IsRemoval(steps[index].kind)) return index;
  for (std::size_t j = index; j-- > 0;) {
    if (!IsConsequence(steps[j].kind)) return j;
  }
  return steps.size();
}

StepFocus FocusOfStep(std::span<const Step> steps, std::size_t index, const Board& board,
                      const Board::CandidateArray& before, const Board::CandidateArray& after) {
  FocusBuilder builder(board, before);
  const Step& step = steps[index];
  switch (step.kind) {
    case StepKind::kPlacement:
      builder.Mark(step.cell, FocusRole::kPlaced, step.left);
      break;
    case StepKind::kPeerSingle: {
      builder.AddUnit(step.unit_kind, step.unit);
      builder.Mark(step.cell, FocusRole::kFinding, step.left);
      // The placement took the digit already; it is shown struck here,
      // where the line speaks of it.
      builder.Strike(step.cell, step.digits);
      std::size_t j = index;
      while (j > 0 && steps[j - 1].kind == StepKind::kPeerSingle) --j;
      // The placement that started the run of peer singles is shown as its cause.
      if (j > 0 && steps[j - 1].kind == StepKind::kPlacement) {
        builder.Mark(steps[j - 1].cell, FocusRole::kCause, steps[j - 1].left);
      }
      break;
    }
    case StepKind::kBoxLineClaim:
    case StepKind::kPointingClaim:
    case StepKind::kNakedPair:
      builder.MarkFinding(step);
      builder.StrikeFollowingRemovals(steps, index);
      break;
    case StepKind::kRemoval:
    case StepKind::kQuietRemoval: {
      const std::size_t finding = FindingOf(steps, index);
      if (finding < steps.size()) builder.MarkFinding(steps[finding]);
      // The removal's target gets a key only when it leaves a single digit.
      builder.Mark(step.cell, FocusRole::kTarget, IsSingle(step.left) ? step.left : 0);
      break;
    }
    case StepKind::kHiddenSubset: {
      builder.AddUnit(step.unit_kind, step.unit);
      // The subset is the first popcount(digits) cells. Example: digits {3,8} take two cells, each
      // keyed only with the digits it still held.
      const int count = std::popcount(step.digits);
      for (int i = 0; i < count && i < static_cast<int>(step.cells.size()); ++i) {
        const int cell = step.cells[static_cast<std::size_t>(i)];
        if (cell >= 1 && cell <= board.CellCount()) {
          builder.Mark(cell, FocusRole::kFinding, step.digits & builder.Before(cell));
        }
      }
      break;
    }
    case StepKind::kDeadlyRectangle:
      for (std::int16_t corner : step.cells) builder.Mark(corner, FocusRole::kFinding, step.digits);
      // Mark skips any corner out of range, but corners keeps all of them.
      builder.Focus().corners = step.cells;
      break;
    case StepKind::kGuess:
      builder.Mark(step.cell, FocusRole::kGuess, step.digits);
      break;
    case StepKind::kFinish:
      break;
    case StepKind::kHiddenSingle:
    default:
      // Kinds to come read like a hidden single: a unit, a cell, digits.
      builder.MarkFinding(step);
      break;
  }
  // Runs last, so that the roles set above decide which cells keep their role.
  builder.StrikeChanges(after);
  return std::move(builder.Focus());
}

// Shows an expert step from its outline: its units, its finding cells keyed with the digits they
// still held, and its placements, then strikes whatever the step took.
StepFocus FocusOfOutline(const FocusOutline& outline, const Board& board,
                         const Board::CandidateArray& before, const Board::CandidateArray& after) {
  FocusBuilder builder(board, before);
  for (const UnitRef& unit : outline.units) builder.AddUnit(unit.kind, unit.unit);
  for (const auto& [cell, digits] : outline.finding) {
    builder.Mark(cell, FocusRole::kFinding, digits & builder.Before(cell));
  }
  for (const auto& [cell, digit] : outline.placed) builder.Mark(cell, FocusRole::kPlaced, digit);
  builder.StrikeChanges(after);
  return std::move(builder.Focus());
}

}  // namespace korvani
