// Korvani Sudoku. Licensed under the MIT licence.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <cmath>

#include "creator/puzzle_book.h"
#include "engine/exhaustive_solver.h"
#include "engine/expert/expert_solver.h"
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

// The first `count` puzzles of the rated bank that both the bank and the
// expert rating put in `band`.
std::vector<std::string> BandPuzzles(ExpertBand band, std::size_t count) {
  std::vector<std::string> found;
  for (const std::string& line : korvani::testing::DataLines("corpus/se_bank_rated_9x9.txt")) {
    const int listed = static_cast<int>(std::lround(std::stod(line.substr(82)) * 10));
    if (listed < LeastRating(band) || listed > MostRating(band)) continue;
    const std::string grid = line.substr(0, 81);
    const int tenths = expert::ExpertSolver{}.Rate(grid).rating;
    if (tenths >= LeastRating(band) && tenths <= MostRating(band)) found.push_back(grid);
    if (found.size() == count) break;
  }
  return found;
}

class PrintTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    Session().NewPuzzle(Level::kEasy);
    puzzle_ = Grid();
    toolkit_.events.clear();
  }
  // Files `puzzles` under `band` in the book beside what it holds.
  void FileInBook(ExpertBand band, const std::vector<std::string>& puzzles) {
    QByteArray book = ReadBytes(Path("book.ini"));
    book += "[" + QByteArray::fromStdString(ExpertBook::Section(band)) + "]\r\n";
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
      book += QByteArray::number(static_cast<int>(k) + 1) + "=" +
              QByteArray::fromStdString(EncodeBookForm(puzzles[k], "123456789")) + "\r\n";
    }
    WriteBytes(Path("book.ini"), book);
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
  Session().NewPuzzle(Level::kHard);
  ASSERT_EQ(Window().LevelLabel()->text(), "Current Skill Level: Hard");
  files_.save_answers = {Path("dealt")};
  Window().Printing().PrintScreenToPdf();
  EXPECT_EQ(Window().Printing().Settings().PrintLevels, std::vector<BookLevel>{Level::kHard});

  // With a digit of the player's on it, the grid is not the dealt puzzle:
  // printing grades it afresh, as designed.
  const std::string dealt = Grid();
  const std::size_t empty = dealt.find('0');
  Type(static_cast<int>(empty) + 1, QString(QChar(SolveExhaustive(dealt, 3).solution[empty])));
  files_.save_answers = {Path("typed")};
  Window().Printing().PrintScreenToPdf();
  EXPECT_NE(Window().Printing().Settings().PrintLevels, std::vector<BookLevel>{Level::kHard});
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
  BookLevel level;
  int count;
  int per_page;
  bool to_pdf;
  int pages;
};

class PrintBookTest : public PrintTest, public ::testing::WithParamInterface<BookCase> {};

TEST_P(PrintBookTest, PrintsFreshPuzzlesSeveralToAPage) {
  const BookCase& param = GetParam();
  const ExpertBand* band = std::get_if<ExpertBand>(&param.level);
  // Stored band puzzles spare the test the making of new ones.
  if (band != nullptr) {
    Window().Action(Command::kExpertTechniques)->setChecked(true);
    FileInBook(*band, BandPuzzles(*band, 2));
  }
  BookPrintRequest request;
  request.level = param.level;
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
    // Shuffled, a band puzzle still rates in its band.
    if (band != nullptr) {
      const int tenths = expert::ExpertSolver{}.Rate(grid).rating;
      EXPECT_GE(tenths, LeastRating(*band)) << grid;
      EXPECT_LE(tenths, MostRating(*band)) << grid;
    }
  }
  EXPECT_EQ(settings.PrintLevels,
            std::vector<BookLevel>(static_cast<std::size_t>(param.count), param.level));
  const std::optional<QString> text = PdfText(target);
  if (text.has_value()) {
    const std::string caption =
        "Korvani Sudoku - Level: " + BookLevelName(param.level, Session().Names());
    EXPECT_EQ(text->count(QString::fromStdString(caption)), param.count) << text->toStdString();
  }
  EXPECT_EQ(settings.PuzzlesPerPage, param.per_page);
  EXPECT_EQ(GameModel().Givens(), puzzle_);
  EXPECT_EQ(Grid(), puzzle_);

  // The dialog starts from what was asked last time.
  Window().Printing().PrintFromBook();
  ASSERT_EQ(prints_.book_starts.size(), 2u);
  EXPECT_EQ(prints_.book_starts[1].level, param.level);
  EXPECT_EQ(prints_.book_starts[1].count, param.count);
  EXPECT_EQ(prints_.book_starts[1].per_page, param.per_page);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, PrintBookTest,
    ::testing::Values(BookCase{"ThreeAtTwoToAPageToPdf", Level::kEasy, 3, 2, true, 2},
                      BookCase{"FiveAtFourToAPageToPrinter", Level::kEasy, 5, 4, false, 2},
                      BookCase{"OneAtOneToAPageToPdf", Level::kEasy, 1, 1, true, 1},
                      BookCase{"TwoToughAtTwoToAPageToPdf", ExpertBand::kTough, 2, 2, true, 1}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(PrintTest, ACancelledBookDialogOrPrinterPrintsNothing) {
  Window().Printing().PrintFromBook();  // dialog cancelled
  prints_.book_request = BookPrintRequest{};
  Window().Printing().PrintFromBook();  // printer dialog cancelled
  EXPECT_EQ(prints_.printer_questions, 1);
  EXPECT_TRUE(toolkit_.events.empty());
  EXPECT_TRUE(FilesBesideTheBook().isEmpty());
}

TEST_F(PrintTest, TheBandsAreOfferedWithTheExpertTechniquesOnNineByNineGridsOnly) {
  // As New offers them.
  Window().Printing().PrintFromBook();
  Window().Action(Command::kExpertTechniques)->setChecked(true);
  Window().Printing().PrintFromBook();
  Window().SetGridBoxSize(4);
  Window().Printing().PrintFromBook();
  EXPECT_EQ(prints_.band_offers,
            (std::vector<BandOffer>{BandOffer::kDesignedOnly, BandOffer::kWithBands,
                                    BandOffer::kDesignedOnly}));

  // A band asked for all the same is refused before any printer is chosen.
  BookPrintRequest request;
  request.level = ExpertBand::kTough;
  prints_.book_request = request;
  Window().Printing().PrintFromBook();
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"The levels beyond Hard are made for 9x9 grids only."});
  EXPECT_EQ(prints_.printer_questions, 0);
  EXPECT_TRUE(toolkit_.events.back().starts_with("message "));
}

TEST_F(PrintTest, ACancelledBandPuzzlePrintsNothing) {
  BookPrintRequest request;
  request.level = ExpertBand::kFiendish;
  request.to_pdf = true;
  prints_.book_request = request;
  files_.save_answers = {Path("fiendish")};
  Window().Action(Command::kExpertTechniques)->setChecked(true);
  toolkit_.cancel_waiting = true;
  Window().Printing().PrintFromBook();

  EXPECT_EQ(toolkit_.events,
            (std::vector<std::string>{"show frmRating", "run", "unload frmRating"}));
  EXPECT_TRUE(toolkit_.messages.empty());
  EXPECT_TRUE(FilesBesideTheBook().isEmpty());
  EXPECT_EQ(Grid(), puzzle_);
}

TEST_F(FilesTest, TheCaptionOfAPuzzleDealtFromABandNamesTheBand) {
  // An easy puzzle filed under Tough by hand: the caption names the band it
  // was dealt from, as it names a dealt level.
  const QByteArray book =
      "[3Tough]\r\n1=" + QByteArray::fromStdString(EncodeBookForm(puzzle_, "123456789")) + "\r\n";
  WriteBytes(Path("book.ini"), book);
  Session().NewPuzzle(ExpertBand::kTough);
  ASSERT_EQ(Window().LevelLabel()->text(), "Current Skill Level: Tough");
  files_.save_answers = {Path("tough")};
  Window().Printing().PrintScreenToPdf();
  EXPECT_EQ(Window().Printing().Settings().PrintLevels, std::vector<BookLevel>{ExpertBand::kTough});
  const std::optional<QString> text = PdfText(Path("tough.pdf"));
  if (text.has_value()) {
    EXPECT_TRUE(text->contains("Korvani Sudoku - Level: Tough")) << text->toStdString();
  }
}

TEST(PrintBookDialogTest, ShowsARequestBringsItIntoRangeAndTellsWhichButtonClosedIt) {
  const LevelNames names;
  PrintBookDialog dialog(names, BandOffer::kDesignedOnly);
  EXPECT_EQ(dialog.windowTitle(), "Print puzzles from the book");
  auto* level = dialog.findChild<QComboBox*>("cboLevel");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->count(), 5);
  EXPECT_EQ(level->itemText(4), "Hard");

  dialog.SetRequest({Level::kDifficult, 250, 4, false, false});
  BookPrintRequest shown = dialog.Request();
  EXPECT_EQ(shown.level, BookLevel(Level::kDifficult));
  EXPECT_EQ(shown.count, 100);
  EXPECT_EQ(shown.per_page, 4);
  EXPECT_FALSE(shown.caption);
  // A level the box does not offer comes back as the nearest it does.
  dialog.SetRequest({Level::kHarder, 0, 3, true, false});
  shown = dialog.Request();
  EXPECT_EQ(shown.level, BookLevel(Level::kHard));
  EXPECT_EQ(shown.count, 1);
  EXPECT_EQ(shown.per_page, 1);
  EXPECT_TRUE(shown.caption);

  dialog.findChild<QPushButton*>("cmdPdf")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.Request().to_pdf);
  dialog.findChild<QPushButton*>("cmdPrint")->click();
  EXPECT_FALSE(dialog.Request().to_pdf);
}

TEST(PrintBookDialogTest, OffersTheBandsAfterTheDesignedLevelsWhenAsked) {
  LevelNames names;
  struct Case {
    BandOffer offer;
    std::vector<QString> bands;   // the texts after Hard
    BookLevel fiendish_shown_as;  // what a request for Fiendish comes back as
  };
  for (const Case& c : {Case{BandOffer::kWithBands,
                             {"Tough (3.5 to 4.9)", "Fiendish (5.0 to 6.9)",
                              "Diabolical (7.0 to 8.9)", "Extreme (9.0 and up)"},
                             ExpertBand::kFiendish},
                        Case{BandOffer::kDesignedOnly, {}, Level::kHard}}) {
    SCOPED_TRACE(c.bands.size());
    PrintBookDialog dialog(names, c.offer);
    auto* level = dialog.findChild<QComboBox*>("cboLevel");
    ASSERT_NE(level, nullptr);
    std::vector<QString> after_hard;
    for (int item = 0; item < level->count(); ++item) {
      if (item > kHardestMenuLevel && !level->itemText(item).isEmpty()) {
        after_hard.push_back(level->itemText(item));
      }
    }
    EXPECT_EQ(level->itemText(kHardestMenuLevel), "Hard");
    EXPECT_EQ(after_hard, c.bands);

    BookPrintRequest request;
    request.level = ExpertBand::kFiendish;
    dialog.SetRequest(request);
    EXPECT_EQ(dialog.Request().level, c.fiendish_shown_as);
    EXPECT_EQ(level->currentText(), c.offer == BandOffer::kWithBands ? c.bands[1] : "Hard");
    request.level = Level::kModerate;
    dialog.SetRequest(request);
    EXPECT_EQ(dialog.Request().level, BookLevel(Level::kModerate));
  }
}

}  // namespace
}  // namespace korvani::ui::testing
