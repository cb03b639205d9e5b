// Korvani Sudoku. Licensed under the MIT licence.
#include "reference_scenes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>

#include "engine/exhaustive_solver.h"
#include "pinned_look.h"
#include "support/window_support.h"
#include "ui/board_view.h"
#include "ui/replay_controller.h"
#include "ui/step_log_window.h"

namespace korvani::ui {

PictureWindows::PictureWindows(const QString& scratch, Toolkit& toolkit)
    : scratch_(scratch), toolkit_(toolkit) {}

std::unique_ptr<MainWindow> PictureWindows::Make(const char* screen) {
  const QDir folder(scratch_);
  QFile::remove(folder.filePath("game-in-progress.json"));
  QFile::remove(folder.filePath("korvani.conf"));
  // A choice saved by the player's own play must not decide the pictures.
  auto window = std::make_unique<MainWindow>(toolkit_, ScratchWindowOptions(scratch_));
  if (const QScreen* on = PinnedScreenNamed(screen)) {
    window->move(on->availableGeometry().topLeft() + QPoint(24, 24));
  }
  window->show();
  return window;
}

void TypeInto(MainWindow& window, int cell, char digit) {
  window.GameModel().SetFocusCell(cell);
  QTest::keyClicks(window.Board(), QString(QChar(digit)));
}

void TypeSome(MainWindow& window, int first, int step, int count) {
  const std::string puzzle = window.GameModel().Grid();
  const std::string solution =
      SolveExhaustive(puzzle, window.GameModel().Shape().BoxSize()).solution;
  if (solution.empty()) return;
  int typed = 0;
  for (int cell = first; cell <= static_cast<int>(puzzle.size()) && typed < count; cell += step) {
    if (puzzle[static_cast<std::size_t>(cell - 1)] != '0') continue;
    TypeInto(window, cell, solution[static_cast<std::size_t>(cell - 1)]);
    ++typed;
  }
}

void ShowTheAids(MainWindow& window) {
  Game& game = window.GameModel();
  window.Action(Command::kFillCandidates)->trigger();
  const std::string solution = SolveExhaustive(game.Givens(), game.Shape().BoxSize()).solution;
  for (int cell = 1; cell <= game.Shape().CellCount() && !solution.empty(); ++cell) {
    const std::string allowed = game.AllowedDigits(cell);
    if (!game.Cell(cell).Empty() || allowed.size() < 2) continue;
    const char right = solution[static_cast<std::size_t>(cell - 1)];
    TypeInto(window, cell, allowed[0] == right ? allowed[1] : allowed[0]);
    break;
  }
  window.Session().Check();
  const std::string grid = game.Grid();
  game.SetFocusCell(static_cast<int>(grid.find_first_not_of('0', grid.size() / 2)) + 1);
  window.Board()->setFocus();
}

void DrawReferencePictures(const QString& scratch,
                           const std::function<void(const QString&, const QImage&)>& take) {
  PictureToolkit toolkit;
  PictureWindows windows(scratch, toolkit);
  const auto grab = [&take](QWidget& widget, const QString& name) {
    take(name, widget.grab().toImage());
  };

  // The designed window, both sizes, light and dark, with every aid.
  for (const ThemeChoice theme : {ThemeChoice::kLight, ThemeChoice::kDark}) {
    for (const int box_size : {3, 4}) {
      auto window = windows.Make();
      window->SetThemeChoice(theme);
      window->SetGridBoxSize(box_size);
      window->Session().NewPuzzle(box_size == 3 ? Level::kModerate : Level::kEasy);
      TypeSome(*window, 3, 11, box_size == 3 ? 7 : 20);
      ShowTheAids(*window);
      grab(*window, QStringLiteral("main_%1_%2")
                        .arg(box_size == 3 ? "9x9" : "16x16", ThemeChoiceName(theme)));
    }
  }

  // Maximised on the laptop screen: the panel beside the grid.
  for (const int box_size : {3, 4}) {
    auto window = windows.Make();
    window->SetGridBoxSize(box_size);
    window->showMaximized();
    window->Session().NewPuzzle(box_size == 3 ? Level::kModerate : Level::kEasy);
    ShowTheAids(*window);
    grab(*window, QStringLiteral("maximised_%1").arg(box_size == 3 ? "9x9" : "16x16"));
  }

  // The large 16x16 window on the desktop screen.
  {
    auto window = windows.Make("1920x1080");
    window->SetLargeSixteen(true);
    window->SetGridBoxSize(4);
    window->Session().NewPuzzle(Level::kEasy);
    ShowTheAids(*window);
    grab(*window, QStringLiteral("large_16x16"));
  }

  // A refused digit: the digit it clashes with is marked while the
  // message is up; and a refused Load, told in the status bar.
  {
    auto window = windows.Make();
    window->Session().NewPuzzle(Level::kEasy);
    const Game& game = window->GameModel();
    const int given = static_cast<int>(game.Givens().find_first_not_of('0')) + 1;
    const int empty_peer = [&game, given] {
      for (int peer : game.Shape().Peers(given)) {
        if (game.Cell(peer).Empty()) return peer;
      }
      return 0;
    }();
    toolkit.on_message = [&] { grab(*window, QStringLiteral("clash_9x9")); };
    TypeInto(*window, empty_peer, game.Cell(given).digit);
    toolkit.on_message = nullptr;
    window->LoadGridFile(QDir(scratch).filePath("missing.kvn"));
    grab(*window, QStringLiteral("refused_load_9x9"));
  }

  // "Show me how" with the replay bar in the panel's place.
  {
    auto window = windows.Make();
    window->Session().EnterGridText(
        "004700300003000987000900001060594000090000060000326090700009000825000100009000500");
    window->Solve();
    window->Action(Command::kShowMeHow)->trigger();
    window->Replays()->GoToLogLine(12);
    grab(*window, QStringLiteral("replay_9x9"));
    if (window->StepLog() != nullptr) window->StepLog()->close();
  }
}

}  // namespace korvani::ui
