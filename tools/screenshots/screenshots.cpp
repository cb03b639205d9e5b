// Korvani Sudoku. Licensed under the MIT licence.
// Writes the pictures of the window that the README and the release notes
// use: korvani-screenshots FOLDER. Runs offscreen on a book and a kept
// game of its own, with a fixed seed, so the pictures are the same on every
// run: both grid sizes at the designed size and as a maximised window on a
// 1366x768 screen, with pencil marks, light and dark; and "Show me how" on
// a hidden single, a pointing step, a naked pair, a deadly rectangle and a
// guess.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/exhaustive_solver.h"
#include "game/solve_replay.h"
#include "pinned_look.h"
#include "platform/toolkit.h"
#include "reference_scenes.h"
#include "support/window_support.h"
#include "ui/board_view.h"
#include "ui/file_dialogs.h"
#include "ui/main_window.h"
#include "ui/print_commands.h"
#include "ui/qt_toolkit.h"
#include "ui/replay_controller.h"
#include "ui/step_log_window.h"

namespace korvani::ui {
namespace {

// The client area of a maximised window on a 1366x768 screen with a
// desktop panel and a title bar.
constexpr QSize kMaximised{1366, 708};

QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(32, 35, 40));
  dark.setColor(QPalette::WindowText, QColor(225, 230, 236));
  dark.setColor(QPalette::Base, QColor(24, 26, 30));
  dark.setColor(QPalette::Text, QColor(225, 230, 236));
  dark.setColor(QPalette::Button, QColor(45, 49, 56));
  dark.setColor(QPalette::ButtonText, QColor(225, 230, 236));
  return dark;
}

// Answers every save dialog with one fixed path.
class FixedFileDialogs final : public FileDialogs {
 public:
  explicit FixedFileDialogs(QString path) : path_(std::move(path)) {}
  QString SaveFileName(QWidget*, const QString&, const QStringList&) override { return path_; }
  QString OpenFileName(QWidget*, const QString&, const QStringList&) override { return {}; }
  QString ExportFileName(QWidget*, const QString&, const QStringList&, QString&) override {
    return path_;
  }

 private:
  QString path_;
};

class Screenshots {
 public:
  explicit Screenshots(const QString& folder) : folder_(folder) {}

  bool Run() {
    MainWindowPictures();
    for (const bool dark : {true, false}) {
      QApplication::setPalette(dark ? DarkPalette() : light_);
      const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
      for (const int box_size : {3, 4}) {
        const QString size = box_size == 3 ? QStringLiteral("9x9") : QStringLiteral("16x16");
        MarksAndHighlights(box_size, QSize(), QStringLiteral("aids_%1_%2.png").arg(size, theme));
        MarksAndHighlights(box_size, kMaximised,
                           QStringLiteral("aids_%1_max_%2.png").arg(size, theme));
      }
      Paused(QStringLiteral("paused_%1.png").arg(theme));
      Replays(theme);
    }
    return ok_;
  }

 private:
  std::unique_ptr<MainWindow> NewWindow() { return windows_.Make(); }

  void Save(QWidget* widget, const QString& name) { Save(widget->grab(), name); }
  void Save(const QPixmap& picture, const QString& name) {
    const QString path = QDir(folder_).filePath(name);
    if (picture.save(path)) {
      std::printf("%s\n", qPrintable(path));
    } else {
      std::fprintf(stderr, "korvani-screenshots: cannot write %s\n", qPrintable(path));
      ok_ = false;
    }
  }

  // The window with `menu` open at `at`; a menu is a window of its own, so
  // it is painted onto the window's picture.
  void SaveWithMenu(MainWindow& window, QMenu* menu, QPoint at, const QString& name) {
    menu->popup(at);
    QPixmap picture = window.grab();
    QPainter painter(&picture);
    painter.drawPixmap(window.mapFromGlobal(menu->pos()), menu->grab());
    painter.end();
    menu->hide();
    Save(picture, name);
  }
  void SaveWithButtonMenu(MainWindow& window, QMenu* menu, const char* button_name,
                          const QString& name) {
    auto* button = window.findChild<QWidget*>(button_name);
    SaveWithMenu(window, menu, button->mapToGlobal(QPoint(0, button->height())), name);
  }

  void MainWindowPictures() {
    auto window = NewWindow();
    window->Session().NewPuzzle(Level::kModerate);
    TypeSome(*window, 1, 7, 6);
    window->GameModel().SetFocusCell(30);
    window->Board()->setFocus();
    Save(window.get(), "main_9x9.png");
    // The hint cell is marked while the question is asked.
    toolkit_.on_question = [this, &window] { Save(window.get(), "hint_9x9.png"); };
    window->Session().Hint();
    toolkit_.on_question = nullptr;

    SaveWithButtonMenu(*window, window->SaveMenu(), "BtnSave", "save_menu_9x9.png");
    SaveWithButtonMenu(*window, window->PrintMenu(), "btnPrint", "print_menu_9x9.png");
    auto* game_menu = window->findChild<QMenu*>("mnuBarGame");
    SaveWithMenu(*window, game_menu, window->mapToGlobal(QPoint(0, window->menuBar()->height())),
                 "game_menu_9x9.png");
    // The printed page of the grid on screen, as "Print to PDF..." makes it.
    window->SetFileDialogs(printed_);
    // The PDF of an earlier run would bring the overwrite question, which
    // this toolkit answers No, and the fixed dialog would name it forever.
    QFile::remove(QDir(folder_).filePath("printed_9x9.pdf"));
    window->Printing().PrintScreenToPdf();

    window->Solve();
    Save(window.get(), "solved_9x9.png");
    if (window->StepLog() != nullptr) Save(window->StepLog(), "step_log.png");

    QtToolkit toolkit;
    toolkit.SetOwner(window.get());
    for (WaitWindow which : {WaitWindow::kNew, WaitWindow::kChecking}) {
      toolkit.ShowWaitWindow(which);
      Save(toolkit.ShownWaitWindow(which),
           which == WaitWindow::kNew ? "wait_new.png" : "wait_checking.png");
      toolkit.UnloadWaitWindow(which);
    }

    window->SetGridBoxSize(4);
    Save(window.get(), "empty_16x16.png");
    window->Session().NewPuzzle(Level::kEasy);
    Save(window.get(), "main_16x16.png");
  }

  // A puzzle with some digits, every candidate marked, one wrong digit in
  // red and the focus on a digit, in a window of `size` (empty: the
  // designed size).
  void MarksAndHighlights(int box_size, QSize size, const QString& name) {
    auto window = NewWindow();
    window->SetGridBoxSize(box_size);
    if (size.isValid()) window->resize(size);
    window->Session().NewPuzzle(box_size == 3 ? Level::kModerate : Level::kEasy);
    TypeSome(*window, 3, 11, box_size == 3 ? 7 : 20);
    ShowTheAids(*window);
    Save(window.get(), name);
  }

  // The replay at the first step of `kind` (the `nth` one), when the solve
  // has one.
  void SaveReplayAt(MainWindow& window, StepKind kind, const QString& name, int nth = 0) {
    ReplayController* replays = window.Replays();
    const SolveReplay* replay = replays->Replay();
    if (replay == nullptr) return;
    for (int position = 0; position < replay->PositionCount(); ++position) {
      const Step* step = replay->StepAt(position);
      if (step == nullptr || step->kind != kind || nth-- > 0) continue;
      replays->GoToLogLine(replay->LogLineOf(position));
      Save(&window, name);
      return;
    }
    std::fprintf(stderr, "korvani-screenshots: no such step for %s\n", qPrintable(name));
    ok_ = false;
  }

  void Replays(const QString& theme) {
    // A se_bank puzzle less one given: two solutions, and all six
    // techniques on the way.
    auto window = NewWindow();
    window->Session().EnterGridText(
        "004700300003000987000900001060594000090000060000326090700009000825000100009000500");
    window->Solve();
    window->Action(Command::kShowMeHow)->trigger();
    SaveReplayAt(*window, StepKind::kHiddenSingle,
                 QStringLiteral("replay_single_%1.png").arg(theme), 3);
    SaveReplayAt(*window, StepKind::kPointingClaim,
                 QStringLiteral("replay_pointing_%1.png").arg(theme));
    SaveReplayAt(*window, StepKind::kNakedPair, QStringLiteral("replay_pair_%1.png").arg(theme));
    SaveReplayAt(*window, StepKind::kDeadlyRectangle,
                 QStringLiteral("replay_rectangle_%1.png").arg(theme));
    SaveReplayAt(*window, StepKind::kHiddenSubset,
                 QStringLiteral("replay_subset_%1.png").arg(theme));
    SaveReplayAt(*window, StepKind::kBoxLineClaim,
                 QStringLiteral("replay_box_line_%1.png").arg(theme));
    if (window->StepLog() != nullptr) {
      Save(window->StepLog(), QStringLiteral("replay_log_%1.png").arg(theme));
    }
    // A top95 puzzle the solver finishes only after a guess.
    window->Session().EnterGridText(
        "480300000000000071020000000705000060000200800000000000001076000300000400000050000");
    window->Solve();
    window->Action(Command::kShowMeHow)->trigger();
    SaveReplayAt(*window, StepKind::kGuess, QStringLiteral("replay_guess_%1.png").arg(theme));
    window->Action(Command::kReplayLeave)->trigger();

    auto big = NewWindow();
    big->resize(kMaximised);
    big->SetGridBoxSize(4);
    big->Session().NewPuzzle(Level::kEasy);
    big->Solve();
    big->Action(Command::kShowMeHow)->trigger();
    // An easy puzzle: its cells are decided by placements alone.
    SaveReplayAt(*big, StepKind::kPeerSingle, QStringLiteral("replay_16x16_max_%1.png").arg(theme),
                 40);
    if (big->StepLog() != nullptr) big->StepLog()->close();
    if (window->StepLog() != nullptr) window->StepLog()->close();
  }

  void Paused(const QString& name) {
    auto window = NewWindow();
    window->Session().NewPuzzle(Level::kModerate);
    window->GameModel().FillCandidates();
    window->GameModel().SetPaused(true);
    Save(window.get(), name);
  }

  QString folder_;
  QTemporaryDir scratch_;
  PictureToolkit toolkit_;
  PictureWindows windows_{scratch_.path(), toolkit_};
  FixedFileDialogs printed_{QDir(folder_).filePath("printed_9x9.pdf")};
  QPalette light_ = QApplication::palette();
  bool ok_ = true;
};

}  // namespace
}  // namespace korvani::ui

int main(int argc, char** argv) {
  korvani::ui::QuietOffscreenNotes();
  const bool references = argc == 3 && std::string_view(argv[1]) == "--references";
  if (argc != 2 && !references) {
    std::fprintf(stderr,
                 "usage: korvani-screenshots FOLDER\n"
                 "       korvani-screenshots --references FOLDER   (tests/data/screenshots)\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[argc - 1]);
  // The same fonts, style and screens on every machine.
  QTemporaryDir look;
  const QString problem = korvani::ui::PinLook(look.path());
  if (!problem.isEmpty()) {
    std::fprintf(stderr, "korvani-screenshots: %s\n", qPrintable(problem));
    return 1;
  }
  QApplication app(argc, argv);
  korvani::ui::SettlePinnedLook();
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "korvani-screenshots: cannot create %s\n", qPrintable(folder));
    return 1;
  }
  if (references) {
    QTemporaryDir scratch;
    bool ok = true;
    korvani::ui::DrawReferencePictures(scratch.path(),
                                       [&folder, &ok](const QString& name, const QImage& picture) {
                                         const QString path = QDir(folder).filePath(name + ".png");
                                         ok = picture.save(path) && ok;
                                         std::printf("%s\n", qPrintable(path));
                                       });
    return ok ? 0 : 1;
  }
  return korvani::ui::Screenshots(folder).Run() ? 0 : 1;
}
