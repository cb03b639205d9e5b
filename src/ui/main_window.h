// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit.h"
#include "print/puzzle_printer.h"
#include "ui/cell_edit.h"
#include "ui/file_dialogs.h"
#include "ui/game_core.h"
#include "ui/player_aids.h"
#include "ui/print_dialogs.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPrinter;
class QPushButton;

namespace korvani::ui {

class StepLogWindow;

// How the window is started: where the puzzle book lives and how the
// random source is seeded.
struct MainWindowOptions {
  std::string profile_path;           // empty: DefaultProfilePath()
  std::optional<std::uint64_t> seed;  // empty: seeded from the clock
  // Where the game in progress is kept and how the window asks about it.
  PlayerAidsOptions aids;
};

// The main window frmSOLVER: the grid of txtCELL cells with its frame, the
// button panel with the level label, and the hidden pop-up menus. It owns
// the core objects and talks to the user only through the toolkit it is
// given, so tests can drive it with a recording toolkit.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // `toolkit` must outlive the window. Runs the start-up sequence: seed,
  // level names, print settings, board, window size, grid.
  MainWindow(Toolkit& toolkit, MainWindowOptions options, QWidget* parent = nullptr);
  ~MainWindow() override;

  // --- Grid -------------------------------------------------------------
  // Sets the window and the cell template up for the engine's BoxSize.
  void SizeWindow();
  // Creates and places cells 1..CellCount and the headings, and places
  // LevLabel. Expects that only the template exists.
  void BuildGrid();
  // Removes the run-time cells and headings and rebuilds the board and the
  // grid for the current BoxSize (callers set it first).
  void RepaintGrid();
  // The cells as a GridString: each cell's text, "0" where empty.
  std::string ReadGridFromCells() const;
  // Writes `grid` into the cells in row-major order through the change
  // handling, as typing would; with `set_givens` every non-"0" character
  // also becomes a given on the board. Characters beyond CellCount are
  // ignored; missing ones leave their cells alone.
  void WriteGridToCells(std::string_view grid, bool set_givens);

  // --- Cell entry ---------------------------------------------------------
  // The change handling of cell `index` (1..CellCount).
  void CellChanged(int index);
  // The digits (in DigitSet order) that no other cell of the row, column
  // or box of `cell` shows.
  std::string AllowedDigits(int cell) const;
  // Opens the digit menu for `cell` at `global_position`.
  void OpenDigitPopup(int cell, QPoint global_position);
  // A click on digit menu item `index` (0..16) for the cell PopupCell.
  void PopupClick(int index);
  int PopupCell() const { return popup_cell_; }

  // --- Commands -----------------------------------------------------------
  // The New button: the level menu at the mouse.
  void ShowLevelMenu();
  // A new puzzle of level `level` (0..4).
  void NewPuzzle(int level);
  void Reset();
  void Clear();
  // Grades the grid on screen and shows its level.
  void TestLevel();
  // Solves the grid on screen and shows the step log.
  void Solve();
  // Offers the next logical step as a hint.
  void Hint();
  // Switches between 9x9 (3) and 16x16 (4) and rebuilds the grid.
  void SetGridBoxSize(int box_size);

  // --- Files ----------------------------------------------------------------
  // The Load button and Ctrl+O: asks for a file and loads it.
  void Load();
  // Reads the grid file `path` into the cells (empty path: nothing). The
  // grid is cleared first, so a file that cannot be read leaves it empty;
  // the digits become the user's, not givens.
  void LoadGridFile(const QString& path);
  // The Save button: the mnuSave menu ("Save As", "Save to book").
  void ShowSaveMenu();
  // "Save As" and Ctrl+S: writes the grid to a .kvn file the user names.
  void SaveAs();
  // Grades the grid on screen and files it in the puzzle book.
  void SaveToBook();

  // --- Printing -------------------------------------------------------------
  // The Print button: the mnuPrint menu.
  void Print();
  // "Print..." and Ctrl+P: the grid on screen on a printer the user picks.
  void PrintOnScreen();
  // "Print to PDF...": the same page into a PDF file the user names.
  void PrintScreenToPdf();
  // "Print puzzles from the book...": fresh puzzles of one level, to a
  // printer or a PDF file.
  void PrintFromBook();

  // The dialogs the commands above ask through; they must outlive the
  // window. Until set, the desktop's own dialogs are used.
  void SetFileDialogs(FileDialogs& dialogs) { file_dialogs_ = &dialogs; }
  void SetPrintDialogs(PrintDialogs& dialogs) { print_dialogs_ = &dialogs; }

  // --- Access for the program and tests --------------------------------
  // Cell `index` (0 is the hidden template), or null out of range.
  CellEdit* Cell(int index) const;
  int CellCount() const { return static_cast<int>(cells_.size()) - 1; }
  QLabel* LevLabel() const { return lev_label_; }
  QMenu* LevelMenu() const { return level_menu_; }
  QMenu* DigitMenu() const { return popup_menu_; }
  QMenu* SaveMenu() const { return save_menu_; }
  QMenu* PrintMenu() const { return print_menu_; }
  // The step-log window of the last solve, or null before the first.
  StepLogWindow* StepLog() const;
  GameCore& Core() { return core_; }
  // Marks, undo, highlighting, the kept game, the clock and friends.
  PlayerAids& Aids() { return *aids_; }
  // Offers to resume a game kept from the last run (called once the
  // window shows, so the question has a window to sit on).
  void OfferToResume();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void CreateButtonPanel();
  void CreateMenus();
  void CreateFileMenu();
  void CreatePrintMenu();
  void PopupUnderButton(QMenu* menu, const char* button_name);
  // Asks for a file name to write until the user gives a new name, agrees
  // to replace a file, or cancels (""). `with_extension` completes the
  // name before it is looked at.
  QString AskSavePath(const QString& title, const QStringList& filters,
                      const std::function<QString(const QString&)>& with_extension);
  // Prints through `draw` on the printer or into the PDF file (whichever
  // is given), telling the user when it fails.
  void PrintOn(QPrinter* printer, const QString& pdf_path,
               const std::function<void(PuzzlePrinter&)>& draw);
  // The designed size is the window's outer size; the client area gets
  // what the frame leaves of it.
  void FitToFrame();
  void CreateHiddenButtons();
  void ClearHeadings();
  void MoveFocus(int index, int row_step, int column_step);
  void ClearGrid(bool reset_label);
  void SetLevelCaption(const QString& caption);
  void SyncSizeMenu();
  void ShowStepLog(const QString& summary);
  void WriteSolution(const std::string& solution);
  QString LevelName(int level) const;
  // The level New dealt `grid` at, when the cells still hold exactly that
  // puzzle; std::nullopt otherwise.
  std::optional<int> DealtLevelOf(const std::string& grid) const;

  Toolkit& toolkit_;
  GameCore core_;

  std::vector<CellEdit*> cells_;          // element 0 is the template
  std::vector<QLabel*> row_headings_;     // txtVerPos
  std::vector<QLabel*> column_headings_;  // txtHorPos
  int popup_cell_ = 0;

  QWidget* button_panel_ = nullptr;  // BtnCreate2
  QLabel* lev_label_ = nullptr;
  QMenu* level_menu_ = nullptr;
  QMenu* popup_menu_ = nullptr;
  QMenu* save_menu_ = nullptr;
  QMenu* print_menu_ = nullptr;
  std::array<QAction*, 17> popup_items_{};
  QAction* size9_action_ = nullptr;
  QAction* size16_action_ = nullptr;
  QPushButton* new_button_ = nullptr;
  QPointer<StepLogWindow> step_log_;
  PlayerAids* aids_ = nullptr;  // a child of the window

  QtFileDialogs own_file_dialogs_;
  QtPrintDialogs own_print_dialogs_;
  FileDialogs* file_dialogs_ = &own_file_dialogs_;
  PrintDialogs* print_dialogs_ = &own_print_dialogs_;
  BookPrintRequest last_book_print_;
  // The puzzle New put in the cells and its level, for the caption of a
  // print of that very grid.
  std::string dealt_grid_;
  int dealt_level_ = 0;
  QSize frame_extra_{0, 0};  // frame size less client size, once known
};

}  // namespace korvani::ui
