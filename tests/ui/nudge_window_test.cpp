// Korvani Sudoku. Licensed under the MIT licence.
// Nudges through the window: the key, the Game menu and the tool column,
// the outline on the grid and the words beside it, and the replay they
// open.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "engine/exhaustive_solver.h"
#include "game/solve_replay.h"
#include "ui/help_window.h"
#include "ui/replay_controller.h"
#include "ui/tool_column.h"
#include "window_fixture.h"

namespace korvani::ui::testing {
namespace {

// Its first hint is a naked single in block D4, at D5.
constexpr char kEasy[] =
    "020900000048000031000063020009407003003080200400105600030570000250000180000006050";
// Its first hint is found by pointing candidates in block D4 along row F.
constexpr char kPointing[] =
    "802000004090000007005001390080017000000502001000008036007100000400070000320005000";

class NudgeWindowTest : public WindowTest {
 protected:
  QString NudgeLine() { return Window().NudgeLine()->text(); }
  QImage Picture() { return Board()->grab().toImage(); }
  // The part of the board where `after` differs from `before`.
  static QRect Changed(const QImage& before, const QImage& after) {
    QRect changed;
    for (int y = 0; y < before.height(); ++y) {
      for (int x = 0; x < before.width(); ++x) {
        if (before.pixel(x, y) != after.pixel(x, y)) changed |= QRect(x, y, 1, 1);
      }
    }
    return changed;
  }
  QToolButton* ToolButtonOf(QAction* action) {
    for (QToolButton* button : Window().Tools()->findChildren<QToolButton*>()) {
      if (button->defaultAction() == action) return button;
    }
    return nullptr;
  }
  QAction* GameMenuItem(QAction* action) {
    for (QAction* top : Window().menuBar()->actions()) {
      if (top->menu() == nullptr || top->menu()->objectName() != "mnuBarGame") continue;
      for (QAction* item : top->menu()->actions()) {
        if (item == action) return item;
      }
    }
    return nullptr;
  }
};

TEST_F(NudgeWindowTest, TheKeyTheGameMenuAndTheToolColumnNudge) {
  ShowActive();
  QAction* nudge = Window().Action(Command::kNudge);
  ASSERT_NE(GameMenuItem(nudge), nullptr);
  QToolButton* button = ToolButtonOf(nudge);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Nudge");
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"Ctrl+Shift+H", [this] { Press(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier); }},
      {"the Game menu", [this] { GameMenuItem(Window().Action(Command::kNudge))->trigger(); }},
      {"the tool column", [button] { QTest::mouseClick(button, Qt::LeftButton); }},
  };
  for (const auto& [name, press] : ways) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Session().EnterGridText(kEasy));
    Board()->setFocus();
    EXPECT_EQ(NudgeLine(), "");
    press();
    EXPECT_EQ(GameModel().Nudge().stage, NudgeStage::kWhere);
    EXPECT_EQ(NudgeLine(), "Look at block D4: a naked single.");
    press();
    EXPECT_EQ(GameModel().Nudge().stage, NudgeStage::kCell);
    EXPECT_EQ(NudgeLine(), "Look at cell D5: a naked single.");
    EXPECT_TRUE(toolkit_.messages.empty());
    // The third is Hint's offer; answered No, the grid stays as it was.
    toolkit_.answers = {false};
    press();
    ASSERT_EQ(toolkit_.messages.size(), 1u);
    EXPECT_NE(toolkit_.messages[0].text.find("That is cell D5."), std::string::npos);
    EXPECT_EQ(Grid(), kEasy);
    EXPECT_EQ(NudgeLine(), "");
    toolkit_.messages.clear();
  }
}

// The outline lies on the unit the words name, then the cell is marked
// too; a digit typed takes both away. At both grid sizes.
TEST_F(NudgeWindowTest, TheGridShowsTheUnitThenTheCell) {
  struct Case {
    int box_size;
    std::string grid;
    UnitRef unit;
    int cell;
  };
  for (const Case& c :
       {Case{3, kEasy, {UnitKind::kBox, 4}, 32},
        Case{4, CorpusGrids("gecode_janko_16x16.txt", 5).back(), {UnitKind::kBox, 1}, 54}}) {
    SCOPED_TRACE(c.box_size);
    Window().SetGridBoxSize(c.box_size);
    ASSERT_TRUE(Session().EnterGridText(c.grid));
    // The focus ring stays out of the pictures.
    GameModel().SetFocusCell(GameModel().Shape().CellCount());
    const QImage plain = Picture();
    Window().Action(Command::kNudge)->trigger();
    const QImage where = Picture();
    const QRect unit = Board()->Geometry().UnitRect(c.unit.kind, c.unit.unit);
    const QRect first = Changed(plain, where);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_TRUE(unit.contains(first)) << first.x() << "," << first.y();

    Window().Action(Command::kNudge)->trigger();
    const QRect cell = Board()->Geometry().CellRectOf(c.cell);
    const QRect second = Changed(where, Picture());
    EXPECT_FALSE(second.isEmpty());
    EXPECT_TRUE(cell.contains(second));

    // A right digit in another cell: the digits the nudge was given for
    // are gone, and so are its outline and words.
    const auto other = c.grid.find('0', static_cast<std::size_t>(c.cell));
    const std::string solution = SolveExhaustive(c.grid, c.box_size).solution;
    Session().EnterCharacter(static_cast<int>(other) + 1, solution[other]);
    GameModel().SetFocusCell(GameModel().Shape().CellCount());
    ASSERT_NE(Grid(), c.grid);
    EXPECT_FALSE(GameModel().Nudge().Shown());
    EXPECT_EQ(NudgeLine(), "");
    const QRect typed = Board()->Geometry().CellRectOf(static_cast<int>(other) + 1);
    EXPECT_TRUE(typed.contains(Changed(plain, Picture())));
  }
}

TEST_F(NudgeWindowTest, ShowMeHowOpensAtTheNudgesFinding) {
  ShowActive();
  ASSERT_TRUE(Session().EnterGridText(kPointing));
  Window().Action(Command::kNudge)->trigger();
  EXPECT_EQ(NudgeLine(), "Look at block D4 and row F: pointing candidates.");
  ASSERT_TRUE(Window().Action(Command::kShowMeHow)->isEnabled());
  Board()->setFocus();
  Press(Qt::Key_F6);
  const SolveReplay* replay = Window().Replays()->Replay();
  ASSERT_NE(replay, nullptr);
  EXPECT_EQ(replay->Position(), replay->StartPosition());
  ASSERT_NE(replay->CurrentStep(), nullptr);
  EXPECT_EQ(replay->CurrentStep()->kind, StepKind::kPointingClaim);
  Press(Qt::Key_Escape);
  EXPECT_EQ(Grid(), kPointing);
}

TEST_F(NudgeWindowTest, PausedTheNudgeIsHiddenAndCannotBeAskedFor) {
  ShowActive();
  ASSERT_TRUE(Session().EnterGridText(kEasy));
  Window().Action(Command::kNudge)->trigger();
  ASSERT_FALSE(NudgeLine().isEmpty());
  Window().Action(Command::kPause)->trigger();
  EXPECT_EQ(NudgeLine(), "");
  EXPECT_FALSE(Window().Action(Command::kNudge)->isEnabled());
  Window().Action(Command::kPause)->trigger();
  EXPECT_EQ(NudgeLine(), "Look at block D4: a naked single.");
}

TEST_F(NudgeWindowTest, HelpSaysWhatANudgeDoes) {
  for (const HelpEntry& entry : HelpEntries(Window().Actions().HelpListed())) {
    if (entry.command != "Nudge") continue;
    EXPECT_EQ(entry.keys, QKeySequence("Ctrl+Shift+H").toString(QKeySequence::NativeText));
    EXPECT_TRUE(entry.what.contains("where to look")) << entry.what.toStdString();
    return;
  }
  FAIL() << "Nudge is not in Help";
}

}  // namespace
}  // namespace korvani::ui::testing
