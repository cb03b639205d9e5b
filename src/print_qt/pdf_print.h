// Korvani Sudoku. Licensed under the MIT licence.
#pragma once

#include <functional>
#include <string>

#include "platform/printer_surface.h"

namespace korvani {

// The paper of a PDF print, in centimetres. The defaults are A4 with
// margins that leave a 20 x 28 cm printable area, at a printer-like 300
// dots per inch (DrawWidth counts these dots).
struct PdfPageSetup {
  double page_width = 21.0;
  double page_height = 29.7;
  double margin_left = 0.5;
  double margin_top = 0.85;
  double margin_right = 0.5;
  double margin_bottom = 0.85;
  int resolution = 300;
};

struct PdfPrintResult {
  bool ok = false;
  int pages = 0;      // pages in the file; 0 when nothing was drawn
  std::string error;  // why the file could not be written, when !ok
};

// Runs `draw` on a surface that writes the PDF file `path`. The file is
// written beside the target and moved into place only when complete, so a
// failed print leaves any earlier file at `path` as it was; when `draw`
// draws nothing, no file is written. Needs a QGuiApplication.
PdfPrintResult PrintToPdf(const std::string& path, const std::function<void(PrinterSurface&)>& draw,
                          const PdfPageSetup& setup = {});

}  // namespace korvani
