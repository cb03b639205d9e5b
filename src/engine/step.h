// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"
#include "engine/digits.h"
#include "engine/methods.h"

namespace korvani {

// What a step is. Each kind names the fields of Step it fills; `cell`,
// `digits` and `left` always mean the step's own cell, the digit or
// digits it is about, and that cell's candidates just after the step.
enum class StepKind : std::uint8_t {
  // `cell` is decided: its candidates become `left` (one digit; none on a
  // contradictory board) and that digit leaves every peer that holds it
  // among several candidates, box first, then row, then column. `number`
  // is how many cells were still open after it.
  kPlacement,
  // A placement took `digits` from `cell`, a peer in `unit`, and left the
  // single candidate `left`. Written for the log; the change belongs to the
  // kPlacement step before it, and the peer's own placement follows later.
  kPeerSingle,
  // `digits` has only one place in `unit`: `cell`, whose candidates become
  // `digits`. Its kPlacement follows.
  kHiddenSingle,
  // In the line `unit`, `digits` lies only in the box whose top-left cell
  // is `cell`. No change of its own: the removals from the rest of that
  // box follow as kRemoval and kQuietRemoval steps.
  kBoxLineClaim,
  // In the box whose top-left cell is `cell`, `digits` lies only in the
  // line `unit`. No change of its own: kRemoval steps follow.
  kPointingClaim,
  // `cells[0]` and `cells[1]` of `unit` both hold exactly the two digits
  // `digits`. No change of its own: kRemoval steps follow.
  kNakedPair,
  // `digits` leaves `cell` (in `unit`, where the finding before it
  // removes), which keeps `left`.
  kRemoval,
  // The same as kRemoval, but not written in the log: box-line removals
  // that leave a cell several candidates.
  kQuietRemoval,
  // The digits `digits` of `unit` have their only places in cells[0..n)
  // (n = the number of digits, 2 to 4), whose candidates become `digits`.
  kHiddenSubset,
  // Four corners cells[0..3] (top-left, top-right, bottom-left,
  // bottom-right of the pass) each hold exactly the pair `digits`;
  // `cell` = cells[0] is cut to its lowest candidate `left`. Its kPlacement
  // follows.
  kDeadlyRectangle,
  // Guessing assumes `digits` for `cell`, whose candidates become
  // `digits`. A guess after the first starts again from the candidates as
  // they stood at the first guess; the steps between were dropped.
  kGuess,
  // The solve ended; the closing lines follow from the solve's results.
  kFinish,
};

// One step of a solve, as the techniques and the driver take it. The step
// log's text, the difficulty score and the hint all come from steps, and
// replaying them in order (ApplyStep) on a board that holds the candidates
// of the solve's start gives the candidates as the solver saw them after
// each step. Two limits of replay:
//  - A solve stopped by a hint stops right after the hint's step, before
//    finishing what that step began: replaying the last step can be ahead
//    of the solver (a hidden single's cell is set; a placement takes its
//    digit from the peers after the hint's peer too).
//  - A solve that ran out of guesses reports the log and steps as they
//    stood at the first guess, while its board is the last guess's.
// The solve's start is the board after Board::Clear and the givens:
// placing a given is a kPlacement like any other.
struct Step {
  StepKind kind = StepKind::kFinish;
  // The method running when the step was taken: the block of the log it is
  // written in. Placements run inside every method.
  Method method = Method::kNone;
  UnitKind unit_kind = UnitKind::kNone;
  std::int8_t unit = -1;  // 0..GridSize()-1 within unit_kind, -1 for none
  std::int16_t cell = 0;  // 1..CellCount(), 0 for none
  std::int32_t number = 0;
  DigitMask digits = 0;
  DigitMask left = 0;
  std::array<std::int16_t, 4> cells{};
};

// True for steps that the log writes as a line of their own: every kind
// but kQuietRemoval.
constexpr bool IsWritten(StepKind kind) { return kind != StepKind::kQuietRemoval; }

// The method whose line a step is: its log code.
constexpr Method CodeOf(const Step& step) {
  switch (step.kind) {
    case StepKind::kPlacement:
    case StepKind::kPeerSingle:
      return Method::kGivens;
    case StepKind::kHiddenSingle:
      return Method::kHiddenSingles;
    case StepKind::kBoxLineClaim:
      return Method::kBoxLine;
    case StepKind::kPointingClaim:
      return Method::kPointing;
    case StepKind::kNakedPair:
      return Method::kNakedPairs;
    case StepKind::kRemoval:
    case StepKind::kQuietRemoval:
      return step.method;
    case StepKind::kHiddenSubset:
      return Method::kHiddenSubsets;
    case StepKind::kDeadlyRectangle:
      return Method::kDeadlyRectangles;
    case StepKind::kGuess:
      return Method::kGuessing;
    case StepKind::kFinish:
      break;
  }
  return Method::kNone;
}

// The points a step adds to the difficulty score, from the method table.
constexpr int PointsOf(const Step& step) {
  switch (step.kind) {
    case StepKind::kPlacement:
    case StepKind::kRemoval:
      return InfoOf(CodeOf(step)).consequence_points;
    case StepKind::kQuietRemoval:
    case StepKind::kFinish:
      return 0;
    default:
      return InfoOf(CodeOf(step)).finding_points;
  }
}

// Replays `step` on `board`: makes the candidate change the step describes
// (see StepKind). Steps that change nothing leave the board alone.
void ApplyStep(Board& board, const Step& step);

}  // namespace korvani
