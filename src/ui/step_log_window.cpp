// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/step_log_window.h"

#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTextBlock>
#include <QVBoxLayout>

#include "ui/focus_frame.h"

namespace korvani::ui {

StepLogWindow::StepLogWindow(Toolkit& toolkit, QWidget* owner)
    : QWidget(owner, Qt::Window), toolkit_(toolkit) {
  setObjectName("frmStepLog");
  // It opens beside the grid after a solve; the keyboard stays with the
  // grid, where Undo takes the solution back.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle(tr("Step log - Korvani Sudoku"));

  summary_ = new QLabel(this);
  summary_->setObjectName("lblSummary");
  summary_->setWordWrap(true);

  text_ = new QPlainTextEdit(this);
  text_->setObjectName("txtLog");
  ShowFocusFrame(*text_);
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

  save_button_ = new QPushButton(tr("Save..."), this);
  save_button_->setObjectName("btnSaveLog");
  save_button_->setEnabled(false);
  auto* close_button = new QPushButton(tr("Close"), this);
  close_button->setObjectName("btnCloseLog");
  connect(save_button_, &QPushButton::clicked, this, &StepLogWindow::SaveClicked);
  connect(close_button, &QPushButton::clicked, this, &QWidget::close);
  connect(text_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (!moving_cursor_) emit LineClicked(text_->textCursor().blockNumber());
  });

  buttons_ = new QHBoxLayout;
  buttons_->addStretch();
  buttons_->addWidget(save_button_);
  buttons_->addWidget(close_button);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addWidget(text_, 1);
  layout->addLayout(buttons_);
  resize(640, 560);
}

void StepLogWindow::SetLog(const std::string& log, const QString& summary) {
  log_ = log;
  summary_->setText(summary);
  save_button_->setEnabled(!log.empty());
  QString shown = QString::fromStdString(log);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  moving_cursor_ = true;
  text_->setPlainText(shown);
  moving_cursor_ = false;
}

void StepLogWindow::SelectLine(int line) {
  const QTextBlock block = text_->document()->findBlockByNumber(line);
  if (line < 0 || !block.isValid()) {
    text_->setExtraSelections({});
    return;
  }
  QTextEdit::ExtraSelection mark;
  mark.cursor = QTextCursor(block);
  mark.format.setProperty(QTextFormat::FullWidthSelection, true);
  mark.format.setBackground(palette().color(QPalette::Highlight));
  mark.format.setForeground(palette().color(QPalette::HighlightedText));
  text_->setExtraSelections({mark});
  moving_cursor_ = true;
  text_->setTextCursor(QTextCursor(block));
  text_->centerCursor();
  moving_cursor_ = false;
}

void StepLogWindow::AddCommand(QAction* action) {
  const QString name = action->objectName().replace(QStringLiteral("act"), QStringLiteral("btn"));
  if (findChild<QPushButton*>(name) != nullptr) return;
  // The command's full name, like the window's other buttons, and its tip.
  auto* button = new QPushButton(action->text(), this);
  button->setObjectName(name);
  button->setToolTip(action->toolTip());
  button->setEnabled(action->isEnabled());
  connect(button, &QPushButton::clicked, action, &QAction::trigger);
  connect(action, &QAction::changed, button,
          [button, action] { button->setEnabled(action->isEnabled()); });
  buttons_->insertWidget(0, button);
  addAction(action);
}

bool StepLogWindow::SaveTo(const QString& path) const {
  // Written beside the target and renamed over it: a failed save never
  // leaves half a file where an older log was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(log_.data(), static_cast<qint64>(log_.size()));
  return file.commit();
}

void StepLogWindow::SaveClicked() {
  const QString path = QFileDialog::getSaveFileName(
      this, tr("Save step log"), QDir::home().filePath(QStringLiteral("steplog.txt")),
      tr("Text files (*.txt);;All files (*)"));
  if (path.isEmpty()) return;
  if (!SaveTo(path)) {
    toolkit_.ShowMessage(("The step log could not be written to " + path.toStdString()));
  }
}

}  // namespace korvani::ui
