// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/hint_reasoning.h"

#include <vector>

#include "engine/step_text.h"

namespace korvani {
namespace {

// The finding a removal carries out: the claim or pair that comes before
// its removals.
bool IsFinding(StepKind kind) {
  return kind == StepKind::kBoxLineClaim || kind == StepKind::kPointingClaim ||
         kind == StepKind::kNakedPair;
}

// The cells and digits whose loss explains the hint: for a hidden single
// its digit in the unit's other cells (whatever else the hinted cell lost
// is beside the point), for any other hint every candidate of the hinted
// cell.
struct Watch {
  int cell = 0;  // 0 for a hidden single
  std::vector<int> unit_cells;
  DigitMask unit_digit = 0;
};

Watch WatchOf(const Step& hint, const Board& board) {
  Watch watch;
  if (hint.kind != StepKind::kHiddenSingle || hint.unit < 0) {
    watch.cell = hint.cell;
  } else {
    for (int at = 0; at < board.GridSize(); ++at) {
      const int cell = board.CellsOf(hint.unit_kind, hint.unit)[static_cast<std::size_t>(at)];
      if (cell != hint.cell) watch.unit_cells.push_back(cell);
    }
    watch.unit_digit = hint.digits;
  }
  return watch;
}

// True when going from `before` to the board now took a watched candidate.
bool TookWatched(const Watch& watch, const std::vector<DigitMask>& before, const Board& now) {
  const auto lost = [&](int cell, DigitMask digits) {
    return (before[static_cast<std::size_t>(cell)] & digits & ~now.Mask(cell)) != 0;
  };
  if (watch.cell != 0 && lost(watch.cell, now.FullMask())) return true;
  for (int cell : watch.unit_cells) {
    if (lost(cell, watch.unit_digit)) return true;
  }
  return false;
}

}  // namespace

std::string HintReasoning(std::span<const Step> steps, const Board& board, int max_lines) {
  if (steps.empty() || steps.back().cell < 1 || steps.back().cell > board.CellCount()) return {};
  const std::size_t hint_at = steps.size() - 1;
  const Step& hint = steps[hint_at];
  const Watch watch = WatchOf(hint, board);

  // The solve again, step by step, from the cleared board it started on,
  // to see which steps took the candidates that matter.
  Board replay;
  replay.SetBoxSize(board.BoxSize());
  replay.Init();
  replay.Clear();
  std::vector<bool> chosen(steps.size(), false);
  std::vector<DigitMask> before(static_cast<std::size_t>(replay.CellCount()) + 1);
  std::size_t finding = steps.size();  // the latest finding seen, if any
  for (std::size_t i = 0; i < hint_at; ++i) {
    const Step& step = steps[i];
    if (IsFinding(step.kind)) finding = i;
    for (int cell = 1; cell <= replay.CellCount(); ++cell) {
      before[static_cast<std::size_t>(cell)] = replay.Mask(cell);
    }
    ApplyStep(replay, step);
    if (!TookWatched(watch, before, replay)) continue;
    // A removal that box-line reduction does not write stands for its
    // finding, which is written.
    if (IsWritten(step.kind)) chosen[i] = true;
    const bool removal = step.kind == StepKind::kRemoval || step.kind == StepKind::kQuietRemoval;
    if (removal && finding < steps.size()) chosen[finding] = true;
  }
  chosen[hint_at] = true;
  if ((hint.kind == StepKind::kRemoval) && finding < steps.size()) chosen[finding] = true;

  std::vector<std::string> lines;
  Method method = Method::kNone;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (!chosen[i] || !IsWritten(steps[i].kind)) continue;
    if (lines.empty() || steps[i].method != method) {
      method = steps[i].method;
      lines.emplace_back(InfoOf(method).header);
    }
    lines.push_back(StepLine(steps[i], board));
  }
  std::string text;
  std::size_t first = 0;
  if (max_lines > 1 && lines.size() > static_cast<std::size_t>(max_lines)) {
    // Keep the first header, then the latest steps.
    text += lines.front();
    text += "\n...\n";
    first = lines.size() - static_cast<std::size_t>(max_lines - 1);
  }
  for (std::size_t i = first; i < lines.size(); ++i) {
    text += lines[i];
    text += '\n';
  }
  return text;
}

}  // namespace korvani
