// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QWidget>
#include <string>

#include "platform/toolkit.h"

class QPlainTextEdit;
class QLabel;

namespace korvani::ui {

// A resizable window that shows the step log of the last solve in a
// monospaced font and can save it as a text file.
class StepLogWindow : public QWidget {
  Q_OBJECT

 public:
  // `toolkit` reports a failed save.
  StepLogWindow(Toolkit& toolkit, QWidget* owner);

  // Shows `log` (lines ended by CR LF) under a one-line `summary`.
  void SetLog(const std::string& log, const QString& summary);
  const std::string& Log() const { return log_; }
  // Writes the log to `path` with its own line ends; false when the file
  // could not be written.
  bool SaveTo(const QString& path) const;

 private:
  void SaveClicked();

  Toolkit& toolkit_;
  std::string log_;
  QLabel* summary_;
  QPlainTextEdit* text_;
};

}  // namespace korvani::ui
