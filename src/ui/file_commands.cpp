// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/file_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "game/game.h"
#include "game/game_session.h"

namespace korvani::ui {
namespace {

constexpr char kGridExtension[] = ".kvn";

QStringList GridFilters() {
  return {QObject::tr("Korvani grids (*.kvn)"), QObject::tr("All files (*)")};
}

// A name without ".kvn" anywhere in it gets the extension; the search is
// case-sensitive, so "PUZZLE.KVN" becomes "PUZZLE.KVN.kvn" and "a.kvn.txt"
// stays as it is.
QString WithGridExtension(const QString& path) {
  if (path.contains(QLatin1String(kGridExtension), Qt::CaseSensitive)) return path;
  return path + QLatin1String(kGridExtension);
}

std::string Shown(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

}  // namespace

FileCommands::FileCommands(QWidget& parent, GameSession& session, Toolkit& toolkit)
    : parent_(parent), session_(session), toolkit_(toolkit) {}

QString FileCommands::AskSavePath(const QString& title, const QStringList& filters,
                                  const std::function<QString(const QString&)>& with_extension) {
  for (;;) {
    const QString picked = dialogs_->SaveFileName(&parent_, title, filters);
    if (picked.isEmpty()) return QString();
    const QString path = with_extension(picked);
    const QFileInfo info(path);
    if (info.isDir()) {
      toolkit_.ShowMessage(Shown(path) + " is a folder.\r\nPlease choose a file name.");
      continue;
    }
    if (!info.exists() && !info.isSymLink()) return path;
    if (toolkit_.AskYesNo("File already exists\r\rOverwrite")) return path;
  }
}

void FileCommands::SaveAs() {
  // Read once, before the dialog: what is saved is what the user saw when
  // asking to save.
  const std::string grid = session_.GameModel().GridFileLine();
  const QString path = AskSavePath(QObject::tr("Type in the name you want to save with"),
                                   GridFilters(), WithGridExtension);
  if (path.isEmpty()) return;

  // Written beside the old file and moved over it only when complete: a
  // full disk or a read-only folder leaves the old file whole.
  QSaveFile file(path);
  const QByteArray line = QByteArray::fromStdString(grid + "\r\n");
  if (!file.open(QIODevice::WriteOnly) || file.write(line) != line.size() || !file.commit()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    toolkit_.ShowMessage(
        "The grid could not be saved to " + Shown(path) + ".\r\n" + reason.toStdString(), {},
        MessageIcon::kCritical);
    return;
  }
  session_.GameModel().SetFilePath(QFile::encodeName(path).toStdString());
}

LoadOutcome FileCommands::Load() {
  return LoadGridFile(dialogs_->OpenFileName(&parent_, QObject::tr("Load a grid"), GridFilters()));
}

LoadOutcome FileCommands::LoadGridFile(const QString& path) {
  if (path.isEmpty()) return LoadOutcome::kNotTried;
  return session_.LoadGridFile(QFile::encodeName(path).toStdString());
}

}  // namespace korvani::ui
