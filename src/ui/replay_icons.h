// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QColor>
#include <QIcon>

namespace korvani::ui {

// The pictures on the replay's buttons.
enum class ReplayIcon { kFirst, kPrevious, kPlay, kPause, kNext, kLast };

// `icon` drawn in `color`, so that it reads on the light and the dark
// theme alike (the style's own media icons are dark on every theme).
QIcon MakeReplayIcon(ReplayIcon icon, const QColor& color);

}  // namespace korvani::ui
