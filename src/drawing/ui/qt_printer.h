// QtPrinter: the core's PrinterInfo on a QPrinter (the system's default
// printer, or a PDF file for tests and "print to file"), with print jobs
// that can be aborted.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <memory>

#include "drawing/printer_info.h"
#include "drawing/ui/qt_canvas.h"

namespace vornak {

class QtPrinter final : public PrinterInfo {
 public:
  // The default printer; a QPrinter in PDF mode when pdfFile is not empty.
  explicit QtPrinter(const QString& pdfFile = {});
  ~QtPrinter() override;

  QPrinter& Printer() { return printer_; }

  bool HasPrinter() const override;
  PrinterPage Page() const override;
  void SetOrientation(PageOrientation orientation) override;
  PageOrientation Orientation() const override;
  // Throws Error when there is no printer or the job cannot start.
  Canvas& BeginDoc(std::string_view title) override;
  void NewPage() override;
  void EndDoc() override;
  // Ends the job without finishing it; nothing when none is running.
  void Abort() override;
  bool Printing() const { return painter_ != nullptr; }

 private:
  QPrinter printer_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QtCanvas> canvas_;
};

}  // namespace vornak
