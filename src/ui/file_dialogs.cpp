// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

#include "ui/theme.h"

namespace korvani::ui {
namespace {

QString Picked(QFileDialog& dialog, QString& last_folder) {
  if (dialog.exec() != QDialog::Accepted) return QString();
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return QString();
  last_folder = QFileInfo(files.front()).absolutePath();
  return files.front();
}

void SetUpSaving(QFileDialog& dialog, const QStringList& filters) {
  ShareOwnerColours(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  // The commands add their own extension and then ask about an existing
  // file themselves; a question from the dialog too would ask twice, and
  // about a name that is not the one written.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
}

}  // namespace

QString QtFileDialogs::SaveFileName(QWidget* parent, const QString& title,
                                    const QStringList& filters) {
  QFileDialog dialog(parent, title, last_folder_);
  SetUpSaving(dialog, filters);
  return Picked(dialog, last_folder_);
}

QString QtFileDialogs::ExportFileName(QWidget* parent, const QString& title,
                                      const QStringList& filters, QString& chosen) {
  QFileDialog dialog(parent, title, last_folder_);
  SetUpSaving(dialog, filters);
  const QString path = Picked(dialog, last_folder_);
  chosen = dialog.selectedNameFilter();
  return path;
}

QString QtFileDialogs::OpenFileName(QWidget* parent, const QString& title,
                                    const QStringList& filters) {
  QFileDialog dialog(parent, title, last_folder_);
  ShareOwnerColours(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(filters);
  return Picked(dialog, last_folder_);
}

}  // namespace korvani::ui
