// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <string>

#include "engine/board.h"
#include "engine/step.h"

namespace korvani {

// The step log's words: one formatter for every line the log writes.
// `board` only lends its size (labels, row letters); nothing here reads
// candidates except the picture.

// Appends the line of `step` without its line end; appends nothing for a
// step the log does not write (kQuietRemoval, kFinish).
void AppendStepLine(std::string& out, const Step& step, const Board& board);

// The line of `step` alone, "" when the log writes none.
std::string StepLine(const Step& step, const Board& board);

// Appends the closing lines of a solve, each ended by CR LF and preceded by
// a blank line: the solution count (`solved_outright`: the grid was solved
// without guessing) and "Last status".
void AppendClosingLines(std::string& out, bool solved_outright, std::uint64_t solution_count);

// Appends the picture of every cell's candidates: a blank line, the column
// numbers, a rule and one line per row, each ended by CR LF. Columns are as
// wide as the longest candidate text, at least six characters.
void AppendCandidatePicture(std::string& out, const Board& board);

// The hint a step gives, when it decides a cell: the digit it leaves and
// the sentence shown to the player.
struct HintWording {
  bool decides = false;
  char digit = '\0';
  std::string text;
};
// What `step` says as a hint: a peer left one candidate, a hidden single,
// a box-line removal, and a pointing or pair removal that leaves one
// candidate decide their cell; nothing else does. Whether the cell was
// left empty by the player is the caller's question.
HintWording HintOf(const Step& step, const Board& board);

}  // namespace korvani
