// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace korvani::ui {

// The file dialogs the window's commands ask through, so that tests can
// answer them without a modal dialog. Filters are Qt name filters such as
// "Korvani grids (*.kvn)"; the first one is preselected.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;

  // Asks for the name of a file to write. Returns the path exactly as the
  // user gave it (no suffix added, no overwrite question: the caller asks
  // that itself), or an empty string when the user cancelled.
  virtual QString SaveFileName(QWidget* parent, const QString& title,
                               const QStringList& filters) = 0;
  // Asks for an existing file to read; empty when the user cancelled.
  virtual QString OpenFileName(QWidget* parent, const QString& title,
                               const QStringList& filters) = 0;
  // As SaveFileName, for a file written in the form of one of `filters`:
  // `chosen` gets the filter selected when the user answered.
  virtual QString ExportFileName(QWidget* parent, const QString& title, const QStringList& filters,
                                 QString& chosen) = 0;
};

// The desktop's file dialogs through QFileDialog. Each dialog starts in the
// folder of the last file picked, so a series of saves or loads does not
// make the user find the folder again.
class QtFileDialogs final : public FileDialogs {
 public:
  QString SaveFileName(QWidget* parent, const QString& title, const QStringList& filters) override;
  QString OpenFileName(QWidget* parent, const QString& title, const QStringList& filters) override;
  QString ExportFileName(QWidget* parent, const QString& title, const QStringList& filters,
                         QString& chosen) override;

 private:
  QString last_folder_;
};

}  // namespace korvani::ui
