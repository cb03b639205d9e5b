// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QString>
#include <QStringList>

namespace korvani::ui {

// What the program was asked to do from its command line.
struct CommandLine {
  enum class Action {
    kRun,         // open the window, with grid_file when one was named
    kVersion,     // print the version and stop
    kHelp,        // print the usage and stop
    kUsageError,  // print `error` and the usage on stderr, exit 2
  };
  Action action = Action::kRun;
  QString grid_file;
  // Where grid_file stands in the arguments, so that its bytes can be
  // taken as given (a file name need not be UTF-8); -1 when none.
  int grid_file_index = -1;
  QString error;
};

// Reads the arguments after the program name: "--version", "--help" (or
// "-h"), and at most one grid file, as a file manager passes a double-
// clicked ".kvn" file. "--" ends the options, for a file whose name starts
// with "-". The first of --version and --help wins over anything after it.
CommandLine ParseCommandLine(const QStringList& arguments);

// The short usage, ending in a newline, for `program` as it was invoked.
QString UsageText(const QString& program);

}  // namespace korvani::ui
