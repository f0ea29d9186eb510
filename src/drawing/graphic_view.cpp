// Mapping, zoom, fit and scrolling of the graphic view.
#include "drawing/graphic_view.h"

#include <algorithm>
#include <cmath>

#include "drawing/doc_item.h"
#include "drawing/canvas.h"
#include "drawing/document.h"
#include "drawing/drawing_services.h"

namespace vornak {

void TCustomGraphicView::SetClientSize(int32_t width, int32_t height) {
  // Negative sizes become zero. ScrollTo then clamps the position again for the new client size.
  clientWidth_ = std::max(width, 0);
  clientHeight_ = std::max(height, 0);
  ScrollTo(scroll_);
}

void TCustomGraphicView::ScrollTo(DevicePoint pos) {
  DeviceSize range = GetDeviceSize();
  // The position is kept within 0 to range minus client. Example: range 1000, client 400 and a
  // request of 700 give 600. When the content is smaller than the client, the position is 0.
  DevicePoint kept{std::max(0, std::min(pos.x, range.cx - clientWidth_)),
                   std::max(0, std::min(pos.y, range.cy - clientHeight_))};
  // RangeChanged also fires when only the range changed, so the scroll bars follow a document that
  // grows while the position stays.
  bool changed = kept != scroll_ || range != announcedRange_;
  scroll_ = kept;
  announcedRange_ = range;
  if (changed) RangeChanged(range, scroll_);
}

ViewMapping TCustomGraphicView::MappingAt(DevicePoint scroll) const {
  LogicalPoint origin = document_ ? document_->GetOrigin() : LogicalPoint{};
  ExtentSize extent = document_ ? document_->GetExtent(this) : ExtentSize{};
  return ViewMapping::Screen(origin, extent, ppiX_, ppiY_, Zoom(), scroll);
}

ViewMapping TCustomGraphicView::Mapping() const { return MappingAt(scroll_); }

LogicalRect TCustomGraphicView::ViewToLogicalRect(const DeviceRect& r) const {
  return Mapping().ToLogical(r);
}

DevicePoint TCustomGraphicView::LogicalToViewPoint(LogicalPoint p) const {
  return Mapping().ToDevice(p);
}

LogicalPoint TCustomGraphicView::ViewToLogicalPoint(DevicePoint p) const {
  return Mapping().ToLogical(p);
}

DeviceRect TCustomGraphicView::LogicalToViewRect(const LogicalRect& r) const {
  return Mapping().ToDevice(r);
}

void TCustomGraphicView::SetZoom(Extended z) {
  // Non-finite zooms are ignored as well.
  if (!std::isfinite(z) || z <= 0 || z == Zoom()) return;
  DevicePoint centre{clientWidth_ / 2, clientHeight_ / 2};
  // In the mapping's own units (the logical ones here, a layout's in a view
  // that maps through one).
  LogicalPoint centreLogical = Mapping().ToLogical(centre);
  for (TDocItem* item : selection_) {
    InvalidateItem(item);
    item->Deselected(this);
  }
  if (document_) document_->ZoomChanged();
  TDocView::SetZoom(z);
  // Under the new zoom, the old centre point is found at scroll 0, and the view scrolls so that it
  // lands mid-client. Example: (900,700) with a 400x300 client gives a scroll of (700,550), which
  // is then clamped.
  DevicePoint atZero = MappingAt({0, 0}).ToDevice(centreLogical);
  ScrollTo({atZero.x - centre.x, atZero.y - centre.y});
  InvalidateWhole();
}

ExtentSize TCustomGraphicView::GetContentSize() const {
  if (!document_) return {};
  ExtentSize extent = document_->GetExtent(this);
  Extended scale = GetPrintScale();
  return {extent.cx * scale, extent.cy * scale};
}

DeviceSize TCustomGraphicView::GetDeviceSize() const {
  ExtentSize content = GetContentSize();
  ViewMapping m = MappingAt({0, 0});
  // The logical content is converted to pixels with the mapping at scroll 0, so the range does not
  // depend on the scroll position, and then rounded.
  return {RoundDevice(m.DeviceLengthX(content.cx)), RoundDevice(m.DeviceLengthY(content.cy))};
}

// Zoom = S x pixels / (ppi / 254) / content: the content (in 0.1 mm) fills
// the pixels exactly at the screen's own resolution.
Extended TCustomGraphicView::FitZoom(int32_t pixels, Extended content, Extended ppi) const {
  // Example: print scale 1, 960 pixels at 96 ppi and 2540 units of content give 960 × 254 / 96 /
  // 2540 = 1.
  return GetPrintScale() * pixels * 254 / ppi / content;
}

void TCustomGraphicView::FitToWindow() {
  ExtentSize content = GetContentSize();
  // Empty content would divide by zero, so nothing changes.
  if (content.cx <= 0 || content.cy <= 0) return;
  // The smaller of the two zooms makes the whole content fit both across and down.
  SetZoom(std::min(FitZoom(clientWidth_, content.cx, ppiX_),
                   FitZoom(clientHeight_, content.cy, ppiY_)));
}

void TCustomGraphicView::FitToWidth() {
  ExtentSize content = GetContentSize();
  if (content.cx <= 0) return;
  SetZoom(FitZoom(clientWidth_, content.cx, ppiX_));
}

void TCustomGraphicView::ScrollToRect(const DeviceRect& rect) {
  DeviceRect r = rect.Normalized();
  // Example: low 50, size 100, client 400 and scroll 0. Since 100 ≤ 384, the result is 50 + 50 −
  // 200 = −100, which the caller raises to 0.
  auto axis = [](int32_t low, int32_t size, int32_t client, int32_t scroll) {
    int32_t absolute = low + scroll;
    if (size <= client - 2 * kScrollMargin) return absolute + size / 2 - client / 2;
    return absolute - kScrollMargin;
  };
  ScrollTo({std::max(0, axis(r.left, r.Width(), clientWidth_, scroll_.x)),
            std::max(0, axis(r.top, r.Height(), clientHeight_, scroll_.y))});
}

// ---- painting

void TCustomGraphicView::PaintToBuffer(Canvas& canvas, const DeviceRect& clip) {
  if (!document_) return;
  canvas.SetMapping(Mapping());
  // The device clip is converted to logical units after the canvas is mapped. The document paints
  // only what falls inside it.
  LogicalRect logicalClip = ViewToLogicalRect(clip);
  canvas.SetClipRect(logicalClip);
  document_->Paint(canvas, *this, logicalClip);
}

void TCustomGraphicView::PaintContent(Canvas& canvas, const DeviceRect& clip) {
  PaintToBuffer(canvas, clip);
}

// ---- printing

ViewMapping TCustomGraphicView::PrintMapping(const PrinterPage& page) const {
  // The paper height is converted to 0.1 mm and passed to the print mapping together with the
  // document's left and bottom margins and the print scale.
  Extended paperHeight = PixelsToTenthMm(page.height, page.pixelsPerInchY);
  return ViewMapping::Print(page.pixelsPerInchX, page.pixelsPerInchY, GetPrintScale(),
                            document_ ? document_->MarginLeft() : 0,
                            document_ ? document_->MarginBottom() : 0, paperHeight);
}

int TCustomGraphicView::GetPageCount() const { return document_ ? document_->GetPageCount() : 0; }

int TCustomGraphicView::GetCurrentPage() const { return document_ ? document_->GetCurrentPage() : 0; }

void TCustomGraphicView::PageHook(int page) {
  if (document_) document_->PageHook(page);
}

void TCustomGraphicView::SelectPage(int page) {
  if (document_) document_->SelectPage(page);
}

void TCustomGraphicView::PaintPrintedPage(Canvas& canvas, const PrinterPage& page) {
  canvas.SetMapping(PrintMapping(page));
  canvas.SetClipRect(std::nullopt);
  ExtentSize extent = document_->GetExtent(this);
  LogicalPoint o = document_->GetOrigin();
  // The clip spans the document from its origin over its whole extent, so the whole picture is
  // painted on the page.
  document_->Paint(canvas, *this,
                   {o.x, o.y, o.x + static_cast<int32_t>(extent.cx), o.y + static_cast<int32_t>(extent.cy)});
}

void TCustomGraphicView::Print() {
  if (!document_) return;
  // A view that cannot print throws before the printer's job is begun.
  CheckPrintable();
  PrinterInfo& printer = CurrentPrinter();
  if (printer.HasPrinter()) printer.SetOrientation(document_->Page().Orientation());
  struct PrintingFlag {
    TCustomGraphicView& view;
    explicit PrintingFlag(TCustomGraphicView& v) : view(v) { view.SetPrinting(true); }
    ~PrintingFlag() { view.SetPrinting(false); }
  };
  Canvas& canvas = printer.BeginDoc("");
  // Printing is set after BeginDoc and cleared by the destructor on any exit, a throw included.
  PrintingFlag printing(*this);
  int count = GetPageCount();
  int current = GetCurrentPage();
  try {
    // For 0..0 only a valid current page prints. Otherwise pages printFrom_ to min(printTo_,
    // count) print, with a new sheet before each page but the first. When printFrom_ exceeds the
    // count, the job begins and ends empty.
    if (printFrom_ == 0 && printTo_ == 0) {
      if (current >= 1 && current <= count) PaintPrintedPage(canvas, printer.Page());
    } else {
      for (int page = printFrom_; page <= std::min(printTo_, count); ++page) {
        if (page > printFrom_) printer.NewPage();
        SelectPage(page);
        PaintPrintedPage(canvas, printer.Page());
      }
    }
  } catch (...) {
    printer.Abort();  // no half-printed job left open
    throw;
  }
  printer.EndDoc();
}

void TCustomGraphicView::InvalidateItem(TDocItem* item) {
  if (!item) return;
  // The margin grows as the zoom shrinks: at zoom 1 it is (16 + 2) / 2 + 1 = 10, plus 1, so 11
  // pixels on each side.
  int32_t grow = static_cast<int32_t>((16 / Zoom() + 2) / 2 + 1) + 1;
  InvalidateDeviceRect(LogicalToViewRect(item->GetViewRect(this)).Inflated(grow, grow));
}

// The content may have grown or shrunk with any change of the document.
void TCustomGraphicView::ItemAdded(TDocItem* item) {
  UpdateRange();
  InvalidateItem(item);
}

void TCustomGraphicView::ItemChanged(TDocItem* item) {
  UpdateRange();
  InvalidateItem(item);
}

void TCustomGraphicView::ItemDeleted(TDocItem* item, TDocView* sender) {
  TDocView::ItemDeleted(item, sender);
  // The base class handles the deletion first, and then the scroll range is taken anew for the
  // smaller content.
  UpdateRange();
}

void TCustomGraphicView::DocumentRefreshed() {
  UpdateRange();
  TDocView::DocumentRefreshed();
}

void TCustomGraphicView::Reset() {
  TDocView::Reset();
  UpdateRange();
}

void TCustomGraphicView::InvalidatePoint(LogicalPoint p) {
  // At zoom 1 the half side is 15 / 2 + 1 = 8.5, truncated to 8, which gives a 16-pixel square
  // around the point.
  int32_t half = static_cast<int32_t>(15 / Zoom() / 2 + 1);
  DevicePoint d = LogicalToViewPoint(p);
  InvalidateDeviceRect({d.x - half, d.y - half, d.x + half, d.y + half});
}

}  // namespace vornak
