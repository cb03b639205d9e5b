// Korvani Sudoku. Licensed under the MIT licence.
// The window's parts, its size and how it follows the game.
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <array>

#include "creator/grid_file.h"
#include "platform/file_reading.h"
#include "ui/board_accessible.h"
#include "ui/board_view.h"
#include "ui/button_panel.h"
#include "ui/file_commands.h"
#include "ui/game_area.h"
#include "ui/game_keeper.h"
#include "ui/print_commands.h"
#include "ui/qt_toolkit.h"
#include "ui/replay_bar.h"
#include "ui/replay_controller.h"
#include "ui/step_log_window.h"
#include "ui/symmetry_option.h"
#include "ui/theme.h"
#include "ui/tool_column.h"

namespace korvani::ui {
namespace {

constexpr int kClockRefreshMs = 500;
// The window's options in the profile, beside the book's sections.
constexpr std::string_view kOptionsSection = "Options";
constexpr std::string_view kExpertOptionKey = "ExpertTechniques";

std::string ProfilePathOf(const MainWindowOptions& options) {
  return options.profile_path.empty() ? DefaultProfilePath() : options.profile_path;
}

// The game in progress is kept beside the book unless the program says
// where; tests thereby keep theirs in their own folder.
QString GameFileOf(const MainWindowOptions& options, const std::string& profile_path) {
  if (!options.game_file.isEmpty()) return options.game_file;
  return QFileInfo(QString::fromStdString(profile_path))
      .absoluteDir()
      .filePath(QStringLiteral("game-in-progress.json"));
}

QString SettingsFileOf(const MainWindowOptions& options) {
  if (!options.settings_file.isEmpty()) return options.settings_file;
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("korvani/korvani.conf"));
}

constexpr char kThemeKey[] = "view/theme";
// The settings hold a few short lines.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

// QSettings reads whatever the name stands for to its end: a named pipe
// would hold the start for ever and a device would never end.
bool UsableSettingsFile(const QString& path) {
  if (NotARegularFileReason(QFile::encodeName(path).toStdString())) return false;
  const QFileInfo info(path);
  return !info.exists() || (info.isFile() && info.size() <= kMaxSettingsBytes);
}

}  // namespace

MainWindow::MainWindow(Toolkit& toolkit, MainWindowOptions options, QWidget* parent)
    : QMainWindow(parent),
      toolkit_(toolkit),
      // Start-up step 1: the one random source is seeded here, first.
      services_(toolkit, ProfilePathOf(options), options.seed.value_or(RandomSource::ClockSeed())),
      game_(services_.BoxSize(), options.now_ms),
      session_(game_, services_, toolkit),
      actions_(*this) {
  setObjectName("frmSOLVER");
  setWindowTitle(
      QString::fromUtf8(kProductTitle.data(), static_cast<qsizetype>(kProductTitle.size())));

  // Before the board is made: Qt keeps the first accessible interface it
  // makes for an object.
  InstallBoardAccessibility();
  board_ = new BoardView(session_, this);
  tools_ = new ToolColumn(
      {Action(Command::kNotes), Action(Command::kFillCandidates), Action(Command::kCheck),
       Action(Command::kNudge), Action(Command::kUndo), Action(Command::kRedo),
       Action(Command::kPause), Action(Command::kShowMeHow)},
      {Action(Command::kAutoRemoveMarks), Action(Command::kTintFocus), Action(Command::kTintPeers),
       Action(Command::kTintSameDigit), Action(Command::kShowClock), Action(Command::kHelp)},
      this);
  panel_ =
      new ButtonPanel({Action(Command::kNew), Action(Command::kClear), Action(Command::kReset),
                       Action(Command::kPrintMenu), Action(Command::kSolve), Action(Command::kHint),
                       Action(Command::kLoad), Action(Command::kSaveMenu)},
                      this);
  area_ = new GameArea(board_, tools_, panel_, this);
  setCentralWidget(area_);
  // Always there, so that a line in it never moves the grid.
  statusBar()->setObjectName("barStatus");
  nudge_line_ = new QLabel(statusBar());
  nudge_line_->setObjectName("lblNudge");
  // A long line is cut rather than widening the window; its tip holds it
  // whole.
  nudge_line_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar()->addWidget(nudge_line_, 1);
  replay_bar_ = new ReplayBar({Action(Command::kReplayFirst), Action(Command::kReplayPrevious),
                               Action(Command::kReplayPlay), Action(Command::kReplayNext),
                               Action(Command::kReplayLast), Action(Command::kReplayLeave)},
                              area_);
  area_->SetPanelCover(replay_bar_);
  replay_ = new ReplayController(
      session_, board_, area_, replay_bar_, actions_,
      [this](const std::string& log, const QString& summary) { return ShowLog(log, summary); },
      this);

  files_ = std::make_unique<FileCommands>(*this, session_, toolkit_);
  printing_ = std::make_unique<PrintCommands>(*this, session_, services_, toolkit_, *files_);
  keeper_ = new GameKeeper(game_, toolkit_, GameFileOf(options, services_.book.ProfilePath()),
                           std::move(options.ask), this);
  CreateMenus();
  ConnectActions();
  for (QMenu* menu : findChildren<QMenu*>()) ShareOwnerColours(*menu);

  // The first New then finds an empty book instead of reporting a missing
  // file. A path that cannot hold the book has been told so, once: the
  // switch then starts off, without a read that would tell it again.
  const bool book_usable = EnsureProfileFile(services_.book.ProfilePath(), toolkit_);
  Action(Command::kExpertTechniques)->setChecked(book_usable && StoredExpertOption());
  const Symmetry symmetry =
      book_usable ? StoredSymmetryOption(services_.profile, services_.book.ProfilePath())
                  : Symmetry::kNone;
  actions_.SymmetryItem(symmetry)->setChecked(true);
  services_.dealer.SetSymmetry(symmetry);
  UpdateBandMenus();

  tick_ = new QTimer(this);
  connect(tick_, &QTimer::timeout, this, &MainWindow::UpdateClock);
  tick_->start(kClockRefreshMs);

  game_.AddListener(this);
  settings_file_ = SettingsFileOf(options);
  settings_usable_ = UsableSettingsFile(settings_file_);
  if (settings_usable_) {
    const QSettings settings(settings_file_, QSettings::IniFormat);
    theme_choice_ =
        ThemeChoiceOfName(settings.value(kThemeKey).toString()).value_or(ThemeChoice::kDesktop);
    large_sixteen_ = settings.value(kLargeSixteenSetting, false).toBool();
  }
  Action(Command::kLargeSixteen)->setChecked(large_sixteen_);
  Action(Command::kThemeLight)->setChecked(theme_choice_ == ThemeChoice::kLight);
  Action(Command::kThemeDark)->setChecked(theme_choice_ == ThemeChoice::kDark);
  Action(Command::kThemeDesktop)->setChecked(theme_choice_ == ThemeChoice::kDesktop);
  ApplyTheme();
  SetTabOrder();
  sized_for_box_ = game_.Shape().BoxSize();
  setMinimumSize(DesignedClientSize(sized_for_box_));
  resize(ChosenClientSize(sized_for_box_));
  area_->SetDesignedArea(DesignedArea());
  GameChanged(GameChanges::All());
  // Typing can start at once, in the top-left cell.
  board_->setFocus();
}

MainWindow::~MainWindow() {
  game_.RemoveListener(this);
  // The parts that listen to the game go while it is still whole: as
  // children they would go only after the window's members, the game among
  // them. The keeper writes what is waiting on its way.
  delete keeper_;
  keeper_ = nullptr;
  delete replay_;
  replay_ = nullptr;
  delete takeCentralWidget();
  area_ = nullptr;
  board_ = nullptr;
  tools_ = nullptr;
  panel_ = nullptr;
}

QLabel* MainWindow::LevelLabel() const { return panel_->LevelLabel(); }

StepLogWindow* MainWindow::StepLog() const { return step_log_.data(); }

void MainWindow::SetFileDialogs(FileDialogs& dialogs) { files_->SetDialogs(dialogs); }

void MainWindow::SetPrintDialogs(PrintDialogs& dialogs) { printing_->SetDialogs(dialogs); }

void MainWindow::OfferToResume() {
  keeper_->OfferToResume();
  if (game_.Grid().find_first_not_of('0') == std::string::npos) ShowStartPrompt();
}

void MainWindow::ShowStartPrompt() {
  board_->SetPrompt(
      tr("To begin, press New (%1) and pick a level.\n\n"
         "Or type in a puzzle of your own and choose Play this grid (%2).")
          .arg(Action(Command::kNew)->shortcut().toString(QKeySequence::NativeText),
               Action(Command::kPlayThisGrid)->shortcut().toString(QKeySequence::NativeText)));
}

void MainWindow::SetTabOrder() {
  // The grid first, then the buttons under it, then the tools beside it:
  // the order of what the player reads, not of how the parts were made.
  QWidget* previous = board_;
  const auto chain = [&previous](QWidget* next) {
    QWidget::setTabOrder(previous, next);
    previous = next;
  };
  for (int index = 0; index < 8; ++index) chain(panel_->Button(index));
  for (QToolButton* button : tools_->findChildren<QToolButton*>()) chain(button);
}

void MainWindow::SetThemeChoice(ThemeChoice choice) {
  theme_choice_ = choice;
  Action(Command::kThemeLight)->setChecked(choice == ThemeChoice::kLight);
  Action(Command::kThemeDark)->setChecked(choice == ThemeChoice::kDark);
  Action(Command::kThemeDesktop)->setChecked(choice == ThemeChoice::kDesktop);
  ApplyTheme();
  StoreSetting(kThemeKey, ThemeChoiceName(choice));
}

void MainWindow::StoreSetting(const QString& key, const QVariant& value) {
  if (!settings_usable_) return;
  QSettings settings(settings_file_, QSettings::IniFormat);
  settings.setValue(key, value);
  settings.sync();
  if (settings.status() != QSettings::NoError && !settings_failure_told_) {
    settings_failure_told_ = true;
    toolkit_.ShowMessage(tr("The settings cannot be kept in %1.")
                             .arg(QDir::toNativeSeparators(settings_file_))
                             .toStdString());
  }
}

void MainWindow::LoadGridFile(const QString& path) { TellLoad(files_->LoadGridFile(path)); }

void MainWindow::Load() { TellLoad(files_->Load()); }

void MainWindow::TellLoad(LoadOutcome outcome) {
  // The designed message has said why the file was refused; the grid it
  // cleared is one Undo away, which nothing in that message says.
  if (outcome != LoadOutcome::kRefusedGameCleared) return;
  statusBar()->showMessage(
      tr("The game before the Load is one Undo away: press Undo (%1) to bring it back.")
          .arg(Action(Command::kUndo)->shortcut().toString(QKeySequence::NativeText)));
}

void MainWindow::OpenGridFile(const QByteArray& native_path) {
  // Kept as bytes: a name that is not UTF-8 does not survive a QString.
  const std::string path = native_path.toStdString();
  const GridFileResult read = ReadGridFile(path, game_.Shape().GridSize());
  if (!read.ok && read.other_grid_size != 0) SetGridBoxSize(read.other_grid_size == 16 ? 4 : 3);
  TellLoad(session_.LoadGridFile(path));
}

void MainWindow::SetGridBoxSize(int box_size) {
  session_.SetBoxSize(box_size);
  // Asked for the size already shown: the menu's check mark follows the
  // game, not the click.
  Action(Command::kSize9)->setChecked(game_.Shape().BoxSize() == 3);
  Action(Command::kSize16)->setChecked(game_.Shape().BoxSize() == 4);
}

void MainWindow::GameChanged(GameChanges changes) {
  const bool grid_changed = changes.Has(GameChange::kCells) || changes.Has(GameChange::kShape);
  // Once the player does anything, the way to begin has been found, and a
  // note about the game before is out of date.
  if (grid_changed || changes.Has(GameChange::kHistory)) statusBar()->clearMessage();
  if (grid_changed) {
    board_->SetPrompt({});
    Action(Command::kFillCandidates)->setChecked(game_.MarksInEveryEmptyCell());
    FollowGameInStepLog();
  }
  if (changes.Has(GameChange::kShape)) {
    Action(Command::kSize9)->setChecked(game_.Shape().BoxSize() == 3);
    Action(Command::kSize16)->setChecked(game_.Shape().BoxSize() == 4);
    FitToGridSize();
    UpdateBandMenus();
  }
  if (changes.Has(GameChange::kCaption)) {
    const std::optional<std::int64_t> score = game_.Score();
    panel_->SetCaption(QString::fromStdString(session_.CaptionText()),
                       score ? tr("Difficulty score %1").arg(*score) : QString());
    tools_->ShowScore(score ? tr("Score %1").arg(*score) : QString());
    UpdateTitle();
  }
  if (changes.Has(GameChange::kHistory) || changes.Has(GameChange::kClock)) {
    UpdatePausedCommands();
  }
  if (changes.Has(GameChange::kClock)) {
    QAction* pause = Action(Command::kPause);
    const bool paused = game_.Paused();
    if (pause->isChecked() != paused) pause->setChecked(paused);
    pause->setText(paused ? tr("Resume") : tr("Pause"));
    pause->setIconText(pause->text());
    UpdateClock();
  }
  // A nudge's words go with its outline on the grid, and hide with it under
  // the pause cover.
  const QString nudge = game_.Paused() ? QString() : QString::fromStdString(session_.NudgeText());
  nudge_line_->setText(nudge);
  nudge_line_->setToolTip(nudge);
}

ProfileSnapshot MainWindow::ReadBookForOptions() {
  // A missing book only means the defaults.
  return services_.profile.ReadProfile(services_.book.ProfilePath(), nullptr,
                                       ProfileStore::MissingFile::kEmpty);
}

bool MainWindow::StoredExpertOption() {
  return ReadBookForOptions().ReadProfileValue(kOptionsSection, kExpertOptionKey) == "1";
}

void MainWindow::StoreExpertOption(bool on) {
  const ProfileSnapshot book = ReadBookForOptions();
  // A book that cannot be read has just said so; a write would only say
  // it again.
  if (!book.Writable() || (book.ReadProfileValue(kOptionsSection, kExpertOptionKey) == "1") == on) {
    return;
  }
  services_.profile.SetProfileValue(services_.book.ProfilePath(), kOptionsSection, kExpertOptionKey,
                                    on ? "1" : "0");
}

void MainWindow::UpdatePausedCommands() {
  const bool paused = game_.Paused();
  for (Command command :
       {Command::kHint, Command::kNudge, Command::kCheck, Command::kSolve, Command::kFillCandidates,
        Command::kClearMarks, Command::kPlayThisGrid, Command::kReset}) {
    Action(command)->setEnabled(!paused);
  }
  Action(Command::kUndo)->setEnabled(!paused && game_.History().CanUndo());
  Action(Command::kRedo)->setEnabled(!paused && game_.History().CanRedo());
}

void MainWindow::UpdateTitle() {
  const QString product =
      QString::fromUtf8(kProductTitle.data(), static_cast<qsizetype>(kProductTitle.size()));
  const QString path = QFile::decodeName(QByteArray::fromStdString(game_.FilePath()));
  setWindowTitle(path.isEmpty() ? product : QFileInfo(path).fileName() + " - " + product);
}

void MainWindow::UpdateClock() {
  tools_->ShowClock(game_.Clock().ElapsedMs(), Action(Command::kShowClock)->isChecked());
}

void MainWindow::ApplyTheme() {
  dark_ = theme_choice_ == ThemeChoice::kDesktop ? IsDarkPalette(QApplication::palette())
                                                 : theme_choice_ == ThemeChoice::kDark;
  const Theme theme = MakeTheme(dark_);
  // A theme chosen against the desktop's reaches the menus and dialogs of
  // the window too; following the desktop, they keep its palette.
  setPalette(theme_choice_ == ThemeChoice::kDesktop ? QPalette() : PaletteOf(theme));
  board_->SetTheme(theme);
  tools_->SetTheme(theme);
  panel_->SetTheme(theme);
  replay_bar_->SetTheme(theme);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  FitToFrame();
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  FitToFrame();
}

bool MainWindow::event(QEvent* event) {
  // Unless the player chose otherwise, the grid follows the desktop.
  if ((event->type() == QEvent::ApplicationPaletteChange ||
       event->type() == QEvent::PaletteChange) &&
      theme_choice_ == ThemeChoice::kDesktop && IsDarkPalette(QApplication::palette()) != dark_) {
    ApplyTheme();
  }
  return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program at once; an open step log
  // must not keep it alive. The kept game is written first, with the time
  // of now, so that its clock goes on from here next time.
  keeper_->KeepNow();
  if (!step_log_.isNull()) step_log_->close();
  event->accept();
  QCoreApplication::quit();
}

}  // namespace korvani::ui
