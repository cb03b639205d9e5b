// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "game/game_session.h"
#include "platform/toolkit.h"
#include "ui/file_dialogs.h"

class QWidget;

namespace korvani::ui {

// Save As, Load and Export: the file dialogs and the files of the grid on
// screen.
class FileCommands {
 public:
  // `parent` carries the dialogs; all three must outlive the commands.
  FileCommands(QWidget& parent, GameSession& session, Toolkit& toolkit);

  // The dialogs to ask through (must outlive the commands); until set, the
  // desktop's own.
  void SetDialogs(FileDialogs& dialogs) { dialogs_ = &dialogs; }
  FileDialogs& Dialogs() const { return *dialogs_; }

  // Writes the grid as it is now to a ".kvn" file the user names. A name
  // without ".kvn" anywhere (case-sensitive) gets the extension.
  void SaveAs();
  // Writes the grid for another Sudoku program in the form the user picks
  // in the dialog: SadMan Sudoku's .sdk, Simple Sudoku's .ss, one line or
  // a framed grid hold the puzzle (its givens, or the grid as it is when it
  // has none); the two pencil-mark forms hold the grid as it is with the
  // marks of its empty cells. A name without an extension gets the form's.
  void Export();
  // Asks for a grid file and loads it; what the load came to.
  LoadOutcome Load();
  // Loads the grid file `path` (from the dialog or the command line).
  LoadOutcome LoadGridFile(const QString& path);
  // Asks for a file name to write until the user gives a new name, agrees
  // to replace a file, or cancels (""). `with_extension` completes the
  // name before it is looked at; a folder is refused with a message. With
  // `chosen_filter`, the dialog is an export's and the filter the user
  // selected lands there before `with_extension` runs.
  QString AskSavePath(const QString& title, const QStringList& filters,
                      const std::function<QString(const QString&)>& with_extension,
                      QString* chosen_filter = nullptr);

 private:
  // Writes `bytes` to `path` whole or not at all; says why it could not.
  bool WriteWhole(const QString& path, const QByteArray& bytes);

  QWidget& parent_;
  GameSession& session_;
  Toolkit& toolkit_;
  QtFileDialogs own_dialogs_;
  FileDialogs* dialogs_ = &own_dialogs_;
};

}  // namespace korvani::ui
