// Korvani Sudoku. Licensed under the MIT licence.
#include "game/solve_replay.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/step_text.h"

namespace korvani {
namespace {

// True for the endings that stop short of a logical finish: completion by search, no solution, too
// long and no hint. The constructor adds a closing position for these, where the replay shows what
// the solver was left with.
bool EndsStuck(SolveEnding ending) {
  switch (ending) {
    case SolveEnding::kCompletedBySearch:
    case SolveEnding::kNoSolution:
    case SolveEnding::kTooLong:
    case SolveEnding::kNoHint:
      return true;
    case SolveEnding::kSolved:
    case SolveEnding::kSolvedByGuess:
    case SolveEnding::kHintFound:
      break;
  }
  return false;
}

}  // namespace

// Any box size other than 4 is replayed as 3. A solve with expert steps takes its positions from
// those steps; otherwise the positions are the indices of the written steps, up to the end worked
// out below.
SolveReplay::SolveReplay(ExplainedSolve solve) : solve_(std::move(solve)) {
  board_.SetBoxSize(solve_.box_size == 4 ? 4 : 3);
  board_.Init();
  if (!solve_.expert_steps.empty()) {
    StartExpertReplay();
    return;
  }
  const std::vector<Step>& steps = solve_.steps;
  // The hint counts only when hint_step names a real index. Example: 10 steps with hint_step 6
  // give end 7 and hint_step_ 6, and steps 7 to 9 never become positions.
  const bool hint = solve_.ending == SolveEnding::kHintFound && solve_.hint_step >= 0 &&
                    static_cast<std::size_t>(solve_.hint_step) < steps.size();
  // A hint's replay ends on the hint: what the solver recorded after it,
  // it never carried out.
  const std::size_t end = hint ? static_cast<std::size_t>(solve_.hint_step) + 1 : steps.size();
  // Each of these three holds steps.size() for "none" until the code below finds one.
  guess_step_ = steps.size();
  hint_step_ = hint ? end - 1 : steps.size();
  partial_placement_ = steps.size();
  for (std::size_t i = 0; i < end; ++i) {
    if (IsWritten(steps[i].kind)) positions_.push_back(i);
    // Only the first guess is kept; later guesses rest on it.
    if (steps[i].kind == StepKind::kGuess && guess_step_ == steps.size()) guess_step_ = i;
  }
  // A hint asked of a full grid finds none, yet its solve finished.
  const bool stuck =
      EndsStuck(solve_.ending) && (steps.empty() || steps.back().kind != StepKind::kFinish);
  // The closing position holds index steps.size(), so StepAt gives nullptr there. It also means
  // there is always at least one position, which keeps the range clamped in GoTo valid.
  if (stuck || positions_.empty()) positions_.push_back(steps.size());
  if (guess_step_ < steps.size()) {
    // The guess's position, found by searching positions_ for its step index.
    logic_end_ = static_cast<int>(std::find(positions_.begin(), positions_.end(), guess_step_) -
                                  positions_.begin());
  } else if (stuck) {
    logic_end_ = PositionCount() - 1;
  }
  if (hint) {
    // A solve stopped by a hint in a peer stops its placement right there:
    // the peers after the hint's keep the digit.
    if (steps[hint_step_].kind == StepKind::kPeerSingle) {
      // Walks back over the run of peer singles to the placement that set them off. Example: a
      // placement at 4, peer singles at 5 and 6, and the hint at 6 give j 5 and partial_placement_
      // 4.
      std::size_t j = hint_step_;
      while (j > 0 && steps[j - 1].kind == StepKind::kPeerSingle) --j;
      if (j > 0 && steps[j - 1].kind == StepKind::kPlacement) partial_placement_ = j - 1;
    }
    // The hint's step is the last position, so the replay opens at the start of that step's run of
    // the same method.
    start_position_ = FirstOfMethodBlock(PositionCount() - 1);
  }
  // This comes after the hint's start, so a step named in replay_from wins over it. Restart sizes
  // placed_ before Show reads it.
  OpenAtChosenStep();
  Restart();
  GoTo(start_position_);
}

void SolveReplay::OpenAtChosenStep() {
  if (solve_.replay_from < 0) return;
  const auto from = static_cast<std::size_t>(solve_.replay_from);
  for (int position = 0; position < PositionCount(); ++position) {
    if (positions_[static_cast<std::size_t>(position)] >= from) {
      start_position_ = position;
      return;
    }
  }
}

// Each expert step that changed something becomes one position at its first record. expert_at_
// grows in step with positions_, so index k of one matches index k of the other.
void SolveReplay::StartExpertReplay() {
  const std::size_t records = solve_.steps.size();
  guess_step_ = records;
  hint_step_ = records;
  partial_placement_ = records;
  for (std::size_t k = 0; k < solve_.expert_steps.size(); ++k) {
    const ExpertShownStep& shown = solve_.expert_steps[k];
    // A step that changed nothing has no records to stand on.
    if (shown.record_count == 0 || shown.first_record + shown.record_count > records) continue;
    positions_.push_back(shown.first_record);
    expert_at_.resize(positions_.size(), -1);
    expert_at_.back() = static_cast<int>(k);
  }
  // An expert search that found no hint gets no closing position, unless it produced no positions
  // at all.
  const bool stuck = EndsStuck(solve_.ending) && solve_.ending != SolveEnding::kNoHint;
  if (stuck || positions_.empty()) {
    positions_.push_back(records);
    expert_at_.push_back(-1);
    if (stuck) logic_end_ = PositionCount() - 1;
  }
  // expert_at_ cannot be empty here, because positions_ is never empty by this point. A value of
  // -1 means the last position is a closing one, and it holds no hint.
  if (solve_.ending == SolveEnding::kHintFound && expert_at_.back() >= 0) {
    hint_step_ = positions_.back();
    start_position_ = FirstOfMethodBlock(PositionCount() - 1);
  }
  OpenAtChosenStep();
  Restart();
  GoTo(start_position_);
}

// expert_at_ is empty for a solve by the designed techniques, so this always gives nullptr for
// them.
const ExpertShownStep* SolveReplay::ExpertStepAt(int position) const {
  if (position < 0 || static_cast<std::size_t>(position) >= expert_at_.size()) return nullptr;
  const int k = expert_at_[static_cast<std::size_t>(position)];
  return k < 0 ? nullptr : &solve_.expert_steps[static_cast<std::size_t>(k)];
}

std::optional<int> SolveReplay::MethodAt(int position) const {
  if (const ExpertShownStep* shown = ExpertStepAt(position)) {
    // Kept apart from the designed methods' numbers.
    return kExpertMethodBase + shown->technique;
  }
  const Step* step = StepAt(position);
  // In an expert solve, a position without an expert step is a closing one, so it gives no method.
  if (step == nullptr || !solve_.expert_steps.empty()) return std::nullopt;
  return static_cast<int>(step->method);
}

// placed_ is indexed by cell from 1, and slot 0 is unused. applied_ 0 means the board holds no
// steps.
void SolveReplay::Restart() {
  board_.Clear();
  placed_.assign(static_cast<std::size_t>(board_.CellCount()) + 1, false);
  applied_ = 0;
}

void SolveReplay::ApplyNext() {
  const Step& step = solve_.steps[applied_];
  // A placement whose cell is out of range changes nothing, but applied_ still moves past it.
  if (step.kind == StepKind::kPlacement && step.cell >= 1 && step.cell <= board_.CellCount()) {
    // Only the partial placement passes the hint's cell to the predicate. For every other
    // placement stop_at is 0, which no cell from 1 to CellCount matches.
    const int stop_at = applied_ == partial_placement_ ? solve_.steps[hint_step_].cell : 0;
    board_.SetMask(step.cell, step.left);
    board_.RemoveFromPeers(step.cell, step.left,
                           [stop_at](int peer, UnitKind, int) { return peer == stop_at; });
    placed_[static_cast<std::size_t>(step.cell)] = true;
  } else if (step.kind != StepKind::kPlacement) {
    ApplyStep(board_, step);
  }
  ++applied_;
}

// Moving forward continues from the board as it stands, while moving back replays from the start.
void SolveReplay::ReachStep(std::size_t index) {
  if (applied_ > index) Restart();
  while (applied_ < index) ApplyNext();
}

// before_ is taken before the step, so Candidates shows what the solver saw. An expert step
// applies all of its records at once, while a designed step applies one.
void SolveReplay::Show() {
  const std::size_t index = StepIndex();
  ReachStep(index);
  before_ = board_.AllMasks();
  if (const ExpertShownStep* shown = ExpertStepAt(position_)) {
    for (std::size_t k = 0; k < shown->record_count; ++k) ApplyNext();
    FocusOutline outline;
    outline.units.reserve(shown->units.size());
    for (const auto& [kind, unit] : shown->units) outline.units.push_back(UnitRef{kind, unit});
    outline.finding = shown->finding;
    for (std::size_t k = 0; k < shown->record_count; ++k) {
      const Step& record = solve_.steps[shown->first_record + k];
      if (record.kind == StepKind::kPlacement) {
        outline.placed.emplace_back(record.cell, record.left);
      }
    }
    focus_ = FocusOfOutline(outline, board_, before_, board_.AllMasks());
  } else if (index < solve_.steps.size()) {
    ApplyNext();
    focus_ = FocusOfStep(solve_.steps, index, board_, before_, board_.AllMasks());
  } else {
    // Sized for every cell so that FocusOf stays in range at a closing position.
    focus_ = StepFocus{};
    focus_.cells.resize(static_cast<std::size_t>(board_.CellCount()) + 1);
  }
}

void SolveReplay::GoTo(int position) {
  position_ = std::clamp(position, 0, PositionCount() - 1);
  Show();
}

bool SolveReplay::Next() {
  if (position_ + 1 >= PositionCount()) return false;
  GoTo(position_ + 1);
  return true;
}

bool SolveReplay::Previous() {
  if (position_ == 0) return false;
  GoTo(position_ - 1);
  return true;
}

const Step* SolveReplay::StepAt(int position) const {
  const std::size_t index = positions_[static_cast<std::size_t>(position)];
  return index < solve_.steps.size() ? &solve_.steps[index] : nullptr;
}

// A closing position has no method, so it is a block of its own.
int SolveReplay::FirstOfMethodBlock(int position) const {
  const std::optional<int> method = MethodAt(position);
  if (!method) return position;
  while (position > 0 && MethodAt(position - 1) == method) --position;
  return position;
}

// Skips the positions that share the current method. Example: methods A A B at positions 0 to 2,
// moving from 0, reach 2. Without a method it moves one position on.
void SolveReplay::NextMethod() {
  const std::optional<int> method = MethodAt(position_);
  int position = position_ + 1;
  while (method && position < PositionCount() && MethodAt(position) == method) ++position;
  GoTo(std::min(position, PositionCount() - 1));
}

// Example: with methods A A B B, a call at 3 goes to 2, and a call at 2 goes to 0.
void SolveReplay::PreviousMethod() {
  const int first = FirstOfMethodBlock(position_);
  if (first < position_) {
    GoTo(first);
  } else if (first > 0) {
    GoTo(FirstOfMethodBlock(first - 1));
  }
}

int SolveReplay::LogLineOf(int position) const {
  if (position < 0 || position >= PositionCount()) return -1;
  const std::size_t index = positions_[static_cast<std::size_t>(position)];
  // step_lines is indexed by step index, so a closing position usually gets -1.
  return index < solve_.step_lines.size() ? solve_.step_lines[index] : -1;
}

int SolveReplay::PositionOfLogLine(int line) const {
  for (int position = 0; position < PositionCount(); ++position) {
    // A position with no line (-1) never matches.
    if (LogLineOf(position) >= line) return position;
  }
  return PositionCount() - 1;
}

std::string SolveReplay::StepText() const {
  if (const ExpertShownStep* shown = ExpertStepAt(position_)) return shown->text;
  const Step* step = CurrentStep();
  if (step == nullptr) return {};
  if (step->kind != StepKind::kFinish) return StepLine(*step, board_);
  // The solution-count line, counted as the log counts it: each deadly
  // rectangle doubles it.
  std::uint64_t solutions = 1;
  for (const Step& taken : solve_.steps) {
    if (taken.kind == StepKind::kDeadlyRectangle) solutions *= 2;
  }
  // AppendClosingLines may begin with line breaks. Only the first non-empty line is kept, cut at
  // the next '\r', or the rest of the text when there is none.
  std::string closing;
  AppendClosingLines(closing, solve_.ending == SolveEnding::kSolved, solutions);
  const std::size_t start = closing.find_first_not_of("\r\n");
  return closing.substr(start, closing.find('\r', start) - start);
}

std::string SolveReplay::ExpertTechnique() const {
  const ExpertShownStep* shown = ExpertStepAt(position_);
  return shown == nullptr ? std::string() : shown->technique_name;
}

// The checks run in order: a guess is named before the steps after it, and both come before the
// hint.
ReplayNote SolveReplay::Note() const {
  if (ExpertStepAt(position_) != nullptr && solve_.ending == SolveEnding::kSolved &&
      position_ == PositionCount() - 1) {
    // An expert solve writes no closing step: its last step ends it.
    return ReplayNote::kFinished;
  }
  const Step* step = CurrentStep();
  if (step == nullptr) return ReplayNote::kLogicEnds;
  if (step->kind == StepKind::kFinish) return ReplayNote::kFinished;
  const std::size_t index = StepIndex();
  if (index == guess_step_) return ReplayNote::kGuess;
  if (guess_step_ < index) return ReplayNote::kAfterGuess;
  if (index == hint_step_) return ReplayNote::kHint;
  return ReplayNote::kNone;
}

char SolveReplay::Digit(int cell) const {
  const DigitMask mask = board_.Mask(cell);
  // A cell with several candidates shows no digit.
  return IsSingle(mask) ? DigitCharOf(mask) : '\0';
}

bool SolveReplay::IsStartDigit(int cell) const {
  const std::size_t at = static_cast<std::size_t>(cell - 1);
  // Cells are numbered from 1, and '0' in the starting grid marks an empty cell.
  return cell >= 1 && at < solve_.grid.size() && solve_.grid[at] != '0';
}

}  // namespace korvani
