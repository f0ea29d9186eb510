// A printer for report tests: a page of given pixels at 254 pixels an inch,
// so one pixel is 0.1 mm.
#pragma once

#include "drawing/printer_info.h"
#include "persist/text/errors.h"

namespace vornak::test {

class TenthMmPrinter : public PrinterInfo {
 public:
  TenthMmPrinter(int32_t width, int32_t height, int32_t offsetX = 0, int32_t offsetY = 0)
      : page_{width, height, offsetX, offsetY, 254, 254} {}
  bool HasPrinter() const override { return true; }
  PrinterPage Page() const override { return page_; }
  void SetOrientation(PageOrientation) override {}
  PageOrientation Orientation() const override { return PageOrientation::Portrait; }
  Canvas& BeginDoc(std::string_view) override { throw Error("no print jobs in tests"); }
  void NewPage() override {}
  void EndDoc() override {}
  void Abort() override {}

 private:
  PrinterPage page_;
};

}  // namespace vornak::test
