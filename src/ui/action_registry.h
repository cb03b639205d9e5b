// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QList>
#include <array>

#include "creator/expert_bands.h"
#include "creator/levels.h"
#include "creator/symmetry.h"

class QAction;
class QWidget;

namespace korvani::ui {

// Every command of the window. The buttons, the menu bar, the designed
// pop-up menus, the tool column and the Help window all show the one
// QAction of a command, so a key, a text or an enabled state is set once.
enum class Command {
  // The designed buttons.
  kNew,
  kClear,
  kReset,
  kPrintMenu,
  kSolve,
  kHint,
  kLoad,
  kSaveMenu,
  // Game.
  kPlayThisGrid,
  kTestLevel,
  kCheck,
  kNudge,
  kPause,
  kSaveAs,
  kSaveToBook,
  kExport,
  kPrintGrid,
  kPrintPdf,
  kPrintBook,
  kQuit,
  // Edit.
  kUndo,
  kRedo,
  kCopy,
  kPaste,
  kNotes,
  kFillCandidates,
  kClearMarks,
  kAutoRemoveMarks,
  // View.
  kSize9,
  kSize16,
  kLargeSixteen,
  kTintFocus,
  kTintPeers,
  kTintSameDigit,
  kShowClock,
  kExpertTechniques,
  kThemeLight,
  kThemeDark,
  kThemeDesktop,
  // Help.
  kHelp,
  kAbout,
  // Watching a solve on the grid; the steps' commands work while it runs.
  kShowMeHow,
  kReplayFirst,
  kReplayPreviousMethod,
  kReplayPrevious,
  kReplayPlay,
  kReplayNext,
  kReplayNextMethod,
  kReplayLast,
  kReplaySlower,
  kReplayFaster,
  kReplayLeave,
};
inline constexpr int kCommandCount = static_cast<int>(Command::kReplayLeave) + 1;

// Makes the actions of every command and of the five levels of New, with
// their object names, texts, keys and tips, as children of `window`, and
// adds them to it so their keys work wherever the focus is in the window.
// Every command the Help window lists has a key. Connecting them to what
// they do is the window's part.
class ActionRegistry {
 public:
  explicit ActionRegistry(QWidget& window);

  QAction* Get(Command command) const { return actions_[static_cast<std::size_t>(command)]; }
  // The item "mnuLev" of `level` in the New menu; null for a level the
  // menu does not offer (Harder, beyond the techniques).
  QAction* LevelItem(Level level) const;
  // The item "mnuBand" of an expert band in New's "Beyond Hard" submenu.
  QAction* BandItem(ExpertBand band) const { return bands_[static_cast<std::size_t>(band)]; }
  // The item "actSymmetry" of `symmetry` in View's "Symmetry of new
  // puzzles" submenu: checkable, one of them checked (at first None).
  QAction* SymmetryItem(Symmetry symmetry) const {
    return symmetries_[static_cast<std::size_t>(symmetry)];
  }
  // The actions the Help window lists, in menu order: every command
  // except the two buttons that only open a menu.
  QList<QAction*> HelpListed() const;

 private:
  std::array<QAction*, kCommandCount> actions_{};
  std::array<QAction*, kMenuLevels.size()> levels_{};
  std::array<QAction*, kExpertBands.size()> bands_{};
  std::array<QAction*, kSymmetryKinds.size()> symmetries_{};
};

}  // namespace korvani::ui
