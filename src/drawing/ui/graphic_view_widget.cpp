// The graphic view's window: buffer painting, scroll bars and input.
#include "drawing/ui/graphic_view_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "drawing/ui/key_mapping.h"
#include "drawing/ui/qt_canvas.h"

namespace vornak {
namespace {

// Cursors not listed here, including ones the view never sets, fall back to the arrow.
Qt::CursorShape ToQtCursor(ToolCursor cursor) {
  switch (cursor) {
    case ToolCursor::Drag: return Qt::SizeAllCursor;
    case ToolCursor::MultiDrag: return Qt::DragMoveCursor;
    case ToolCursor::Application11: return Qt::CrossCursor;         // drawing
    case ToolCursor::Application12: return Qt::PointingHandCursor;  // zoom
    case ToolCursor::Application13: return Qt::OpenHandCursor;      // scroll
    case ToolCursor::Application14: return Qt::ClosedHandCursor;    // scrolling
    case ToolCursor::ColumnSplit: return Qt::SplitHCursor;
    case ToolCursor::RowSplit: return Qt::SplitVCursor;
    case ToolCursor::SizeNWSE: return Qt::SizeFDiagCursor;
    case ToolCursor::SizeNS: return Qt::SizeVerCursor;
    case ToolCursor::SizeNESW: return Qt::SizeBDiagCursor;
    case ToolCursor::SizeWE: return Qt::SizeHorCursor;
    case ToolCursor::UpArrow: return Qt::UpArrowCursor;
    default: return Qt::ArrowCursor;
  }
}

DevicePoint ToDevice(const QMouseEvent* event) {
  // The event position is floating point and is rounded to whole device pixels.
  QPoint p = event->position().toPoint();
  return {p.x(), p.y()};
}

}  // namespace

// Mouse tracking lets moves without a pressed button reach the tool. Opaque painting tells Qt not
// to clear the background, because paintEvent covers the dirty area from the buffer. UseView makes
// sure a core view exists before any event arrives.
GraphicViewWidget::GraphicViewWidget(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  UseView<TCustomGraphicView>();
}

GraphicViewWidget::~GraphicViewWidget() {
  // The view is detached from its document before the unique_ptr destroys it.
  if (view_) view_->SetDocument(nullptr);
}

void GraphicViewWidget::InstallView(std::unique_ptr<TCustomGraphicView> view) {
  if (view_) view_->SetDocument(nullptr);
  view_ = std::move(view);
  // The new view gets the screen resolution and viewport size before the bars are set, because
  // SyncScrollBars reads the view's client size.
  view_->SetPixelsPerInch(logicalDpiX(), logicalDpiY());
  view_->SetClientSize(viewport()->width(), viewport()->height());
  SyncScrollBars();
}

// ---- surface

void GraphicViewWidget::InvalidateDevice(const DeviceRect& rect) {
  // Normalizing lets a rectangle given with swapped corners still mark the right area for repaint.
  DeviceRect r = rect.Normalized();
  viewport()->update(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)));
}

void GraphicViewWidget::InvalidateAll() { viewport()->update(); }

// Qt already sends every move to the widget pressed on until the button is
// released; the view only needs to know that a drag holds the mouse.
void GraphicViewWidget::CaptureMouse(bool on) { captured_ = on; }

void GraphicViewWidget::ShowCursor(ToolCursor cursor) {
  // Unchanged leaves the current cursor shown.
  if (cursor != ToolCursor::Unchanged) viewport()->setCursor(ToQtCursor(cursor));
}

void GraphicViewWidget::ShowHint(const std::string& text) { emit hintChanged(QString::fromStdString(text)); }

// The arguments are not used; the bars re-read range and position from the view itself.
void GraphicViewWidget::SetScrollRange(const DeviceSize&, DevicePoint) {
  SyncScrollBars();
  viewport()->update();
}

// The bars cover the content beyond the client area; their values are the
// view's scroll position.
void GraphicViewWidget::SyncScrollBars() {
  // setValue below calls scrollContentsBy, which would otherwise push the value back into the
  // view. The flag stops that echo. For example, content 2000 pixels wide in an 800-pixel client
  // gives a range of 0 to 1200 with a page step of 800.
  if (!view_ || syncingBars_) return;
  syncingBars_ = true;
  DeviceSize range = view_->GetDeviceSize();
  DevicePoint scroll = view_->ScrollPos();
  horizontalScrollBar()->setRange(0, std::max(0, range.cx - view_->ClientWidth()));
  horizontalScrollBar()->setPageStep(std::max(1, view_->ClientWidth()));
  horizontalScrollBar()->setSingleStep(16);
  horizontalScrollBar()->setValue(scroll.x);
  verticalScrollBar()->setRange(0, std::max(0, range.cy - view_->ClientHeight()));
  verticalScrollBar()->setPageStep(std::max(1, view_->ClientHeight()));
  verticalScrollBar()->setSingleStep(16);
  verticalScrollBar()->setValue(scroll.y);
  syncingBars_ = false;
}

// The shift amounts are ignored. The view takes the bars' values as its scroll position, and the
// whole viewport is repainted rather than its pixels being moved.
void GraphicViewWidget::scrollContentsBy(int, int) {
  if (syncingBars_) return;
  view_->ScrollTo({horizontalScrollBar()->value(), verticalScrollBar()->value()});
  viewport()->update();
}

void GraphicViewWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The client size is updated first because the bars' ranges are computed from it.
  view_->SetClientSize(viewport()->width(), viewport()->height());
  SyncScrollBars();
}

// ---- painting

void GraphicViewWidget::paintEvent(QPaintEvent* event) {
  QSize size = viewport()->size();
  // The buffer is reallocated only when the viewport size changes. Keeping its pixels lets xor
  // drawing combine with what the last paint left there.
  if (buffer_.size() != size) buffer_ = QImage(size, QImage::Format_RGB32);
  if (buffer_.isNull()) return;
  QRect dirty = event->rect();
  {
    QPainter painter(&buffer_);
    // The dirty area is filled with the palette's mid colour first, so anything beyond the content
    // shows that colour.
    painter.fillRect(dirty, palette().color(QPalette::Mid));
    painter.setClipRect(dirty);
    QtCanvas canvas(painter);
    // QRect's right() and bottom() are inclusive, so one is added to make the edges exclusive. A
    // 30×40 dirty area at (10,20) becomes {10,20,40,60}.
    view_->PaintContent(canvas, {dirty.left(), dirty.top(), dirty.right() + 1, dirty.bottom() + 1});
  }
  QPainter screen(viewport());
  screen.drawImage(dirty.topLeft(), buffer_, dirty);
}

// ---- input

void GraphicViewWidget::mousePressEvent(QMouseEvent* event) {
  // Focus follows a click so keys go to this view.
  setFocus();
  // Any button other than right or middle is passed on as Left.
  MouseButton button = event->button() == Qt::RightButton ? MouseButton::Right
                       : event->button() == Qt::MiddleButton ? MouseButton::Middle
                                                              : MouseButton::Left;
  view_->MouseDown(button, ToShiftState(event->modifiers(), event->buttons()), ToDevice(event));
}

void GraphicViewWidget::mouseReleaseEvent(QMouseEvent* event) {
  MouseButton button = event->button() == Qt::RightButton ? MouseButton::Right
                       : event->button() == Qt::MiddleButton ? MouseButton::Middle
                                                              : MouseButton::Left;
  view_->MouseUp(button, ToShiftState(event->modifiers(), event->buttons()), ToDevice(event));
}

void GraphicViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  view_->DoubleClick(ToShiftState(event->modifiers(), event->buttons()), ToDevice(event));
}

void GraphicViewWidget::mouseMoveEvent(QMouseEvent* event) {
  view_->MouseMove(ToShiftState(event->modifiers(), event->buttons()), ToDevice(event));
}

void GraphicViewWidget::keyPressEvent(QKeyEvent* event) {
  // Keys the view does not handle fall back to the scroll area's own handling, such as scrolling.
  if (!view_->KeyDown(ToViewKey(event->key()), ToShiftState(event->modifiers(), Qt::NoButton))) {
    QAbstractScrollArea::keyPressEvent(event);
  }
}

// Tab, Up, Down and Escape belong to the view, not to focus changes or
// scrolling.
bool GraphicViewWidget::event(QEvent* event) {
  // QWidget::event uses Tab and Backtab for focus changes before keyPressEvent would see them, so
  // they are sent to keyPressEvent here.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      keyPressEvent(key);
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

}  // namespace vornak
