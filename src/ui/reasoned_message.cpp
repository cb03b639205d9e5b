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

namespace korvani::ui {
namespace {

constexpr int kLeastReasoningWidth = 520;

// A hint's lines are read across, not scrolled: the reasoning is wide
// enough for its longest line where the screen has room for it.
int ReasoningWidth(const QPlainTextEdit& view, const QString& reasoning) {
  const QFontMetrics metrics(view.font());
  int widest = 0;
  for (const QString& line : reasoning.split(QLatin1Char('\n'))) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  const int chrome = 2 * view.frameWidth() +
                     2 * static_cast<int>(view.document()->documentMargin()) +
                     view.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
  // Room for the dialog's own margins beside it.
  const int room = view.screen()->availableGeometry().width() * 9 / 10 - 40;
  return std::clamp(widest + chrome, kLeastReasoningWidth, std::max(kLeastReasoningWidth, room));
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
  reasoning_->setReadOnly(true);
  reasoning_->setLineWrapMode(QPlainTextEdit::NoWrap);
  reasoning_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  reasoning_->setMinimumSize(ReasoningWidth(*reasoning_, reasoning), 220);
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
  layout->setSizeConstraint(QLayout::SetFixedSize);
  buttons->button(QDialogButtonBox::Ok)->setFocus();
}

void ReasonedMessage::SetReasoningShown(bool shown) {
  reasoning_->setVisible(shown);
  toggle_->setText(shown ? tr("Hide the reasoning") : tr("Show the reasoning"));
}

}  // namespace korvani::ui
