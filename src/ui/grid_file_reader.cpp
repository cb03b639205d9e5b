// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/grid_file_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "engine/grid_text.h"

namespace korvani::ui {
namespace {

GridFileText Refused(const QString& text) {
  GridFileText result;
  result.message = text.toStdString();
  return result;
}

GridFileText NotAGrid() {
  GridFileText result;
  result.message = kNotAGridMessage;
  return result;
}

}  // namespace

GridFileText ReadGridFileText(const QString& path, int grid_size) {
  const QString shown = QDir::toNativeSeparators(path);
  const QFileInfo info(path);
  if (!info.exists()) {
    return Refused(QStringLiteral("The file %1 does not exist.").arg(shown));
  }
  if (info.isDir()) {
    return Refused(QStringLiteral("%1 is a folder, not a grid file.").arg(shown));
  }
  // Opening a pipe or a device would wait for a writer or read for ever.
  if (!info.isFile()) {
    return Refused(QStringLiteral("%1 is not an ordinary file.").arg(shown));
  }
  if (info.size() > kMaxGridFileBytes) {
    return Refused(QStringLiteral("The file %1 is too large to be a grid file.").arg(shown));
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return Refused(QStringLiteral("The file %1 could not be opened:\r\n%2")
                       .arg(shown, file.errorString()));
  }
  // The size may have grown since it was looked at: never read past the
  // limit.
  const QByteArray bytes = file.read(kMaxGridFileBytes + 1);
  if (bytes.size() > kMaxGridFileBytes) {
    return Refused(QStringLiteral("The file %1 is too large to be a grid file.").arg(shown));
  }
  if (bytes.contains('\0')) {
    return Refused(QStringLiteral("The file %1 is not a text file.").arg(shown));
  }
  const std::string content = bytes.toStdString();

  const int cell_count = grid_size * grid_size;
  if (path.contains(QStringLiteral(".kvn"), Qt::CaseSensitive)) {
    const std::string_view field = KvnFirstField(content);
    if (field.size() != static_cast<std::size_t>(cell_count)) return NotAGrid();
    GridFileText result;
    result.ok = true;
    result.cells = std::string(field);
    return result;
  }
  std::optional<std::string> rows = ParseRowPerLine(content, grid_size, nullptr);
  if (!rows.has_value()) return NotAGrid();
  GridFileText result;
  result.ok = true;
  result.cells = std::move(*rows);
  return result;
}

}  // namespace korvani::ui
