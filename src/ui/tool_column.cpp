// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/tool_column.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "game/game_clock.h"
#include "ui/fitting_button.h"

namespace korvani::ui {
namespace {

constexpr int kButtonHeight = 26;

QToolButton* ToolButton(QWidget* parent) {
  auto* button = new FittingButton(parent);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  button->setFixedHeight(kButtonHeight);
  // Clicking should leave the keyboard in the grid.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

}  // namespace

ToolColumn::ToolColumn(const QList<QAction*>& tools, const QList<QAction*>& options,
                       QWidget* parent)
    : QWidget(parent),
      clock_label_(new QLabel(QString::fromStdString(ClockText(0)), this)),
      score_label_(new QLabel(this)),
      more_menu_(new QMenu(this)) {
  setObjectName("ToolColumn");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);

  clock_label_->setObjectName("lblClock");
  clock_label_->setAlignment(Qt::AlignCenter);
  clock_label_->setToolTip(tr("Time on this puzzle"));
  QFont clock_font = clock_label_->font();
  clock_font.setPointSizeF(15);
  clock_font.setBold(true);
  clock_font.setStyleHint(QFont::Monospace);
  clock_label_->setFont(clock_font);
  layout->addWidget(clock_label_);

  score_label_->setObjectName("lblScore");
  score_label_->setAlignment(Qt::AlignCenter);
  score_label_->setToolTip(tr("Difficulty score of the puzzle: the higher, the harder"));
  QFont small = score_label_->font();
  small.setPointSizeF(8);
  score_label_->setFont(small);
  layout->addWidget(score_label_);
  layout->addSpacing(4);

  for (QAction* tool : tools) {
    QToolButton* button = ToolButton(this);
    button->setDefaultAction(tool);
    layout->addWidget(button);
  }

  more_menu_->setObjectName("mnuMore");
  more_menu_->addActions(options);
  QToolButton* more = ToolButton(this);
  more->setObjectName("btnMore");
  more->setText(tr("More"));
  more->setToolTip(tr("Options"));
  more->setMenu(more_menu_);
  more->setPopupMode(QToolButton::InstantPopup);
  layout->addWidget(more);
  layout->addStretch();
}

void ToolColumn::ShowClock(std::int64_t elapsed_ms, bool shown) {
  clock_label_->setVisible(shown);
  clock_label_->setText(QString::fromStdString(ClockText(elapsed_ms)));
}

void ToolColumn::ShowScore(const QString& text) { score_label_->setText(text); }

void ToolColumn::SetTheme(const Theme& theme) {
  const QString text = theme.text.name();
  setStyleSheet(QStringLiteral("QLabel { color: %1; }"
                               "QToolButton { border: 1px solid %2; border-radius: 4px;"
                               " padding: 2px; color: %1; background: %3; }"
                               "QToolButton:hover { border-color: %4; }"
                               "QToolButton:checked { background: %5; border-color: %4; }"
                               "QToolButton:focus { border: 2px solid %4; padding: 1px; }"
                               "QToolButton:disabled { color: %2; }"
                               "QToolButton::menu-indicator { image: none; }")
                    .arg(text, theme.panel_line.name(), theme.panel.name(), theme.focus_ring.name(),
                         theme.same_digit.name()));
}

}  // namespace korvani::ui
