// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/file_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <variant>

#include "engine/grid_writing.h"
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

// The forms Export writes, in the order its dialog offers them.
struct ExportForm {
  const char* filter;
  const char* extension;
  std::variant<GridFormat, PencilMarkFormat> format;
};
constexpr ExportForm kExportForms[] = {
    {"SadMan Sudoku (*.sdk)", "sdk", GridFormat::kSdk},
    {"Simple Sudoku (*.ss)", "ss", GridFormat::kSs},
    {"One line (*.txt)", "txt", GridFormat::kLine},
    {"Framed grid (*.txt)", "txt", GridFormat::kGrid},
    {"Pencil marks on one line (*.txt)", "txt", PencilMarkFormat::kLine},
    {"Grid of pencil marks (*.txt)", "txt", PencilMarkFormat::kFramed},
};

// The text of the game's grid in `form`.
std::string ExportText(const Game& game, const ExportForm& form) {
  const GridShape& shape = game.Shape();
  if (const GridFormat* format = std::get_if<GridFormat>(&form.format)) {
    return WriteGrid(game.HasGivens() ? game.Givens() : game.Grid(), shape.BoxSize(), *format);
  }
  std::vector<std::string> candidates(static_cast<std::size_t>(shape.CellCount()));
  for (int cell = 1; cell <= shape.CellCount(); ++cell) {
    for (int digit = 1; digit <= shape.GridSize(); ++digit) {
      if ((game.Cell(cell).marks & MarkBit(digit)) != 0) {
        candidates[static_cast<std::size_t>(cell - 1)] += shape.DigitChar(digit);
      }
    }
  }
  return WritePencilMarks(game.Grid(), candidates, shape.BoxSize(),
                          std::get<PencilMarkFormat>(form.format));
}

}  // namespace

FileCommands::FileCommands(QWidget& parent, GameSession& session, Toolkit& toolkit)
    : parent_(parent), session_(session), toolkit_(toolkit) {}

QString FileCommands::AskSavePath(const QString& title, const QStringList& filters,
                                  const std::function<QString(const QString&)>& with_extension,
                                  QString* chosen_filter) {
  for (;;) {
    const QString picked = chosen_filter != nullptr
                               ? dialogs_->ExportFileName(&parent_, title, filters, *chosen_filter)
                               : dialogs_->SaveFileName(&parent_, title, filters);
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

  if (!WriteWhole(path, QByteArray::fromStdString(grid + "\r\n"))) return;
  session_.GameModel().SetFilePath(QFile::encodeName(path).toStdString());
}

void FileCommands::Export() {
  const Game& game = session_.GameModel();
  if (game.Grid().find_first_not_of('0') == std::string::npos) {
    toolkit_.ShowMessage("There is no grid to export.");
    return;
  }
  QStringList filters;
  for (const ExportForm& form : kExportForms) filters << QObject::tr(form.filter);
  QString chosen;
  const ExportForm* form = &kExportForms[0];
  const QString path = AskSavePath(
      QObject::tr("Export the grid for another program"), filters,
      [&](const QString& picked) {
        // The dialog answers before the name is completed, so the form is
        // known by then.
        const qsizetype index = filters.indexOf(chosen);
        form = &kExportForms[index < 0 ? 0 : static_cast<std::size_t>(index)];
        if (!QFileInfo(picked).suffix().isEmpty()) return picked;
        return picked + "." + QLatin1String(form->extension);
      },
      &chosen);
  if (path.isEmpty()) return;
  WriteWhole(path, QByteArray::fromStdString(ExportText(game, *form)));
}

bool FileCommands::WriteWhole(const QString& path, const QByteArray& bytes) {
  // Written beside the old file and moved over it only when complete: a
  // full disk or a read-only folder leaves the old file whole.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    toolkit_.ShowMessage(
        "The grid could not be saved to " + Shown(path) + ".\r\n" + reason.toStdString(), {},
        MessageIcon::kCritical);
    return false;
  }
  return true;
}

LoadOutcome FileCommands::Load() {
  return LoadGridFile(dialogs_->OpenFileName(&parent_, QObject::tr("Load a grid"), GridFilters()));
}

LoadOutcome FileCommands::LoadGridFile(const QString& path) {
  if (path.isEmpty()) return LoadOutcome::kNotTried;
  return session_.LoadGridFile(QFile::encodeName(path).toStdString());
}

}  // namespace korvani::ui
