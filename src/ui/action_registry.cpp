// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/action_registry.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QWidget>
#include <iterator>

#include "creator/levels.h"

namespace korvani::ui {
namespace {

enum class Toggle { kNo, kOff, kOn };

struct CommandDesign {
  Command command;
  const char* name;     // the object name
  const char* text;     // in menus and Help
  const char* caption;  // on a button; empty: the text
  const char* tip;
  Toggle toggle;
};

// In the order the Help window lists them.
constexpr CommandDesign kDesigns[] = {
    {Command::kNew, "actNew", "New", "", "A new puzzle of the level you pick", Toggle::kNo},
    {Command::kPlayThisGrid, "actPlayGrid", "Play this grid", "",
     "Play the grid you typed in or loaded: its digits become givens and the clock starts",
     Toggle::kNo},
    {Command::kTestLevel, "mnuTestLevel", "Test level", "", "Grade the grid on screen",
     Toggle::kNo},
    {Command::kHint, "actHint", "Hint", "", "Show the next logical step", Toggle::kNo},
    {Command::kNudge, "actNudge", "Nudge", "",
     "A hint a step at a time: where to look, then the cell, then the digit", Toggle::kNo},
    {Command::kCheck, "actCheck", "Check", "", "Compare your digits with the solution",
     Toggle::kNo},
    {Command::kSolve, "actSolve", "Solve", "", "Fill in the solution and show how it was found",
     Toggle::kNo},
    {Command::kShowMeHow, "actShowMeHow", "Show me how", "Show how",
     "Watch the last Solve, Hint or Nudge step by step on the grid", Toggle::kNo},
    {Command::kReplayFirst, "actReplayFirst", "First step", "First",
     "Back to the first step of the solve", Toggle::kNo},
    {Command::kReplayPreviousMethod, "actReplayPreviousMethod", "Previous method", "",
     "Back to where the method began, or to the method before", Toggle::kNo},
    {Command::kReplayPrevious, "actReplayPrevious", "Previous step", "Previous", "One step back",
     Toggle::kNo},
    {Command::kReplayPlay, "actReplayPlay", "Play", "", "Step through the solve on its own",
     Toggle::kOff},
    {Command::kReplayNext, "actReplayNext", "Next step", "Next", "One step on", Toggle::kNo},
    {Command::kReplayNextMethod, "actReplayNextMethod", "Next method", "",
     "On to where the next method begins", Toggle::kNo},
    {Command::kReplayLast, "actReplayLast", "Last step", "Last", "On to the end of the solve",
     Toggle::kNo},
    {Command::kReplaySlower, "actReplaySlower", "Play slower", "", "More time for each step",
     Toggle::kNo},
    {Command::kReplayFaster, "actReplayFaster", "Play faster", "", "Less time for each step",
     Toggle::kNo},
    {Command::kReplayLeave, "actReplayLeave", "Leave the replay", "Done",
     "Back to the grid as it was", Toggle::kNo},
    {Command::kPause, "actPause", "Pause", "", "Stop the clock and hide the grid", Toggle::kOff},
    {Command::kLoad, "mnuLoad", "Load", "", "Open a grid file", Toggle::kNo},
    {Command::kSaveMenu, "actSave", "Save", "", "Save the grid to a file or the puzzle book",
     Toggle::kNo},
    {Command::kSaveAs, "mnuSaveFile", "Save As", "", "Save the grid to a file", Toggle::kNo},
    {Command::kSaveToBook, "mnuSaveBook", "Save to book", "", "File the grid in the puzzle book",
     Toggle::kNo},
    {Command::kExport, "mnuExport", "Export...", "",
     "Write the puzzle for another Sudoku program: .sdk, .ss, one line, a framed grid or pencil "
     "marks",
     Toggle::kNo},
    {Command::kPrintMenu, "actPrint", "Print", "", "Print the grid or puzzles from the book",
     Toggle::kNo},
    {Command::kPrintGrid, "mnuPrintGrid", "Print...", "", "Print the grid on screen", Toggle::kNo},
    {Command::kPrintPdf, "mnuPrintPdf", "Print to PDF...", "", "Print the grid into a PDF file",
     Toggle::kNo},
    {Command::kPrintBook, "mnuPrintBook", "Print puzzles from the book...", "",
     "Print fresh puzzles, several to a page", Toggle::kNo},
    {Command::kQuit, "actQuit", "Quit", "", "Close the program", Toggle::kNo},
    {Command::kUndo, "actUndo", "Undo", "", "Take back the last move", Toggle::kNo},
    {Command::kRedo, "actRedo", "Redo", "", "Make the undone move again", Toggle::kNo},
    {Command::kCopy, "actCopy", "Copy grid", "", "Copy the grid as one line", Toggle::kNo},
    {Command::kPaste, "actPaste", "Paste grid", "",
     "Take a grid from the clipboard: a puzzle is played with its digits as givens", Toggle::kNo},
    {Command::kNotes, "actNotes", "Notes", "", "Notes mode: typed digits toggle pencil marks",
     Toggle::kOff},
    {Command::kFillCandidates, "actFillCandidates", "Show candidates", "Candidates",
     "Mark every digit each empty cell still allows; again to take the marks away", Toggle::kOff},
    {Command::kClearMarks, "actClearMarks", "Clear all marks", "",
     "Take every pencil mark off the grid", Toggle::kNo},
    {Command::kAutoRemoveMarks, "actAutoRemoveMarks", "Remove marks when a digit is placed", "",
     "Remove marks when a digit is placed", Toggle::kOn},
    {Command::kClear, "actClear", "Clear", "", "Empty the grid", Toggle::kNo},
    {Command::kReset, "actReset", "Reset", "", "Back to the puzzle's givens", Toggle::kNo},
    {Command::kSize9, "mnuSize9", "9x9", "", "Play on a 9x9 grid", Toggle::kOn},
    {Command::kSize16, "mnuSize16", "16x16", "", "Play on a 16x16 grid", Toggle::kOff},
    {Command::kLargeSixteen, "actLargeSixteen", "Large 16x16 grid", "",
     "Open 16x16 games in a window large enough to read the pencil marks", Toggle::kOff},
    {Command::kTintFocus, "actTintFocus", "Highlight the cell with the focus", "",
     "Highlight the cell with the focus", Toggle::kOn},
    {Command::kTintPeers, "actTintPeers", "Highlight its row, column and box", "",
     "Highlight its row, column and box", Toggle::kOn},
    {Command::kTintSameDigit, "actTintSameDigit", "Highlight the same digit", "",
     "Highlight the same digit", Toggle::kOn},
    {Command::kShowClock, "actShowClock", "Show the clock", "", "Show the clock", Toggle::kOn},
    {Command::kExpertTechniques, "actExpertTechniques", "Expert techniques", "",
     "Rate, hint and deal beyond the six designed techniques", Toggle::kOff},
    {Command::kThemeLight, "actThemeLight", "Light colours", "", "Light colours", Toggle::kOff},
    {Command::kThemeDark, "actThemeDark", "Dark colours", "", "Dark colours", Toggle::kOff},
    {Command::kThemeDesktop, "actThemeDesktop", "Follow the desktop's colours", "",
     "Light or dark as the desktop is", Toggle::kOn},
    {Command::kHelp, "actHelp", "Keyboard and commands", "", "Every command with its keys",
     Toggle::kNo},
    {Command::kAbout, "actAbout", "About Korvani Sudoku", "", "The program's version and licence",
     Toggle::kNo},
};
static_assert(static_cast<int>(std::size(kDesigns)) == kCommandCount);

QList<QKeySequence> KeysOf(Command command) {
  switch (command) {
    case Command::kNew:
      return {QKeySequence::New};
    case Command::kClear:
      return {QKeySequence(Qt::CTRL | Qt::Key_L)};
    case Command::kReset:
      return {QKeySequence(Qt::CTRL | Qt::Key_R)};
    case Command::kSolve:
      return {QKeySequence(Qt::Key_F9)};
    case Command::kPlayThisGrid:
      return {QKeySequence(Qt::CTRL | Qt::Key_G)};
    case Command::kTestLevel:
      return {QKeySequence(Qt::CTRL | Qt::Key_T)};
    case Command::kHint:
      return {QKeySequence(Qt::CTRL | Qt::Key_H)};
    // Beside Hint's key: a smaller hint. Letters alone are digits of a
    // 16x16 grid.
    case Command::kNudge:
      return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)};
    case Command::kCheck:
      return {QKeySequence(Qt::CTRL | Qt::Key_K)};
    case Command::kPause:
      return {QKeySequence(Qt::Key_Pause), QKeySequence(Qt::Key_F8)};
    case Command::kLoad:
      return {QKeySequence::Open};
    case Command::kSaveAs:
      return {QKeySequence::Save};
    case Command::kSaveToBook:
      return {QKeySequence(Qt::CTRL | Qt::Key_B)};
    case Command::kExport:
      return {QKeySequence(Qt::CTRL | Qt::Key_E)};
    case Command::kPrintGrid:
      return {QKeySequence::Print};
    case Command::kPrintPdf:
      return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)};
    case Command::kPrintBook:
      return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B)};
    case Command::kQuit:
      return {QKeySequence(Qt::CTRL | Qt::Key_Q)};
    case Command::kUndo:
      return QKeySequence::keyBindings(QKeySequence::Undo);
    case Command::kRedo: {
      // Both common redo keys whatever the desktop's own choice is.
      QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                               QKeySequence(Qt::CTRL | Qt::Key_Y)};
      for (const QKeySequence& usual : QKeySequence::keyBindings(QKeySequence::Redo)) {
        if (!keys.contains(usual)) keys << usual;
      }
      return keys;
    }
    case Command::kCopy:
      return QKeySequence::keyBindings(QKeySequence::Copy);
    case Command::kPaste:
      return QKeySequence::keyBindings(QKeySequence::Paste);
    case Command::kNotes:
      return {QKeySequence(Qt::Key_Insert)};
    case Command::kFillCandidates:
      return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)};
    case Command::kClearMarks:
      return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)};
    case Command::kAutoRemoveMarks:
      return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)};
    // Alt with a digit or a letter no menu title uses.
    case Command::kSize9:
      return {QKeySequence(Qt::ALT | Qt::Key_9)};
    case Command::kSize16:
      return {QKeySequence(Qt::ALT | Qt::Key_6)};
    case Command::kLargeSixteen:
      return {QKeySequence(Qt::ALT | Qt::Key_L)};
    case Command::kTintFocus:
      return {QKeySequence(Qt::ALT | Qt::Key_F)};
    case Command::kTintPeers:
      return {QKeySequence(Qt::ALT | Qt::Key_R)};
    case Command::kTintSameDigit:
      return {QKeySequence(Qt::ALT | Qt::Key_D)};
    case Command::kShowClock:
      return {QKeySequence(Qt::ALT | Qt::Key_C)};
    case Command::kExpertTechniques:
      return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X)};
    case Command::kThemeLight:
      return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)};
    case Command::kThemeDark:
      return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)};
    case Command::kThemeDesktop:
      return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)};
    case Command::kHelp:
      return QKeySequence::keyBindings(QKeySequence::HelpContents);
    case Command::kAbout:
      return {QKeySequence(Qt::CTRL | Qt::Key_F1)};
    // The steps' keys work only while a replay runs; the grid has them
    // otherwise.
    case Command::kShowMeHow:
      return {QKeySequence(Qt::Key_F6)};
    case Command::kReplayFirst:
      return {QKeySequence(Qt::Key_Home)};
    case Command::kReplayPreviousMethod:
      return {QKeySequence(Qt::Key_PageUp)};
    case Command::kReplayPrevious:
      return {QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Up)};
    case Command::kReplayPlay:
      return {QKeySequence(Qt::Key_Space)};
    case Command::kReplayNext:
      return {QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Down)};
    case Command::kReplayNextMethod:
      return {QKeySequence(Qt::Key_PageDown)};
    case Command::kReplayLast:
      return {QKeySequence(Qt::Key_End)};
    case Command::kReplaySlower:
      return {QKeySequence(Qt::Key_Minus)};
    case Command::kReplayFaster:
      return {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)};
    case Command::kReplayLeave:
      return {QKeySequence(Qt::Key_Escape)};
    default:
      return {};
  }
}

// The items of View's symmetry submenu.
const char* SymmetryMenuText(Symmetry symmetry) {
  switch (symmetry) {
    case Symmetry::kNone:
      return "None";
    case Symmetry::kRotate180:
      return "Half turn";
    case Symmetry::kRotate90:
      return "Quarter turn";
    case Symmetry::kMirror:
      return "Mirror (left and right)";
    case Symmetry::kFlip:
      return "Flip (top and bottom)";
    case Symmetry::kDiagonal:
      return "Diagonal";
    case Symmetry::kAntidiagonal:
      return "Anti-diagonal";
    case Symmetry::kRandom:
      return "Random";
  }
  return "";
}

}  // namespace

ActionRegistry::ActionRegistry(QWidget& window) {
  for (const CommandDesign& design : kDesigns) {
    auto* action = new QAction(QObject::tr(design.text), &window);
    action->setObjectName(QString::fromLatin1(design.name));
    action->setIconText(QObject::tr(*design.caption != '\0' ? design.caption : design.text));
    action->setToolTip(QObject::tr(design.tip));
    action->setShortcuts(KeysOf(design.command));
    action->setShortcutContext(Qt::WindowShortcut);
    if (design.toggle != Toggle::kNo) {
      action->setCheckable(true);
      action->setChecked(design.toggle == Toggle::kOn);
    }
    window.addAction(action);
    actions_[static_cast<std::size_t>(design.command)] = action;
  }
  auto* sizes = new QActionGroup(&window);
  sizes->addAction(Get(Command::kSize9));
  sizes->addAction(Get(Command::kSize16));
  auto* themes = new QActionGroup(&window);
  for (Command theme : {Command::kThemeLight, Command::kThemeDark, Command::kThemeDesktop}) {
    themes->addAction(Get(theme));
  }

  const LevelNames names;
  for (Level level : kMenuLevels) {
    auto* item = new QAction(QString::fromStdString(names[level]), &window);
    item->setObjectName("mnuLev");
    item->setProperty("Index", LevelIndex(level));
    levels_[static_cast<std::size_t>(LevelIndex(level))] = item;
  }
  for (ExpertBand band : kExpertBands) {
    auto* item = new QAction(QString::fromStdString(ExpertBandMenuText(band)), &window);
    item->setObjectName("mnuBand");
    item->setProperty("Index", static_cast<int>(band));
    bands_[static_cast<std::size_t>(band)] = item;
  }
  auto* symmetries = new QActionGroup(&window);
  for (Symmetry symmetry : kSymmetryKinds) {
    auto* item = new QAction(QObject::tr(SymmetryMenuText(symmetry)), &window);
    item->setObjectName("actSymmetry");
    item->setProperty("Symmetry", QString::fromLatin1(SymmetryName(symmetry)));
    item->setCheckable(true);
    item->setChecked(symmetry == Symmetry::kNone);
    symmetries->addAction(item);
    symmetries_[static_cast<std::size_t>(symmetry)] = item;
  }
}

QAction* ActionRegistry::LevelItem(Level level) const {
  const auto index = static_cast<std::size_t>(LevelIndex(level));
  return index < levels_.size() ? levels_[index] : nullptr;
}

QList<QAction*> ActionRegistry::HelpListed() const {
  QList<QAction*> listed;
  for (const CommandDesign& design : kDesigns) {
    if (design.command == Command::kPrintMenu || design.command == Command::kSaveMenu) continue;
    listed << Get(design.command);
  }
  return listed;
}

}  // namespace korvani::ui
