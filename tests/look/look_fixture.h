// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

#include "ui/main_window.h"
#include "ui/qt_toolkit.h"

class QDialog;

namespace korvani::ui::testing {

// Two puzzles rated 7.0 on the expert scale, for New's Diabolical band
// without making one (the book deals each in turn).
inline constexpr char kDiabolicalOne[] =
    "004070900700020008000000000003902500450000029090107080040000030006304200900080001";
inline constexpr char kDiabolicalTwo[] =
    "058000000609400700027809000001600005040030020500008600000206580004005902000000410";

// Main windows whose messages and questions are the real dialogs, on a
// book of their own that holds the Diabolical puzzles above, with a fixed
// seed and a clock that stands still.
class LookTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // A new window at its designed size, shown and active, on the pinned
  // screen `screen` ("1366x768" or "1920x1080"); its messages are centred
  // on it.
  std::unique_ptr<MainWindow> MakeWindow(const char* screen);

  // Runs `command`; every modal dialog it opens is handed to `look_at`
  // and then closed as Escape closes it (No, Cancel, OK).
  void WithDialogs(const std::function<void()>& command,
                   const std::function<void(QWidget& dialog)>& look_at);

  // Fails with `faults`, under `state`, when there are any.
  static void ExpectNoFaults(const QStringList& faults, const std::string& state);

  QTemporaryDir folder_;
  QtToolkit toolkit_;
};

}  // namespace korvani::ui::testing
