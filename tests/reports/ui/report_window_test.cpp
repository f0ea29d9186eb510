// The report window on the engine's test table: the rendered page, page
// steps, zoom, dragging a column line, export through the save dialog,
// printing to a PDF file and the print preview.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "uikit/qt_text.h"
#include "dialog_script.h"
#include "drawing/drawing_services.h"
#include "drawing/ui/qt_printer.h"
#include "persist/object/scripted_prompt.h"
#include "reports/csv_export.h"
#include "reports/report_texts.h"
#include "reports/table_export.h"
#include "reports/text_export.h"
#include "reports/ui/report_view_widget.h"
#include "reports/ui/report_window.h"
#include "test_table.h"

namespace vornak {
namespace {

using test::DialogScript;
using test::NumberedEntries;
using test::TestEntry;
using test::TTestTable;


// A table of n numbered rows shown in a window of 900 x 700 pixels.
struct ShownTable {
  explicit ShownTable(int64_t rows) : entries(NumberedEntries(rows)) {
    table.SetEntries(&entries);
    window.resize(900, 700);
    window.show();
    window.SetTable(&table);
  }

  std::vector<TestEntry> entries;
  TTestTable table;
  ReportWindow window;
};

QImage Rendered(ReportWindow& window) { return window.ViewWidget().viewport()->grab().toImage(); }

int DarkPixels(const QImage& image, const QRect& rect) {
  int dark = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) ++dark;
    }
  }
  return dark;
}

// Ink within a pixel of a point (lines are one pixel wide).
bool DarkNear(const QImage& image, DevicePoint p) { return DarkPixels(image, QRect(p.x - 1, p.y - 1, 3, 3)) > 0; }

// The device pixels inside a cell, clear of its grid lines.
QRect InsideCell(const TReportView& view, const TShowedTable& layout, int32_t column, int32_t row) {
  const DeviceRect r = view.LogicalToViewRect(TRVCustomTable::CellRect(layout, column, row, 0));
  return QRect(QPoint(r.left + 2, r.top + 2), QPoint(r.right - 2, r.bottom - 2));
}

QAction* ActionNamed(ReportWindow& window, const char* text) {
  for (QAction* action : window.ToolBar().actions()) {
    if (action->text() == ToQ(text)) return action;
  }
  return nullptr;
}

std::string FileBytes(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

int PdfPages(const QString& path) {
  static const QRegularExpression kPage(QStringLiteral("/Type\\s*/Page[^s]"));
  return static_cast<int>(QString::fromLatin1(FileBytes(path)).count(kPage));
}

}  // namespace

class ReportWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void FirstPageShowsFrameAndCellText();
  void NextPageShowsTheNextRows();
  void ZoomStepsAndFits();
  void DraggingAColumnLineWidensTheColumn();
  void DraggingARowLineRecountsThePages();
  void ExportWritesTheFormatChosen_data();
  void ExportWritesTheFormatChosen();
  void ExportAsksOnceBeforeReplacing();
  void PrintingToPdfGivesAPageForEachPage();
  void PrintingThatCannotStartShowsTheError();
  void PreviewPaintsEveryPageAndPrintsNothing();
};

void ReportWindowTest::FirstPageShowsFrameAndCellText() {
  ShownTable shown(60);
  QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
  const TReportView& view = shown.window.View();
  const TShowedTable& layout = shown.table.Layout();
  QCOMPARE(view.CurrentPage(), 1);
  const QImage image = Rendered(shown.window);
  // The frame's left edge, the line under the captions and the first column line.
  QVERIFY(DarkNear(image, view.LogicalToViewPoint({layout.Left, 1000})));
  QVERIFY(DarkNear(image, view.LogicalToViewPoint({1000, layout.FirstRowY})));
  QVERIFY(DarkNear(image, view.LogicalToViewPoint({layout.Left + layout.ColX[1], 1000})));
  // "件1" in the name column, nothing in the empty remark beside it.
  QVERIFY(DarkPixels(image, InsideCell(view, layout, 2, 1)) > 5);
  QCOMPARE(DarkPixels(image, InsideCell(view, layout, 3, 1)), 0);
  // The page is white on the window's grey.
  const DevicePoint corner = view.LogicalToViewPoint({0, 0});
  QVERIFY(corner.x > 4);
  QCOMPARE(image.pixel(corner.x + 4, corner.y + 4), qRgb(255, 255, 255));
  QVERIFY(image.pixel(corner.x - 4, corner.y + 4) != qRgb(255, 255, 255));
}

void ReportWindowTest::NextPageShowsTheNextRows() {
  ShownTable shown(60);  // 47 rows a page: 2 pages
  ReportWindow& window = shown.window;
  QSignalSpy pages(&window, &ReportWindow::pageChanged);
  const QRect firstName = InsideCell(window.View(), shown.table.Layout(), 2, 1);
  const QImage before = Rendered(window).copy(firstName);

  ActionNamed(window, report_texts::kNextPage)->trigger();
  QCOMPARE(window.View().CurrentPage(), 2);
  QVERIFY(Rendered(window).copy(firstName) != before);  // "件48" in place of "件1"
  QCOMPARE(pages.count(), 1);
  QCOMPARE(pages.last(), (QList<QVariant>{2, 2}));
  auto* pageBox = window.ToolBar().findChild<QSpinBox*>();
  QCOMPARE(pageBox->value(), 2);
  QVERIFY(!ActionNamed(window, report_texts::kNextPage)->isEnabled());
  QVERIFY(!ActionNamed(window, report_texts::kLastPage)->isEnabled());
  QVERIFY(ActionNamed(window, report_texts::kFirstPage)->isEnabled());
  QVERIFY(window.ToolBar().findChild<QLabel*>()->text() == QStringLiteral("共 2 页"));

  pageBox->setValue(1);
  QCOMPARE(window.View().CurrentPage(), 1);
  QCOMPARE(Rendered(window).copy(firstName), before);
  // Page Down and Up step through the pages from the view; a new page
  // shows from its top.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  window.ViewWidget().setFocus();
  window.View().ScrollTo({0, 200});
  QTest::keyClick(&window.ViewWidget(), Qt::Key_PageDown);
  QCOMPARE(window.View().CurrentPage(), 2);
  QCOMPARE(window.View().ScrollPos().y, 0);
  QTest::keyClick(&window.ViewWidget(), Qt::Key_PageUp);
  QCOMPARE(window.View().CurrentPage(), 1);
}

void ReportWindowTest::ZoomStepsAndFits() {
  ShownTable shown(10);
  ReportWindow& window = shown.window;
  TReportView& view = window.View();
  auto* zoomText = window.ToolBar().findChild<QComboBox*>()->lineEdit();
  window.ZoomIn();
  QCOMPARE(static_cast<double>(view.Zoom()), 1.25);
  QCOMPARE(zoomText->text(), QStringLiteral("125%"));
  for (int i = 0; i < 10; ++i) window.ZoomOut();
  QCOMPARE(static_cast<double>(view.Zoom()), 0.25);  // the smallest step
  zoomText->setText(QStringLiteral("150 %"));
  emit zoomText->returnPressed();
  QCOMPARE(static_cast<double>(view.Zoom()), 1.5);
  window.FitWidth();
  QCOMPARE(view.GetDeviceSize().cx, view.ClientWidth());
  window.FitPage();
  QVERIFY(view.GetDeviceSize().cx <= view.ClientWidth());
  QCOMPARE(view.GetDeviceSize().cy, view.ClientHeight());
}

void ReportWindowTest::DraggingAColumnLineWidensTheColumn() {
  ShownTable shown(5);  // rows 6 .. 47 of the page hold only grid lines
  QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
  const TReportView& view = shown.window.View();
  QWidget* viewport = shown.window.ViewWidget().viewport();
  const TShowedTable& layout = shown.table.Layout();
  const int32_t rowY = layout.FirstRowY + 20 * layout.RowHeight + layout.RowHeight / 2;
  const int32_t oldX = layout.Left + layout.ColX[1];
  const DevicePoint from = view.LogicalToViewPoint({oldX, rowY});
  const DevicePoint to{from.x + 30, from.y};
  const int32_t moved = view.ViewToLogicalPoint(to).x - view.ViewToLogicalPoint(from).x;

  QTest::mouseMove(viewport, QPoint(from.x, from.y));
  QCOMPARE(viewport->cursor().shape(), Qt::SplitHCursor);
  QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(from.x, from.y));
  QTest::mouseMove(viewport, QPoint(to.x, to.y));
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(to.x, to.y));
  QCOMPARE(layout.Column(1).Width, 106 + moved);
  QCOMPARE(layout.Column(2).Width, 424 - moved);

  const QImage image = Rendered(shown.window);
  QVERIFY(DarkNear(image, view.LogicalToViewPoint({oldX + moved, rowY})));
  QVERIFY(!DarkNear(image, from));
}

void ReportWindowTest::DraggingARowLineRecountsThePages() {
  ShownTable shown(60);  // rows of 48 units: 2 pages
  QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
  ReportWindow& window = shown.window;
  QSignalSpy pages(&window, &ReportWindow::pageChanged);
  const TShowedTable& layout = shown.table.Layout();
  const DevicePoint from = window.View().LogicalToViewPoint({1000, layout.FirstRowY + layout.RowHeight});
  QWidget* viewport = window.ViewWidget().viewport();
  QTest::mouseMove(viewport, QPoint(from.x, from.y));
  QCOMPARE(viewport->cursor().shape(), Qt::SplitVCursor);
  QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(from.x, from.y));
  QTest::mouseMove(viewport, QPoint(from.x, from.y - 10));
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(from.x, from.y - 10));
  QVERIFY(layout.RowHeight < 30);  // 60 rows fit on one page now
  QCOMPARE(window.View().PageCount(), 1);
  QCOMPARE(pages.last(), (QList<QVariant>{1, 1}));
  QVERIFY(window.ToolBar().findChild<QLabel*>()->text() == QStringLiteral("共 1 页"));
  QVERIFY(!ActionNamed(window, report_texts::kNextPage)->isEnabled());
}

void ReportWindowTest::ExportWritesTheFormatChosen_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("written");
  QTest::addColumn<int>("format");
  QTest::addRow("text by the default extension") << "表" << "表.TXT" << int(TableFileFormat::Text);
  QTest::addRow("CSV by its extension") << "t.csv" << "t.csv" << int(TableFileFormat::Csv);
  QTest::addRow("XLSX in capitals") << "T.XLSX" << "T.XLSX" << int(TableFileFormat::Xlsx);
  QTest::addRow("PDF by its extension") << "t.pdf" << "t.pdf" << int(TableFileFormat::Pdf);
}

void ReportWindowTest::ExportWritesTheFormatChosen() {
  QFETCH(QString, typed);
  QFETCH(QString, written);
  QFETCH(int, format);
  QTemporaryDir dir;
  ShownTable shown(60);
  DialogScript dialogs;
  dialogs.File(dir.filePath(typed));
  QVERIFY(shown.window.ExportToFile());
  QVERIFY(dialogs.AllAnswered());
  const std::string bytes = FileBytes(dir.filePath(written));
  switch (static_cast<TableFileFormat>(format)) {
    case TableFileFormat::Text: QVERIFY(bytes == TableText(shown.table)); break;
    case TableFileFormat::Csv: QVERIFY(bytes == TableCsv(shown.table)); break;
    case TableFileFormat::Xlsx: QVERIFY(bytes.starts_with("PK")); break;
    case TableFileFormat::Pdf: QVERIFY(bytes.starts_with("%PDF-")); break;
  }
}

void ReportWindowTest::ExportAsksOnceBeforeReplacing() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("old.csv"));
  std::ofstream(path.toStdString()) << "old";
  ShownTable shown(3);
  ScriptedPrompt prompt({false});
  PromptScope scope(prompt);
  DialogScript dialogs;
  dialogs.File(path);
  QVERIFY(!shown.window.ExportToFile());
  QCOMPARE(dialogs.Shown().size(), 1);  // the save dialog asked nothing itself
  QCOMPARE(prompt.Shown(), std::vector<std::string>{"文件old.csv已存在,是否覆盖?"});
  QCOMPARE(FileBytes(path), std::string("old"));
}

void ReportWindowTest::PrintingToPdfGivesAPageForEachPage() {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("table.pdf"));
  QtPrinter printer(pdf);
  PrinterScope scope(printer);
  ShownTable shown(120);  // laid out on the PDF printer's page
  const int count = shown.window.View().PageCount();
  QVERIFY(count >= 3);
  shown.window.ShowPage(2);

  DialogScript dialogs;
  dialogs.Dialog([](QDialog& dialog) { dialog.accept(); });
  QVERIFY(shown.window.Print());
  QVERIFY(dialogs.AllAnswered());
  QCOMPARE(PdfPages(pdf), count);
  QCOMPARE(shown.window.View().CurrentPage(), 2);

  QVERIFY(shown.window.PrintPages(0, 0));  // the page shown
  QCOMPARE(PdfPages(pdf), 1);
}

void ReportWindowTest::PrintingThatCannotStartShowsTheError() {
  QTemporaryDir dir;
  QtPrinter printer(dir.filePath(QStringLiteral("missing/table.pdf")));
  PrinterScope scope(printer);
  ShownTable shown(10);
  ScriptedPrompt prompt;
  PromptScope prompts(prompt);
  QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
  QVERIFY(!shown.window.PrintPages(1, 1));
  QCOMPARE(prompt.Shown(), std::vector<std::string>{"不能开始打印"});
  QVERIFY(!printer.Printing());
}

void ReportWindowTest::PreviewPaintsEveryPageAndPrintsNothing() {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("preview.pdf"));
  QtPrinter printer(pdf);
  PrinterScope scope(printer);
  ShownTable shown(120);
  int previewed = -1;
  DialogScript dialogs;
  dialogs.Dialog([&](QDialog& dialog) {
    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) previewed = preview->pageCount();
    dialog.reject();
  });
  shown.window.PrintPreview();
  QVERIFY(dialogs.AllAnswered());
  QCOMPARE(previewed, shown.window.View().PageCount());
  QVERIFY(!QFile::exists(pdf));
}

}  // namespace vornak

QTEST_MAIN(vornak::ReportWindowTest)
#include "report_window_test.moc"
