// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "creator/core_services.h"
#include "game/game.h"
#include "game/game_listener.h"
#include "game/game_session.h"
#include "platform/toolkit.h"
#include "ui/action_registry.h"
#include "ui/theme.h"

class QLabel;
class QMenu;
class QTimer;

namespace korvani::ui {

class BoardView;
class ButtonPanel;
class FileCommands;
class FileDialogs;
class GameArea;
class GameKeeper;
class HelpWindow;
class PrintCommands;
class PrintDialogs;
class ReplayBar;
class ReplayController;
class StepLogWindow;
class ToolColumn;

// How the window is started: where the puzzle book and the kept game live,
// how the random source is seeded, and how the window asks to resume.
struct MainWindowOptions {
  std::string profile_path;           // empty: DefaultProfilePath()
  std::optional<std::uint64_t> seed;  // empty: seeded from the clock
  // The kept game; empty means "game-in-progress.json" beside the book.
  QString game_file;
  // Asks a Yes/No question with a question mark (resume the game?); empty
  // asks through the toolkit.
  std::function<bool(const QString&)> ask;
  // Monotonic milliseconds for the game clock; empty uses a steady clock.
  MillisecondClock now_ms;
  // The settings file (the theme); empty: korvani.conf in the user's
  // configuration folder.
  QString settings_file;
};

// The main window frmSOLVER: a menu bar (Game, Edit, View, Help), the board
// view with the tool column beside it, the designed button panel with the
// level label, and the designed pop-up menus. It owns the core services,
// the game and its session, and keeps layout, actions and dialogs only: the
// game holds the state, the session carries the commands, the board view
// draws it. The title bar names the game's grid
// file once it has one; Tab goes from the grid to the buttons below it and
// on to the tools beside it.
class MainWindow : public QMainWindow, public GameListener {
  Q_OBJECT

 public:
  // `toolkit` must outlive the window. The window opens empty, 9x9, at its
  // designed size, which is also the least it can be made.
  MainWindow(Toolkit& toolkit, MainWindowOptions options, QWidget* parent = nullptr);
  ~MainWindow() override;

  // --- Commands that need the window ------------------------------------
  // The New button: the level menu at the mouse, or under the button when
  // New came from the keyboard.
  void ShowLevelMenu();
  void ShowSaveMenu();
  void ShowPrintMenu();
  // Solves the grid and shows the step log beside the window.
  void Solve();
  // Switches between 9x9 (3) and 16x16 (4).
  void SetGridBoxSize(int box_size);
  void CopyGrid();
  void PasteGrid();
  void ShowHelp();
  // Offers to resume a game kept from the last run (called once the
  // window shows, so the question has a window to sit on). When the grid
  // is still empty afterwards, the board shows how to begin.
  void OfferToResume();
  // The theme the player chose; stored in the settings.
  void SetThemeChoice(ThemeChoice choice);
  ThemeChoice CurrentThemeChoice() const { return theme_choice_; }
  // When on (off by default; stored in the settings), a 16x16 game opens
  // in a window whose pencil marks stand at least 9 pixels tall, as far as
  // the screen has room: the window follows from the size it had chosen
  // for the grid, as it follows the grid size.
  void SetLargeSixteen(bool on);
  bool LargeSixteen() const { return large_sixteen_; }
  // The size of the window's client area (menu and status bars included)
  // that the window opens at for `box_size`: the designed size, or the
  // large 16x16 size.
  QSize ChosenClientSize(int box_size) const;
  // Loads the grid file `path` (the one named on the command line); a
  // refused file that cleared a game is told in the status bar (see Load).
  void LoadGridFile(const QString& path);
  // Asks for a grid file and loads it. When the file is refused after the
  // grid was cleared of a game, the status bar says that Undo brings the
  // game back, until the game next changes.
  void Load();
  // Loads the grid file `native_path` (the file name's bytes as the system
  // has them, which need not be UTF-8) in the size of the grid it holds,
  // switching the window to that size first: for a file named when the
  // program starts, before the player has chosen a size.
  void OpenGridFile(const QByteArray& native_path);
  // The dialogs the commands ask through; they must outlive the window.
  // Until set, the desktop's own dialogs are used.
  void SetFileDialogs(FileDialogs& dialogs);
  void SetPrintDialogs(PrintDialogs& dialogs);

  // --- The parts, for the program and tests ------------------------------
  Game& GameModel() { return game_; }
  GameSession& Session() { return session_; }
  CoreServices& Services() { return services_; }
  BoardView* Board() const { return board_; }
  ButtonPanel* Panel() const { return panel_; }
  ToolColumn* Tools() const { return tools_; }
  GameArea* Area() const { return area_; }
  // The level label, LevLabel.
  QLabel* LevelLabel() const;
  // The status bar's line with what the nudge shown says.
  QLabel* NudgeLine() const { return nudge_line_; }
  QAction* Action(Command command) const { return actions_.Get(command); }
  const ActionRegistry& Actions() const { return actions_; }
  QMenu* LevelMenu() const { return level_menu_; }
  QMenu* SaveMenu() const { return save_menu_; }
  QMenu* PrintMenu() const { return print_menu_; }
  FileCommands& Files() const { return *files_; }
  PrintCommands& Printing() const { return *printing_; }
  GameKeeper& Keeper() const { return *keeper_; }
  // "Show me how": the replay of the last Solve or Hint, and its controls.
  ReplayController* Replays() const { return replay_; }
  ReplayBar* ReplayControls() const { return replay_bar_; }
  // The step-log window of the last solve, or null before the first.
  StepLogWindow* StepLog() const;
  // The central area at the window's designed size.
  QSize DesignedArea() const;

  void GameChanged(GameChanges changes) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void CreateMenus();
  void ConnectActions();
  // New's "Beyond Hard" submenu of the expert bands; one for each menu
  // that offers New.
  QMenu* MakeBandMenu();
  // The band submenus are enabled while the expert set is on and the grid
  // is 9x9.
  void UpdateBandMenus();
  // The expert switch as the profile keeps it between runs. A book that
  // cannot be read is told once per call, and the switch reads off.
  bool StoredExpertOption();
  void StoreExpertOption(bool on);
  ProfileSnapshot ReadBookForOptions();
  void PopupUnder(QMenu* menu, const char* button_name);
  void ApplyTheme();
  void UpdateClock();
  void UpdateTitle();
  // What pausing the game takes away: the commands that would show or
  // change the hidden grid.
  void UpdatePausedCommands();
  // The prompt on an empty grid at start, until the player does anything.
  void ShowStartPrompt();
  void SetTabOrder();
  void ShowStepLog(const SolveOutcome& outcome);
  // Shows `log` under `summary` in the step-log window, opening it beside
  // the main window the first time; keeps the text when it shows `log`
  // already.
  StepLogWindow* ShowLog(const std::string& log, const QString& summary);
  // Empties the step-log window when the solve it shows is not one of
  // the puzzle on screen (after New, Load, Clear, ...).
  void FollowGameInStepLog();
  // The status line after a load that came to `outcome`.
  void TellLoad(LoadOutcome outcome);
  // Keeps `value` under `key` in the settings file; a failure is told once.
  void StoreSetting(const QString& key, const QVariant& value);
  void ShowAbout();
  // The size of the window's client area (menu bar included) at the
  // designed outer size for `box_size`.
  QSize DesignedClientSize(int box_size) const;
  // The height of the menu bar and the status bar together.
  QSize BarsHeight() const;
  // True when the window is at ChosenClientSize of the grid it follows.
  bool AtChosenSize() const;
  void ResizeToChosenSize();
  // Follows the grid size: the least size, and the chosen size when the
  // window had the chosen size of the grid before.
  void FitToGridSize();
  // The designed size is the window's outer size; the client area gets
  // what the frame leaves of it, known once the window shows.
  void FitToFrame();

  Toolkit& toolkit_;
  CoreServices services_;
  Game game_;
  GameSession session_;
  ActionRegistry actions_;
  BoardView* board_ = nullptr;
  ToolColumn* tools_ = nullptr;
  ButtonPanel* panel_ = nullptr;
  QLabel* nudge_line_ = nullptr;
  GameArea* area_ = nullptr;
  QMenu* level_menu_ = nullptr;
  QMenu* save_menu_ = nullptr;
  QMenu* print_menu_ = nullptr;
  std::vector<QMenu*> band_menus_;
  std::unique_ptr<FileCommands> files_;
  std::unique_ptr<PrintCommands> printing_;
  GameKeeper* keeper_ = nullptr;
  ReplayBar* replay_bar_ = nullptr;
  ReplayController* replay_ = nullptr;
  QTimer* tick_ = nullptr;
  QPointer<StepLogWindow> step_log_;
  QPointer<HelpWindow> help_;
  // The settings key of the large 16x16 window.
  static constexpr char kLargeSixteenSetting[] = "view/large_16x16";

  QSize frame_extra_{0, 0};  // frame size less client size, once known
  // The grid the solve shown in the step log started from.
  std::string step_log_start_;
  bool large_sixteen_ = false;
  int sized_for_box_ = 3;  // the grid size the window's size follows
  bool dark_ = false;
  QString settings_file_;
  // False when the settings name stands for something other than a small
  // regular file: it is then neither read nor written.
  bool settings_usable_ = false;
  bool settings_failure_told_ = false;
  ThemeChoice theme_choice_ = ThemeChoice::kDesktop;
};

}  // namespace korvani::ui
