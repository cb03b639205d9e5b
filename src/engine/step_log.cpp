// Korvani Sudoku. Licensed under the MIT licence.
#include "engine/step_log.h"

#include <algorithm>

#include "engine/step_text.h"

namespace korvani {
namespace {

constexpr std::string_view kCrLf = "\r\n";

}  // namespace

void StepLog::Clear(int cell_count) {
  text_.clear();
  steps_.clear();
  line_starts_.clear();
  score_ = 0;
  open_cells_ = cell_count;
  hint_ = CapturedHint{};
}

void StepLog::StartSolve(StepText text, HintCapture hint) {
  text_wanted_ = text == StepText::kWritten;
  hint_wanted_ = hint == HintCapture::kStopAtFirst;
  detailed_ = text_wanted_ || hint_wanted_;
  solution_count_ = 1;
  saved_text_.clear();
  saved_steps_ = 0;
  hint_ = CapturedHint{};
}

void StepLog::Write(Step step, const Board& board) {
  if (!IsWritten(step.kind)) {
    steps_.push_back(step);
    line_starts_.push_back(-1);
    return;
  }
  if (step.method != last_logged_ && step.method != Method::kNone) {
    if (last_logged_ != Method::kNone) AppendPicture(board);
    if (text_wanted_) {
      text_ += kCrLf;
      text_ += InfoOf(step.method).header;
      text_ += kCrLf;
    }
  }
  score_ += PointsOf(step);
  if (step.kind == StepKind::kPlacement) step.number = --open_cells_;
  if (step.kind == StepKind::kDeadlyRectangle) solution_count_ *= 2;
  steps_.push_back(step);
  line_starts_.push_back(text_wanted_ ? static_cast<std::int64_t>(text_.size()) : -1);
  if (text_wanted_) {
    AppendStepLine(text_, step, board);
    text_ += kCrLf;
  }
  // The first step that decides a cell the player left empty.
  if (hint_wanted_ && step.cell >= 1 && step.cell <= board.CellCount() &&
      board.Given(step.cell) == '\0') {
    HintWording wording = HintOf(step, board);
    if (wording.decides) {
      hint_.stop = true;
      hint_.row = board.RowOf(step.cell) + 1;
      hint_.column = board.ColumnOf(step.cell) + 1;
      hint_.digit = wording.digit == '\0' ? std::string() : std::string(1, wording.digit);
      hint_.text = std::move(wording.text);
      hint_.step = static_cast<int>(steps_.size()) - 1;
    }
  }
  last_logged_ = step.method;
}

std::vector<std::int32_t> StepLog::StepLines() const {
  std::vector<std::int32_t> lines(line_starts_.size(), -1);
  // Lines start further on with every written step, so one pass counts
  // the line ends before each.
  std::int32_t line = 0;
  auto counted = text_.begin();
  for (std::size_t i = 0; i < line_starts_.size(); ++i) {
    const std::int64_t start = line_starts_[i];
    if (start < 0 || start > static_cast<std::int64_t>(text_.size())) continue;
    const auto at = text_.begin() + static_cast<std::ptrdiff_t>(start);
    if (at < counted) continue;
    line += static_cast<std::int32_t>(std::count(counted, at, '\n'));
    counted = at;
    lines[i] = line;
  }
  return lines;
}

void StepLog::Finish(const Board& board, bool solved_outright) {
  if (detailed_) {
    steps_.push_back(Step{});
    // The closing lines open with a blank line.
    line_starts_.push_back(text_wanted_ ? static_cast<std::int64_t>(text_.size() + kCrLf.size())
                                        : -1);
  }
  if (text_wanted_) AppendClosingLines(text_, solved_outright, solution_count_);
  AppendPicture(board);
  last_logged_ = Method::kNone;
}

void StepLog::AppendPicture(const Board& board) {
  if (text_wanted_) AppendCandidatePicture(text_, board);
}

void StepLog::Save() {
  saved_text_ = text_;
  saved_steps_ = steps_.size();
  saved_score_ = score_;
  saved_open_cells_ = open_cells_;
  saved_solution_count_ = solution_count_;
}

void StepLog::Restore() {
  RestoreTextAndScore();
  open_cells_ = saved_open_cells_;
  solution_count_ = saved_solution_count_;
}

void StepLog::RestoreTextAndScore() {
  text_ = saved_text_;
  if (steps_.size() > saved_steps_) {
    steps_.resize(saved_steps_);
    line_starts_.resize(saved_steps_);
  }
  score_ = saved_score_;
}

}  // namespace korvani
