// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QRect>
#include <QString>
#include <array>

class QScreen;

namespace korvani::ui {

// A screen the pinned look offers, by the room a desktop leaves a window:
// its size less a 28-pixel panel.
struct PinnedScreen {
  const char* name;
  QRect available;
};

// A laptop's 1366x768 screen and a desktop's 1920x1080 one, side by side.
inline constexpr std::array<PinnedScreen, 2> kPinnedScreens = {
    PinnedScreen{"1366x768", QRect(0, 0, 1366, 740)},
    PinnedScreen{"1920x1080", QRect(1366, 0, 1920, 1052)},
};

// Makes what the window looks like the same on every machine, for the
// pictures and the layout checks: before the application is made, points
// fontconfig at the DejaVu fonts alone (Sans for every family, Sans Mono
// for monospace, with fixed rendering settings) and the offscreen platform
// at the two screens above, both through files written into `folder`,
// which must outlive the application. Returns "" or what went wrong (a
// DejaVu font file that is missing, a file that cannot be written).
QString PinLook(const QString& folder);

// Once the application is made: the Fusion style and a 9-point DejaVu
// Sans, whatever the desktop would choose.
void SettlePinnedLook();

// The screen of `name` among kPinnedScreens; null before PinLook took
// effect.
QScreen* PinnedScreenNamed(const char* name);

}  // namespace korvani::ui
