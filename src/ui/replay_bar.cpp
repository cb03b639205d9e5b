// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/replay_bar.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "game/solve_replay.h"
#include "ui/replay_icons.h"

namespace korvani::ui {
namespace {

// Narrower than this (the panel beside a wide grid), the step buttons
// show their icons only.
constexpr int kWideEnoughForWords = 420;

QString CellLabelOf(const SolveReplay& replay, int cell) {
  return QString::fromStdString(replay.board().CellLabel(cell));
}

QString GuessCell(const SolveReplay& replay) {
  const int at = replay.LogicEndPosition();
  const Step* guess = at >= 0 ? replay.StepAt(at) : nullptr;
  return guess != nullptr && guess->kind == StepKind::kGuess ? CellLabelOf(replay, guess->cell)
                                                             : QString();
}

QString EndingText(const SolveReplay& replay) {
  switch (replay.Solve().ending) {
    case SolveEnding::kSolved: {
      if (!replay.Solve().expert_steps.empty()) {
        return QObject::tr("Solved by the expert techniques alone, without a guess.");
      }
      // "Solved" alone would read as the one answer, yet a deadly
      // rectangle means the grid has several.
      const auto& steps = replay.Solve().steps;
      const bool several = std::any_of(steps.begin(), steps.end(), [](const Step& step) {
        return step.kind == StepKind::kDeadlyRectangle;
      });
      return several ? QObject::tr(
                           "Solved by the techniques alone, though not uniquely: at each "
                           "deadly rectangle the solver picked one of two ways to finish.")
                     : QObject::tr("Solved by the techniques alone.");
    }
    case SolveEnding::kSolvedByGuess:
      return QObject::tr("Solved, but only after the guess at %1: logic ended there.")
          .arg(GuessCell(replay));
    case SolveEnding::kCompletedBySearch:
      return QObject::tr(
          "Logic ends here: the techniques found nothing more, and one guess at a time did not "
          "solve the grid. A complete search completed it.");
    case SolveEnding::kNoSolution:
      return QObject::tr(
          "Logic ends here: the techniques found nothing more, and the grid has no solution.");
    case SolveEnding::kTooLong:
      return QObject::tr(
          "Logic ends here: the techniques found nothing more, and a complete search could not "
          "finish the grid in reasonable time.");
    case SolveEnding::kHintFound:
      return QObject::tr("This step gives the hint.");
    case SolveEnding::kNoHint:
      return QObject::tr("Logic ends here: the techniques find no next step.");
  }
  return {};
}

}  // namespace

QString ReplayNoteText(const SolveReplay& replay) {
  switch (replay.Note()) {
    case ReplayNote::kGuess:
      return QObject::tr(
          "A guess: the techniques were stuck here, so logic ends and the solver assumes this "
          "digit to go on.");
    case ReplayNote::kAfterGuess:
      return QObject::tr("This step rests on the guess at %1.").arg(GuessCell(replay));
    case ReplayNote::kLogicEnds:
    case ReplayNote::kHint:
    case ReplayNote::kFinished:
      return EndingText(replay);
    case ReplayNote::kNone:
      break;
  }
  return {};
}

QString MethodTitle(const SolveReplay& replay) {
  const std::string technique = replay.ExpertTechnique();
  if (!technique.empty()) {
    return QObject::tr("Expert · %1").arg(QString::fromStdString(technique));
  }
  const Step* step = replay.CurrentStep();
  const Method method = step == nullptr ? Method::kNone : step->method;
  switch (method) {
    case Method::kGivens:
      return QObject::tr("Method 1 · Givens and placements");
    case Method::kHiddenSingles:
      return QObject::tr("Method 2 · Hidden singles");
    case Method::kBoxLine:
      return QObject::tr("Method 3 · Box-line reduction");
    case Method::kPointing:
      return QObject::tr("Method 4 · Pointing candidates");
    case Method::kHiddenSubsets:
      return QObject::tr("Method 5 · Hidden subsets");
    case Method::kDeadlyRectangles:
      return QObject::tr("Method 6 · Deadly rectangles");
    case Method::kNakedPairs:
      return QObject::tr("Method 7 · Naked pairs");
    case Method::kGuessing:
      return QObject::tr("Guessing");
    case Method::kNone:
      break;
  }
  return QObject::tr("The end");
}

ReplayBar::ReplayBar(const Actions& actions, QWidget* parent)
    : QWidget(parent),
      actions_(actions),
      counter_(new QLabel(this)),
      line_(new QLabel(this)),
      note_(new QLabel(this)),
      speed_(new QComboBox(this)),
      theme_(MakeTheme(false)) {
  setObjectName("ReplayBar");
  counter_->setObjectName("lblReplayStep");
  line_->setObjectName("lblReplayLine");
  note_->setObjectName("lblReplayNote");
  speed_->setObjectName("cmbReplaySpeed");
  for (QLabel* label : {counter_, line_, note_}) {
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
  }
  QFont line_font = line_->font();
  line_font.setBold(true);
  line_->setFont(line_font);

  auto* steps = new QHBoxLayout;
  steps->setSpacing(4);
  for (QAction* action :
       {actions.first, actions.previous, actions.play, actions.next, actions.last}) {
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The keyboard stays in the grid, where the replay's keys work.
    button->setFocusPolicy(Qt::TabFocus);
    steps->addWidget(button);
    step_buttons_ << button;
  }
  steps->addStretch();

  for (int milliseconds : kStepMilliseconds) {
    speed_->addItem(tr("%1 s").arg(milliseconds / 1000.0), milliseconds);
  }
  speed_->setCurrentIndex(kDefaultSpeed);
  speed_->setToolTip(tr("How long Play shows each step"));
  speed_->setFocusPolicy(Qt::TabFocus);
  connect(speed_, &QComboBox::currentIndexChanged, this, &ReplayBar::SpeedChanged);
  auto* speed_label = new QLabel(tr("Step time"), this);
  speed_label->setBuddy(speed_);
  auto* done_button = new QToolButton(this);
  done_button->setObjectName("btnReplayDone");
  done_button->setDefaultAction(actions.done);
  done_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  done_button->setFocusPolicy(Qt::TabFocus);
  auto* settings = new QHBoxLayout;
  settings->addWidget(speed_label);
  settings->addWidget(speed_);
  settings->addStretch();
  settings->addWidget(done_button);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 6, 12, 6);
  layout->setSpacing(4);
  layout->addWidget(counter_);
  layout->addWidget(line_);
  layout->addWidget(note_);
  layout->addStretch();
  layout->addLayout(steps);
  layout->addLayout(settings);
  connect(actions_.play, &QAction::toggled, this, &ReplayBar::DrawIcons);
  SetTheme(theme_);
}

void ReplayBar::DrawIcons() {
  const QColor color = theme_.text;
  actions_.first->setIcon(MakeReplayIcon(ReplayIcon::kFirst, color));
  actions_.previous->setIcon(MakeReplayIcon(ReplayIcon::kPrevious, color));
  actions_.play->setIcon(
      MakeReplayIcon(actions_.play->isChecked() ? ReplayIcon::kPause : ReplayIcon::kPlay, color));
  actions_.next->setIcon(MakeReplayIcon(ReplayIcon::kNext, color));
  actions_.last->setIcon(MakeReplayIcon(ReplayIcon::kLast, color));
}

void ReplayBar::ShowPosition(const SolveReplay& replay) {
  counter_->setText(tr("Step %1 of %2 · %3")
                        .arg(replay.Position() + 1)
                        .arg(replay.PositionCount())
                        .arg(MethodTitle(replay)));
  line_->setText(QString::fromStdString(replay.StepText()));
  line_->setVisible(!line_->text().isEmpty());
  note_->setText(ReplayNoteText(replay));
  note_->setVisible(!note_->text().isEmpty());
  // Longer texts take more lines at once, not after the next pass of the
  // event loop, so what is shown never overlaps.
  layout()->activate();
}

void ReplayBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const Qt::ToolButtonStyle style =
      width() >= kWideEnoughForWords ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
  for (QToolButton* button : step_buttons_) button->setToolButtonStyle(style);
}

int ReplayBar::Speed() const { return speed_->currentIndex(); }

void ReplayBar::SetSpeed(int index) {
  speed_->setCurrentIndex(std::clamp(index, 0, static_cast<int>(kStepMilliseconds.size()) - 1));
}

void ReplayBar::SetTheme(const Theme& theme) {
  theme_ = theme;
  const QColor note = theme.dark ? QColor(240, 186, 70) : QColor(150, 70, 0);
  setStyleSheet(QStringLiteral("QLabel { color: %1; }"
                               "QLabel#lblReplayNote { color: %6; }"
                               "QToolButton { border: 1px solid %2; border-radius: 4px;"
                               " padding: 3px 6px; color: %1; background: %3; }"
                               "QToolButton:hover { border-color: %4; }"
                               "QToolButton:checked { background: %5; border-color: %4; }"
                               "QToolButton:focus { border: 2px solid %4; padding: 2px 5px; }"
                               "QToolButton:disabled { color: %2; }")
                    .arg(theme.text.name(), theme.panel_line.name(), theme.cell.name(),
                         theme.focus_ring.name(), theme.same_digit.name(), note.name()));
  DrawIcons();
  update();
}

void ReplayBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), theme_.panel);
  painter.setPen(theme_.panel_line);
  painter.drawLine(rect().topLeft(), rect().topRight());
}

}  // namespace korvani::ui
