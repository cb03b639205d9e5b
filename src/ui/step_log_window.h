// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QWidget>
#include <string>

#include "platform/toolkit.h"

class QAction;
class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;
class QLabel;

namespace korvani::ui {

// A resizable window that shows the step log of the last solve in a
// monospaced font and can save it as a text file.
class StepLogWindow : public QWidget {
  Q_OBJECT

 public:
  // `toolkit` reports a failed save.
  StepLogWindow(Toolkit& toolkit, QWidget* owner);

  // Shows `log` (lines ended by CR LF) under a one-line `summary`; an
  // empty log leaves nothing to save.
  void SetLog(const std::string& log, const QString& summary);
  const std::string& Log() const { return log_; }
  // Writes the log to `path` with its own line ends; false when the file
  // could not be written.
  bool SaveTo(const QString& path) const;

  // Marks line `line` (0-based, as the log's CR LF ends count) and scrolls
  // it into sight; -1 takes the mark away.
  void SelectLine(int line);
  // Puts a button for `action` beside Save, once however often called.
  void AddCommand(QAction* action);

 signals:
  // The player put the cursor on line `line` (a click or a key).
  void LineClicked(int line);

 private:
  void SaveClicked();

  Toolkit& toolkit_;
  std::string log_;
  QLabel* summary_;
  QPlainTextEdit* text_;
  QPushButton* save_button_;
  QHBoxLayout* buttons_;
  bool moving_cursor_ = false;  // the cursor moves by SetLog or SelectLine
};

}  // namespace korvani::ui
