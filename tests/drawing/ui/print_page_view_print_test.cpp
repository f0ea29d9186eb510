// The page layout view printing through the Qt printer: a drawing laid out
// on 2 x 2 sheets of the printer's paper prints as 4 pages of a PDF file.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "../test_figures.h"
#include "drawing/drawing_services.h"
#include "drawing/print_page_view.h"
#include "drawing/ui/qt_printer.h"

namespace vornak {
namespace {

class PrintPageViewPrintTest : public QObject {
  Q_OBJECT
 private slots:
  void TwoByTwoSheetsPrintAsFourPages();
};

void PrintPageViewPrintTest::TwoByTwoSheetsPrintAsFourPages() {
  test::RegisterTestClasses();
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("sheets.pdf"));
  {
    QtPrinter printer(pdf);
    PrinterScope scope(printer);
    test::TTestFiguresDoc doc;
    TPrintPageView view;
    view.SetDocument(&doc);
    const PrintPageLayout paper = view.Layout();
    QVERIFY(paper.Valid());
    // One and a half areas each way (print scale 1).
    doc.Set().sheet_ = {0, 0, paper.AreaWidth * 3 / 2, paper.AreaHeight * 3 / 2};
    doc.Set().UpdateSet();
    doc.AddItem(std::make_unique<test::TTestFigure>(10, 10, paper.AreaWidth, paper.AreaHeight), {}, &view);
    QCOMPARE(view.GetPageCount(), 4);
    view.SetPrintRange(1, 4);
    view.Print();
    QCOMPARE(view.CurrentSheet(), 4);
  }
  QFile file(pdf);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromLatin1(file.readAll());
  QCOMPARE(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 4);
}

}  // namespace
}  // namespace vornak

QTEST_MAIN(vornak::PrintPageViewPrintTest)
#include "print_page_view_print_test.moc"
