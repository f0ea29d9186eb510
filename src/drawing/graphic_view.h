// TCustomGraphicView: a document view that maps logical units (0.1 mm at
// zoom 1, y up) to pixels, zooms, fits and scrolls.
#pragma once

#include "drawing/doc_view.h"
#include "drawing/printer_info.h"
#include "drawing/view_mapping.h"

namespace vornak {

struct DeviceSize {
  int32_t cx = 0;
  int32_t cy = 0;
  friend bool operator==(const DeviceSize&, const DeviceSize&) = default;
};

class TCustomGraphicView : public TDocView {
 public:
  // Screen facts from the window layer.
  void SetPixelsPerInch(Extended x, Extended y) { ppiX_ = x; ppiY_ = y; }
  Extended PixelsPerInchX() const { return ppiX_; }
  Extended PixelsPerInchY() const { return ppiY_; }
  void SetClientSize(int32_t width, int32_t height);
  int32_t ClientWidth() const { return clientWidth_; }
  int32_t ClientHeight() const { return clientHeight_; }
  DevicePoint ScrollPos() const { return scroll_; }
  // Scrolls to a position, kept between 0 and the scroll range, and
  // announces RangeChanged when the range or the position moved.
  void ScrollTo(DevicePoint pos);
  // Takes the scroll range anew after the content may have changed size.
  void UpdateRange() { ScrollTo(scroll_); }

  // The mapping in effect (SetMapping of a device context).
  virtual ViewMapping Mapping() const;
  LogicalRect ViewToLogicalRect(const DeviceRect& r) const override;
  DevicePoint LogicalToViewPoint(LogicalPoint p) const override;
  LogicalPoint ViewToLogicalPoint(DevicePoint p) const override;
  DeviceRect LogicalToViewRect(const LogicalRect& r) const override;

  // Ignores z <= 0 and an unchanged zoom; keeps the logical point at the
  // centre of the client area centred.
  void SetZoom(Extended z) override;
  // The content in logical units: the document's extent x print scale.
  virtual ExtentSize GetContentSize() const;
  // The content in pixels at the current zoom: the scroll range.
  virtual DeviceSize GetDeviceSize() const;
  virtual void FitToWindow();
  virtual void FitToWidth();
  // Centres a device rectangle when it fits, else scrolls its top-left
  // corner to the margin.
  virtual void ScrollToRect(const DeviceRect& rect);

  // ---- painting (the window layer double-buffers; see canvas.h)
  // Maps the canvas, clips it to the device rectangle and lets the document
  // paint.
  virtual void PaintToBuffer(Canvas& canvas, const DeviceRect& clip);
  // PaintToBuffer, then what the view draws over the document.
  virtual void PaintContent(Canvas& canvas, const DeviceRect& clip);

  // ---- pages: the document's, unless the view lays out sheets of its own
  virtual int GetPageCount() const;
  virtual int GetCurrentPage() const;
  virtual void PageHook(int page);
  virtual void SelectPage(int page);

  // ---- printing through the current printer
  int PrintFrom() const { return printFrom_; }
  int PrintTo() const { return printTo_; }
  // 1..n: those pages (cut to the page count); 0..0: the current page.
  void SetPrintRange(int from, int to) { printFrom_ = from; printTo_ = to; }
  // Prints the range of the view's pages: one sheet per page, Printing set
  // meanwhile.  Throws CheckPrintable's error, or the printer's when there
  // is no printer; when painting a page throws, the job is aborted and the
  // error passed on.
  void Print();
  // Throws Error when the view cannot print (nothing here).
  virtual void CheckPrintable() const {}
  // The mapping of a printed page.
  virtual ViewMapping PrintMapping(const PrinterPage& page) const;
  // One printed page (the selected one): the print mapping, no clipping,
  // the whole document.
  virtual void PaintPrintedPage(Canvas& canvas, const PrinterPage& page);

  void InvalidateItem(TDocItem* item) override;
  void InvalidatePoint(LogicalPoint p) override;
  void ItemAdded(TDocItem* item) override;
  void ItemChanged(TDocItem* item) override;
  void ItemDeleted(TDocItem* item, TDocView* sender) override;
  void DocumentRefreshed() override;
  void Reset() override;

  // The scroll range (pixels, GetDeviceSize) or the scroll position changed:
  // the window layer sets its scroll bars from these instead of polling.
  virtual void RangeChanged(const DeviceSize& /*range*/, DevicePoint /*scroll*/) {}

  static constexpr int32_t kScrollMargin = 8;  // pixels kept free by ScrollToRect

 protected:
  // The mapping at a scroll position; every conversion, the scroll range
  // and the zoom's centring go through it, so a view of another mapping
  // overrides this alone.
  virtual ViewMapping MappingAt(DevicePoint scroll) const;
  // The zoom at which `content` logical units fill `pixels`.
  Extended FitZoom(int32_t pixels, Extended content, Extended ppi) const;

 private:
  Extended ppiX_ = 96;
  Extended ppiY_ = 96;
  int32_t clientWidth_ = 0;
  int32_t clientHeight_ = 0;
  DevicePoint scroll_;
  DeviceSize announcedRange_;  // the range RangeChanged last told
  int printFrom_ = 1;
  int printTo_ = 1;
};

}  // namespace vornak
