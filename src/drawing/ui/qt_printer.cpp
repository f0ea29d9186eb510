// The QPrinter behind the core's printing.
#include "drawing/ui/qt_printer.h"

#include <QPageLayout>
#include <QPrinterInfo>

#include "persist/text/errors.h"

namespace vornak {
namespace {

// The print job could not start (the printer refused it).
constexpr const char* kCannotPrint = "不能开始打印";

}  // namespace

QtPrinter::QtPrinter(const QString& pdfFile) : printer_(QPrinter::HighResolution) {
  // An empty file name keeps the printer's native output, and any other name sends the output to
  // that PDF file.
  if (!pdfFile.isEmpty()) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(pdfFile);
  }
}

// Any unfinished job is aborted, so no painter outlives the printer.
QtPrinter::~QtPrinter() { Abort(); }

bool QtPrinter::HasPrinter() const {
  // PDF output always counts as having a printer.
  if (printer_.outputFormat() == QPrinter::PdfFormat) return true;
  return !QPrinterInfo::availablePrinters().isEmpty() && printer_.isValid();
}

PrinterPage QtPrinter::Page() const {
  if (!HasPrinter()) return {};
  int dpi = printer_.resolution();
  QPageLayout layout = printer_.pageLayout();
  QRect full = layout.fullRectPixels(dpi);
  QRect paint = layout.paintRectPixels(dpi);
  // Page size and the printable area's offset are in device pixels at the printer's resolution,
  // with the same dpi on both axes.
  return {full.width(), full.height(), paint.left(), paint.top(), dpi, dpi};
}

void QtPrinter::SetOrientation(PageOrientation orientation) {
  if (!HasPrinter()) return;
  printer_.setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
}

PageOrientation QtPrinter::Orientation() const {
  return printer_.pageLayout().orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                       : PageOrientation::Portrait;
}

Canvas& QtPrinter::BeginDoc(std::string_view title) {
  if (!HasPrinter()) return NoPrinter().BeginDoc(title);  // raises the core's message
  // A job still open from an earlier call is dropped before the new one starts.
  Abort();
  printer_.setDocName(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
  // The core maps onto the physical page itself.
  printer_.setFullPage(true);
  painter_ = std::make_unique<QPainter>();
  // If begin fails, the painter is discarded so that NewPage and EndDoc see no job, and then the
  // error is thrown.
  if (!painter_->begin(&printer_)) {
    painter_.reset();
    throw Error(kCannotPrint);
  }
  // The canvas refers to the painter, so EndDoc and Abort reset the canvas before ending the
  // painter.
  canvas_ = std::make_unique<QtCanvas>(*painter_);
  return *canvas_;
}

void QtPrinter::NewPage() {
  // Outside a job this does nothing.
  if (painter_) printer_.newPage();
}

void QtPrinter::EndDoc() {
  canvas_.reset();
  if (painter_) painter_->end();
  painter_.reset();
}

void QtPrinter::Abort() {
  // Without a started job there is nothing to abort.
  if (!painter_) return;
  printer_.abort();
  canvas_.reset();
  painter_->end();
  painter_.reset();
}

}  // namespace vornak
