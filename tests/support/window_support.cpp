// Korvani Sudoku. Licensed under the MIT licence.
#include "support/window_support.h"

#include <QDir>
#include <cstdint>
#include <cstdio>

namespace korvani::ui {
namespace {

void WriteUnlessOffscreenNote(QtMsgType type, const QMessageLogContext& context,
                              const QString& text) {
  if (text.startsWith(QStringLiteral("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

}  // namespace

void QuietOffscreenNotes() { qInstallMessageHandler(WriteUnlessOffscreenNote); }

MainWindowOptions ScratchWindowOptions(const QString& folder) {
  const QDir dir(folder);
  MainWindowOptions options;
  options.profile_path = dir.filePath("book.ini").toStdString();
  options.seed = 20240611;
  options.game_file = dir.filePath("game-in-progress.json");
  options.settings_file = dir.filePath("korvani.conf");
  options.ask = [](const QString&) { return false; };
  options.now_ms = [] { return std::int64_t{0}; };
  return options;
}

}  // namespace korvani::ui
