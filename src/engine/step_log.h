// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/step.h"

namespace korvani {

// Whether a solve writes its explanation or only keeps its score.
enum class StepText : std::uint8_t {
  kWritten,    // the log text and the steps are kept
  kScoreOnly,  // score and counters only (grading: nobody reads the text)
};

// Whether a solve stops at the first step that decides a cell the player
// left empty.
enum class HintCapture : std::uint8_t { kOff, kStopAtFirst };

// The hint a solve found.
struct CapturedHint {
  bool stop = false;  // a hint was captured; the solver stops on it
  int row = 0;        // 1-based row and column of the hint's cell
  int column = 0;
  std::string digit;  // the digit, one character
  std::string text;   // the sentence for the player
  int step = -1;      // the hint's index in Steps()
};

// The record of a solve: its steps, the explanation text written from
// them, the difficulty score, the counters and the captured hint. The
// solver hands it every step it takes (Record); the text is written as the
// steps come, because the pictures between methods show the candidates of
// that moment.
class StepLog {
 public:
  // Empties everything for a new grid of `cell_count` cells, the captured
  // hint included. The method of the last written line is kept: a solve
  // that stopped for a hint wrote no closing lines, so the next solve opens
  // with a picture.
  void Clear(int cell_count);
  // Sets what the coming steps keep, and starts a solve: the solution count
  // is 1, no hint is captured, no state is saved.
  void StartSolve(StepText text, HintCapture hint);

  // Takes one step: its points and counters, and with the text wanted its
  // header (when its method differs from the last line's), its line and
  // the hint. `board` is the board the step was taken on.
  void Record(Step step, const Board& board) {
    if (!detailed_) {
      Count(step);
      return;
    }
    Write(step, board);
  }
  // The end of a solve: the closing lines and the final picture.
  // `solved_outright`: the grid was solved without guessing.
  void Finish(const Board& board, bool solved_outright);
  // Appends the picture of the candidates (when the text is wanted).
  void AppendPicture(const Board& board);

  // The guessing stage keeps the record as it stood at the first guess.
  void Save();
  // Back to the saved record (text, steps, score, counters).
  void Restore();
  // Back to the saved text, steps and score only: a solve that ran out of
  // guesses reports them as they stood when guessing began.
  void RestoreTextAndScore();

  const std::string& Text() const { return text_; }
  const std::vector<Step>& Steps() const { return steps_; }
  // For each step of Steps(), the 0-based number of the line of Text() it
  // wrote (lines split at their CR LF ends); -1 for a step that wrote no
  // line of its own, and for every step when the text was not wanted. The
  // kFinish step's line is the solution-count line. Counted on asking, in
  // one pass over the text: a solve only notes where each line starts.
  std::vector<std::int32_t> StepLines() const;
  std::int64_t Score() const { return score_; }
  int OpenCellCount() const { return open_cells_; }
  std::uint64_t SolutionCount() const { return solution_count_; }
  Method LastLoggedMethod() const { return last_logged_; }
  bool HintStop() const { return hint_.stop; }
  const CapturedHint& Hint() const { return hint_; }
  bool TextWanted() const { return text_wanted_; }
  bool HintWanted() const { return hint_wanted_; }

 private:
  void Count(const Step& step) {
    score_ += PointsOf(step);
    if (step.kind == StepKind::kPlacement) --open_cells_;
    if (step.kind == StepKind::kDeadlyRectangle) solution_count_ *= 2;
    if (IsWritten(step.kind)) last_logged_ = step.method;
  }
  void Write(Step step, const Board& board);

  bool text_wanted_ = true;
  bool hint_wanted_ = false;
  bool detailed_ = true;  // steps are kept: text or hint wanted

  std::string text_;
  std::vector<Step> steps_;
  // Per step, where its line starts in text_; -1 for none.
  std::vector<std::int64_t> line_starts_;
  std::int64_t score_ = 0;
  int open_cells_ = 0;
  std::uint64_t solution_count_ = 0;
  Method last_logged_ = Method::kNone;
  CapturedHint hint_;

  std::string saved_text_;
  std::size_t saved_steps_ = 0;
  std::int64_t saved_score_ = 0;
  int saved_open_cells_ = 0;
  std::uint64_t saved_solution_count_ = 0;
};

}  // namespace korvani
