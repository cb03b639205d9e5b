// Korvani Sudoku. Licensed under the MIT licence.
// The window's layout: the designed places at the designed size, growing
// with the window, the panel beside a grid that fills a wide window, and
// the designed names of the controls.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "ui/board_geometry.h"
#include "ui/button_panel.h"
#include "ui/game_area.h"
#include "ui/tool_column.h"
#include "window_fixture.h"

namespace korvani::ui::testing {
namespace {

// The client area of a maximised window on a 1366x768 screen with a
// desktop panel and a title bar.
constexpr QSize kMaximised{1366, 708};

struct CellPlace {
  int box_size;
  int index;
  int x;
  int y;
};

class CellPlaceTest : public WindowTest, public ::testing::WithParamInterface<CellPlace> {};

TEST_P(CellPlaceTest, CellSitsAtItsDesignedPixel) {
  const CellPlace place = GetParam();
  Window().SetGridBoxSize(place.box_size);
  const int size = place.box_size == 3 ? 32 : 24;
  // Measured in the window's central area, below the menu bar.
  const QRect cell = Board()->Geometry().CellRectOf(place.index);
  EXPECT_EQ(cell.translated(Board()->mapTo(Window().Area(), QPoint(0, 0))),
            QRect(place.x, place.y, size, size));
}

INSTANTIATE_TEST_SUITE_P(Grids, CellPlaceTest,
                         ::testing::Values(CellPlace{3, 1, 104, 18}, CellPlace{3, 3, 168, 18},
                                           CellPlace{3, 4, 210, 18}, CellPlace{3, 7, 316, 18},
                                           CellPlace{3, 9, 380, 18}, CellPlace{3, 10, 104, 50},
                                           CellPlace{3, 28, 104, 124}, CellPlace{3, 81, 380, 294},
                                           CellPlace{4, 1, 104, 18}, CellPlace{4, 16, 494, 18},
                                           CellPlace{4, 17, 104, 42}, CellPlace{4, 256, 494, 408}));

TEST_F(WindowTest, StartUpShowsEightyOneEmptyOrangeCells) {
  EXPECT_EQ(Window().objectName(), "frmSOLVER");
  EXPECT_EQ(Window().windowTitle(), "Korvani Sudoku");
  EXPECT_EQ(GameModel().Shape().CellCount(), 81);
  for (int cell = 1; cell <= 81; ++cell) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(DigitAt(cell), '0');
    EXPECT_EQ(GameModel().Cell(cell).ink, Ink::kGiven);
  }
  EXPECT_EQ(GameModel().FocusCell(), 1);
  EXPECT_EQ(Board()->Geometry().GridRect(), QRect(104, 18, 308, 308));  // right 412, bottom 326
  // 16 points at the designed size, not bold; 8 points bold for 16x16.
  EXPECT_EQ(Board()->Geometry().DigitPixels(), 21);
  EXPECT_FALSE(Board()->Geometry().DigitBold());
  Window().SetGridBoxSize(4);
  EXPECT_EQ(Board()->Geometry().DigitPixels(), 11);
  EXPECT_TRUE(Board()->Geometry().DigitBold());
}

TEST(BoardGeometryTest, HeadingsStartTenPixelsRightOfEachRowAndBelowEachColumn) {
  for (int box_size : {3, 4}) {
    SCOPED_TRACE(box_size);
    const BoardGeometry geometry = BoardGeometry::Designed(box_size);
    const int last = box_size * box_size - 1;
    for (int index : {0, last / 2, last}) {
      const QRect row_end = geometry.CellRect(index, last);
      const QRect letter = geometry.RowHeadingRect(index);
      EXPECT_EQ(letter.left(), row_end.right() + 1 + 10);
      EXPECT_EQ(letter.center().y(), row_end.center().y());
      const QRect column_end = geometry.CellRect(last, index);
      const QRect number = geometry.ColumnHeadingRect(index);
      EXPECT_EQ(number.top(), column_end.bottom() + 1 + 10);
      EXPECT_EQ(number.center().x(), column_end.center().x());
    }
    // A point in a gap between boxes, or outside, is no cell.
    EXPECT_EQ(geometry.CellAt(geometry.CellRect(0, 0).center()), 1);
    EXPECT_EQ(geometry.CellAt(QPoint(geometry.CellRect(0, box_size - 1).right() + 2, 20)), 0);
    EXPECT_EQ(geometry.CellAt(QPoint(0, 0)), 0);
    EXPECT_EQ(geometry.CellAt(geometry.CellRect(last, last).center()), (last + 1) * (last + 1));
  }
}

TEST_F(WindowTest, TheDesignedSizeIsTheOuterSizeTheLeastSizeAndThePanelFillsTheBottom) {
  EXPECT_EQ(DesignedWindowSize(3), QSize(520, 564));  // 7800 x 8460 twips
  EXPECT_EQ(DesignedWindowSize(4), QSize(649, 697));  // 9735 x 10455 twips
  Window().show();
  for (int box_size : {3, 4, 3}) {
    SCOPED_TRACE(box_size);
    Window().SetGridBoxSize(box_size);
    EXPECT_EQ(Window().frameGeometry().size(), DesignedWindowSize(box_size));
    const QSize frame = Window().frameGeometry().size() - Window().geometry().size();
    EXPECT_EQ(Window().minimumSize(), DesignedWindowSize(box_size) - frame);
    // Everything below the grid and its column numbers belongs to the panel.
    auto* panel = Window().findChild<QWidget*>("BtnCreate2");
    const QRect grid = Board()->Geometry().GridRect();
    EXPECT_EQ(panel->geometry(), QRect(0, grid.bottom() + 1 + 26, Window().Area()->width(),
                                       Window().Area()->height() - grid.bottom() - 1 - 26));
    for (QToolButton* button : panel->findChildren<QToolButton*>()) {
      EXPECT_LE(button->geometry().bottom(), panel->height()) << button->objectName().toStdString();
    }
  }
}

TEST_F(WindowTest, AWindowThePlayerSizedKeepsItsSizeWhenTheGridSizeChanges) {
  Window().show();
  Window().resize(900, 800);
  Window().SetGridBoxSize(4);
  EXPECT_EQ(Window().size(), QSize(900, 800));
  Window().SetGridBoxSize(3);
  EXPECT_EQ(Window().size(), QSize(900, 800));
}

// The cells grow with the window: by the smaller growth, in whole pixels
// per cell, with their digits, marks and headings.
TEST_F(WindowTest, TheGridScalesWithTheWindowAndStaysCentredUnderItsPlace) {
  Window().show();
  const QSize designed = Window().Area()->size();
  Window().resize(Window().size() + QSize(90, 200));
  const BoardGeometry& grown = Board()->Geometry();
  EXPECT_EQ(grown.CellSide(), 32 + 90 / 9);
  EXPECT_GT(grown.DigitPixels(), 21);
  EXPECT_GT(grown.MarkPixels(), 11);
  EXPECT_GT(grown.HeadingPixels(), 11);
  // The extra width the grid does not take is shared on both sides.
  const QRect grid = grown.GridRect().translated(Board()->pos());
  EXPECT_EQ(grid.left() - 104, Window().Area()->width() - grid.right() - 1 - 104);
  EXPECT_EQ(Window().Area()->size(), designed + QSize(90, 200));
  // The designed button rows move with the grid's centre.
  auto* new_button = Window().findChild<QToolButton*>("BtnCreate");
  EXPECT_EQ(new_button->x(), 101 + (grid.left() - 104) + (grid.width() - 308) / 2);
}

struct MaximisedCase {
  int box_size;
  int least_cell;
  int least_mark;
};

class MaximisedTest : public WindowTest, public ::testing::WithParamInterface<MaximisedCase> {};

TEST_P(MaximisedTest, AWideWindowPutsThePanelBesideABigGrid) {
  Window().show();
  Window().SetGridBoxSize(GetParam().box_size);
  Window().resize(kMaximised);
  const WindowLayout& layout = Window().Area()->Layout();
  EXPECT_EQ(layout.panel_place, PanelPlace::kBeside);
  const BoardGeometry& geometry = Board()->Geometry();
  EXPECT_GE(geometry.CellSide(), GetParam().least_cell);
  EXPECT_GE(geometry.MarkPixels(), GetParam().least_mark);
  // The whole grid and its headings are on the board, clear of the panel
  // and of the tool column.
  const QRect grid = geometry.GridRect().translated(Board()->pos());
  EXPECT_TRUE(Board()->geometry().contains(
      geometry.ColumnHeadingRect(geometry.GridSize() - 1).translated(Board()->pos())));
  EXPECT_LT(geometry.RowHeadingRect(0).translated(Board()->pos()).right(), layout.panel.left());
  EXPECT_GT(grid.left(), Window().Tools()->geometry().right());
  EXPECT_EQ(Window().Panel()->geometry(), layout.panel);
  for (QToolButton* button : Window().Panel()->findChildren<QToolButton*>()) {
    EXPECT_TRUE(Window().Panel()->rect().contains(button->geometry()))
        << button->objectName().toStdString();
  }
  // Back at the designed size, the designed layout.
  Window().resize(Window().minimumSize());
  EXPECT_EQ(Window().Area()->Layout().panel_place, PanelPlace::kBelow);
  EXPECT_EQ(Board()->Geometry().CellSide(), DesignedCellSize(GetParam().box_size));
}

// The status bar under the grid takes a line of the height: 16x16 cells
// come out a pixel smaller than without it.
INSTANTIATE_TEST_SUITE_P(Sizes, MaximisedTest,
                         ::testing::Values(MaximisedCase{3, 64, 20}, MaximisedCase{4, 39, 9}));

TEST_F(WindowTest, PencilMarksOfTheDesignedNineByNineAreElevenPixels) {
  EXPECT_EQ(Board()->Geometry().CellSide(), 32);
  EXPECT_GE(Board()->Geometry().MarkPixels(), 11);
}

TEST_F(WindowTest, TheLevelLabelIsCentredOnTheGrid) {
  QLabel* label = Window().LevelLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->objectName(), "LevLabel");
  EXPECT_FALSE(label->isHidden());
  EXPECT_EQ(label->text(), "Level : ");
  EXPECT_EQ(label->x(), 263 - label->width() / 2);
  EXPECT_EQ(label->y(), 0);
  Window().SetGridBoxSize(4);
  EXPECT_EQ(label->x(), 316 - label->width() / 2);
  Session().NewPuzzle(Level::kEasy);
  EXPECT_EQ(label->text(), "Current Skill Level: Easy");
  EXPECT_EQ(label->x(), 316 - label->width() / 2);
}

TEST_F(WindowTest, ButtonsAndMenusCarryTheirDesignedNames) {
  struct Expected {
    const char* name;
    const char* caption;
    int left;
    int row;
  };
  const Expected buttons[] = {
      {"BtnCreate", "New", 101, 0},  {"cmdCLEAR", "Clear", 183, 0}, {"btnReset", "Reset", 268, 0},
      {"btnPrint", "Print", 354, 0}, {"cmdSOLVE", "Solve", 183, 1}, {"btnHint", "Hint", 268, 1},
      {"btnLoad", "Load", 354, 1},   {"BtnSave", "Save", 438, 1},
  };
  QWidget* panel = Window().findChild<QWidget*>("BtnCreate2");
  ASSERT_NE(panel, nullptr);
  for (const Expected& expected : buttons) {
    SCOPED_TRACE(expected.name);
    auto* button = panel->findChild<QToolButton*>(expected.name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), expected.caption);
    EXPECT_EQ(button->size(), QSize(81, 31));
    EXPECT_EQ(button->x(), expected.left);
    EXPECT_FALSE(button->isHidden());
  }
  // The two rows keep their designed distance of 34 pixels.
  EXPECT_EQ(
      panel->findChild<QWidget*>("cmdSOLVE")->y() - panel->findChild<QWidget*>("BtnCreate")->y(),
      34);
  for (const char* name : {"mnuSave", "mnuLevel", "mnuPopup", "mnuPrint"}) {
    auto* menu = Window().findChild<QMenu*>(name);
    ASSERT_NE(menu, nullptr) << name;
    EXPECT_FALSE(menu->isVisible()) << name;
  }
  // The hidden command buttons of the design had nothing to do.
  for (const char* name : {"btnTest", "BtnShowStatus", "btnOptions"}) {
    EXPECT_EQ(Window().findChild<QWidget*>(name), nullptr) << name;
  }
  QStringList levels;
  for (QAction* item : Window().LevelMenu()->actions()) {
    if (item->objectName() == "mnuLev") levels << item->text();
  }
  EXPECT_EQ(levels, QStringList({"Easy", "Mild", "Moderate", "Difficult", "Hard"}));
  QStringList bar;
  for (QAction* menu : Window().menuBar()->actions()) bar << menu->text().remove('&');
  EXPECT_EQ(bar, QStringList({"Game", "Edit", "View", "Help"}));
}

}  // namespace
}  // namespace korvani::ui::testing
