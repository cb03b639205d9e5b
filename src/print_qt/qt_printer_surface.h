// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

#include "platform/printer_surface.h"

namespace korvani {

// A PrinterSurface that paints with QPainter on a paged device: a QPrinter
// for the system printer or a QPdfWriter for a PDF file. Centimetres are
// measured from the top left corner of the device's paintable rectangle
// (the page less its margins). Needs a QGuiApplication for the fonts.
// One surface makes one document.
class QtPrinterSurface final : public PrinterSurface {
 public:
  // `device` must outlive the surface and must not have a painter of its
  // own while the surface draws on it.
  explicit QtPrinterSurface(QPagedPaintDevice& device);
  ~QtPrinterSurface() override;

  void SetDrawStyle(int style) override;
  void SetScaleMode(int mode) override;
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  void SetFontBold(bool bold) override;
  bool FontBold() const override;
  void SetFontSize(double points) override;
  double FontSize() const override;
  void SetDrawWidth(int pixels) override;
  void Line(double x1, double y1, double x2, double y2, PrinterColour colour) override;
  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  double CurrentX() const override { return current_x_; }
  double CurrentY() const override { return current_y_; }
  void SetCurrentX(double x) override { current_x_ = x; }
  void SetCurrentY(double y) override { current_y_ = y; }
  void Print(std::string_view text) override;
  void NewPage() override;
  void EndDoc() override;

  // Pages started so far.
  int PageCount() const { return page_count_; }
  // True when the device refused to start the document (for a PDF: the
  // file could not be opened); nothing is drawn after that.
  bool Failed() const { return failed_; }

 private:
  // Starts the document or the page that drawing now needs; false when the
  // device cannot be painted on.
  bool EnsurePage();
  double PixelsPerCmX() const;
  double PixelsPerCmY() const;

  QPagedPaintDevice& device_;
  QPainter painter_;
  QFont font_;
  int draw_width_ = 1;
  double current_x_ = 0;
  double current_y_ = 0;
  bool new_page_pending_ = false;
  bool ended_ = false;
  bool failed_ = false;
  int page_count_ = 0;
};

}  // namespace korvani
