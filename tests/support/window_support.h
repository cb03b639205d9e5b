// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QString>

#include "ui/main_window.h"

// What the programs that drive the window offscreen share: the UI tests,
// the look tests and the screenshot tool.

namespace korvani::ui {

// Sends Qt's messages to standard error, less the offscreen platform's
// notes of every window operation it cannot do (raise, size hints), which
// would bury the output. Call first thing in main().
void QuietOffscreenNotes();

// The options of a window whose puzzle book, kept game and settings lie in
// `folder` (book.ini, game-in-progress.json, korvani.conf), with a fixed
// seed, a clock standing at zero and every question of resuming answered
// No: the same window on every run, whatever the user's own files hold.
MainWindowOptions ScratchWindowOptions(const QString& folder);

}  // namespace korvani::ui
