// Korvani Sudoku. Licensed under the MIT licence.
// The symmetry of new puzzles in the View menu, and Export to the forms of
// other Sudoku programs.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "creator/symmetry.h"
#include "engine/grid_forms.h"
#include "engine/grid_writing.h"
#include "files_fixture.h"

namespace korvani::ui::testing {
namespace {

TEST_F(FilesTest, NewWithASymmetryChosenDealsSymmetricPuzzlesAndTheChoiceIsKept) {
  const QString book = Path("book.ini");
  EXPECT_TRUE(Window().Actions().SymmetryItem(Symmetry::kNone)->isChecked());
  auto* submenu = Window().findChild<QMenu*>("mnuBarSymmetry");
  ASSERT_NE(submenu, nullptr);
  EXPECT_EQ(submenu->title(), "&Symmetry of new puzzles");

  Window().Actions().SymmetryItem(Symmetry::kRotate90)->trigger();
  EXPECT_TRUE(Window().Actions().SymmetryItem(Symmetry::kRotate90)->isChecked());
  EXPECT_FALSE(Window().Actions().SymmetryItem(Symmetry::kNone)->isChecked());
  // Made and filed the first time, taken from the book the second: both
  // keep the quarter turn through the shuffle.
  for (const Level level : {Level::kEasy, Level::kModerate, Level::kEasy, Level::kEasy}) {
    Window().Actions().LevelItem(level)->trigger();
    EXPECT_NE(Grid(), std::string(81, '0'));
    EXPECT_TRUE(HasSymmetry(Grid(), Symmetry::kRotate90, 3)) << Grid();
    EXPECT_EQ(GameModel().DealtLevel(), BookLevel(level));
  }
  const QByteArray kept = ReadBytes(book);
  EXPECT_TRUE(kept.contains("[3EasyRotate90]\r\n")) << kept.toStdString();
  EXPECT_TRUE(kept.contains("[Options]")) << kept.toStdString();
  EXPECT_TRUE(kept.contains("Symmetry=rotate90\r\n")) << kept.toStdString();
  EXPECT_FALSE(kept.contains("[3Easy]\r\n")) << kept.toStdString();

  Window().Actions().SymmetryItem(Symmetry::kRandom)->trigger();
  for (int deal = 0; deal < 3; ++deal) {
    Window().Actions().LevelItem(Level::kMild)->trigger();
    EXPECT_TRUE(HasSymmetry(Grid(), Symmetry::kRandom, 3)) << Grid();
  }
  Window().Actions().SymmetryItem(Symmetry::kMirror)->trigger();
  Window().Action(Command::kSize16)->trigger();
  Window().Actions().LevelItem(Level::kMild)->trigger();
  EXPECT_EQ(Grid().size(), 256u);
  EXPECT_TRUE(HasSymmetry(Grid(), Symmetry::kMirror, 4)) << Grid();

  // A new window deals as the last one was left.
  window_.reset();
  window_ = MakeWindow();
  EXPECT_TRUE(Window().Actions().SymmetryItem(Symmetry::kMirror)->isChecked());
  EXPECT_EQ(Window().Services().dealer.GetSymmetry(), Symmetry::kMirror);
  Window().Actions().SymmetryItem(Symmetry::kNone)->trigger();
  EXPECT_TRUE(ReadBytes(book).contains("Symmetry=none\r\n"));
}

TEST_F(FilesTest, ExportWritesThePuzzleInTheChosenFormAndTheMarksInThePencilMarkForms) {
  ASSERT_TRUE(Session().EnterGridText(puzzle_));
  const int empty = static_cast<int>(puzzle_.find('0')) + 1;
  GameModel().ToggleMark(empty, 2);
  GameModel().ToggleMark(empty, 7);

  struct Case {
    qsizetype filter;
    QString answer;
    QString written;
  };
  const Case cases[] = {
      {0, "puzzle", "puzzle.sdk"},
      {1, "puzzle.ss", "puzzle.ss"},
      {3, "framed", "framed.txt"},
      {5, "marks", "marks.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written.toStdString());
    files_.export_filter_index = c.filter;
    files_.save_answers = {Path(c.answer)};
    Window().Action(Command::kExport)->trigger();
    ASSERT_EQ(files_.saves.back().filters.size(), 6);
    const GridReading read = ReadGridText(ReadBytes(Path(c.written)).toStdString());
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.grid, puzzle_);
    if (c.filter == 5) {
      ASSERT_EQ(read.candidates.size(), 81u);
      EXPECT_EQ(read.candidates[static_cast<std::size_t>(empty - 1)], "27");
    } else {
      EXPECT_TRUE(read.candidates.empty());
    }
  }
  EXPECT_EQ(ReadBytes(Path("puzzle.sdk")).toStdString(), WriteGrid(puzzle_, 3, GridFormat::kSdk));

  // The player's digits stay out of the puzzle's forms.
  Type(empty, "5");
  files_.export_filter_index = 2;
  files_.save_answers = {Path("line.txt")};
  Window().Action(Command::kExport)->trigger();
  EXPECT_EQ(ReadBytes(Path("line.txt")).toStdString(), puzzle_ + "\n");

  Session().Clear();
  files_.save_answers = {Path("nothing.txt")};
  Window().Action(Command::kExport)->trigger();
  EXPECT_FALSE(QFile::exists(Path("nothing.txt")));
  EXPECT_EQ(MessageTexts().back(), "There is no grid to export.");
}

// What Export writes in a pencil-mark form comes back with its marks, by
// Load (Ctrl+O) and by paste (Ctrl+V), the givens locked.
TEST_F(FilesTest, APencilMarkGridLoadsAndPastesWithItsMarks) {
  ShowActive();
  ASSERT_TRUE(Session().EnterGridText(puzzle_));
  GameModel().FillCandidates();
  // A cell with one candidate reads as holding it, as these forms have it:
  // here every empty cell keeps two or more, one of them thinned.
  const GridShape& shape = GameModel().Shape();
  bool thinned = false;
  for (int cell = 1; cell <= 81; ++cell) {
    const std::string allowed = GameModel().AllowedDigits(cell);
    if (!GameModel().Cell(cell).Empty()) continue;
    if (allowed.size() == 1) {
      GameModel().ToggleMark(cell, shape.DigitNumber(allowed[0]) % 9 + 1);
    } else if (allowed.size() > 2 && !thinned) {
      GameModel().ToggleMark(cell, shape.DigitNumber(allowed[0]));
      thinned = true;
    }
  }
  ASSERT_TRUE(thinned);
  std::vector<MarkMask> marked;
  for (int cell = 1; cell <= 81; ++cell) marked.push_back(GameModel().Cell(cell).marks);
  const auto expect_marked = [&] {
    EXPECT_EQ(Grid(), puzzle_);
    EXPECT_EQ(GameModel().Givens(), puzzle_);
    for (int cell = 1; cell <= 81; ++cell) {
      ASSERT_EQ(GameModel().Cell(cell).marks, marked[static_cast<std::size_t>(cell - 1)]) << cell;
    }
  };
  files_.export_filter_index = 5;
  files_.save_answers = {Path("marks.txt")};
  Window().Action(Command::kExport)->trigger();

  Session().Clear();
  files_.open_answers = {Path("marks.txt")};
  Press(QKeySequence::Open);
  expect_marked();
  EXPECT_TRUE(toolkit_.messages.empty());

  Session().Clear();
  QGuiApplication::clipboard()->setText(QString::fromUtf8(ReadBytes(Path("marks.txt"))));
  Press(QKeySequence::Paste);
  expect_marked();
  EXPECT_TRUE(toolkit_.messages.empty());
}

}  // namespace
}  // namespace korvani::ui::testing
