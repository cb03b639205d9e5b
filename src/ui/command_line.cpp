// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/command_line.h"

namespace korvani::ui {
namespace {

CommandLine UsageError(const QString& error) {
  CommandLine line;
  line.action = CommandLine::Action::kUsageError;
  line.error = error;
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  CommandLine line;
  bool options_ended = false;
  for (int index = 0; index < arguments.size(); ++index) {
    const QString& argument = arguments[index];
    if (!options_ended && argument.startsWith(QLatin1Char('-'))) {
      if (argument == QLatin1String("--")) {
        options_ended = true;
      } else if (argument == QLatin1String("--version")) {
        line.action = CommandLine::Action::kVersion;
        return line;
      } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
        line.action = CommandLine::Action::kHelp;
        return line;
      } else {
        return UsageError(QStringLiteral("unknown option %1").arg(argument));
      }
      continue;
    }
    // The window holds one grid; a second file would be silently lost.
    if (!line.grid_file.isEmpty()) {
      return UsageError(QStringLiteral("only one grid file can be opened"));
    }
    if (argument.isEmpty()) return UsageError(QStringLiteral("the grid file name is empty"));
    line.grid_file = argument;
    line.grid_file_index = index;
  }
  return line;
}

QString UsageText(const QString& program) {
  return QStringLiteral(
             "Usage: %1 [GRID-FILE]\n"
             "Plays and solves Sudoku; opens GRID-FILE (a .kvn grid) when one is named.\n"
             "\n"
             "  -h, --help  show this help and exit\n"
             "  --version   show the version and exit\n")
      .arg(program);
}

}  // namespace korvani::ui
