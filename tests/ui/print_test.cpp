// Korvani Sudoku. Licensed under the MIT licence.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>

#include "engine/exhaustive_solver.h"
#include "files_fixture.h"
#include "ui/print_book_dialog.h"
#include "ui/print_commands.h"

namespace korvani::ui::testing {
namespace {

// Pages of a PDF file, counted from its page objects.
int PdfPages(const QByteArray& pdf) {
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
  return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

// The text of a PDF file through pdftotext, or nullopt when the tool is
// not installed.
std::optional<QString> PdfText(const QString& path) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) return std::nullopt;
  QProcess process;
  process.start(tool, {path, QStringLiteral("-")});
  if (!process.waitForFinished(30000)) return std::nullopt;
  return QString::fromUtf8(process.readAllStandardOutput());
}

class PrintTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    GameModel().NewPuzzle(0);
    puzzle_ = Grid();
    toolkit_.events.clear();
  }
  bool Printed() const {
    return std::find(toolkit_.events.begin(), toolkit_.events.end(), "show frmPrinting") !=
               toolkit_.events.end() &&
           toolkit_.events.back() == "unload frmPrinting";
  }
};

TEST_F(FilesTest, NothingToPrintIsSaidBeforeAnyDialog) {
  for (bool full : {false, true}) {
    if (full) Show(SolveExhaustive(puzzle_, 3).solution);
    Window().Printing().PrintOnScreen();
    Window().Printing().PrintScreenToPdf();
  }
  EXPECT_EQ(MessageTexts(), std::vector<std::string>(4, "Oops! Nothing to print..."));
  EXPECT_EQ(prints_.printer_questions, 0);
  EXPECT_TRUE(files_.saves.empty());
}

TEST_F(PrintTest, PrintGoesToThePrinterChosenAndKeepsTheGivens) {
  const int empty_cell = static_cast<int>(puzzle_.find('0')) + 1;
  Type(empty_cell,
       QString(
           QChar(SolveExhaustive(puzzle_, 3).solution[static_cast<std::size_t>(empty_cell - 1)])));
  prints_.printer_file = Path("printer.pdf");
  Window().Printing().PrintOnScreen();

  EXPECT_EQ(prints_.printer_questions, 1);
  EXPECT_EQ(PdfPages(ReadBytes(Path("printer.pdf"))), 1);
  EXPECT_TRUE(Printed());
  EXPECT_TRUE(toolkit_.messages.empty());
  EXPECT_EQ(GameModel().Givens(), puzzle_);
  EXPECT_EQ(Window().Printing().Settings().PrintGrids, std::vector<std::string>{Grid()});
}

TEST_F(PrintTest, CancellingThePrintDialogPrintsNothing) {
  Window().Printing().PrintOnScreen();
  EXPECT_EQ(prints_.printer_questions, 1);
  EXPECT_TRUE(toolkit_.events.empty());
}

TEST_F(PrintTest, PrintToPdfWritesOnePageWithItsNumberAndCaption) {
  files_.save_answers = {Path("grid")};
  Window().Printing().PrintScreenToPdf();

  ASSERT_EQ(files_.saves.size(), 1u);
  EXPECT_TRUE(files_.saves[0].filters.front().contains("*.pdf"));
  EXPECT_EQ(FilesBesideTheBook(), QStringList{"grid.pdf"});
  EXPECT_EQ(PdfPages(ReadBytes(Path("grid.pdf"))), 1);
  EXPECT_TRUE(Printed());
  EXPECT_EQ(GameModel().Givens(), puzzle_);
  const std::optional<QString> text = PdfText(Path("grid.pdf"));
  if (text.has_value()) {
    EXPECT_TRUE(text->contains("Page 1")) << text->toStdString();
    EXPECT_TRUE(text->contains("Korvani Sudoku - Level: ")) << text->toStdString();
  }
}

TEST_F(FilesTest, TheCaptionOfADealtPuzzleNamesTheLevelItWasDealtAt) {
  // An Easy puzzle filed under Hard by hand: a fresh grade would call it
  // Easy, but the player was dealt it as Hard.
  std::string book_form = puzzle_;
  for (char& ch : book_form) ch = ch == '0' ? 'x' : static_cast<char>(ch - '1' + 'H');
  WriteBytes(Path("book.ini"), QByteArray::fromStdString("[3Hard]\r\n1=" + book_form + "\r\n"));
  GameModel().NewPuzzle(4);
  ASSERT_EQ(Window().LevLabel()->text(), "Current Skill Level: Hard");
  files_.save_answers = {Path("dealt")};
  Window().Printing().PrintScreenToPdf();
  EXPECT_EQ(Window().Printing().Settings().PrintLevels, "4");

  // With a digit of the player's on it, the grid is not the dealt puzzle:
  // printing grades it afresh, as designed.
  const std::string dealt = Grid();
  const std::size_t empty = dealt.find('0');
  Type(static_cast<int>(empty) + 1, QString(QChar(SolveExhaustive(dealt, 3).solution[empty])));
  files_.save_answers = {Path("typed")};
  Window().Printing().PrintScreenToPdf();
  EXPECT_NE(Window().Printing().Settings().PrintLevels, "4");
}

TEST_F(PrintTest, PrintToPdfAsksBeforeReplacingAFileAndReportsAFailedWrite) {
  WriteBytes(Path("old.pdf"), "old");
  files_.save_answers = {Path("old")};  // No, then cancel
  Window().Printing().PrintScreenToPdf();
  EXPECT_EQ(toolkit_.questions, std::vector<std::string>{"File already exists\r\rOverwrite"});
  EXPECT_EQ(ReadBytes(Path("old.pdf")), "old");

  const QString missing = Path("no such folder/grid.pdf");
  files_.save_answers = {missing};
  Window().Printing().PrintScreenToPdf();
  ASSERT_EQ(toolkit_.messages.size(), 1u);
  EXPECT_NE(toolkit_.messages[0].text.find(missing.toStdString()), std::string::npos);
  EXPECT_EQ(GameModel().Givens(), puzzle_);
}

struct BookCase {
  const char* name;
  int count;
  int per_page;
  bool to_pdf;
  int pages;
};

class PrintBookTest : public PrintTest, public ::testing::WithParamInterface<BookCase> {};

TEST_P(PrintBookTest, PrintsFreshPuzzlesSeveralToAPage) {
  const BookCase& param = GetParam();
  BookPrintRequest request;
  request.level = 0;
  request.count = param.count;
  request.per_page = param.per_page;
  request.caption = true;
  request.to_pdf = param.to_pdf;
  prints_.book_request = request;
  const QString target = Path("book.pdf");
  if (param.to_pdf) {
    files_.save_answers = {Path("book")};
  } else {
    prints_.printer_file = target;
  }
  Window().Printing().PrintFromBook();

  EXPECT_EQ(PdfPages(ReadBytes(target)), param.pages);
  EXPECT_TRUE(Printed());
  const PrintSettings& settings = Window().Printing().Settings();
  ASSERT_EQ(settings.PrintGrids.size(), static_cast<std::size_t>(param.count));
  for (const std::string& grid : settings.PrintGrids) {
    EXPECT_EQ(SolveExhaustive(grid, 3, 2).solutions, 1) << grid;
  }
  EXPECT_EQ(settings.PrintLevels, std::string(static_cast<std::size_t>(param.count), '0'));
  EXPECT_EQ(settings.PuzzlesPerPage, param.per_page);
  EXPECT_EQ(GameModel().Givens(), puzzle_);
  EXPECT_EQ(Grid(), puzzle_);

  // The dialog starts from what was asked last time.
  Window().Printing().PrintFromBook();
  ASSERT_EQ(prints_.book_starts.size(), 2u);
  EXPECT_EQ(prints_.book_starts[1].count, param.count);
  EXPECT_EQ(prints_.book_starts[1].per_page, param.per_page);
}

INSTANTIATE_TEST_SUITE_P(Jobs, PrintBookTest,
                         ::testing::Values(BookCase{"ThreeAtTwoToAPageToPdf", 3, 2, true, 2},
                                           BookCase{"FiveAtFourToAPageToPrinter", 5, 4, false, 2},
                                           BookCase{"OneAtOneToAPageToPdf", 1, 1, true, 1}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(PrintTest, ACancelledBookDialogOrPrinterPrintsNothing) {
  Window().Printing().PrintFromBook();  // dialog cancelled
  prints_.book_request = BookPrintRequest{};
  Window().Printing().PrintFromBook();  // printer dialog cancelled
  EXPECT_EQ(prints_.printer_questions, 1);
  EXPECT_TRUE(toolkit_.events.empty());
  EXPECT_TRUE(FilesBesideTheBook().isEmpty());
}

TEST(PrintBookDialogTest, ShowsARequestBringsItIntoRangeAndTellsWhichButtonClosedIt) {
  LevelNames names;
  names.InitLevelNames();
  PrintBookDialog dialog(names);
  EXPECT_EQ(dialog.windowTitle(), "Print puzzles from the book");
  auto* level = dialog.findChild<QComboBox*>("cboLevel");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->count(), 5);
  EXPECT_EQ(level->itemText(4), "Hard");

  dialog.SetRequest({3, 250, 4, false, false});
  BookPrintRequest shown = dialog.Request();
  EXPECT_EQ(shown.level, 3);
  EXPECT_EQ(shown.count, 100);
  EXPECT_EQ(shown.per_page, 4);
  EXPECT_FALSE(shown.caption);
  dialog.SetRequest({-1, 0, 3, true, false});
  shown = dialog.Request();
  EXPECT_EQ(shown.level, 0);
  EXPECT_EQ(shown.count, 1);
  EXPECT_EQ(shown.per_page, 1);
  EXPECT_TRUE(shown.caption);

  dialog.findChild<QPushButton*>("cmdPdf")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.Request().to_pdf);
  dialog.findChild<QPushButton*>("cmdPrint")->click();
  EXPECT_FALSE(dialog.Request().to_pdf);
}

}  // namespace
}  // namespace korvani::ui::testing
