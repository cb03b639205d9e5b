// Korvani Sudoku. Licensed under the MIT licence.
// Pictures of the window for a person to look at: written only when
// KORVANI_SCREENSHOT_DIR names a folder.
#include <QDir>
#include <QPixmap>

#include "engine/exhaustive_solver.h"
#include "ui/qt_toolkit.h"
#include "ui/step_log_window.h"
#include "window_fixture.h"

namespace korvani::ui::testing {
namespace {

class ScreenshotTest : public WindowTest {
 protected:
  void SetUp() override {
    folder_name_ = qEnvironmentVariable("KORVANI_SCREENSHOT_DIR");
    if (folder_name_.isEmpty()) GTEST_SKIP() << "KORVANI_SCREENSHOT_DIR is not set";
    WindowTest::SetUp();
    Window().show();
  }
  void Save(QWidget* widget, const char* name) {
    ASSERT_TRUE(widget->grab().save(QDir(folder_name_).filePath(name)));
  }
  QString folder_name_;
};

TEST_F(ScreenshotTest, Windows) {
  Window().NewPuzzle(2);
  const std::string puzzle = Screen();
  // A few digits of the player's, one hint highlighted, focus in a cell.
  const std::string solution = SolveExhaustive(puzzle, 3).solution;
  int typed = 0;
  for (int index = 1; index <= 81 && typed < 6; index += 7) {
    if (puzzle[static_cast<std::size_t>(index - 1)] != '0') continue;
    Type(index, QString(QChar(solution[static_cast<std::size_t>(index - 1)])));
    ++typed;
  }
  Cell(41)->SetHighlighted(true);
  Cell(30)->setFocus();
  Save(&Window(), "main_9x9.png");
  Cell(41)->SetHighlighted(false);

  Window().Solve();
  Save(&Window(), "solved_9x9.png");
  if (Window().StepLog() != nullptr) Save(Window().StepLog(), "step_log.png");

  QtToolkit toolkit;
  toolkit.SetOwner(&Window());
  for (WaitWindow which : {WaitWindow::kNew, WaitWindow::kChecking}) {
    toolkit.ShowWaitWindow(which);
    Save(toolkit.ShownWaitWindow(which),
         which == WaitWindow::kNew ? "wait_new.png" : "wait_checking.png");
    toolkit.UnloadWaitWindow(which);
  }

  Window().SetGridBoxSize(4);
  Save(&Window(), "empty_16x16.png");
  Window().WriteGridToCells(CorpusGrids("gecode_janko_16x16.txt", 1).front(), true);
  Save(&Window(), "main_16x16.png");
}

}  // namespace
}  // namespace korvani::ui::testing
