// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/reasoned_message.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/focus_frame.h"
#include "ui/screen_fit.h"

namespace korvani::ui {
namespace {

constexpr int kLeastReasoningWidth = 520;
constexpr int kLeastReasoningHeight = 220;
// What the dialog's own margins and the window frame take beside the
// reasoning, and what the message and the buttons take above and below it.
constexpr int kDialogSides = 64;
constexpr int kDialogRest = 160;

// A hint's lines are read across where the screen has room for the
// longest; on a smaller screen a longer line wraps, and a long reasoning
// scrolls, so that the dialog and its buttons stay on the screen.
QSize ReasoningSize(const QPlainTextEdit& view, const QString& reasoning) {
  const QFontMetrics metrics(view.font());
  const QStringList lines = reasoning.split(QLatin1Char('\n'));
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  const int chrome = 2 * view.frameWidth() +
                     2 * static_cast<int>(view.document()->documentMargin()) +
                     view.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
  const QSize room = view.screen()->availableGeometry().size() - QSize(kDialogSides, kDialogRest);
  const int width = std::min(std::max(widest + chrome, kLeastReasoningWidth), room.width());
  const int height =
      std::min(std::max(static_cast<int>(lines.size()) * metrics.lineSpacing() + chrome,
                        kLeastReasoningHeight),
               std::max(kLeastReasoningHeight, room.height() / 2));
  return QSize(std::max(0, width), height);
}

}  // namespace

ReasonedMessage::ReasonedMessage(const QString& title, const QString& text,
                                 const QString& reasoning, QWidget* parent)
    : QDialog(parent),
      text_(new QLabel(text, this)),
      toggle_(new QPushButton(tr("Show the reasoning"), this)),
      reasoning_(new QPlainTextEdit(reasoning, this)) {
  setObjectName("frmReasonedMessage");
  setWindowTitle(title);
  text_->setObjectName("lblMessage");
  text_->setWordWrap(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  toggle_->setObjectName("btnReasoning");
  toggle_->setAutoDefault(false);
  reasoning_->setObjectName("txtReasoning");
  ShowFocusFrame(*reasoning_);
  reasoning_->setReadOnly(true);
  reasoning_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  reasoning_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  reasoning_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  reasoning_->setMinimumSize(ReasoningSize(*reasoning_, reasoning));
  reasoning_->hide();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->addButton(toggle_, QDialogButtonBox::ActionRole);
  toggle_->setVisible(!reasoning.isEmpty());
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(toggle_, &QPushButton::clicked, this,
          [this] { SetReasoningShown(reasoning_->isHidden()); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(reasoning_, 1);
  layout->addWidget(buttons);
  buttons->button(QDialogButtonBox::Ok)->setFocus();
}

void ReasonedMessage::SetReasoningShown(bool shown) {
  reasoning_->setVisible(shown);
  toggle_->setText(shown ? tr("Hide the reasoning") : tr("Show the reasoning"));
  // The dialog grows or shrinks with the reasoning, and a grown one would
  // reach past the screen from where it was centred while small.
  layout()->activate();
  adjustSize();
  if (isVisible()) KeepOnScreen(*this);
}

}  // namespace korvani::ui
