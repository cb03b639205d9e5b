// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/theme.h"

#include "ui/palette.h"

namespace korvani::ui {

Theme MakeTheme(bool dark) {
  Theme theme;
  theme.dark = dark;
  if (!dark) {
    theme.cell = kCellColor;
    theme.peer = QColor(228, 236, 248);
    theme.same_digit = QColor(205, 222, 248);
    theme.focus_cell = QColor(187, 211, 246);
    theme.hint = kHighlightColor;
    theme.wrong_back = QColor(253, 224, 224);
    theme.wrong_text = QColor(200, 30, 30);
    theme.mark = QColor(62, 72, 88);
    theme.mark_match = QColor(20, 90, 190);
    theme.cell_line = kCellLineColor;
    theme.focus_ring = kFocusColor;
    theme.frame = kFrameColor;
    theme.bars = kBarColor;
    theme.panel = kPanelColor;
    theme.panel_line = kPanelLineColor;
    theme.heading = kHeadingColor;
    theme.text = QColor(31, 45, 61);
    return theme;
  }
  theme.cell = QColor(34, 38, 44);
  theme.peer = QColor(47, 57, 71);
  theme.same_digit = QColor(45, 70, 105);
  theme.focus_cell = QColor(52, 84, 128);
  theme.hint = QColor(96, 80, 28);
  theme.wrong_back = QColor(90, 32, 36);
  theme.wrong_text = QColor(255, 120, 120);
  theme.mark = QColor(184, 192, 204);
  theme.mark_match = QColor(130, 185, 255);
  theme.cell_line = QColor(62, 70, 82);
  theme.focus_ring = QColor(110, 168, 255);
  theme.frame = QColor(27, 30, 35);
  theme.bars = QColor(120, 134, 154);
  theme.panel = QColor(38, 42, 49);
  theme.panel_line = QColor(62, 70, 82);
  theme.heading = QColor(150, 160, 175);
  theme.text = QColor(222, 228, 236);
  return theme;
}

QColor InkColor(Ink ink) {
  switch (ink) {
    case Ink::kGiven:
      return kGivenColor;
    case Ink::kPlain:
      return kPlainColor;
    case Ink::kSolved:
      return kSolvedColor;
  }
  return kPlainColor;
}

bool IsDarkPalette(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() <
         palette.color(QPalette::WindowText).lightness();
}

QColor ShownTextColor(const QColor& designed, const Theme& theme) {
  if (!theme.dark) return designed;
  if (designed == kPlainColor) return QColor(232, 236, 242);
  if (designed == kSolvedColor) return QColor(120, 175, 255);
  if (designed == kGivenColor) return QColor(255, 160, 60);
  return designed.lighter(160);
}

}  // namespace korvani::ui
