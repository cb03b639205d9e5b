// Korvani Sudoku. Licensed under the MIT licence.
// "Show me how" through the window: the keys, the bar in the panel's place,
// the step log following the replay, the board's colours, and the game
// left as it was.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include "game/solve_replay.h"
#include "ui/button_panel.h"
#include "ui/game_area.h"
#include "ui/help_window.h"
#include "ui/replay_bar.h"
#include "ui/replay_colors.h"
#include "ui/replay_controller.h"
#include "ui/step_log_window.h"
#include "window_fixture.h"

namespace korvani::ui::testing {
namespace {

// Two solutions, and a solve that needs all six techniques.
constexpr char kSixMethods[] =
    "004700300003000987000900001060594000090000060000326090700009000825000100009000500";

class ReplayTest : public WindowTest {
 protected:
  const SolveReplay* Replay() { return Window().Replays()->Replay(); }
  QPlainTextEdit* LogText() { return Window().StepLog()->findChild<QPlainTextEdit*>("txtLog"); }
  // The line the step log marks, -1 for none.
  int MarkedLine() {
    const auto marks = LogText()->extraSelections();
    return marks.isEmpty() ? -1 : marks.front().cursor.blockNumber();
  }
  // Solves `grid` and starts the replay from its key.
  void SolveAndShow(const std::string& grid) {
    ShowActive();
    ASSERT_TRUE(Session().EnterGridText(grid));
    Window().Action(Command::kSolve)->trigger();
    Board()->setFocus();
    Press(Qt::Key_F6);
    ASSERT_NE(Replay(), nullptr);
  }
  // Moves the replay to the first step of `kind` by a click on its line.
  void ClickFirstLineOf(StepKind kind) {
    for (int position = 0; position < Replay()->PositionCount(); ++position) {
      const Step* step = Replay()->StepAt(position);
      if (step == nullptr || step->kind != kind) continue;
      const QTextBlock block =
          LogText()->document()->findBlockByNumber(Replay()->LogLineOf(position));
      LogText()->setTextCursor(QTextCursor(block));
      return;
    }
    FAIL() << "no step of kind " << static_cast<int>(kind);
  }
  // The colour the board shows where four candidates' places meet in
  // `cell`: no digit, stroke or outline is drawn there.
  QColor TintAt(int cell) {
    const QImage picture = Board()->grab().toImage();
    const QRect box = Board()->Geometry().CellRectOf(cell);
    return picture.pixelColor(box.topLeft() + QPoint(box.width() / 3, box.height() / 3));
  }
};

TEST_F(ReplayTest, ShowMeHowWaitsForASolveOfThePuzzleOnScreen) {
  EXPECT_FALSE(Window().Action(Command::kShowMeHow)->isEnabled());
  EXPECT_FALSE(Window().Action(Command::kReplayNext)->isEnabled());
  ASSERT_TRUE(Session().EnterGridText(kSixMethods));
  Window().Solve();
  EXPECT_TRUE(Window().Action(Command::kShowMeHow)->isEnabled());
  // The log window offers it too.
  auto* offered = Window().StepLog()->findChild<QPushButton*>("btnShowMeHow");
  ASSERT_NE(offered, nullptr);
  EXPECT_EQ(offered->text(), "Show me how");
  QTest::mouseClick(offered, Qt::LeftButton);
  ASSERT_NE(Replay(), nullptr);
  EXPECT_EQ(Board()->Replay(), Replay());
  Window().Action(Command::kReplayLeave)->trigger();

  // Once the grid on screen is another, the old solve is not offered, nor
  // started by its key.
  Window().SetGridBoxSize(4);
  EXPECT_FALSE(offered->isEnabled());
  Window().SetGridBoxSize(3);
  ASSERT_TRUE(Session().EnterGridText(kSixMethods));
  EXPECT_TRUE(offered->isEnabled());
  Session().NewPuzzle(Level::kEasy);
  EXPECT_FALSE(offered->isEnabled());
  EXPECT_FALSE(Window().Action(Command::kShowMeHow)->isEnabled());
  Board()->setFocus();
  Press(Qt::Key_F6);
  EXPECT_EQ(Replay(), nullptr);
}

// Keyboard only: F6, the arrows, Home, End, Page Up and Down, Escape; the
// game's grid, focus and history never move.
TEST_F(ReplayTest, TheKeysStepThroughTheSolveAndEscapeGivesTheGameBack) {
  SolveAndShow(kSixMethods);
  const std::string solved = Grid();
  const int focus = GameModel().FocusCell();
  const std::size_t history = GameModel().History().Steps().size();
  EXPECT_TRUE(Window().ReplayControls()->isVisible());
  EXPECT_FALSE(Window().Panel()->isVisible());
  EXPECT_EQ(Replay()->Position(), 0);

  Press(Qt::Key_Right);
  Press(Qt::Key_Down);
  EXPECT_EQ(Replay()->Position(), 2);
  Press(Qt::Key_Left);
  EXPECT_EQ(Replay()->Position(), 1);
  Press(Qt::Key_End);
  EXPECT_EQ(Replay()->Position(), Replay()->PositionCount() - 1);
  EXPECT_EQ(Replay()->Note(), ReplayNote::kFinished);
  // Its deadly rectangle left two solutions: the end does not call it the answer.
  EXPECT_EQ(Window().ReplayControls()->NoteLabel()->text(),
            "Solved by the techniques alone, though not uniquely: at each deadly rectangle the "
            "solver picked one of two ways to finish.");
  Press(Qt::Key_Home);
  EXPECT_EQ(Replay()->Position(), 0);
  Press(Qt::Key_PageDown);
  EXPECT_NE(Replay()->CurrentStep()->method, Method::kGivens);
  Press(Qt::Key_PageUp);
  EXPECT_EQ(Replay()->Position(), 0);
  // Digits and Delete do nothing to the game while the replay runs.
  QTest::keyClicks(Board(), "5");
  Press(Qt::Key_Delete);
  EXPECT_EQ(Grid(), solved);
  EXPECT_EQ(Replay()->Position(), 0);
  EXPECT_EQ(
      Window().ReplayControls()->CounterLabel()->text(),
      QString("Step 1 of %1 · Method 1 · Givens and placements").arg(Replay()->PositionCount()));

  Press(Qt::Key_Escape);
  EXPECT_EQ(Replay(), nullptr);
  EXPECT_EQ(Board()->Replay(), nullptr);
  EXPECT_FALSE(Window().ReplayControls()->isVisible());
  EXPECT_TRUE(Window().Panel()->isVisible());
  EXPECT_EQ(Grid(), solved);
  EXPECT_EQ(GameModel().FocusCell(), focus);
  EXPECT_EQ(GameModel().History().Steps().size(), history);
  // The arrows belong to the grid again.
  Press(Qt::Key_Right);
  EXPECT_NE(GameModel().FocusCell(), focus);
}

TEST_F(ReplayTest, TheLogMarksTheStepShownAndAClickOnALineGoesThere) {
  SolveAndShow(kSixMethods);
  ASSERT_NE(Window().StepLog(), nullptr);
  EXPECT_EQ(MarkedLine(), Replay()->LogLine());
  Press(Qt::Key_Right);
  EXPECT_EQ(MarkedLine(), Replay()->LogLine());
  EXPECT_EQ(LogText()->document()->findBlockByNumber(MarkedLine()).text().toStdString(),
            Replay()->StepText());

  ClickFirstLineOf(StepKind::kNakedPair);
  const Step* pair = Replay()->CurrentStep();
  ASSERT_EQ(pair->kind, StepKind::kNakedPair);
  EXPECT_EQ(MarkedLine(), Replay()->LogLine());
  EXPECT_EQ(Window().ReplayControls()->LineLabel()->text().toStdString(), Replay()->StepText());
  EXPECT_TRUE(Window().ReplayControls()->CounterLabel()->text().contains("Naked pairs"));

  Press(Qt::Key_Escape);
  EXPECT_EQ(MarkedLine(), -1);
}

// What the board shows at chosen steps: the tints of the finding, of the
// unit and of the cells that lose candidates, as the step records them.
TEST_F(ReplayTest, TheBoardTintsWhatTheStepSpeaksOf) {
  SolveAndShow(kSixMethods);
  const ReplayColors colors = MakeReplayColors(Board()->CurrentTheme());
  std::vector<int> finding;
  for (StepKind kind : {StepKind::kNakedPair, StepKind::kPointingClaim, StepKind::kHiddenSingle,
                        StepKind::kDeadlyRectangle}) {
    SCOPED_TRACE(static_cast<int>(kind));
    ClickFirstLineOf(kind);
    const Step& step = *Replay()->CurrentStep();
    ASSERT_EQ(step.kind, kind);
    finding.clear();
    if (kind == StepKind::kNakedPair) finding = {step.cells[0], step.cells[1]};
    if (kind == StepKind::kDeadlyRectangle) finding.assign(step.cells.begin(), step.cells.end());
    if (kind == StepKind::kHiddenSingle) finding = {step.cell};
    for (int cell : finding) EXPECT_EQ(TintAt(cell), colors.finding) << "cell " << cell;
    int struck = 0;
    for (int cell = 1; cell <= 81; ++cell) {
      const CellFocus& focus = Replay()->FocusOf(cell);
      if (focus.struck == 0 || focus.role != FocusRole::kTarget) continue;
      EXPECT_EQ(TintAt(cell), colors.target) << "cell " << cell;
      ++struck;
    }
    if (kind != StepKind::kHiddenSingle && kind != StepKind::kDeadlyRectangle) {
      EXPECT_GT(struck, 0);
    }
    if (kind == StepKind::kPointingClaim || kind == StepKind::kNakedPair) {
      const int unit_cell = [&] {
        for (int cell = 1; cell <= 81; ++cell) {
          if (Replay()->FocusOf(cell).role == FocusRole::kUnit) return cell;
        }
        return 0;
      }();
      ASSERT_NE(unit_cell, 0);
      EXPECT_EQ(TintAt(unit_cell), colors.unit);
    }
  }
  Press(Qt::Key_Escape);
  // The game's own cells again: a solved grid shows no replay tints.
  ASSERT_FALSE(finding.empty());
  EXPECT_NE(TintAt(finding.back()), colors.finding);
}

TEST_F(ReplayTest, AnyChangeOfTheGridEndsTheReplay) {
  SolveAndShow(kSixMethods);
  Window().Action(Command::kUndo)->trigger();
  EXPECT_EQ(Replay(), nullptr);
  EXPECT_EQ(Grid(), kSixMethods);
  EXPECT_TRUE(Window().Panel()->isVisible());
}

TEST_F(ReplayTest, PlayStepsOnItsOwnAndStopsWhenPaused) {
  SolveAndShow(kSixMethods);
  Window().ReplayControls()->SpeedBox()->setCurrentIndex(
      static_cast<int>(ReplayBar::kStepMilliseconds.size()) - 1);
  Press(Qt::Key_Space);
  EXPECT_TRUE(Window().Action(Command::kReplayPlay)->isChecked());
  QTRY_VERIFY(Replay()->Position() >= 2);
  Press(Qt::Key_Space);
  EXPECT_FALSE(Window().Action(Command::kReplayPlay)->isChecked());
  const int stopped = Replay()->Position();
  QTest::qWait(400);
  EXPECT_EQ(Replay()->Position(), stopped);
  // Slower and faster from the keyboard move the speed box.
  const int speed = Window().ReplayControls()->Speed();
  Press(Qt::Key_Minus);
  EXPECT_EQ(Window().ReplayControls()->Speed(), speed - 1);
  Press(Qt::Key_Plus);
  EXPECT_EQ(Window().ReplayControls()->Speed(), speed);
  Press(Qt::Key_Space);
  Window().Action(Command::kPause)->trigger();
  EXPECT_FALSE(Window().Action(Command::kReplayPlay)->isChecked());
}

TEST_F(ReplayTest, AHintIsShownFromItsMethodToItsStep) {
  ShowActive();
  const std::string puzzle = CorpusGrids("se_bank_rated_9x9.txt", 1).front();
  ASSERT_TRUE(Session().EnterGridText(puzzle));
  answer_ = false;
  Window().Action(Command::kHint)->trigger();
  ASSERT_TRUE(Window().Action(Command::kShowMeHow)->isEnabled());
  Board()->setFocus();
  Press(Qt::Key_F6);
  ASSERT_NE(Replay(), nullptr);
  EXPECT_TRUE(Replay()->Solve().IsHint());
  EXPECT_EQ(Replay()->Position(), Replay()->StartPosition());
  Press(Qt::Key_End);
  EXPECT_EQ(Replay()->Note(), ReplayNote::kHint);
  EXPECT_EQ(Window().ReplayControls()->NoteLabel()->text(), "This step gives the hint.");
  ASSERT_NE(Window().StepLog(), nullptr);
  EXPECT_EQ(Window().StepLog()->Log(), Replay()->Solve().log);
  EXPECT_EQ(Grid(), puzzle);
}

// With the expert techniques on, Solve explains a grid the six cannot
// finish with the expert steps, and the replay shows them one by one.
TEST_F(ReplayTest, TheExpertSolveIsShownStepByStepWithItsTechniques) {
  // Rated 7.0 on the scale: a bidirectional cycle (a loop of both kinds of link) is needed.
  const std::string puzzle =
      "004070900700020008000000000003902500450000029090107080040000030006304200900080001";
  ShowActive();
  Window().Action(Command::kExpertTechniques)->setChecked(true);
  ASSERT_TRUE(Session().EnterGridText(puzzle));
  Window().Action(Command::kSolve)->trigger();
  ASSERT_NE(Window().StepLog(), nullptr);
  EXPECT_EQ(Window().StepLog()->findChild<QLabel*>("lblSummary")->text(),
            "Solved by the expert techniques. Expert rating 7.0.");
  Board()->setFocus();
  Press(Qt::Key_F6);
  ASSERT_NE(Replay(), nullptr);
  ASSERT_FALSE(Replay()->Solve().expert_steps.empty());
  EXPECT_EQ(Replay()->PositionCount(), static_cast<int>(Replay()->Solve().expert_steps.size()));
  // Page Down goes technique by technique until the loop that rates it.
  bool met_loop = false;
  for (int presses = 0; presses < Replay()->PositionCount() && !met_loop; ++presses) {
    met_loop = Replay()->ExpertTechnique() == "Bidirectional Cycle";
    if (!met_loop) Press(Qt::Key_PageDown);
  }
  ASSERT_TRUE(met_loop);
  EXPECT_TRUE(
      Window().ReplayControls()->CounterLabel()->text().endsWith("Expert · Bidirectional Cycle"))
      << Window().ReplayControls()->CounterLabel()->text().toStdString();
  EXPECT_EQ(Window().ReplayControls()->LineLabel()->text().toStdString(), Replay()->StepText());
  EXPECT_EQ(LogText()->document()->findBlockByNumber(MarkedLine()).text().toStdString(),
            Replay()->StepText());
  // The loop strikes candidates, and the grid is the game's once more
  // after Escape.
  int struck = 0;
  for (int cell = 1; cell <= 81; ++cell) struck += Replay()->FocusOf(cell).struck != 0;
  EXPECT_GT(struck, 0);
  Press(Qt::Key_End);
  EXPECT_EQ(Window().ReplayControls()->NoteLabel()->text(),
            "Solved by the expert techniques alone, without a guess.");
  Press(Qt::Key_Escape);
  EXPECT_EQ(Replay(), nullptr);
}

TEST_F(ReplayTest, SixteenBySixteenAtTheDesignedAndAWideSize) {
  ShowActive();
  Window().SetGridBoxSize(4);
  const std::string puzzle = CorpusGrids("gecode_janko_16x16.txt", 1).front();
  SolveAndShow(puzzle);
  EXPECT_EQ(Replay()->CellCount(), 256);
  Press(Qt::Key_PageDown);
  Press(Qt::Key_Right);
  EXPECT_FALSE(Board()->grab().isNull());
  for (QSize size : {QSize(1366, 708), Window().minimumSize()}) {
    Window().resize(size);
    QCoreApplication::processEvents();
    // The bar keeps the panel's place, below the grid or beside it.
    EXPECT_EQ(Window().ReplayControls()->geometry(), Window().Area()->Layout().panel);
    EXPECT_TRUE(Window().ReplayControls()->isVisible());
  }
  Press(Qt::Key_Escape);
  EXPECT_TRUE(IsSolutionOf(Grid(), puzzle, 4));
}

TEST_F(ReplayTest, HelpListsTheReplaysKeys) {
  const std::vector<HelpEntry> entries = HelpEntries(Window().Actions().HelpListed());
  const auto keys_of = [&](const QString& command) {
    for (const HelpEntry& entry : entries) {
      if (entry.command == command) return entry.keys;
    }
    return QString("missing");
  };
  EXPECT_EQ(keys_of("Show me how"), "F6");
  EXPECT_TRUE(keys_of("Next step").contains("Right"));
  EXPECT_TRUE(keys_of("Previous step").contains("Left"));
  EXPECT_EQ(keys_of("Leave the replay"), "Esc");
  EXPECT_EQ(keys_of("Play"), "Space");
}

}  // namespace
}  // namespace korvani::ui::testing
