// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/button_panel.h"

#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

#include "ui/fitting_button.h"

namespace korvani::ui {
namespace {

constexpr const char* kButtonNames[] = {"BtnCreate", "cmdCLEAR", "btnReset", "btnPrint",
                                        "cmdSOLVE",  "btnHint",  "btnLoad",  "BtnSave"};
constexpr int kBesideMargin = 12;
constexpr int kBesideSpacing = 8;

// The centre of the level label: the designed formula for its left edge,
// Int((10 * BoxSize + GridSize * cell + 2 * 104) / 2) - width / 2, read as
// a centre.
int DesignedLabelCentre(int box_size) {
  const int grid_size = box_size * box_size;
  return (MainWindowGeometry::kBoxGap * box_size + grid_size * DesignedCellSize(box_size) +
          2 * MainWindowGeometry::kGridLeft) /
         2;
}

}  // namespace

ButtonPanel::ButtonPanel(const std::array<QAction*, 8>& actions, QWidget* parent)
    : QWidget(parent), level_label_(new QLabel(this)), theme_(MakeTheme(false)) {
  setObjectName("BtnCreate2");
  level_label_->setObjectName("LevLabel");
  QFont label_font(QStringLiteral("Arial"));
  label_font.setStyleHint(QFont::SansSerif);
  label_font.setPointSizeF(9.75);
  label_font.setBold(true);
  level_label_->setFont(label_font);
  level_label_->setAttribute(Qt::WA_TranslucentBackground);
  for (std::size_t index = 0; index < buttons_.size(); ++index) {
    auto* button = new FittingButton(this);
    button->setObjectName(kButtonNames[index]);
    button->setDefaultAction(actions[index]);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Clicking a button should not pull the keyboard away from the grid.
    button->setFocusPolicy(Qt::TabFocus);
    button->setFixedSize(MainWindowGeometry::kButtonSize);
    buttons_[index] = button;
  }
  SetTheme(theme_);
}

void ButtonPanel::Arrange(PanelPlace place, int box_size, int shift) {
  place_ = place;
  box_size_ = box_size;
  shift_ = shift;
  Place();
}

void ButtonPanel::SetCaption(const QString& caption, const QString& tip) {
  level_label_->setText(caption);
  level_label_->setToolTip(tip);
  // Beside the grid a longer caption takes another line, and the buttons
  // make room for it.
  Place();
}

void ButtonPanel::Place() {
  // The label is sized here, never fixed: a size fixed for one place
  // would cut its text in the other.
  if (place_ == PanelPlace::kBelow) {
    level_label_->setWordWrap(false);
    level_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const int label_width = std::min(level_label_->sizeHint().width(), width());
    const int centre = DesignedLabelCentre(box_size_) + shift_;
    const int left = std::clamp(centre - label_width / 2, 0, std::max(0, width() - label_width));
    level_label_->setGeometry(left, 0, label_width, MainWindowGeometry::kLabelBand);
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
      const std::size_t row = index / 4;
      const std::size_t column = index % 4;
      const auto& lefts =
          row == 0 ? MainWindowGeometry::kTopRowLefts : MainWindowGeometry::kBottomRowLefts;
      buttons_[index]->move(lefts[column] + shift_, MainWindowGeometry::kButtonRowTops[row]);
    }
  } else {
    // Two lines at least: a long level name wraps rather than leaves the
    // panel.
    level_label_->setWordWrap(true);
    level_label_->setAlignment(Qt::AlignCenter);
    const int label_width = std::max(0, width() - 2 * kBesideMargin);
    const int label_height =
        std::max(MainWindowGeometry::kLabelBand * 2, level_label_->heightForWidth(label_width));
    level_label_->setGeometry(kBesideMargin, kBesideMargin, label_width, label_height);
    const int width = MainWindowGeometry::kButtonSize.width();
    const int height = MainWindowGeometry::kButtonSize.height();
    const int left = (this->width() - 2 * width - kBesideSpacing) / 2;
    const int top = kBesideMargin + label_height + kBesideSpacing;
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
      const int row = static_cast<int>(index) / 2;
      const int column = static_cast<int>(index) % 2;
      buttons_[index]->move(left + column * (width + kBesideSpacing),
                            top + row * (height + kBesideSpacing));
    }
  }
  level_label_->show();
  update();
}

void ButtonPanel::SetTheme(const Theme& theme) {
  theme_ = theme;
  // The label's own sheet: a rule in the panel's sheet would not reach a
  // label that was polished before the panel's sheet changed.
  level_label_->setStyleSheet(QStringLiteral("color: %1;").arg(theme.text.name()));
  // Calm faces drawn a little inside their designed boxes: the designed
  // boxes almost touch, the faces should not.
  setStyleSheet(QStringLiteral("QToolButton { margin: 1px 3px; padding: 0px; border: 1px solid %2;"
                               " border-radius: 4px; color: %1; background: %3; }"
                               "QToolButton:hover { border-color: %4; }"
                               "QToolButton:pressed { background: %5; border-color: %4; }"
                               "QToolButton:focus { border: 2px solid %4; }"
                               "QToolButton:disabled { color: %2; }")
                    .arg(theme.text.name(), theme.panel_line.name(), theme.cell.name(),
                         theme.focus_ring.name(), theme.same_digit.name()));
  update();
}

void ButtonPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), theme_.panel);
  painter.setPen(theme_.panel_line);
  if (place_ == PanelPlace::kBelow) {
    painter.drawLine(0, 0, width(), 0);
  } else {
    painter.drawLine(0, 0, 0, height());
  }
}

}  // namespace korvani::ui
