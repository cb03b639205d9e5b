// Korvani Sudoku. Licensed under the MIT licence.
#include "print_qt/pdf_print.h"

#include <QBuffer>
#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSizeF>
#include <QString>

#include "platform/file_writing.h"
#include "print_qt/qt_printer_surface.h"

namespace korvani {
namespace {

constexpr double kMillimetresPerCm = 10;

QPageLayout LayoutOf(const PdfPageSetup& setup) {
  const QPageSize size(
      QSizeF(setup.page_width * kMillimetresPerCm, setup.page_height * kMillimetresPerCm),
      QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
  const QMarginsF margins(
      setup.margin_left * kMillimetresPerCm, setup.margin_top * kMillimetresPerCm,
      setup.margin_right * kMillimetresPerCm, setup.margin_bottom * kMillimetresPerCm);
  return QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

}  // namespace

PdfPrintResult RenderPdf(const std::function<void(PrinterSurface&)>& draw, std::string* pdf,
                         const PdfPageSetup& setup) {
  PdfPrintResult result;
  pdf->clear();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(setup.resolution);
    writer.setPageLayout(LayoutOf(setup));
    writer.setCreator(QStringLiteral("Korvani Sudoku"));
    QtPrinterSurface surface(writer);
    draw(surface);
    surface.EndDoc();
    result.pages = surface.PageCount();
    if (surface.Failed()) {
      result.error = "the PDF writer refused to start";
      return result;
    }
  }
  if (result.pages > 0) pdf->assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  result.ok = true;
  return result;
}

PdfPrintResult PrintToPdf(const std::string& path, const std::function<void(PrinterSurface&)>& draw,
                          const PdfPageSetup& setup) {
  std::string pdf;
  PdfPrintResult result = RenderPdf(draw, &pdf, setup);
  if (!result.ok) {
    result.error = "cannot write " + path + ": " + result.error;
    return result;
  }
  if (result.pages == 0) return result;
  // What an earlier print to this name left when it was killed goes now;
  // another print under way keeps its file.
  RemoveTemporaryFilesOfEndedWriters(path);
  std::string problem;
  if (!WriteFileContent(path, pdf, &problem)) {
    result.ok = false;
    result.error = "cannot write " + path + ": " + problem;
  }
  return result;
}

}  // namespace korvani
