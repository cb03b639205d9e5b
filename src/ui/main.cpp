// Korvani Sudoku. Licensed under the MIT licence.
#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <cstdio>

#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/qt_toolkit.h"

namespace {

constexpr char kDesktopId[] = "io.github.korvani.Sudoku";

// Prints what --version, --help and usage errors ask for; the exit status,
// or -1 when the window is to open.
int Answer(const korvani::ui::CommandLine& line, const QString& program) {
  using Action = korvani::ui::CommandLine::Action;
  switch (line.action) {
    case Action::kVersion:
      std::fputs("korvani " KORVANI_VERSION "\n", stdout);
      return 0;
    case Action::kHelp:
      std::fputs(qPrintable(korvani::ui::UsageText(program)), stdout);
      return 0;
    case Action::kUsageError:
      std::fprintf(stderr, "%s: %s\n%s", qPrintable(program), qPrintable(line.error),
                   qPrintable(korvani::ui::UsageText(program)));
      return 2;
    case Action::kRun:
      break;
  }
  return -1;
}

QStringList RawArguments(int argc, char** argv) {
  QStringList arguments;
  for (int at = 1; at < argc; ++at) arguments << QString::fromLocal8Bit(argv[at]);
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  const QString program = argc > 0 ? QString::fromLocal8Bit(argv[0]) : QStringLiteral("korvani");
  // --version and --help answer without a display; everything else is read
  // again once Qt has taken its own options (-platform, -style...) out.
  const korvani::ui::CommandLine early = korvani::ui::ParseCommandLine(RawArguments(argc, argv));
  if (early.action == korvani::ui::CommandLine::Action::kVersion ||
      early.action == korvani::ui::CommandLine::Action::kHelp) {
    return Answer(early, program);
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvani Sudoku"));
  QApplication::setApplicationVersion(QStringLiteral(KORVANI_VERSION));
  // Lets the desktop match the window to the installed launcher and icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
  QIcon icon;
  for (const char* size : {"48x48", "128x128", "256x256"}) {
    icon.addFile(QStringLiteral(":/icons/hicolor/%1/apps/%2.png")
                     .arg(QLatin1String(size), QLatin1String(kDesktopId)));
  }
  QApplication::setWindowIcon(icon);

  // Read from argv as QApplication left it, so that a grid file's index
  // there is its place in argv too.
  const QStringList arguments = RawArguments(argc, argv);
  const korvani::ui::CommandLine line = korvani::ui::ParseCommandLine(arguments);
  if (const int status = Answer(line, program); status >= 0) return status;

  korvani::ui::QtToolkit toolkit;
  korvani::ui::MainWindow window(toolkit, korvani::ui::MainWindowOptions{});
  toolkit.SetOwner(&window);

  // Centre of the screen, as designed.
  const QRect screen_area = window.screen()->availableGeometry();
  window.move(screen_area.center() - window.rect().center());
  window.show();
  // Both ask or tell the player something, so they wait for a window to
  // sit on. A file named on the command line is what the player wants now,
  // so the kept game is not offered over it.
  if (line.grid_file.isEmpty()) {
    window.OfferToResume();
  } else {
    // QApplication took its own options out of argv, so the arguments and
    // argv after the program name stand in the same order.
    window.OpenGridFile(QByteArray(argv[1 + line.grid_file_index]));
  }
  return app.exec();
}
