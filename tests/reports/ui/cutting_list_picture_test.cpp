// The first page of the example project's cutting list in the report
// window: every row's shape cell shows its bar figure from the shipped
// library.  The page is also written to cutting_list_page.png in the build
// folder, to look at.
#include <QtTest>

#include "calc/calc_classes.h"
#include "persist/containers/rv_filer.h"
#include "persist/object/node_item.h"
#include "project/gj_project.h"
#include "project/system_library.h"
#include "reports/tables/node_results.h"
#include "reports/tables/rebar_tables.h"
#include "reports/ui/report_view_widget.h"
#include "reports/ui/report_window.h"

namespace vornak {
namespace {

constexpr int32_t kShapeColumn = 8;  // the example's switches are all on

int DarkPixels(const QImage& image, const QRect& rect) {
  int dark = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) dark += qGray(image.pixel(x, y)) < 128;
  }
  return dark;
}

}  // namespace

class CuttingListPictureTest : public QObject {
  Q_OBJECT
 private slots:
  void EveryShapeCellOfTheExampleShowsItsFigure();
};

void CuttingListPictureTest::EveryShapeCellOfTheExampleShowsItsFigure() {
  RegisterCalcClasses();
  TGjProjectFile file;
  LoadTextFile(VORNAK_SOURCE_DIR "/examples/example.txt", file);
  TGjProject& project = file.GjProject();
  LoadSystemLibrary();
  std::unique_ptr<TCustomNodeList> tree = project.ZGjsjk().BuildTree();
  QVERIFY(tree->Count() > 0 && tree->Nodes(0));
  std::unique_ptr<NodeResults> results = LoadNodeResults(project, *tree->Nodes(0), MissingResults::Calculate);
  QVERIFY(results);
  RebarTables tables;
  tables.Show(&project, results->Lists(), std::nullopt);
  TCustomGjTable& bars = tables.Table(RebarTableKind::CuttingList);

  ReportWindow window;
  window.resize(1600, 2200);
  window.show();
  window.SetTable(&bars);
  window.FitPage();
  QImage image = window.ViewWidget().viewport()->grab().toImage();
  const QString picture = QStringLiteral(VORNAK_BINARY_DIR "/cutting_list_page.png");
  QVERIFY(image.save(picture));
  qInfo("cutting list page written to %s", qPrintable(picture));

  // The rows of the first page: each shape cell has ink.
  const TShowedTable& layout = bars.Layout();
  const TReportView& view = window.View();
  const QRect shown = image.rect();
  int checked = 0;
  for (int32_t row = 1; row <= layout.RowsPerPage; ++row) {
    const DeviceRect r = view.LogicalToViewRect(TRVCustomTable::CellRect(layout, kShapeColumn, row, 0));
    const QRect inside(QPoint(r.left + 2, r.top + 2), QPoint(r.right - 2, r.bottom - 2));
    QVERIFY2(shown.contains(inside), qPrintable(QStringLiteral("row %1 is not shown").arg(row)));
    QVERIFY2(DarkPixels(image, inside) > 10, qPrintable(QStringLiteral("row %1").arg(row)));
    ++checked;
  }
  QVERIFY(checked >= 5);
}

}  // namespace vornak

QTEST_MAIN(vornak::CuttingListPictureTest)
#include "cutting_list_picture_test.moc"
