// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <vector>

class QAction;
class QTableWidget;

namespace korvani::ui {

// One line of the Help window: what the player can do, the keys for it,
// and what it does (a command's tip).
struct HelpEntry {
  QString command;
  QString keys;
  QString what = {};
};

// The keys of every command that has an action with a shortcut, in the
// order given, followed by the keys that cells handle themselves (digits,
// arrows, Delete, Ctrl+digit, the digit menu). Actions without a shortcut
// are listed with no keys, so every feature appears.
std::vector<HelpEntry> HelpEntries(const QList<QAction*>& actions);

// A small window listing every command with its keyboard shortcut and what
// it does (F1).
class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  HelpWindow(const std::vector<HelpEntry>& entries, QWidget* parent);
  QTableWidget* Table() const { return table_; }

 private:
  QTableWidget* table_;
};

}  // namespace korvani::ui
