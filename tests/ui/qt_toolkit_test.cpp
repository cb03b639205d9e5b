// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/qt_toolkit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "ui/reasoned_message.h"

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

INSTANTIATE_TEST_SUITE_P(Windows, WaitWindowTest,
                         ::testing::Values(WaitCase{WaitWindow::kNew,
                                                    "frmNew",
                                                    "Thinking...",
                                                    {"Calculating new puzzle grid...",
                                                     "Please wait..."},
                                                    true},
                                           WaitCase{WaitWindow::kSolving,
                                                    "frmSolving",
                                                    "Solving...",
                                                    {"Let me think about this..."},
                                                    false},
                                           WaitCase{WaitWindow::kChecking,
                                                    "frmChecking",
                                                    "Double-Checking...",
                                                    {"Calculating solvability..."},
                                                    false},
                                           WaitCase{WaitWindow::kPrinting,
                                                    "frmPrinting",
                                                    "Talking to your printer...",
                                                    {"Printing puzzle..."},
                                                    false}));

}  // namespace
}  // namespace korvani::ui

namespace korvani::ui {
namespace {

// Answers the next modal message box with `button` and reports what it
// showed.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

void AnswerNextBox(QMessageBox::StandardButton button, SeenBox& seen) {
  QTimer::singleShot(0, [button, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen = {box->windowTitle(), box->text(), box->icon()};
    box->button(button)->click();
  });
}

TEST(QtToolkitMessageTest, MessagesCarryTheProductTitleAndQuestionsTheCriticalIcon) {
  QtToolkit toolkit;
  SeenBox seen;
  AnswerNextBox(QMessageBox::Ok, seen);
  toolkit.ShowMessage("Line one\r\nLine two", {}, MessageIcon::kNone);
  EXPECT_EQ(seen.title, "Korvani Sudoku");
  EXPECT_EQ(seen.text, "Line one\nLine two");

  AnswerNextBox(QMessageBox::Ok, seen);
  toolkit.ShowMessage("Text", "Other title", MessageIcon::kCritical);
  EXPECT_EQ(seen.title, "Other title");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);

  AnswerNextBox(QMessageBox::Yes, seen);
  EXPECT_TRUE(toolkit.AskYesNo("Put number in place ?"));
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.title, "Korvani Sudoku");
  AnswerNextBox(QMessageBox::No, seen);
  EXPECT_FALSE(toolkit.AskYesNo("File already exists\r\rOverwrite"));
  // A bare CR breaks the line too, instead of showing as a stray glyph.
  EXPECT_EQ(seen.text, "File already exists\n\nOverwrite");
}

TEST(QtToolkitMessageTest, OurOwnQuestionsCarryTheQuestionIcon) {
  QtToolkit toolkit;
  SeenBox seen;
  AnswerNextBox(QMessageBox::Yes, seen);
  EXPECT_TRUE(toolkit.AskQuestion("Resume the game you were playing?"));
  EXPECT_EQ(seen.icon, QMessageBox::Question);
  EXPECT_EQ(seen.title, "Korvani Sudoku");
}

TEST(QtToolkitMessageTest, DetailedMessageFoldsTheDetailsBehindAReasoningButtonShownWhole) {
  QtToolkit toolkit;
  QString title;
  QString text;
  QString details;
  bool folded = false;
  QStringList captions;
  bool whole = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<ReasonedMessage*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    title = box->windowTitle();
    text = box->Text()->text();
    details = box->Reasoning()->toPlainText();
    folded = box->Reasoning()->isHidden();
    QPushButton* toggle = box->ToggleButton();
    captions << toggle->text();
    // The caption fits its button, every letter of it.
    whole = toggle->fontMetrics().horizontalAdvance(toggle->text()) < toggle->width();
    toggle->click();
    captions << toggle->text();
    folded = folded && box->Reasoning()->isVisible();
    box->accept();
  });
  toolkit.ShowDetailedMessage("Row 1 column 3 could only be 4",
                              "Solving using method 1\nRemoving 5 from [A3] leaves only 4\n");
  EXPECT_EQ(title, "Korvani Sudoku");
  EXPECT_EQ(text, "Row 1 column 3 could only be 4");
  EXPECT_EQ(details, "Solving using method 1\nRemoving 5 from [A3] leaves only 4\n");
  EXPECT_TRUE(folded);
  EXPECT_TRUE(whole);
  EXPECT_EQ(captions, (QStringList{"Show the reasoning", "Hide the reasoning"}));
}

TEST(QtToolkitMessageTest, TheReasoningShowsItsLongestLineWithoutScrolling) {
  QtToolkit toolkit;
  const QString longest =
      "Set cell [F2] to 3: Removing 3 from related row, column & block (62 to go)";
  int scroll_range = -1;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<ReasonedMessage*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    box->SetReasoningShown(true);
    QApplication::processEvents();
    scroll_range = box->Reasoning()->horizontalScrollBar()->maximum();
    box->accept();
  });
  toolkit.ShowDetailedMessage("Row 3 column 2 could only be 2",
                              ("Solving using method 1\n" + longest + "\n").toStdString());
  EXPECT_EQ(scroll_range, 0);
}

TEST(QtToolkitMessageTest, MessagesTakeTheColoursOfTheWindowTheyBelongTo) {
  QWidget owner;
  QPalette dark = owner.palette();
  dark.setColor(QPalette::Window, QColor(27, 30, 35));
  dark.setColor(QPalette::WindowText, QColor(222, 228, 236));
  owner.setPalette(dark);
  QtToolkit toolkit;
  toolkit.SetOwner(&owner);
  QColor seen;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) return;
    seen = box->palette().color(QPalette::Window);
    qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
  });
  EXPECT_TRUE(toolkit.AskQuestion("Resume the game you were playing?"));
  EXPECT_EQ(seen, QColor(27, 30, 35));
}

}  // namespace
}  // namespace korvani::ui
