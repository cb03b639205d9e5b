// Korvani Sudoku. Licensed under the MIT licence.
// Save As and Load through the file dialogs; the menus and keys of files.
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <fstream>

#include "engine/exhaustive_solver.h"
#include "files_fixture.h"
#include "ui/file_commands.h"

namespace korvani::ui::testing {
namespace {

constexpr char kOverwrite[] = "File already exists\r\rOverwrite";

struct SaveName {
  const char* typed;
  const char* saved;
};

class SaveAsNameTest : public FilesTest, public ::testing::WithParamInterface<SaveName> {};

TEST_P(SaveAsNameTest, AddsTheExtensionOnlyWhenTheNameLacksItExactly) {
  Show(puzzle_);
  files_.save_answers = {Path(GetParam().typed)};
  Window().Files().SaveAs();

  ASSERT_EQ(files_.saves.size(), 1u);
  EXPECT_EQ(files_.saves[0].title, "Type in the name you want to save with");
  EXPECT_EQ(FilesBesideTheBook(), QStringList{GetParam().saved});
  EXPECT_EQ(ReadBytes(Path(GetParam().saved)), QByteArray::fromStdString(puzzle_ + "\r\n"));
  EXPECT_TRUE(toolkit_.messages.empty());
  EXPECT_TRUE(toolkit_.questions.empty());
}

INSTANTIATE_TEST_SUITE_P(Names, SaveAsNameTest,
                         ::testing::Values(SaveName{"puzzle", "puzzle.kvn"},
                                           SaveName{"puzzle.kvn", "puzzle.kvn"},
                                           SaveName{"PUZZLE.KVN", "PUZZLE.KVN.kvn"},
                                           SaveName{"a.kvn.txt", "a.kvn.txt"}));

TEST_F(FilesTest, SaveAsOnAnEmptyGridWritesZerosAndCancelWritesNothing) {
  files_.save_answers = {Path("empty")};
  Window().Files().SaveAs();
  EXPECT_EQ(ReadBytes(Path("empty.kvn")), QByteArray(81, '0') + "\r\n");

  Window().Files().SaveAs();  // the dialog is cancelled
  EXPECT_EQ(files_.saves.size(), 2u);
  EXPECT_EQ(FilesBesideTheBook(), QStringList{"empty.kvn"});
  EXPECT_TRUE(toolkit_.messages.empty());
}

TEST_F(FilesTest, OverwriteYesReplacesTheFile) {
  WriteBytes(Path("old.kvn"), "old content\r\n");
  Show(puzzle_);
  files_.save_answers = {Path("old.kvn")};
  toolkit_.answers = {true};
  Window().Files().SaveAs();

  EXPECT_EQ(toolkit_.questions, std::vector<std::string>{kOverwrite});
  EXPECT_EQ(ReadBytes(Path("old.kvn")), QByteArray::fromStdString(puzzle_ + "\r\n"));
  EXPECT_EQ(FilesBesideTheBook(), QStringList{"old.kvn"});
}

TEST_F(FilesTest, OverwriteNoAsksForANameAgainAndCancelKeepsTheOldFile) {
  WriteBytes(Path("old.kvn"), "old content\r\n");
  Show(puzzle_);
  files_.save_answers = {Path("old"), Path("old.kvn")};  // then cancel
  toolkit_.answers = {false, false};
  Window().Files().SaveAs();

  EXPECT_EQ(files_.saves.size(), 3u);
  EXPECT_EQ(toolkit_.questions, (std::vector<std::string>{kOverwrite, kOverwrite}));
  EXPECT_EQ(ReadBytes(Path("old.kvn")), "old content\r\n");
  EXPECT_EQ(FilesBesideTheBook(), QStringList{"old.kvn"});
}

TEST_F(FilesTest, AWriteThatFailsNamesThePathAndLeavesNothingBehind) {
  Show(puzzle_);
  const QString missing_folder = Path("no such folder/grid.kvn");
  files_.save_answers = {missing_folder};
  Window().Files().SaveAs();
  ASSERT_EQ(toolkit_.messages.size(), 1u);
  EXPECT_NE(toolkit_.messages[0].text.find(missing_folder.toStdString()), std::string::npos)
      << toolkit_.messages[0].text;
  EXPECT_EQ(toolkit_.messages[0].icon, MessageIcon::kCritical);
  EXPECT_TRUE(FilesBesideTheBook().isEmpty());
}

TEST_F(FilesTest, AFolderIsNotOverwrittenAndTheDialogComesBack) {
  ASSERT_TRUE(QDir(folder_.path()).mkdir("grids.kvn"));
  files_.save_answers = {Path("grids.kvn")};  // then cancel
  Window().Files().SaveAs();
  EXPECT_EQ(files_.saves.size(), 2u);
  EXPECT_TRUE(toolkit_.questions.empty());
  ASSERT_EQ(toolkit_.messages.size(), 1u);
  EXPECT_NE(toolkit_.messages[0].text.find(Path("grids.kvn").toStdString() + " is a folder"),
            std::string::npos);
  EXPECT_TRUE(QFileInfo(Path("grids.kvn")).isDir());
}

TEST_F(FilesTest, AReadOnlyFolderKeepsTheOldFileWhole) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  const QString folder = Path("locked");
  ASSERT_TRUE(QDir(folder_.path()).mkdir("locked"));
  WriteBytes(folder + "/grid.kvn", "old content\r\n");
  ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
  Show(puzzle_);
  files_.save_answers = {folder + "/grid.kvn"};
  toolkit_.answers = {true};
  Window().Files().SaveAs();
  chmod(QFile::encodeName(folder).constData(), 0755);

  EXPECT_EQ(ReadBytes(folder + "/grid.kvn"), "old content\r\n");
  ASSERT_EQ(toolkit_.messages.size(), 1u);
  EXPECT_NE(toolkit_.messages[0].text.find((folder + "/grid.kvn").toStdString()),
            std::string::npos);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"grid.kvn"});
}

TEST_F(FilesTest, ASavedGridLoadsBackIntoTheSameCellsAsThePlayersDigits) {
  for (int box_size : {3, 4}) {
    SCOPED_TRACE(box_size);
    Window().SetGridBoxSize(box_size);
    const std::string grid =
        box_size == 3 ? puzzle_ : CorpusGrids("gecode_janko_16x16.txt", 1).front();
    Show(grid);
    const QString path = Path(QString("round%1.kvn").arg(box_size));
    files_.save_answers = {path};
    Window().Files().SaveAs();
    Session().Clear();
    ASSERT_EQ(Grid(), std::string(grid.size(), '0'));

    files_.open_answers = {path};
    QTest::mouseClick(Window().findChild<QToolButton*>("btnLoad"), Qt::LeftButton);
    EXPECT_EQ(Grid(), grid);
    EXPECT_EQ(Window().LevelLabel()->text(), "Level : ");
    EXPECT_TRUE(toolkit_.messages.empty());
    EXPECT_EQ(GameModel().Givens(), std::string(grid.size(), '0'));
  }
  ASSERT_EQ(files_.opens.size(), 2u);
  EXPECT_EQ(files_.opens[0].filters.size(), 2);
  EXPECT_TRUE(files_.opens[0].filters[0].contains("(*.kvn)"));
  EXPECT_TRUE(files_.opens[0].filters[1].contains("(*)"));
}

TEST_F(FilesTest, CancellingTheLoadDialogLeavesTheGridAlone) {
  Show(puzzle_);
  Window().Files().Load();
  EXPECT_EQ(files_.opens.size(), 1u);
  EXPECT_EQ(Grid(), puzzle_);
  EXPECT_TRUE(toolkit_.messages.empty());
}

TEST_F(FilesTest, AFileNamedOnTheCommandLineLoadsAndAMissingOneSaysSo) {
  WriteBytes(Path("line.kvn"), QByteArray::fromStdString(puzzle_ + "\r\n"));
  Window().LoadGridFile(Path("line.kvn"));
  EXPECT_EQ(Grid(), puzzle_);
  Window().LoadGridFile(Path("gone.kvn"));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The file " + Path("gone.kvn").toStdString() +
                                                     " does not exist."});
}

TEST_F(FilesTest, AFileNamedOnTheCommandLineOpensInItsOwnSize) {
  const std::string big = CorpusGrids("gecode_janko_16x16.txt", 1).front();
  ASSERT_EQ(big.size(), 256u);
  // Any file holds any form the command line reads: here the 16x16 digits
  // typed in lower case.
  const QString lower = QString::fromStdString(big).toLower();
  // Each file switches the size.
  for (const auto& [name, line] : {std::pair{"start.kvn", QString::fromStdString(big)},
                                   {"start.txt", QString::fromStdString(puzzle_)},
                                   {"start.txt", lower},
                                   {"start.kvn", QString::fromStdString(puzzle_)}}) {
    const std::string grid = line.toUpper().toStdString();
    SCOPED_TRACE(std::string(name) + " " + std::to_string(grid.size()));
    WriteBytes(Path(name), (line + "\r\n").toUtf8());
    Window().OpenGridFile(QFile::encodeName(Path(name)));
    EXPECT_EQ(Grid(), grid);
    EXPECT_EQ(GameModel().Shape().GridSize() * GameModel().Shape().GridSize(),
              static_cast<int>(grid.size()));
    EXPECT_TRUE(
        Window().Action(grid.size() == 256 ? Command::kSize16 : Command::kSize9)->isChecked());
  }
  EXPECT_TRUE(toolkit_.messages.empty()) << toolkit_.messages.front().text;
}

TEST_F(FilesTest, AFileNameThatIsNotUtf8OpensFromTheCommandLineAndNamesTheGame) {
  // "café.kvn" in Latin-1: the 0xE9 byte is no UTF-8, and no QString
  // holds the name, so the bytes go to the file system as they are.
  const QByteArray name = QFile::encodeName(folder_.path()) + "/caf\xE9.kvn";
  {
    std::ofstream out(name.toStdString(), std::ios::binary);
    out << puzzle_ << "\r\n";
  }
  Window().OpenGridFile(name);
  EXPECT_TRUE(toolkit_.messages.empty()) << toolkit_.messages.front().text;
  EXPECT_EQ(Grid(), puzzle_);
  EXPECT_EQ(GameModel().FilePath(), name.toStdString());
  EXPECT_TRUE(Window().windowTitle().contains("caf")) << Window().windowTitle().toStdString();

  // A missing one is named in the message, not refused as "does not exist"
  // for a name it never looked up.
  Window().OpenGridFile(QFile::encodeName(folder_.path()) + "/gon\xE9.kvn");
  ASSERT_EQ(toolkit_.messages.size(), 1u);
  EXPECT_NE(toolkit_.messages[0].text.find("gon\xE9.kvn does not exist."), std::string::npos);
}

TEST_F(FilesTest, MenusOfferTheCommandsAndTheKeysReachThem) {
  QStringList save_items;
  for (QAction* item : Window().SaveMenu()->actions()) save_items << item->text();
  EXPECT_EQ(save_items, QStringList({"Save As", "Save to book", "Export..."}));
  QStringList print_items;
  for (QAction* item : Window().PrintMenu()->actions()) {
    if (!item->isSeparator()) print_items << item->text();
  }
  EXPECT_EQ(print_items,
            QStringList({"Print...", "Print to PDF...", "Print puzzles from the book..."}));

  struct Key {
    QKeySequence keys;
    const char* action;
  };
  for (const Key& key : {Key{QKeySequence(Qt::CTRL | Qt::Key_O), "mnuLoad"},
                         Key{QKeySequence(Qt::CTRL | Qt::Key_S), "mnuSaveFile"},
                         Key{QKeySequence(Qt::CTRL | Qt::Key_P), "mnuPrintGrid"}}) {
    auto* action = Window().findChild<QAction*>(key.action);
    ASSERT_NE(action, nullptr) << key.action;
    EXPECT_EQ(action->shortcut(), key.keys) << key.action;
    EXPECT_TRUE(Window().actions().contains(action)) << key.action;
  }
  ShowActive();
  Press(Qt::Key_O, Qt::ControlModifier);
  Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(files_.opens.size(), 1u);
  EXPECT_EQ(files_.saves.size(), 1u);
}

TEST_F(FilesTest, TheNewSaveAndPrintButtonsOpenTheirMenus) {
  Window().show();
  for (const char* name : {"BtnCreate", "BtnSave", "btnPrint"}) {
    QTest::mouseClick(Window().findChild<QWidget*>(name), Qt::LeftButton);
    QMenu* menu = std::string_view(name) == "BtnCreate" ? Window().LevelMenu()
                  : std::string_view(name) == "BtnSave" ? Window().SaveMenu()
                                                        : Window().PrintMenu();
    EXPECT_TRUE(menu->isVisible()) << name;
    menu->hide();
  }
}

}  // namespace
}  // namespace korvani::ui::testing
