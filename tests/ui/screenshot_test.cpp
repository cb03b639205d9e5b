// Korvani Sudoku. Licensed under the MIT licence.
// Pictures of the window for a person to look at: written only when
// KORVANI_SCREENSHOT_DIR names a folder.
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include "engine/exhaustive_solver.h"
#include "fake_dialogs.h"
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
  // The window with `menu` open under button `button_name`; a menu is a
  // window of its own, so it is painted onto the window's picture.
  void SaveWithMenu(QMenu* menu, const char* button_name, const char* name) {
    auto* button = Window().findChild<QWidget*>(button_name);
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    QPixmap picture = Window().grab();
    QPainter painter(&picture);
    painter.drawPixmap(Window().mapFromGlobal(menu->pos()), menu->grab());
    painter.end();
    menu->hide();
    ASSERT_TRUE(picture.save(QDir(folder_name_).filePath(name)));
  }
  QString folder_name_;
  FakeFileDialogs files_;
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

  SaveWithMenu(Window().SaveMenu(), "BtnSave", "save_menu_9x9.png");
  SaveWithMenu(Window().PrintMenu(), "btnPrint", "print_menu_9x9.png");
  // The printed page of the grid on screen, as "Print to PDF..." makes it.
  files_.save_answers = {QDir(folder_name_).filePath("printed_9x9.pdf")};
  Window().SetFileDialogs(files_);
  Window().PrintScreenToPdf();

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
