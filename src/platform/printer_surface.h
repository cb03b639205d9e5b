// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <string_view>

namespace korvani {

// Colours as 0xRRGGBB.
using PrinterColour = std::uint32_t;
inline constexpr PrinterColour kPrinterBlack = 0x000000;

// DrawStyle and ScaleMode values the page layout asks for.
inline constexpr int kDrawStyleSolid = 0;
inline constexpr int kScaleModeCentimetres = 7;

// The printer as the page layout sees it: one document of pages, measured
// in centimetres from the top left corner of the printable area, with fonts
// in points and line widths in device pixels. The GUI draws on a real
// printer or a PDF file, the tests on a recording fake.
//
// A document starts by itself with the first line or text drawn; NewPage
// ends the current page and the next drawing starts a fresh one, so EndDoc
// straight after NewPage leaves no blank page behind, and EndDoc with
// nothing drawn produces no document at all.
class PrinterSurface {
 public:
  virtual ~PrinterSurface() = default;

  // Line style; only kDrawStyleSolid needs to be supported.
  virtual void SetDrawStyle(int style) = 0;
  // Coordinate unit; only kScaleModeCentimetres needs to be supported.
  virtual void SetScaleMode(int mode) = 0;

  // Width and height of the printable area, in centimetres.
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;

  // The font of later text and measurements: bold or not, size in points
  // (any positive size; fractions are kept).
  virtual void SetFontBold(bool bold) = 0;
  virtual bool FontBold() const = 0;
  virtual void SetFontSize(double points) = 0;
  virtual double FontSize() const = 0;

  // Width of later lines, in device pixels (1 or more).
  virtual void SetDrawWidth(int pixels) = 0;

  // A straight line between two points in centimetres.
  virtual void Line(double x1, double y1, double x2, double y2, PrinterColour colour) = 0;

  // Size of `text` in the current font, in centimetres; the height is the
  // font's line height, so text printed at CurrentY fills CurrentY to
  // CurrentY + TextHeight.
  virtual double TextWidth(std::string_view text) const = 0;
  virtual double TextHeight(std::string_view text) const = 0;

  // Where the next Print puts the top left corner of its text.
  virtual double CurrentX() const = 0;
  virtual double CurrentY() const = 0;
  virtual void SetCurrentX(double x) = 0;
  virtual void SetCurrentY(double y) = 0;

  // Prints `text` at (CurrentX, CurrentY) in the current font, then moves
  // to the start of the next line: CurrentX 0, CurrentY one line lower.
  virtual void Print(std::string_view text) = 0;

  // Ends the current page.
  virtual void NewPage() = 0;
  // Ends the document and hands it to the printer.
  virtual void EndDoc() = 0;
};

}  // namespace korvani
