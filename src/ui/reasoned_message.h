// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace korvani::ui {

// A message with an OK button and a part the player can unfold to read
// the reasoning behind it (a hint's steps). Qt's own details button has
// room only for its own words, so a longer caption such as "Show the
// reasoning" would be cut; this one is laid out for its text.
class ReasonedMessage : public QDialog {
  Q_OBJECT

 public:
  ReasonedMessage(const QString& title, const QString& text, const QString& reasoning,
                  QWidget* parent);

  QLabel* Text() const { return text_; }
  QPushButton* ToggleButton() const { return toggle_; }
  QPlainTextEdit* Reasoning() const { return reasoning_; }
  // Unfolds or folds the reasoning, as the toggle button does.
  void SetReasoningShown(bool shown);

 private:
  QLabel* text_;
  QPushButton* toggle_;
  QPlainTextEdit* reasoning_;
};

}  // namespace korvani::ui
