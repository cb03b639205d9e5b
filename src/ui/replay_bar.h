// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QList>
#include <QWidget>
#include <array>

#include "ui/theme.h"

class QAction;
class QComboBox;
class QLabel;
class QToolButton;

namespace korvani {
class SolveReplay;
}

namespace korvani::ui {

// The controls of a replay, in the place of the button panel while it
// runs: which step of how many and under which method, the step's line as
// the log writes it, a note where the step is a guess or logic ends, the
// buttons that move through the solve, the speed of Play, and Done.
class ReplayBar : public QWidget {
  Q_OBJECT

 public:
  // Seconds a step stays on screen while playing, slowest first.
  static constexpr std::array<int, 5> kStepMilliseconds{3000, 1500, 800, 400, 150};
  static constexpr int kDefaultSpeed = 2;

  // The actions of the five step buttons, in order, and of Done.
  struct Actions {
    QAction* first;
    QAction* previous;
    QAction* play;  // checkable: checked while playing
    QAction* next;
    QAction* last;
    QAction* done;
  };
  ReplayBar(const Actions& actions, QWidget* parent);

  // Shows where `replay` stands.
  void ShowPosition(const SolveReplay& replay);
  // The speed chosen: an index into kStepMilliseconds.
  int Speed() const;
  void SetSpeed(int index);
  void SetTheme(const Theme& theme);

  QLabel* CounterLabel() const { return counter_; }
  QLabel* LineLabel() const { return line_; }
  QLabel* NoteLabel() const { return note_; }
  QComboBox* SpeedBox() const { return speed_; }

 signals:
  void SpeedChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The pictures of the step actions, in the theme's colour.
  void DrawIcons();

  Actions actions_;
  QList<QToolButton*> step_buttons_;
  QLabel* counter_;
  QLabel* line_;
  QLabel* note_;
  QComboBox* speed_;
  Theme theme_;
};

// What the replay says at its position beyond the step's line: that the
// step is a guess or rests on one, that logic ends here, that this is the
// hint, or how the solve ended. Empty when there is nothing to add.
QString ReplayNoteText(const SolveReplay& replay);

// The name of the method a step is written under, as the replay heads it.
QString MethodTitle(const SolveReplay& replay);

}  // namespace korvani::ui
