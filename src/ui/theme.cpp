// Korvani Sudoku. Licensed under the MIT licence.
#include "ui/theme.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/palette.h"

namespace korvani::ui {
namespace {

double Linear(double channel) {
  return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color) {
  return 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF()) +
         0.0722 * Linear(color.blueF());
}

}  // namespace

QString ThemeChoiceName(ThemeChoice choice) {
  switch (choice) {
    case ThemeChoice::kLight:
      return QStringLiteral("light");
    case ThemeChoice::kDark:
      return QStringLiteral("dark");
    case ThemeChoice::kDesktop:
      break;
  }
  return QStringLiteral("desktop");
}

std::optional<ThemeChoice> ThemeChoiceOfName(const QString& name) {
  for (ThemeChoice choice : {ThemeChoice::kLight, ThemeChoice::kDark, ThemeChoice::kDesktop}) {
    if (ThemeChoiceName(choice) == name) return choice;
  }
  return std::nullopt;
}

Theme MakeTheme(bool dark) {
  Theme theme;
  theme.dark = dark;
  if (!dark) {
    theme.cell = kCellColor;
    theme.peer = QColor(232, 239, 249);
    theme.same_digit = QColor(214, 228, 250);
    theme.focus_cell = QColor(200, 219, 247);
    theme.hint = kHighlightColor;
    theme.wrong_back = QColor(253, 224, 224);
    theme.wrong_text = QColor(170, 20, 20);
    theme.given = kGivenColor;
    // The designed orange is too pale for text the player must read; their
    // own digits in that ink show a deep orange.
    theme.typed = QColor(153, 64, 0);
    theme.plain = kPlainColor;
    theme.solved = QColor(22, 82, 170);
    theme.mark = QColor(62, 72, 88);
    theme.mark_match = QColor(16, 74, 160);
    theme.cell_line = kCellLineColor;
    theme.focus_ring = kFocusColor;
    theme.frame = kFrameColor;
    theme.bars = kBarColor;
    theme.panel = kPanelColor;
    theme.panel_line = kPanelLineColor;
    theme.heading = kHeadingColor;
    theme.text = QColor(31, 45, 61);
    theme.disabled_text = QColor(110, 120, 135);
    return theme;
  }
  theme.cell = QColor(34, 38, 44);
  theme.peer = QColor(44, 52, 64);
  theme.same_digit = QColor(40, 60, 90);
  theme.focus_cell = QColor(44, 70, 106);
  theme.hint = QColor(78, 64, 22);
  theme.wrong_back = QColor(90, 32, 36);
  theme.wrong_text = QColor(255, 160, 160);
  theme.given = QColor(255, 170, 80);
  theme.typed = QColor(255, 170, 80);
  theme.plain = QColor(232, 236, 242);
  theme.solved = QColor(150, 195, 255);
  theme.mark = QColor(196, 204, 214);
  theme.mark_match = QColor(150, 200, 255);
  theme.cell_line = QColor(62, 70, 82);
  theme.focus_ring = QColor(110, 168, 255);
  theme.frame = QColor(27, 30, 35);
  theme.bars = QColor(120, 134, 154);
  theme.panel = QColor(38, 42, 49);
  theme.panel_line = QColor(62, 70, 82);
  theme.heading = QColor(170, 180, 194);
  theme.text = QColor(222, 228, 236);
  theme.disabled_text = QColor(130, 140, 155);
  return theme;
}

bool IsDarkPalette(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() <
         palette.color(QPalette::WindowText).lightness();
}

QPalette PaletteOf(const Theme& theme) {
  QPalette palette;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Window, theme.frame);
    palette.setColor(group, QPalette::WindowText, theme.text);
    palette.setColor(group, QPalette::Base, theme.cell);
    palette.setColor(group, QPalette::AlternateBase, theme.peer);
    palette.setColor(group, QPalette::Text, theme.text);
    palette.setColor(group, QPalette::Button, theme.panel);
    palette.setColor(group, QPalette::ButtonText, theme.text);
    palette.setColor(group, QPalette::Highlight, theme.focus_ring);
    palette.setColor(group, QPalette::HighlightedText, theme.dark ? theme.frame : theme.cell);
    palette.setColor(group, QPalette::ToolTipBase, theme.panel);
    palette.setColor(group, QPalette::ToolTipText, theme.text);
    palette.setColor(group, QPalette::PlaceholderText, theme.disabled_text);
  }
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, theme.disabled_text);
  }
  palette.setColor(QPalette::Disabled, QPalette::Window, theme.frame);
  palette.setColor(QPalette::Disabled, QPalette::Base, theme.cell);
  palette.setColor(QPalette::Disabled, QPalette::Button, theme.panel);
  return palette;
}

void ShareOwnerColours(QWidget& window) {
  // Qt hands a palette on to child widgets but not to child windows unless
  // asked; an empty palette then takes the owner's.
  window.setAttribute(Qt::WA_WindowPropagation);
  window.setPalette(QPalette());
}

QColor DigitColor(const Theme& theme, bool is_given, Ink ink) {
  if (is_given) return theme.given;
  switch (ink) {
    case Ink::kGiven:
      return theme.typed;
    case Ink::kPlain:
      return theme.plain;
    case Ink::kSolved:
      return theme.solved;
  }
  return theme.plain;
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace korvani::ui
