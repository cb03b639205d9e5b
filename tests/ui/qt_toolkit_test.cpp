// Korvani Sudoku. Licensed under the MIT licence.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "ui/qt_toolkit.h"

namespace korvani::ui {
namespace {

struct WaitCase {
  WaitWindow window;
  const char* name;
  const char* caption;
  QStringList labels;
  bool cancel;
};

class WaitWindowTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitWindowTest, ShowsItsTextsWithoutACloseBoxAndUnloads) {
  const WaitCase param = GetParam();
  QWidget owner;
  owner.resize(520, 467);
  owner.show();
  QtToolkit toolkit;
  toolkit.SetOwner(&owner);

  toolkit.ShowWaitWindow(param.window);
  QWidget* shown = toolkit.ShownWaitWindow(param.window);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->objectName(), param.name);
  EXPECT_EQ(shown->windowTitle(), param.caption);
  EXPECT_FALSE(shown->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_GE(shown->width(), 234);
  EXPECT_GE(shown->height(), 45);
  QStringList labels;
  for (QLabel* label : shown->findChildren<QLabel*>()) {
    labels << label->text();
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->font().pointSize(), 12);
  }
  EXPECT_EQ(labels, param.labels);
  EXPECT_EQ(shown->palette().color(QPalette::Window), QColor(Qt::white));
  // Centred on its owner, give or take the rounding of odd sizes.
  EXPECT_LE((shown->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(),
            4);

  auto* cancel = shown->findChild<QPushButton*>();
  EXPECT_EQ(cancel != nullptr, param.cancel);
  EXPECT_FALSE(toolkit.CancelRequested());
  if (cancel != nullptr) {
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_TRUE(toolkit.CancelRequested());
  }
  toolkit.UnloadWaitWindow(param.window);
  EXPECT_EQ(toolkit.ShownWaitWindow(param.window), nullptr);
  // A new showing starts without the old Cancel.
  toolkit.ShowWaitWindow(param.window);
  EXPECT_FALSE(toolkit.CancelRequested());
  toolkit.UnloadWaitWindow(param.window);
  toolkit.UnloadWaitWindow(param.window);  // unloading twice is harmless
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WaitWindowTest,
    ::testing::Values(
        WaitCase{WaitWindow::kNew, "frmNew", "Thinking...",
                 {"Calculating new puzzle grid...", "Please wait..."}, true},
        WaitCase{WaitWindow::kSolving, "frmSolving", "Solving...",
                 {"Let me think about this..."}, false},
        WaitCase{WaitWindow::kChecking, "frmChecking", "Double-Checking...",
                 {"Calculating solvability..."}, false},
        WaitCase{WaitWindow::kPrinting, "frmPrinting", "Talking to your printer...",
                 {"Printing puzzle..."}, false}));

}  // namespace
}  // namespace korvani::ui
