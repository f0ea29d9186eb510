// GraphicViewWidget: the scrolling window of a graphic view.  The core view
// (TCustomGraphicView or a descendant) maps, zooms and routes input to its
// tool; the widget paints it through an image buffer (so xor feedback
// works), sets the scroll bars when the view announces its range, hands
// mouse and key events over, keeps the mouse while a tool drags and
// shows the tool's cursor.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QString>
#include <memory>
#include <string>

#include "drawing/graphic_view.h"

namespace vornak {

// What a core view asks of its window.
class ViewSurface {
 public:
  virtual ~ViewSurface() = default;
  virtual void InvalidateDevice(const DeviceRect& rect) = 0;
  virtual void InvalidateAll() = 0;
  virtual void CaptureMouse(bool on) = 0;
  virtual void ShowCursor(ToolCursor cursor) = 0;
  virtual void ShowHint(const std::string& text) = 0;
  virtual void SetScrollRange(const DeviceSize& range, DevicePoint scroll) = 0;
};

// A core view of class View whose window hooks go to a surface.
template <class View>
class SurfaceView final : public View {
 public:
  explicit SurfaceView(ViewSurface& surface) : surface_(surface) {}
  void InvalidateDeviceRect(const DeviceRect& r) override { surface_.InvalidateDevice(r); }
  void InvalidateWhole() override { surface_.InvalidateAll(); }
  void SetMouseCapture(bool on) override { surface_.CaptureMouse(on); }
  void SetCursor(ToolCursor cursor) override { surface_.ShowCursor(cursor); }
  void SetHint(const std::string& text) override {
    View::SetHint(text);
    surface_.ShowHint(text);
  }
  void RangeChanged(const DeviceSize& range, DevicePoint scroll) override {
    surface_.SetScrollRange(range, scroll);
  }

 private:
  ViewSurface& surface_;
};

class GraphicViewWidget : public QAbstractScrollArea, public ViewSurface {
  Q_OBJECT
 public:
  // Starts with a plain TCustomGraphicView; UseView puts another class in.
  explicit GraphicViewWidget(QWidget* parent = nullptr);
  ~GraphicViewWidget() override;

  // Replaces the core view by a new one of class View (the document is
  // not carried over).
  template <class View>
  View& UseView() {
    auto view = std::make_unique<SurfaceView<View>>(*this);
    View& result = *view;
    InstallView(std::move(view));
    return result;
  }
  TCustomGraphicView& View() const { return *view_; }
  bool MouseCaptured() const { return captured_; }

  // The viewport's pixels as the last paint left them.
  const QImage& Buffer() const { return buffer_; }

  // ---- ViewSurface
  void InvalidateDevice(const DeviceRect& rect) override;
  void InvalidateAll() override;
  void CaptureMouse(bool on) override;
  void ShowCursor(ToolCursor cursor) override;
  void ShowHint(const std::string& text) override;
  void SetScrollRange(const DeviceSize& range, DevicePoint scroll) override;

 signals:
  // The tool's hint text (the pointer position), for the status bar.
  void hintChanged(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void InstallView(std::unique_ptr<TCustomGraphicView> view);
  void SyncScrollBars();

  std::unique_ptr<TCustomGraphicView> view_;
  QImage buffer_;
  bool captured_ = false;
  bool syncingBars_ = false;
};

}  // namespace vornak
