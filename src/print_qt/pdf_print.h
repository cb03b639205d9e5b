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

// Runs `draw` on a surface that makes a PDF document in memory and puts
// its bytes in `pdf` ("" when `draw` draws nothing, or on failure). Needs a
// QGuiApplication.
PdfPrintResult RenderPdf(const std::function<void(PrinterSurface&)>& draw, std::string* pdf,
                         const PdfPageSetup& setup = {});

// Runs `draw` and writes the PDF document to `path`, a name in the file
// system's own bytes, used as it is: through WriteFileContent, so a
// regular file is written beside the target and renamed into place only
// when every byte is on disk (a failed print, a full disk among them,
// leaves any earlier file at `path` as it was and no partial file), and a
// device or a named pipe is written into and checked. The temporary files
// that earlier prints to `path` left when they were killed are removed
// first, those of prints still under way kept. When `draw` draws nothing,
// no file is written. Needs a QGuiApplication.
PdfPrintResult PrintToPdf(const std::string& path, const std::function<void(PrinterSurface&)>& draw,
                          const PdfPageSetup& setup = {});

}  // namespace korvani
