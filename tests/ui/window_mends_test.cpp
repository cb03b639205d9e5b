// Korvani Sudoku. Licensed under the MIT licence.
// What the window tells and shows around the game: the note after a
// refused Load, the step log following the game, Candidates as a toggle
// beside Clear all marks.
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QStatusBar>

#include "ui/step_log_window.h"
#include "window_fixture.h"

namespace korvani::ui::testing {
namespace {

QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& content) {
  const QString path = folder.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
  return path;
}

TEST_F(WindowTest, ARefusedLoadThatClearedAGameSaysInTheStatusBarThatUndoBringsItBack) {
  Session().NewPuzzle(Level::kEasy);
  const std::string played = Grid();
  const QString list = WriteFile(folder_, "list.kvn", "eggs\r\nmilk\r\n");
  QStatusBar* bar = Window().statusBar();
  EXPECT_TRUE(bar->currentMessage().isEmpty());

  Window().LoadGridFile(list);
  EXPECT_EQ(Grid(), std::string(81, '0'));  // as designed, the grid is emptied
  EXPECT_EQ(MessageTexts().size(), 1u);     // the designed message, unchanged
  EXPECT_TRUE(bar->currentMessage().contains("Undo (Ctrl+Z)"))
      << bar->currentMessage().toStdString();

  Session().Undo();
  EXPECT_EQ(Grid(), played);
  EXPECT_TRUE(bar->currentMessage().isEmpty());

  // Nothing to bring back from an empty grid: no note.
  Session().Clear();
  Window().LoadGridFile(list);
  EXPECT_TRUE(bar->currentMessage().isEmpty());
}

TEST_F(WindowTest, TheStepLogShowsTheSolveOfThePuzzleOnScreenOrNothing) {
  Session().NewPuzzle(Level::kEasy);
  Window().Solve();
  StepLogWindow* log = Window().StepLog();
  ASSERT_NE(log, nullptr);
  const std::string solve_log = log->Log();
  ASSERT_FALSE(solve_log.empty());
  auto* save = log->findChild<QPushButton*>("btnSaveLog");
  EXPECT_TRUE(save->isEnabled());

  // The same puzzle, taken back: its solve still explains it.
  Session().Undo();
  EXPECT_EQ(log->Log(), solve_log);

  Session().NewPuzzle(Level::kEasy);
  EXPECT_TRUE(log->Log().empty());
  EXPECT_FALSE(save->isEnabled());
  // A Hint writes the log of the new puzzle.
  Window().Action(Command::kHint)->trigger();
  Window().Action(Command::kShowMeHow)->trigger();
  EXPECT_FALSE(log->Log().empty());
  EXPECT_NE(log->Log(), solve_log);
}

TEST_F(WindowTest, CandidatesTogglesAndClearAllMarksTakesEveryMarkAsOneUndoStep) {
  Session().NewPuzzle(Level::kEasy);
  QAction* candidates = Window().Action(Command::kFillCandidates);
  const auto marked_cells = [this] {
    int marked = 0;
    for (int cell = 1; cell <= 81; ++cell) marked += GameModel().Cell(cell).marks != 0 ? 1 : 0;
    return marked;
  };
  candidates->trigger();
  EXPECT_TRUE(candidates->isChecked());
  EXPECT_GT(marked_cells(), 0);
  candidates->trigger();
  EXPECT_FALSE(candidates->isChecked());
  EXPECT_EQ(marked_cells(), 0);

  candidates->trigger();
  const int shown = marked_cells();
  Window().Action(Command::kClearMarks)->trigger();
  EXPECT_EQ(marked_cells(), 0);
  EXPECT_FALSE(candidates->isChecked());
  Window().Action(Command::kUndo)->trigger();
  EXPECT_EQ(marked_cells(), shown);
  EXPECT_TRUE(candidates->isChecked());
}

}  // namespace
}  // namespace korvani::ui::testing
