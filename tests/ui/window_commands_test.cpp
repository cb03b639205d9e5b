// Korvani Sudoku. Licensed under the MIT licence.
// The window's actions reach the game, and its labels and windows follow
// the game.
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/exhaustive_solver.h"
#include "ui/button_panel.h"
#include "ui/help_window.h"
#include "ui/step_log_window.h"
#include "ui/tool_column.h"
#include "window_fixture.h"

namespace korvani::ui::testing {
namespace {

TEST_F(WindowTest, ALevelOfTheNewMenuDealsAPuzzleAndTheLabelsFollow) {
  Window().Actions().LevelItem(Level::kEasy)->trigger();
  EXPECT_EQ(Window().LevelLabel()->text(), "Current Skill Level: Easy");
  ASSERT_TRUE(GameModel().Score().has_value());
  const QString score = QString::number(*GameModel().Score());
  EXPECT_EQ(Window().LevelLabel()->toolTip(), "Difficulty score " + score);
  EXPECT_EQ(Window().Tools()->ScoreLabel()->text(), "Score " + score);
  EXPECT_NE(Grid(), std::string(81, '0'));

  // No label keeps the score or level of a game that is gone.
  QTest::mouseClick(Window().findChild<QToolButton*>("cmdCLEAR"), Qt::LeftButton);
  EXPECT_EQ(Window().LevelLabel()->text(), "Level : ");
  EXPECT_EQ(Window().Tools()->ScoreLabel()->text(), "");
  EXPECT_EQ(Grid(), std::string(81, '0'));
  Window().Action(Command::kUndo)->trigger();
  EXPECT_EQ(Window().LevelLabel()->text(), "Current Skill Level: Easy");
  EXPECT_EQ(Window().Tools()->ScoreLabel()->text(), "Score " + score);
  Window().Action(Command::kSize16)->trigger();
  EXPECT_EQ(Window().LevelLabel()->text(), "Level : ");
  EXPECT_EQ(Window().Tools()->ScoreLabel()->text(), "");
  Window().Action(Command::kUndo)->trigger();
  EXPECT_TRUE(Window().Action(Command::kSize9)->isChecked());
  EXPECT_EQ(Window().Tools()->ScoreLabel()->text(), "Score " + score);
}

TEST_F(WindowTest, TestLevelRunsFromItsKeyAndLabelsTheLevel) {
  ShowActive();
  Press(Qt::Key_T, Qt::ControlModifier);
  ASSERT_EQ(toolkit_.messages.size(), 1u);
  const std::string& text = toolkit_.messages[0].text;
  const std::size_t name_start = std::string("Puzzle scaled as level ").size();
  const std::string name = text.substr(name_start, text.find("\r\n") - name_start);
  EXPECT_EQ(Window().LevelLabel()->text().toStdString(), "Level : " + name);
}

TEST_F(WindowTest, SolveFillsTheGridAndShowsAStepLogThatSavesAsShown) {
  const std::string puzzle = CorpusGrids("se_bank_rated_9x9.txt", 1).front();
  ASSERT_TRUE(Session().EnterGridText(puzzle));
  QTest::mouseClick(Window().findChild<QToolButton*>("cmdSOLVE"), Qt::LeftButton);
  EXPECT_TRUE(IsSolutionOf(Grid(), puzzle, 3));
  ASSERT_NE(Window().StepLog(), nullptr);
  EXPECT_NE(Window().StepLog()->Log().find("Solving using method 1"), std::string::npos);
  EXPECT_TRUE(Window().Action(Command::kUndo)->isEnabled());

  const QString path = folder_.filePath("log.txt");
  ASSERT_TRUE(Window().StepLog()->SaveTo(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), Window().StepLog()->Log());
  EXPECT_FALSE(Window().StepLog()->SaveTo(folder_.filePath("missing/dir/log.txt")));
}

TEST_F(WindowTest, UndoAndRedoRunFromTheirKeysAndFollowTheHistory) {
  ShowActive();
  Type(41, "7");
  EXPECT_TRUE(Window().Action(Command::kUndo)->isEnabled());
  Press(QKeySequence::Undo);
  EXPECT_EQ(DigitAt(41), '0');
  EXPECT_FALSE(Window().Action(Command::kUndo)->isEnabled());
  EXPECT_TRUE(Window().Action(Command::kRedo)->isEnabled());
  // Both redo keys.
  Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(DigitAt(41), '7');
  Press(QKeySequence::Undo);
  Press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(DigitAt(41), '7');
}

TEST_F(WindowTest, CopyAndPasteCarryTheGridAsOneLine) {
  ShowActive();
  const std::string puzzle = CorpusGrids("se_bank_rated_9x9.txt", 1).front();
  QGuiApplication::clipboard()->setText(QString::fromStdString(puzzle));
  Press(QKeySequence::Paste);
  EXPECT_EQ(Grid(), puzzle);
  QGuiApplication::clipboard()->clear();
  Press(QKeySequence::Copy);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), puzzle);
}

TEST_F(WindowTest, HelpListsTheCommandsWithTheirKeys) {
  ShowActive();
  Press(Qt::Key_F1);
  auto* help = Window().findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  QStringList rows;
  for (int row = 0; row < help->Table()->rowCount(); ++row) {
    rows << help->Table()->item(row, 0)->text() + " = " + help->Table()->item(row, 1)->text();
  }
  for (const char* expected :
       {"New = Ctrl+N", "Undo = Ctrl+Z", "Notes = Ins", "Check = Ctrl+K", "Redo = Ctrl+Shift+Z",
        "Paste grid = Ctrl+V", "Load = Ctrl+O", "Print = Ctrl+P", "Keyboard and commands = F1",
        "Clear = ", "Solve = "}) {
    // The first keys are the usual ones; the desktop may add its own after.
    EXPECT_FALSE(rows.filter(QRegularExpression(
                                 "^" + QRegularExpression::escape(QString::fromLatin1(expected)) +
                                 "(,|$|.)"))
                     .isEmpty())
        << expected << "\n"
        << rows.join("\n").toStdString();
  }
  // The keys the cells handle add no name longer than the menus' own: the
  // Command column is as wide as their longest, and what more there is to
  // say wraps in the last column.
  int longest_command = 0;
  for (const QAction* action : Window().Actions().HelpListed()) {
    longest_command = std::max(longest_command, help->Table()->fontMetrics().horizontalAdvance(
                                                    action->text().remove(QLatin1Char('&'))));
  }
  EXPECT_LE(help->Table()->columnWidth(0), longest_command + 40);
  help->close();
}

TEST_F(WindowTest, TheClockShowsTheGameTimeAndCanBeHidden) {
  Session().NewPuzzle(Level::kEasy);
  now_ms_ += 75'000;
  Window().Action(Command::kShowClock)->trigger();  // off
  EXPECT_TRUE(Window().Tools()->ClockLabel()->isHidden());
  Window().Action(Command::kShowClock)->trigger();  // on again
  EXPECT_EQ(Window().Tools()->ClockLabel()->text(), "01:15");
  EXPECT_FALSE(Window().Tools()->ClockLabel()->isHidden());
}

TEST_F(WindowTest, TheWindowFollowsADarkDesktop) {
  const QPalette light = QApplication::palette();
  QPalette dark = light;
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  QApplication::setPalette(dark);
  QApplication::processEvents();
  EXPECT_TRUE(Board()->CurrentTheme().dark);
  EXPECT_GT(Window().LevelLabel()->palette().color(QPalette::WindowText).lightness(), 150);
  EXPECT_GT(Window().Tools()->ClockLabel()->palette().color(QPalette::WindowText).lightness(), 150);
  // A window that starts on a dark desktop is dark from the start.
  window_ = MakeWindow();
  window_->show();
  EXPECT_TRUE(Board()->CurrentTheme().dark);
  EXPECT_GT(Window().LevelLabel()->palette().color(QPalette::WindowText).lightness(), 150);
  EXPECT_GT(Window().Tools()->ClockLabel()->palette().color(QPalette::WindowText).lightness(), 150);
  QApplication::setPalette(light);
  QApplication::processEvents();
  EXPECT_FALSE(Board()->CurrentTheme().dark);
}

TEST_F(WindowTest, TheExpertSwitchIsKeptAndOffersTheLevelsBeyondHard) {
  QAction* expert = Window().Action(Command::kExpertTechniques);
  ASSERT_TRUE(expert->isCheckable());
  EXPECT_FALSE(expert->isChecked());
  const QList<QMenu*> band_menus = Window().findChildren<QMenu*>("mnuBeyondHard");
  ASSERT_EQ(band_menus.size(), 2);  // the New button's menu and the menu bar's
  for (QMenu* menu : band_menus) {
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(menu->actions().size(), static_cast<qsizetype>(kExpertBands.size()));
  }
  EXPECT_EQ(Window().Actions().BandItem(ExpertBand::kFiendish)->text(), "Fiendish (5.0 to 6.9)");

  expert->trigger();
  EXPECT_EQ(Session().Expert(), ExpertTechniques::kOn);
  for (QMenu* menu : band_menus) EXPECT_TRUE(menu->isEnabled());
  Window().Actions().BandItem(ExpertBand::kTough)->trigger();
  EXPECT_EQ(Window().LevelLabel()->text(), "Current Skill Level: Tough");
  EXPECT_NE(Grid(), std::string(81, '0'));

  // The 16x16 grid has no expert levels.
  Window().Action(Command::kSize16)->trigger();
  for (QMenu* menu : band_menus) EXPECT_FALSE(menu->isEnabled());
  Window().Action(Command::kSize9)->trigger();

  // A new window starts as the last one was left; turned off, it stays off.
  window_.reset();
  window_ = MakeWindow();
  EXPECT_TRUE(Window().Action(Command::kExpertTechniques)->isChecked());
  EXPECT_EQ(Session().Expert(), ExpertTechniques::kOn);
  Window().Action(Command::kExpertTechniques)->trigger();
  window_.reset();
  window_ = MakeWindow();
  EXPECT_FALSE(Window().Action(Command::kExpertTechniques)->isChecked());
  EXPECT_TRUE(toolkit_.messages.empty());
}

// A book that cannot be one is told once when the window starts, in the
// words of that fault; each New then says it once more, and still deals,
// and so does a change of the switch the book keeps.
TEST_F(WindowTest, ABookThatIsNoFileIsToldOnceAtStartAndOncePerNew) {
  const std::string book = folder_.filePath("book.ini").toStdString();
  const std::string gone = folder_.filePath("gone.ini").toStdString();
  const struct {
    const char* what;
    std::function<void()> make;
    std::string reason;
  } cases[] = {
      {"pipe", [&] { ASSERT_EQ(::mkfifo(book.c_str(), 0644), 0); },
       "it is a named pipe, not a file"},
      {"folder", [&] { std::filesystem::create_directory(book); }, "it is a folder, not a file"},
      {"device", [&] { std::filesystem::create_symlink("/dev/zero", book); },
       "it is a device, not a file"},
      {"dangling link", [&] { std::filesystem::create_symlink(gone, book); },
       "it is a link to a file that does not exist: " + gone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    window_.reset();
    std::filesystem::remove_all(book);
    c.make();
    toolkit_.messages.clear();
    window_ = MakeWindow();
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{book + " cannot hold the puzzle book: " + c.reason + "."});

    toolkit_.messages.clear();
    Window().Actions().LevelItem(Level::kEasy)->trigger();
    EXPECT_NE(Grid(), std::string(81, '0'));
    ASSERT_EQ(toolkit_.messages.size(), 1u);
    EXPECT_NE(toolkit_.messages[0].text.find(c.reason), std::string::npos)
        << toolkit_.messages[0].text;

    // The switch kept in the book cannot be kept: said once.
    toolkit_.messages.clear();
    Window().Action(Command::kExpertTechniques)->trigger();
    ASSERT_EQ(toolkit_.messages.size(), 1u);
    EXPECT_NE(toolkit_.messages[0].text.find(c.reason), std::string::npos);
  }
}

}  // namespace
}  // namespace korvani::ui::testing
