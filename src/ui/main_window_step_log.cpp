// Korvani Sudoku. Licensed under the MIT licence.
// Solve and the step-log window beside the main window.
#include <QScreen>
#include <algorithm>

#include "ui/main_window.h"
#include "ui/replay_controller.h"
#include "ui/screen_fit.h"
#include "ui/step_log_window.h"
#include "ui/theme.h"

namespace korvani::ui {

void MainWindow::ShowStepLog(const SolveOutcome& outcome) {
  QString summary;
  switch (outcome.result) {
    case SolveResult::kSolved:
      if (!outcome.expert_rating.empty()) {
        summary = tr("Solved by the expert techniques. Expert rating %1.")
                      .arg(QString::fromStdString(outcome.expert_rating));
        break;
      }
      summary = tr("Solved%1. Difficulty score %2.")
                    .arg(outcome.guess_used ? tr(" with one guess") : QString())
                    .arg(outcome.score);
      break;
    case SolveResult::kCompletedBySearch:
      summary = tr("The step log stops where the techniques and one guess ran out.");
      break;
    case SolveResult::kNoSolution:
    case SolveResult::kTooLong:
      summary = tr("The grid was not solved.");
      break;
  }
  ShowLog(outcome.log, summary);
}

StepLogWindow* MainWindow::ShowLog(const std::string& log, const QString& summary) {
  if (step_log_.isNull()) {
    step_log_ = new StepLogWindow(toolkit_, this);
    replay_->AttachLog(step_log_);
    ShareOwnerColours(*step_log_);
    // Beside the main window, where the replay's grid stays in sight: on
    // the side with room, made narrower to fit when need be (its lines
    // scroll), and over the window only when neither side has room.
    constexpr int kNarrowestBeside = 360;
    const QRect screen_area = screen()->availableGeometry();
    const QRect main_area = frameGeometry();
    const int right_room = screen_area.right() - main_area.right() - 8;
    const int left_room = main_area.left() - 8 - screen_area.left();
    const int width = step_log_->width();
    QPoint at = main_area.topLeft() + QPoint(40, 40);
    if (right_room >= std::min(width, kNarrowestBeside) && right_room >= left_room / 2) {
      step_log_->resize(std::min(width, right_room), step_log_->height());
      at = QPoint(main_area.right() + 8, main_area.top());
    } else if (left_room >= std::min(width, kNarrowestBeside)) {
      step_log_->resize(std::min(width, left_room), step_log_->height());
      at = QPoint(main_area.left() - 8 - step_log_->width(), main_area.top());
    }
    step_log_->move(at);
    KeepOnScreen(*step_log_);
  }
  // The same log keeps its summary, its scroll and its marked line.
  if (step_log_->Log() != log) step_log_->SetLog(log, summary);
  // Every log shown is that of the game's last Solve or Hint.
  step_log_start_ = session_.LastExplained().grid;
  step_log_->show();
  step_log_->raise();
  return step_log_;
}

void MainWindow::FollowGameInStepLog() {
  if (step_log_.isNull() || step_log_->Log().empty()) return;
  if (SolveStartFits(step_log_start_, game_.Grid(), game_.Givens())) return;
  // A log of another puzzle would explain a grid the player no longer has.
  step_log_->SetLog({}, tr("Solve, or Show me how after a Hint, writes the steps of the puzzle "
                           "on screen here."));
}

void MainWindow::Solve() {
  if (const std::optional<SolveOutcome> outcome = session_.Solve()) ShowStepLog(*outcome);
}

}  // namespace korvani::ui
