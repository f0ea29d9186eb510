/*
 * Tests the printer helpers and the in-memory clipboard. PixelsToTenthMm converts pixels at a
 * given resolution to tenths of a millimetre, rounding to the nearest: 2481 px at 300 dpi is
 * 2100.54, which gives 2101, and a resolution of 0 gives 0. FakePrinter reports a fixed page and
 * swaps width and height in landscape. This lets the tests check that PrinterPaperPortrait turns a
 * landscape page back to portrait. NoPrinter has no page, keeps portrait, and refuses to start a
 * job.
 */
#include <gtest/gtest.h>

#include "drawing/clipboard.h"
#include "drawing/printer_info.h"
#include "drawing/recording_canvas.h"
#include "persist/text/errors.h"

namespace vornak {
namespace {

// A printer with a fixed page, for the conversions.
class FakePrinter final : public PrinterInfo {
 public:
  explicit FakePrinter(PrinterPage page) : page_(page) {}
  bool HasPrinter() const override { return true; }
  PrinterPage Page() const override {
    PrinterPage p = page_;
    // Swapping here mirrors a printer that reports its page in the current orientation.
    if (orientation_ == PageOrientation::Landscape) std::swap(p.width, p.height);
    return p;
  }
  void SetOrientation(PageOrientation o) override { orientation_ = o; }
  PageOrientation Orientation() const override { return orientation_; }
  Canvas& BeginDoc(std::string_view) override { return canvas_; }
  void NewPage() override {}
  void EndDoc() override {}
  void Abort() override {}

 private:
  PrinterPage page_;
  PageOrientation orientation_ = PageOrientation::Portrait;
  RecordingCanvas canvas_{300};
};

TEST(NoPrinter, IsTheEmptyPortraitPrinter) {
  NoPrinter printer;
  EXPECT_FALSE(printer.HasPrinter());
  EXPECT_EQ(printer.Page(), PrinterPage{});
  printer.SetOrientation(PageOrientation::Landscape);
  EXPECT_EQ(printer.Orientation(), PageOrientation::Portrait);
  // With no printer, both helpers return nullopt instead of a zero size.
  EXPECT_EQ(PrinterPaperPortrait(printer), std::nullopt);
  EXPECT_EQ(PrinterPageInTenthMm(printer), std::nullopt);
  try {
    printer.BeginDoc("x");
    FAIL();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "没有安装打印机");
  }
}

TEST(PrinterInfo, PixelsBecomeTenthsOfAMillimetre) {
  EXPECT_EQ(PixelsToTenthMm(2481, 300), 2101);  // 2100.54
  EXPECT_EQ(PixelsToTenthMm(3508, 300), 2970);  // 2970.27
  EXPECT_EQ(PixelsToTenthMm(140, 300), 119);    // 118.53
  EXPECT_EQ(PixelsToTenthMm(15, 254), 15);
  EXPECT_EQ(PixelsToTenthMm(100, 0), 0);

  // 4960 px at 600 dpi gives 2099.7, which becomes 2100. The 100 px offsets become 42.3, which
  // becomes 42.
  FakePrinter printer({4960, 7016, 100, 100, 600, 600});
  auto paper = PrinterPaperPortrait(printer);
  ASSERT_TRUE(paper.has_value());
  EXPECT_EQ(paper->width, 2100);
  EXPECT_EQ(paper->height, 2970);
  EXPECT_EQ(PrinterPageInTenthMm(printer), (PrinterPageTenthMm{2100, 2970, 42, 42}));
  printer.SetOrientation(PageOrientation::Landscape);
  EXPECT_EQ(PrinterPageInTenthMm(printer), (PrinterPageTenthMm{2970, 2100, 42, 42}));
  paper = PrinterPaperPortrait(printer);
  ASSERT_TRUE(paper.has_value());
  EXPECT_EQ(paper->width, 2100);  // turned back to portrait
  EXPECT_EQ(paper->height, 2970);

  // A page with zero size and zero resolution gives no paper.
  FakePrinter broken({0, 0, 0, 0, 0, 0});
  EXPECT_EQ(PrinterPaperPortrait(broken), std::nullopt);
}

TEST(MemoryClipboard, HoldsBytesByFormat) {
  MemoryClipboard clipboard;
  EXPECT_FALSE(clipboard.HasFormat(kComponentFormat));
  EXPECT_EQ(clipboard.GetData(kComponentFormat), std::nullopt);
  // The string is built with an explicit length of 6, so the embedded zero byte is part of the
  // data and must come back intact.
  const std::string bytes("TPF0\0\x01", 6);
  clipboard.SetData(kComponentFormat, bytes);
  clipboard.SetData("text/plain", "abc");
  EXPECT_TRUE(clipboard.HasFormat(kComponentFormat));
  EXPECT_EQ(clipboard.GetData(kComponentFormat), bytes);
  EXPECT_EQ(clipboard.GetData("text/plain"), "abc");
  // Setting a format again replaces its data.
  clipboard.SetData("text/plain", "xyz");
  EXPECT_EQ(clipboard.GetData("text/plain"), "xyz");
  // Clear removes every format, not just the last one set.
  clipboard.Clear();
  EXPECT_FALSE(clipboard.HasFormat("text/plain"));
  EXPECT_FALSE(clipboard.HasFormat(kComponentFormat));
}

}  // namespace
}  // namespace vornak
