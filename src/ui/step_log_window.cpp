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
#include <QVBoxLayout>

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
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

  auto* save_button = new QPushButton(tr("Save..."), this);
  save_button->setObjectName("btnSaveLog");
  auto* close_button = new QPushButton(tr("Close"), this);
  close_button->setObjectName("btnCloseLog");
  connect(save_button, &QPushButton::clicked, this, &StepLogWindow::SaveClicked);
  connect(close_button, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save_button);
  buttons->addWidget(close_button);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addWidget(text_, 1);
  layout->addLayout(buttons);
  resize(640, 560);
}

void StepLogWindow::SetLog(const std::string& log, const QString& summary) {
  log_ = log;
  summary_->setText(summary);
  QString shown = QString::fromStdString(log);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text_->setPlainText(shown);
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
