// Korvani Sudoku. Licensed under the MIT licence.
// The menus of the window and what each action runs.
#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "ui/board_view.h"
#include "ui/button_panel.h"
#include "ui/file_commands.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/print_commands.h"
#include "ui/replay_controller.h"
#include "ui/screen_fit.h"
#include "ui/symmetry_option.h"
#include "ui/theme.h"

namespace korvani::ui {

// Builds the three pop-up menus shown by the panel buttons and the four menu-bar menus from the
// actions in the registry. The same QAction is added to several menus, so a check mark, enabled
// state or shortcut set on it shows in all of them. The constructor runs this before
// ConnectActions and before it shares the owner's colours with every QMenu it finds under the
// window, so each menu made here must be a descendant of the window.
void MainWindow::CreateMenus() {
  // The designed pop-up menus, shown by the New, Save and Print buttons.
  level_menu_ = new QMenu(tr("Level"), this);
  level_menu_->setObjectName("mnuLevel");
  for (Level level : kMenuLevels) level_menu_->addAction(actions_.LevelItem(level));
  // Each MakeBandMenu call makes a new submenu, and the New menu at 711 makes a second one. Both
  // are recorded in band_menus_, so UpdateBandMenus enables or disables the two together.
  level_menu_->addMenu(MakeBandMenu());
  level_menu_->addSeparator();
  level_menu_->addAction(Action(Command::kTestLevel));
  level_menu_->addSeparator();
  // These size items are the same actions as in the View menu. SetGridBoxSize and GameChanged set
  // their check marks from the game's box size, not from the click.
  level_menu_->addAction(Action(Command::kSize9));
  level_menu_->addAction(Action(Command::kSize16));

  save_menu_ = new QMenu(tr("Save"), this);
  save_menu_->setObjectName("mnuSave");
  save_menu_->addAction(Action(Command::kSaveAs));
  save_menu_->addAction(Action(Command::kSaveToBook));
  save_menu_->addAction(Action(Command::kExport));

  print_menu_ = new QMenu(tr("Print"), this);
  print_menu_->setObjectName("mnuPrint");
  print_menu_->addAction(Action(Command::kPrintGrid));
  print_menu_->addAction(Action(Command::kPrintPdf));
  print_menu_->addSeparator();
  print_menu_->addAction(Action(Command::kPrintBook));

  // The menu bar of a desktop game, beside the designed buttons.
  QMenu* game_menu = menuBar()->addMenu(tr("&Game"));
  game_menu->setObjectName("mnuBarGame");
  QMenu* new_menu = game_menu->addMenu(tr("&New"));
  new_menu->setObjectName("mnuBarNew");
  for (Level level : kMenuLevels) new_menu->addAction(actions_.LevelItem(level));
  new_menu->addMenu(MakeBandMenu());
  for (Command command :
       {Command::kPlayThisGrid, Command::kTestLevel, Command::kHint, Command::kNudge,
        Command::kCheck, Command::kSolve, Command::kShowMeHow, Command::kPause}) {
    game_menu->addAction(Action(command));
  }
  QMenu* replay_menu = game_menu->addMenu(tr("&Replay"));
  replay_menu->setObjectName("mnuBarReplay");
  for (Command command : {Command::kReplayFirst, Command::kReplayPreviousMethod,
                          Command::kReplayPrevious, Command::kReplayPlay, Command::kReplayNext,
                          Command::kReplayNextMethod, Command::kReplayLast, Command::kReplaySlower,
                          Command::kReplayFaster, Command::kReplayLeave}) {
    replay_menu->addAction(Action(command));
  }
  game_menu->addSeparator();
  for (Command command :
       {Command::kLoad, Command::kSaveAs, Command::kSaveToBook, Command::kExport}) {
    game_menu->addAction(Action(command));
  }
  game_menu->addSeparator();
  for (Command command : {Command::kPrintGrid, Command::kPrintPdf, Command::kPrintBook}) {
    game_menu->addAction(Action(command));
  }
  game_menu->addSeparator();
  game_menu->addAction(Action(Command::kQuit));

  QMenu* edit_menu = menuBar()->addMenu(tr("&Edit"));
  edit_menu->setObjectName("mnuBarEdit");
  for (Command command : {Command::kUndo, Command::kRedo, Command::kCopy, Command::kPaste,
                          Command::kNotes, Command::kFillCandidates, Command::kClearMarks,
                          Command::kAutoRemoveMarks, Command::kClear, Command::kReset}) {
    edit_menu->addAction(Action(command));
    // The separators fall after Redo, Paste and AutoRemoveMarks, wherever those stand in the list,
    // so moving a command changes which group it joins.
    if (command == Command::kRedo || command == Command::kPaste ||
        command == Command::kAutoRemoveMarks) {
      edit_menu->addSeparator();
    }
  }

  QMenu* view_menu = menuBar()->addMenu(tr("&View"));
  view_menu->setObjectName("mnuBarView");
  view_menu->addAction(Action(Command::kSize9));
  view_menu->addAction(Action(Command::kSize16));
  view_menu->addAction(Action(Command::kLargeSixteen));
  view_menu->addSeparator();
  for (Command command :
       {Command::kTintFocus, Command::kTintPeers, Command::kTintSameDigit, Command::kShowClock}) {
    view_menu->addAction(Action(command));
  }
  view_menu->addSeparator();
  QMenu* colours = view_menu->addMenu(tr("&Colours"));
  colours->setObjectName("mnuBarColours");
  for (Command command : {Command::kThemeLight, Command::kThemeDark, Command::kThemeDesktop}) {
    colours->addAction(Action(command));
  }
  view_menu->addSeparator();
  QMenu* symmetry = view_menu->addMenu(tr("&Symmetry of new puzzles"));
  symmetry->setObjectName("mnuBarSymmetry");
  for (Symmetry kind : kSymmetryKinds) {
    symmetry->addAction(actions_.SymmetryItem(kind));
    // Separators follow kNone and kAntidiagonal in whatever order kSymmetryKinds gives. Reordering
    // that list moves the groups with it.
    if (kind == Symmetry::kNone || kind == Symmetry::kAntidiagonal) symmetry->addSeparator();
  }
  view_menu->addAction(Action(Command::kExpertTechniques));

  QMenu* help_menu = menuBar()->addMenu(tr("&Help"));
  help_menu->setObjectName("mnuBarHelp");
  help_menu->addAction(Action(Command::kHelp));
  help_menu->addAction(Action(Command::kAbout));
}

// Every call parents a new menu to the window and records it in band_menus_. The band QActions
// themselves are shared by every band menu, so one connection per band in ConnectActions serves
// them all.
QMenu* MainWindow::MakeBandMenu() {
  // The band levels are the expert set's: they wait until it is on, and
  // they are 9x9 only. UpdateBandMenus keeps both menus in step.
  auto* menu = new QMenu(tr("Beyond Hard"), this);
  menu->setObjectName("mnuBeyondHard");
  for (ExpertBand band : kExpertBands) menu->addAction(actions_.BandItem(band));
  band_menus_.push_back(menu);
  return menu;
}

void MainWindow::UpdateBandMenus() {
  // For example, with the expert switch on and a 16x16 grid (box size 4), both band menus are
  // disabled. This runs from the constructor, from GameChanged on a shape change and from the
  // expert toggle, which are the three things it depends on.
  const bool offered =
      Action(Command::kExpertTechniques)->isChecked() && game_.Shape().BoxSize() == 3;
  for (QMenu* menu : band_menus_) menu->setEnabled(offered);
}

void MainWindow::ConnectActions() {
  // Connects with the window as context, so the handlers are dropped with the window. triggered
  // passes a bool, which Qt lets the parameterless lambdas below ignore.
  const auto on = [this](Command command, auto handler) {
    connect(Action(command), &QAction::triggered, this, handler);
  };
  for (Level level : kMenuLevels) {
    // The click leaves focus on the menu or button, so focus goes back to the board for typing at
    // once.
    connect(actions_.LevelItem(level), &QAction::triggered, this, [this, level] {
      session_.NewPuzzle(level);
      board_->setFocus();
    });
  }
  for (ExpertBand band : kExpertBands) {
    connect(actions_.BandItem(band), &QAction::triggered, this, [this, band] {
      session_.NewPuzzle(band);
      board_->setFocus();
    });
  }
  for (Symmetry kind : kSymmetryKinds) {
    // The dealer takes the symmetry at once for the next deal, and it is written to the profile.
    // The constructor reads it from there on the next run.
    connect(actions_.SymmetryItem(kind), &QAction::triggered, this, [this, kind] {
      services_.dealer.SetSymmetry(kind);
      StoreSymmetryOption(services_.profile, services_.book.ProfilePath(), kind);
    });
  }
  on(Command::kNew, [this] { ShowLevelMenu(); });
  on(Command::kClear, [this] { session_.Clear(); });
  on(Command::kReset, [this] { session_.Reset(); });
  on(Command::kPrintMenu, [this] { ShowPrintMenu(); });
  on(Command::kSolve, [this] { Solve(); });
  on(Command::kHint, [this] {
    session_.Hint();
    // A hint that found nothing changes no cell, yet leaves a solve to show.
    replay_->Refresh();
  });
  on(Command::kNudge, [this] {
    session_.Nudge();
    // The first nudge leaves a solve to show, opening at its finding.
    replay_->Refresh();
  });
  on(Command::kLoad, [this] { Load(); });
  on(Command::kSaveMenu, [this] { ShowSaveMenu(); });
  on(Command::kTestLevel, [this] { session_.TestLevel(); });
  on(Command::kPlayThisGrid, [this] { session_.PlayThisGrid(); });
  on(Command::kThemeLight, [this] { SetThemeChoice(ThemeChoice::kLight); });
  on(Command::kThemeDark, [this] { SetThemeChoice(ThemeChoice::kDark); });
  on(Command::kThemeDesktop, [this] { SetThemeChoice(ThemeChoice::kDesktop); });
  on(Command::kCheck, [this] { session_.Check(); });
  on(Command::kSaveAs, [this] { files_->SaveAs(); });
  on(Command::kExport, [this] { files_->Export(); });
  on(Command::kSaveToBook, [this] { session_.SaveToBook(); });
  on(Command::kPrintGrid, [this] { printing_->PrintOnScreen(); });
  on(Command::kPrintPdf, [this] { printing_->PrintScreenToPdf(); });
  on(Command::kPrintBook, [this] { printing_->PrintFromBook(); });
  on(Command::kQuit, [this] { close(); });
  on(Command::kUndo, [this] { session_.Undo(); });
  on(Command::kRedo, [this] { session_.Redo(); });
  on(Command::kCopy, [this] { CopyGrid(); });
  on(Command::kPaste, [this] { PasteGrid(); });
  on(Command::kFillCandidates, [this] {
    // A toggle: the marks go when every empty cell shows some, else the
    // candidates come; the button then shows what the grid shows.
    if (game_.MarksInEveryEmptyCell()) {
      game_.ClearMarks();
    } else {
      game_.FillCandidates();
    }
    Action(Command::kFillCandidates)->setChecked(game_.MarksInEveryEmptyCell());
  });
  on(Command::kClearMarks, [this] { game_.ClearMarks(); });
  on(Command::kSize9, [this] { SetGridBoxSize(3); });
  on(Command::kSize16, [this] { SetGridBoxSize(4); });
  on(Command::kHelp, [this] { ShowHelp(); });
  on(Command::kAbout, [this] { ShowAbout(); });

  // These use toggled rather than triggered, so they also run when code calls setChecked, not only
  // on a click.
  connect(Action(Command::kNotes), &QAction::toggled, board_, &BoardView::SetNotesMode);
  connect(Action(Command::kAutoRemoveMarks), &QAction::toggled, this,
          [this](bool on_now) { game_.SetRemoveMarksOnPlacing(on_now); });
  // This also runs when GameChanged brings the check mark in line with a pause begun elsewhere.
  // SetPaused is then given the state the game already reports, and because GameChanged only calls
  // setChecked on a difference, the two do not call each other in a loop.
  connect(Action(Command::kPause), &QAction::toggled, this, [this](bool paused) {
    // Pausing or resuming counts as doing something, so the start prompt goes.
    board_->SetPrompt({});
    game_.SetPaused(paused);
    // Back to the grid where the player left it.
    if (!paused) board_->setFocus();
  });
  for (Command tint : {Command::kTintFocus, Command::kTintPeers, Command::kTintSameDigit}) {
    // Whichever tint changed, all three flags are read and sent together, so the board always gets
    // the full set.
    connect(Action(tint), &QAction::toggled, this, [this] {
      board_->SetHighlights({Action(Command::kTintFocus)->isChecked(),
                             Action(Command::kTintPeers)->isChecked(),
                             Action(Command::kTintSameDigit)->isChecked()});
    });
  }
  // UpdateClock takes no argument and reads the ShowClock check mark itself.
  connect(Action(Command::kShowClock), &QAction::toggled, this, &MainWindow::UpdateClock);
  connect(Action(Command::kLargeSixteen), &QAction::toggled, this, &MainWindow::SetLargeSixteen);
  // The constructor's setChecked from the stored option also lands here when it is on.
  // StoreExpertOption then finds "1" already stored and writes nothing.
  connect(Action(Command::kExpertTechniques), &QAction::toggled, this, [this](bool on_now) {
    session_.SetExpertTechniques(on_now ? ExpertTechniques::kOn : ExpertTechniques::kOff);
    UpdateBandMenus();
    StoreExpertOption(on_now);
  });
}

// button_name must match the object name of a button in the panel. If no button is found, the menu
// opens at the mouse.
void MainWindow::PopupUnder(QMenu* menu, const char* button_name) {
  // At the mouse when the button was clicked, as designed; from the
  // keyboard the mouse may be anywhere, so the menu then drops from the
  // button.
  auto* button = panel_->findChild<QToolButton*>(button_name);
  QPoint at = QCursor::pos();
  // For example, when New is pressed by its shortcut with the mouse elsewhere, the cursor lies
  // outside the button, so the menu opens at the button's bottom-left corner.
  if (button != nullptr && !button->rect().contains(button->mapFromGlobal(at))) {
    at = button->mapToGlobal(QPoint(0, button->height()));
  }
  menu->popup(at);
}

// The names are the designed object names of the panel's buttons. A renamed button leaves its menu
// at the mouse.
void MainWindow::ShowLevelMenu() { PopupUnder(level_menu_, "BtnCreate"); }

void MainWindow::ShowSaveMenu() { PopupUnder(save_menu_, "BtnSave"); }

void MainWindow::ShowPrintMenu() { PopupUnder(print_menu_, "btnPrint"); }

void MainWindow::CopyGrid() {
  // The clipboard gets the grid string exactly as Game::Grid returns it.
  QGuiApplication::clipboard()->setText(QString::fromStdString(game_.Grid()));
}

void MainWindow::PasteGrid() {
  // While paused, the grid is hidden and the commands that would change it are disabled, so a
  // paste would otherwise let it change unseen.
  if (game_.Paused()) return;
  session_.EnterGridText(QGuiApplication::clipboard()->text().toStdString());
}

void MainWindow::ShowHelp() {
  // The help window is made once and deleted on close by WA_DeleteOnClose. The QPointer then reads
  // null, so the next call builds a fresh one.
  if (help_.isNull()) {
    help_ = new HelpWindow(HelpEntries(actions_.HelpListed()), this);
    ShareOwnerColours(*help_);
    help_->setAttribute(Qt::WA_DeleteOnClose);
  }
  // The window is shown, kept on the screen, then raised, so a help window that is already open
  // comes to the front.
  help_->show();
  KeepOnScreen(*help_);
  help_->raise();
}

void MainWindow::ShowAbout() {
  // KORVANI_VERSION is joined to the text by adjacent-literal concatenation, so it must expand to
  // a string literal. The "\r\n\r\n" pairs separate the paragraphs.
  toolkit_.ShowMessage(
      "Korvani Sudoku " KORVANI_VERSION
      "\r\n\r\nDeals Sudoku puzzles at five levels on 9x9 and 16x16 grids, explains every "
      "step of its solving, and prints puzzles.\r\n\r\nLicensed under the MIT licence.");
}

}  // namespace korvani::ui
