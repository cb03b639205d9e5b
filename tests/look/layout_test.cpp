// Korvani Sudoku. Licensed under the MIT licence.
// What the player sees, checked the way a careful tester looks: every
// window state, dialog and menu on a laptop's and a desktop's screen, for
// texts that do not fit, widgets over one another, windows past the screen
// and controls that do not show the keyboard focus.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <string_view>

#include "creator/grid_file.h"
#include "game/expert_hint.h"
#include "game/player_texts.h"
#include "game/puzzle_analyst.h"
#include "look_checks.h"
#include "look_fixture.h"
#include "pinned_look.h"
#include "ui/board_scene.h"
#include "ui/board_view.h"
#include "ui/help_window.h"
#include "ui/print_book_dialog.h"
#include "ui/reasoned_message.h"
#include "ui/replay_controller.h"
#include "ui/step_log_window.h"
#include "ui/tool_column.h"

namespace korvani::ui::testing {
namespace {

std::string StateName(const char* screen, bool maximised, int box_size, bool expert, bool replay,
                      ThemeChoice theme) {
  return std::string(screen) + (maximised ? " maximised" : " designed size") +
         (box_size == 3 ? " 9x9" : " 16x16") + (expert ? " expert" : "") +
         (replay ? " replay" : "") + " " + ThemeChoiceName(theme).toStdString();
}

// The grid a Diabolical puzzle comes to once the designed techniques have
// placed every digit they can: the expert techniques' turn.
std::string StuckGrid(std::string grid) {
  SilentToolkit silent;
  PuzzleAnalyst analyst(silent);
  while (const std::optional<HintOutcome> hint = analyst.Hint(grid, 3)) {
    grid[static_cast<std::size_t>(hint->cell - 1)] = hint->digit;
  }
  return grid;
}

TEST_F(LookTest, EveryWindowStateShowsItsTextsWholeWithinTheScreen) {
  for (const PinnedScreen& screen : kPinnedScreens) {
    for (const bool maximised : {false, true}) {
      auto window = MakeWindow(screen.name);
      if (maximised) window->showMaximized();
      for (const int box_size : {3, 4}) {
        window->SetGridBoxSize(box_size);
        for (const bool expert : {false, true}) {
          window->Action(Command::kExpertTechniques)->setChecked(expert);
          if (expert && box_size == 3) {
            window->Session().NewPuzzle(ExpertBand::kDiabolical);
          } else {
            window->Session().NewPuzzle(box_size == 3 ? Level::kModerate : Level::kEasy);
          }
          for (const bool replay : {false, true}) {
            if (replay) {
              WithDialogs([&] { window->Solve(); }, [](QWidget&) {});
              window->Action(Command::kShowMeHow)->trigger();
              ASSERT_TRUE(window->Replays()->Active());
            }
            // The nudge's outline and its line in the status bar.
            if (!replay) {
              WithDialogs([&] { window->Action(Command::kNudge)->trigger(); }, [](QWidget&) {});
            }
            for (const ThemeChoice theme : {ThemeChoice::kLight, ThemeChoice::kDark}) {
              window->SetThemeChoice(theme);
              ExpectNoFaults(LayoutFaults(*window),
                             StateName(screen.name, maximised, box_size, expert, replay, theme));
            }
            if (replay) {
              window->Action(Command::kReplayLeave)->trigger();
              window->Session().Undo();
            }
          }
        }
      }
      if (window->StepLog() != nullptr) {
        ExpectNoFaults(LayoutFaults(*window->StepLog()), std::string(screen.name) + " step log");
        window->StepLog()->close();
      }
    }
  }
}

TEST_F(LookTest, TheLevelLabelShowsItsWholeTextAfterEveryCommandAndAtEverySize) {
  auto window = MakeWindow("1366x768");
  QLabel* label = window->LevelLabel();
  const auto expect_whole = [&](const std::string& after) {
    ExpectNoFaults(LayoutFaults(*window), "after " + after);
    EXPECT_FALSE(label->isHidden()) << after;
  };
  window->Session().NewPuzzle(Level::kModerate);
  expect_whole("New");
  // Maximised, then back: the panel went beside the grid and came back.
  window->showMaximized();
  expect_whole("maximise");
  window->showNormal();
  expect_whole("restore");
  window->Session().NewPuzzle(Level::kModerate);
  EXPECT_EQ(label->text(), "Current Skill Level: Moderate");
  expect_whole("New after restore");
  for (const QSize size : {QSize(700, 620), QSize(900, 600), QSize(1200, 700), QSize(560, 700)}) {
    window->resize(size);
    expect_whole("resize to " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
  }
  window->resize(window->minimumSize());

  // Every command that can change the caption, the grid or the panel.
  window->Action(Command::kExpertTechniques)->setChecked(true);
  const Command commands[] = {
      Command::kNudge,        Command::kNudge,  Command::kNudge,        Command::kUndo,
      Command::kTestLevel,    Command::kClear,  Command::kPlayThisGrid, Command::kUndo,
      Command::kUndo,         Command::kRedo,   Command::kReset,        Command::kFillCandidates,
      Command::kClearMarks,   Command::kCheck,  Command::kSolve,        Command::kShowMeHow,
      Command::kReplayLeave,  Command::kUndo,   Command::kPause,        Command::kPause,
      Command::kSize16,       Command::kSize9,  Command::kThemeDark,    Command::kThemeLight,
      Command::kLargeSixteen, Command::kSize16, Command::kSize9,        Command::kLargeSixteen,
  };
  for (const Command command : commands) {
    QAction* action = window->Action(command);
    WithDialogs([action] { action->trigger(); }, [](QWidget&) {});
    expect_whole(action->objectName().toStdString());
  }
  // A Hint on a Diabolical puzzle keeps its caption.
  window->Session().NewPuzzle(ExpertBand::kDiabolical);
  for (int hint = 0; hint < 3; ++hint) {
    WithDialogs([&] { window->Session().Hint(); }, [](QWidget&) {});
    EXPECT_EQ(label->text(), "Current Skill Level: Diabolical");
    expect_whole("Hint on a Diabolical puzzle");
  }
}

TEST_F(LookTest, EveryDialogFitsTheScreenShowsItsTextsAndItsFocus) {
  const std::string stuck = StuckGrid(kDiabolicalOne);
  const std::optional<ExpertHintFound> expert = ExpertHint(stuck);
  ASSERT_TRUE(expert.has_value());
  // The longest a path can be shown: a file deep in folders.
  std::string deep_path = "/home/player";
  while (deep_path.size() < 300) deep_path += "/puzzles-from-the-weekend-paper";
  const std::string messages[] = {
      texts::Clash('5'),
      texts::FileMissing(deep_path + "/saturday.kvn"),
      texts::LoadRefusal(kNotAGridFileMessage, 16, "it holds 256 characters on one line"),
      texts::SolvedIn("Diabolical", 3, 3'725'000, true, 4'100'000, deep_path + "/best-times.txt",
                      ""),
      texts::CheckVerdict(3, 40, false),
      std::string(texts::kNoHint),
  };
  for (const PinnedScreen& screen : kPinnedScreens) {
    auto window = MakeWindow(screen.name);
    const auto look_at = [&screen](const std::string& what) {
      return [&screen, what](QWidget& dialog) {
        ExpectNoFaults(LayoutFaults(dialog) + FocusFaults(dialog),
                       std::string(screen.name) + " " + what);
      };
    };
    for (const std::string& text : messages) {
      WithDialogs([&] { toolkit_.ShowMessage(text, {}, MessageIcon::kNone); }, look_at(text));
    }
    WithDialogs([&] { toolkit_.AskYesNo("File already exists\r\rOverwrite"); },
                look_at("Overwrite"));
    WithDialogs(
        [&] { toolkit_.AskQuestion(texts::WrongDigitsQuestion(2, texts::kHintFromRightDigits)); },
        look_at("wrong digits"));
    // The expert hint with its reasoning unfolded: long chains wrap, a long
    // reasoning scrolls, and the buttons stay on the screen.
    WithDialogs([&] { toolkit_.ShowDetailedMessage(expert->hint.text, expert->hint.reasoning); },
                [&](QWidget& dialog) {
                  auto* reasoned = qobject_cast<ReasonedMessage*>(&dialog);
                  ASSERT_NE(reasoned, nullptr);
                  reasoned->SetReasoningShown(true);
                  look_at("expert hint reasoning")(dialog);
                });
    std::string chain = "Forcing chain:";
    while (chain.size() < 400) chain += " r4c7=6 => r4c3<>6 => r6c3=6 => r6c9<>6 =>";
    WithDialogs(
        [&] {
          toolkit_.ShowDetailedMessage("Row 4 column 7 could only be 6", chain + "\r\n" + chain);
        },
        [&](QWidget& dialog) {
          qobject_cast<ReasonedMessage*>(&dialog)->SetReasoningShown(true);
          look_at("a 400-character chain")(dialog);
        });
    WithDialogs([&] { window->Action(Command::kAbout)->trigger(); }, look_at("About"));

    for (const WaitWindow wait : {WaitWindow::kNew, WaitWindow::kSolving, WaitWindow::kChecking,
                                  WaitWindow::kPrinting, WaitWindow::kRating}) {
      toolkit_.ShowWaitWindow(wait);
      QWidget* shown = toolkit_.ShownWaitWindow(wait);
      ASSERT_NE(shown, nullptr);
      look_at(std::string(WaitWindowTexts(wait).object_name))(*shown);
      toolkit_.UnloadWaitWindow(wait);
    }

    window->ShowHelp();
    auto* help = window->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    look_at("Help")(*help);
    help->close();

    window->Session().NewPuzzle(Level::kModerate);
    window->Solve();
    ASSERT_NE(window->StepLog(), nullptr);
    look_at("step log")(*window->StepLog());
    window->StepLog()->close();

    PrintBookDialog book(window->Session().Names(), BandOffer::kWithBands, window.get());
    book.show();
    look_at("Print puzzles from the book")(book);
  }
}

TEST_F(LookTest, EveryMenuFitsTheScreenAndShowsItsItemsWhole) {
  for (const PinnedScreen& screen : kPinnedScreens) {
    auto window = MakeWindow(screen.name);
    const QRect room = window->screen()->availableGeometry();
    for (QMenu* menu : window->findChildren<QMenu*>()) {
      if (qobject_cast<QMenu*>(menu->parent()) != nullptr) continue;  // submenus come with theirs
      for (const QPoint at : {room.topLeft(), room.bottomRight()}) {
        ExpectNoFaults(MenuFaults(*menu, at),
                       std::string(screen.name) + " " + menu->objectName().toStdString());
      }
    }
  }
}

TEST_F(LookTest, EveryControlShowsWhereTheKeyboardFocusIs) {
  auto window = MakeWindow("1366x768");
  window->Session().NewPuzzle(Level::kModerate);
  for (const ThemeChoice theme : {ThemeChoice::kLight, ThemeChoice::kDark}) {
    window->SetThemeChoice(theme);
    const std::string name = ThemeChoiceName(theme).toStdString();
    ExpectNoFaults(FocusFaults(*window), "designed size " + name);
    window->showMaximized();
    ExpectNoFaults(FocusFaults(*window), "maximised " + name);
    window->showNormal();
  }
  window->Solve();
  window->Action(Command::kShowMeHow)->trigger();
  ExpectNoFaults(FocusFaults(*window), "replay");
}

TEST_F(LookTest, TheLargeSixteenBySixteenWindowShowsMarksNinePixelsTallWhereTheScreenHasRoom) {
  for (const PinnedScreen& screen : kPinnedScreens) {
    SCOPED_TRACE(screen.name);
    auto window = MakeWindow(screen.name);
    const QSize designed_nine = window->size();
    EXPECT_FALSE(window->LargeSixteen());  // off by default
    window->SetGridBoxSize(4);
    EXPECT_EQ(window->size(), window->minimumSize());  // the designed size
    const int designed_cell = window->Board()->Geometry().CellSide();
    EXPECT_LT(MarkDigitHeight(window->Board()->Geometry()), 9.0);

    window->Action(Command::kLargeSixteen)->trigger();
    QApplication::processEvents();
    const BoardGeometry large = window->Board()->Geometry();
    EXPECT_GT(large.CellSide(), designed_cell);
    // The laptop's screen is too low for nine pixels; the desktop's is not.
    if (std::string_view(screen.name) == "1920x1080") {
      EXPECT_GE(MarkDigitHeight(large), 9.0);
    }
    ExpectNoFaults(LayoutFaults(*window), std::string(screen.name) + " large 16x16");

    // A 9x9 game takes the designed size; the next 16x16 the large one.
    window->SetGridBoxSize(3);
    EXPECT_EQ(window->size(), designed_nine);
    window->SetGridBoxSize(4);
    EXPECT_EQ(window->Board()->Geometry().CellSide(), large.CellSide());
    window->Action(Command::kLargeSixteen)->trigger();
    EXPECT_EQ(window->size(), window->minimumSize());
  }
}

}  // namespace
}  // namespace korvani::ui::testing
