// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "support/corpus.h"
#include "support/grid_checks.h"
#include "support/recording_toolkit.h"
#include "support/window_support.h"
#include "ui/board_view.h"
#include "ui/main_window.h"

namespace korvani::ui::testing {

inline constexpr char kOopsStart[] = "Oops! The number ";
inline constexpr char kOopsEnd[] =
    " cannot be placed here.\r\nIt must have already been used within this 3x3 block, row "
    "or column...";

// A main window on a recording toolkit, with its puzzle book and kept game
// in a fresh folder, a fixed seed and a test clock.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    window_ = MakeWindow();
    // Laid out as the player sees it: a window's parts get their places
    // when it shows.
    window_->show();
  }
  std::unique_ptr<MainWindow> MakeWindow() {
    MainWindowOptions options = ScratchWindowOptions(folder_.path());
    options.now_ms = [this] { return now_ms_; };
    options.settings_file = folder_.filePath("settings.conf");
    options.ask = [this](const QString& question) {
      asked_.push_back(question);
      return answer_;
    };
    return std::make_unique<MainWindow>(toolkit_, options);
  }
  // Shows the window and waits until it is active: keys and shortcuts
  // need an active window.
  void ShowActive();

  MainWindow& Window() { return *window_; }
  Game& GameModel() { return window_->GameModel(); }
  GameSession& Session() { return window_->Session(); }
  BoardView* Board() { return window_->Board(); }
  std::string Grid() { return GameModel().Grid(); }
  char DigitAt(int cell) { return GameModel().Cell(cell).digit; }

  // Types `text` into `cell` on the keyboard, through the board view.
  void Type(int cell, const QString& text);
  // Presses `key` with `modifiers` on the board view.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Presses the keys of a standard shortcut on the board view.
  void Press(QKeySequence::StandardKey key);

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& message : toolkit_.messages) texts.push_back(message.text);
    return texts;
  }

  korvani::testing::RecordingToolkit toolkit_;
  QTemporaryDir folder_;
  std::int64_t now_ms_ = 1'000'000;
  bool answer_ = true;
  QStringList asked_;
  std::unique_ptr<MainWindow> window_;
};

using korvani::testing::CorpusGrids;
using korvani::testing::IsSolutionOf;

}  // namespace korvani::ui::testing
