// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/board.h"
#include "game/explained_solve.h"
#include "game/step_focus.h"

namespace korvani {

// What the replay has to say about the position shown, beyond its line.
enum class ReplayNote : std::uint8_t {
  kNone,
  kGuess,       // this step is the guess: logic ended just before it
  kAfterGuess,  // this step rests on the guess
  kLogicEnds,   // the techniques (and guessing) ran out here; see Ending()
  kHint,        // this step gives the hint
  kFinished,    // the solve is over; see Ending()
};

// A solve shown again on the grid, one step at a time. Its positions are
// the steps the log writes a line for (quiet removals are passed through
// on the way), and, for a solve that got stuck, one last position showing
// where it stopped. At each position it knows the candidates as the solver
// saw them just before the step, the cells decided so far, and what the
// step highlights. It never touches a game: it works on its own board.
class SolveReplay {
 public:
  // Takes the solve; the replay starts at StartPosition(). A solve without
  // steps gives a replay with one empty position.
  explicit SolveReplay(ExplainedSolve solve);

  const ExplainedSolve& Solve() const { return solve_; }
  const Board& board() const { return board_; }
  int CellCount() const { return board_.CellCount(); }

  // --- Moving ------------------------------------------------------------
  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // 0..PositionCount()-1.
  int Position() const { return position_; }
  // Where a replay opens: the step the solve names to open at (a nudge's),
  // else the first step, or for a hint the first step of the method that
  // found it.
  int StartPosition() const { return start_position_; }
  // Moves to `position`, clamped to the valid range.
  void GoTo(int position);
  // The next and previous positions; false, without moving, at the ends.
  bool Next();
  bool Previous();
  void First() { GoTo(0); }
  void Last() { GoTo(PositionCount() - 1); }
  // The first step written under the next method, and the first of the
  // current method (or of the one before, when already there).
  void NextMethod();
  void PreviousMethod();

  // --- The step shown ----------------------------------------------------
  // The step shown; nullptr at the closing position of a stuck solve.
  const Step* CurrentStep() const { return StepAt(position_); }
  // The step at `position` (0..PositionCount()-1, not checked), or nullptr.
  const Step* StepAt(int position) const;
  // Its index in Solve().steps; steps.size() at the closing position.
  std::size_t StepIndex() const { return positions_[static_cast<std::size_t>(position_)]; }
  // The line the step wrote in the log, -1 for none.
  int LogLine() const { return LogLineOf(position_); }
  int LogLineOf(int position) const;
  // The position a click on log line `line` goes to: the step that wrote
  // it, or the first step written after it; the last position for a line
  // after every step.
  int PositionOfLogLine(int line) const;
  // The step's line as the log words it (at the end of a finished solve,
  // the solution-count line); "" where it writes none.
  std::string StepText() const;
  ReplayNote Note() const;
  // The expert technique of the step shown ("X-Wing"); "" for a step of
  // the designed techniques and at a closing position.
  std::string ExpertTechnique() const;
  // The position of the guess, or of the closing position of a stuck
  // solve: where logic ended; -1 when it never did.
  int LogicEndPosition() const { return logic_end_; }

  // --- The grid at this position -------------------------------------------
  // The candidates of `cell` (1..CellCount(), not checked) as the solver
  // saw them when it took the step shown.
  DigitMask Candidates(int cell) const { return before_[static_cast<std::size_t>(cell)]; }
  // True when `cell` shows a digit: it was placed by this step or before.
  bool ShowsDigit(int cell) const { return placed_[static_cast<std::size_t>(cell)]; }
  // The digit a cell that ShowsDigit holds; '\0' when it holds none.
  char Digit(int cell) const;
  // True for a cell whose digit the solve started from.
  bool IsStartDigit(int cell) const;
  // What the step shown highlights.
  const StepFocus& Focus() const { return focus_; }
  const CellFocus& FocusOf(int cell) const { return focus_.cells[static_cast<std::size_t>(cell)]; }

 private:
  // Puts the board just before step `index`: from where it stands when
  // that lies ahead, from the start otherwise.
  void ReachStep(std::size_t index);
  // Back to the solve's start: every candidate open, nothing placed.
  void Restart();
  // Takes the next step on the board.
  void ApplyNext();
  void Show();
  int FirstOfMethodBlock(int position) const;
  // Opens at the solve's replay_from when it names a step: the first
  // position at or after it.
  void OpenAtChosenStep();
  // The positions of a solve by the expert techniques: one per expert step.
  void StartExpertReplay();
  // The expert step shown at `position`, or nullptr.
  const ExpertShownStep* ExpertStepAt(int position) const;
  // What moving method by method compares: the step's method, or its
  // expert technique; nullopt at a closing position.
  std::optional<int> MethodAt(int position) const;
  static constexpr int kExpertMethodBase = 1000;

  ExplainedSolve solve_;
  Board board_;
  std::vector<std::size_t> positions_;  // step indices
  // Per position of an expert solve, its index in solve_.expert_steps (-1
  // for the closing position); empty for the designed techniques.
  std::vector<int> expert_at_;
  int position_ = 0;
  int start_position_ = 0;
  int logic_end_ = -1;
  std::size_t guess_step_ = 0;  // steps.size() when no guess
  std::size_t hint_step_ = 0;   // steps.size() when no hint
  // A hint's placement that stops at the hint's peer; steps.size() for none.
  std::size_t partial_placement_ = 0;
  std::size_t applied_ = 0;  // the board holds the steps before this one
  std::vector<bool> placed_;
  Board::CandidateArray before_{};
  StepFocus focus_;
};

}  // namespace korvani
