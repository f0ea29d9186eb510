// The QPainter canvas draws to pixels where the mapping puts them, and the
// graphic view window maps clicks, follows the range and captures drags.
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "drawing/document.h"
#include "drawing/drawing_services.h"
#include "drawing/item_clipboard.h"
#include "drawing/recording_canvas.h"
#include "drawing/ui/graphic_view_widget.h"
#include "drawing/ui/qt_canvas.h"
#include "drawing/ui/qt_clipboard.h"
#include "drawing/ui/qt_printer.h"

namespace vornak {
namespace {

constexpr QRgb kWhitePixel = 0xFFFFFFFF;

// 1 logical unit = 1 pixel, y up: logical (x, y) lands on pixel (x, 199 - y)
// of a 200 x 200 image (window origin y = extent 200 - 1).
ViewMapping YUpPixels() {
  ViewMapping m = ViewMapping::Screen({0, -1}, {200, 200}, 254, 254, 1, {0, 0});
  return m;
}

QImage WhiteImage() {
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// The scene: a red line, a filled blue triangle, a turned Chinese label.
void PaintScene(Canvas& canvas) {
  canvas.SetMapping(YUpPixels());
  canvas.SetPen({0x0000FF, 1, PenStyle::Solid, PenMode::Copy});
  canvas.Line({10, 20}, {110, 20});
  canvas.SetBrush({0xFF0000, BrushStyle::Solid});
  canvas.SetPen({0x000000, 1, PenStyle::Clear, PenMode::Copy});
  const LogicalPoint triangle[] = {{20, 40}, {100, 40}, {60, 120}};
  canvas.Polygon(triangle);
  Font font;
  font.height = -20;
  font.escapement = 900;
  canvas.SetFont(font);
  canvas.SetBrush({kWhite, BrushStyle::Clear});
  canvas.TextOut({150, 30}, "钢筋");
}

// A document with an extent and a tool that records what reaches it.
class ExtentDoc : public TDocument {
 public:
  ExtentSize GetExtent(const TDocView*) const override { return {4000, 2000}; }
  void Paint(Canvas& canvas, TDocView&, const LogicalRect&) override {
    canvas.SetBrush({0xFFFFFF, BrushStyle::Solid});
    canvas.FillRect({0, 0, 4000, 2000});
  }
};

}  // namespace

class CanvasViewTest : public QObject {
  Q_OBJECT
 private slots:
  void ScenePixels();
  void XorTwiceRestores();
  void ArcRunsCounterClockwiseOnTheDevice();
  void ClickMapsToTheModelAtTwoZooms_data();
  void ClickMapsToTheModelAtTwoZooms();
  void ScrollBarsFollowTheRange();
  void DragCapturesTheMouse();
  void PrinterWritesAndAborts();
  void ClipboardCarriesItems();
};

void CanvasViewTest::ScenePixels() {
  QImage image = WhiteImage();
  QPolygon textBox;
  {
    QPainter painter(&image);
    QtCanvas canvas(painter);
    PaintScene(canvas);
    textBox = canvas.TextBox({150, 30}, "钢筋");
  }
  // The line: logical y 20 is pixel row 179.
  QCOMPARE(image.pixel(60, 179), qRgb(255, 0, 0));
  QCOMPARE(image.pixel(60, 175), kWhitePixel);
  // The triangle's inside is blue, its corner region outside white; its
  // apex points up on the screen (y up in the model).
  QCOMPARE(image.pixel(60, 199 - 60), qRgb(0, 0, 255));
  QCOMPARE(image.pixel(25, 199 - 110), kWhitePixel);
  QCOMPARE(image.pixel(60, 199 - 115), qRgb(0, 0, 255));
  // The label turned by 90 degrees runs upwards: its box is tall and narrow,
  // ends at the reference point, and every dark pixel lies inside it.
  QRect box = textBox.boundingRect();
  QVERIFY2(box.height() > box.width(), "a turned label is taller than wide");
  QCOMPARE(box.bottom(), 199 - 30);
  int inside = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 130; x < 200; ++x) {
      if (qGray(image.pixel(x, y)) > 128) continue;
      QVERIFY2(box.adjusted(-1, -1, 1, 1).contains(x, y), qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
      ++inside;
    }
  }
  QVERIFY2(inside > 20, "the label was drawn");
}

void CanvasViewTest::XorTwiceRestores() {
  QImage image = WhiteImage();
  QPainter painter(&image);
  QtCanvas canvas(painter);
  canvas.SetMapping(YUpPixels());
  canvas.SetPen({0x000000, 1, PenStyle::Solid, PenMode::Xor});
  canvas.Line({0, 100}, {199, 100});
  painter.end();
  QCOMPARE(image.pixel(50, 99), kWhitePixel);  // black in xor changes nothing
  painter.begin(&image);
  QtCanvas again(painter);
  again.SetMapping(YUpPixels());
  again.SetPen({0xFFFFFF, 1, PenStyle::Solid, PenMode::Xor});
  again.Line({0, 100}, {199, 100});
  QCOMPARE(image.pixel(50, 99), qRgb(0, 0, 0));  // white xor white
  again.Line({0, 100}, {199, 100});
  QCOMPARE(image.pixel(50, 99), kWhitePixel);  // drawn twice: gone
}

void CanvasViewTest::ArcRunsCounterClockwiseOnTheDevice() {
  QImage image = WhiteImage();
  QPainter painter(&image);
  QtCanvas canvas(painter);
  canvas.SetMapping(YUpPixels());
  canvas.SetPen({0x000000, 1, PenStyle::Solid, PenMode::Copy});
  // From the right to the left end: counter-clockwise passes the top.
  canvas.Arc({50, 50, 150, 150}, {150, 100}, {50, 100});
  painter.end();
  auto darkInRow = [&](int y) {
    for (int x = 90; x < 110; ++x) {
      if (qGray(image.pixel(x, y)) < 128) return true;
    }
    return false;
  };
  QVERIFY(darkInRow(199 - 149) || darkInRow(199 - 150));
  QVERIFY(!darkInRow(199 - 50) && !darkInRow(199 - 51));
}

void CanvasViewTest::ClickMapsToTheModelAtTwoZooms_data() {
  QTest::addColumn<double>("zoom");
  QTest::addRow("zoom 1") << 1.0;
  QTest::addRow("zoom 2") << 2.0;
}

// At zoom z a pixel is 254 / (ppi * z) logical units; y counts down from
// the extent's top.
void CanvasViewTest::ClickMapsToTheModelAtTwoZooms() {
  QFETCH(double, zoom);
  ExtentDoc doc;
  doc.RegisterTool("probe", "probe", std::make_unique<TDocTool>());
  GraphicViewWidget widget;
  widget.resize(400, 300);
  widget.show();
  QVERIFY(QTest::qWaitForWindowExposed(&widget));
  TCustomGraphicView& view = widget.View();
  view.SetDocument(&doc);
  view.SetTool("probe");
  view.SetZoom(zoom);
  view.ScrollTo({0, 0});
  QPoint pixel(120, 80);
  QTest::mouseMove(widget.viewport(), {1, 1});
  QTest::mouseMove(widget.viewport(), pixel);
  qreal ppi = widget.logicalDpiX();
  LogicalPoint expected{static_cast<int32_t>(std::lround(pixel.x() * 254 / (ppi * zoom))),
                        static_cast<int32_t>(std::lround(2000 - pixel.y() * 254 / (widget.logicalDpiY() * zoom)))};
  QCOMPARE(doc.MousePos().x, expected.x);
  QCOMPARE(doc.MousePos().y, expected.y);
  view.SetDocument(nullptr);
}

void CanvasViewTest::ScrollBarsFollowTheRange() {
  ExtentDoc doc;
  GraphicViewWidget widget;
  widget.resize(400, 300);
  widget.show();
  QVERIFY(QTest::qWaitForWindowExposed(&widget));
  TCustomGraphicView& view = widget.View();
  view.SetDocument(&doc);
  DeviceSize range = view.GetDeviceSize();
  QCOMPARE(widget.horizontalScrollBar()->maximum(), range.cx - widget.viewport()->width());
  view.SetZoom(2);
  range = view.GetDeviceSize();
  QCOMPARE(widget.horizontalScrollBar()->maximum(), range.cx - widget.viewport()->width());
  QCOMPARE(widget.verticalScrollBar()->maximum(), range.cy - widget.viewport()->height());
  QCOMPARE(widget.horizontalScrollBar()->value(), view.ScrollPos().x);
  // Moving the bar scrolls the view.
  widget.verticalScrollBar()->setValue(40);
  QCOMPARE(view.ScrollPos().y, 40);
  view.FitToWindow();
  QCOMPARE(widget.horizontalScrollBar()->maximum(), 0);
  view.SetDocument(nullptr);
}

void CanvasViewTest::DragCapturesTheMouse() {
  ExtentDoc doc;
  doc.RegisterTool("probe", "probe", std::make_unique<TDocTool>());
  GraphicViewWidget widget;
  widget.resize(300, 200);
  widget.show();
  QVERIFY(QTest::qWaitForWindowExposed(&widget));
  widget.View().SetDocument(&doc);
  widget.View().SetTool("probe");
  QTest::mousePress(widget.viewport(), Qt::LeftButton, {}, {50, 50});
  QVERIFY(widget.MouseCaptured());
  QCOMPARE(widget.View().CurrentTool()->StartPoint(), (DevicePoint{50, 50}));
  QTest::mouseRelease(widget.viewport(), Qt::LeftButton, {}, {60, 60});
  QVERIFY(!widget.MouseCaptured());
  widget.View().SetDocument(nullptr);
}

void CanvasViewTest::PrinterWritesAndAborts() {
  QTemporaryDir dir;
  QString done = dir.filePath(QStringLiteral("done.pdf"));
  {
    QtPrinter printer(done);
    QVERIFY(printer.HasPrinter());
    QVERIFY(printer.Page().pixelsPerInchX > 0);
    Canvas& canvas = printer.BeginDoc("test");
    PaintScene(canvas);
    printer.NewPage();
    printer.EndDoc();
    QVERIFY(!printer.Printing());
  }
  QFile file(done);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY(file.read(4) == "%PDF");
  QtPrinter aborted(dir.filePath(QStringLiteral("aborted.pdf")));
  aborted.BeginDoc("test");
  aborted.Abort();
  QVERIFY(!aborted.Printing());
  aborted.Abort();  // twice is harmless
}

void CanvasViewTest::ClipboardCarriesItems() {
  QtClipboard clipboard;
  clipboard.Clear();
  clipboard.SetData("text/x-one", "1");
  clipboard.SetData(kComponentFormat, std::string("\0\1bytes", 7));
  QVERIFY(clipboard.HasFormat("text/x-one"));  // formats stay side by side
  QCOMPARE(clipboard.GetData(kComponentFormat).value(), std::string("\0\1bytes", 7));
  clipboard.Clear();
  QVERIFY(!clipboard.GetData(kComponentFormat));
}

}  // namespace vornak

QTEST_MAIN(vornak::CanvasViewTest)
#include "canvas_view_test.moc"
