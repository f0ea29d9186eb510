// The project window's 下料优化 page: planned for the node the tables show
// when the page is shown, its settings re-planning on 优化, a setting that
// cannot be used refused with the old plan kept, and the main window's
// printing and export taking its table.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "app/gjsj_tree_view.h"
#include "app/main_form.h"
#include "app/project_window.h"
#include "calc/calc_classes.h"
#include "cutting/cut_plan_book.h"
#include "cutting/ui/cut_plan_page.h"
#include "persist/containers/rv_filer.h"
#include "persist/object/user_prompt.h"
#include "project/project_file_io.h"
#include "reports/text_export.h"
#include "reports/ui/report_window.h"

namespace vornak {
namespace {

// Two records of the first floor hold stored results (8 bars B20 of 3600,
// 10 bars A8 of 1234), the one of the second floor none.
std::string StoredResults() { return VORNAK_SOURCE_DIR "/tests/cli/data/stored_results.txt"; }

class RecordingPrompt : public HeadlessPrompt {
 public:
  void ShowError(const std::string& text) override { errors.push_back(text); }
  std::vector<std::string> errors;
};

QTreeWidgetItem* Root(TfDef_Gjsj& window) { return window.TreeView().TreeView()->topLevelItem(0); }

// The table's rows as its text export writes them, without the captions.
QStringList Rows(cutting::CutPlanBook& book) {
  QStringList lines = QString::fromStdString(TableText(book.Table(), TextExportForm::Utf8Lf)).split('\n');
  return lines.mid(1);
}

}  // namespace

class CutPlanPageTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void PlansTheShownNodeWhenThePageIsShown();
  void SettingsPlanAgainAndBadOnesAreRefused();
  void KeptOffcutsPlanTheFloorsInTurn();

 private:
  TfDef_Gjsj* Open(TMainForm& form, const QString& name);
  QTemporaryDir dir_;
};

void CutPlanPageTest::initTestCase() {
  qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
  qputenv("XDG_STATE_HOME", dir_.filePath(QStringLiteral("state")).toUtf8());
  RegisterCalcClasses();
}

TfDef_Gjsj* CutPlanPageTest::Open(TMainForm& form, const QString& name) {
  TGjProjectFile file;
  LoadTextFile(StoredResults(), file);
  const std::string gjw = dir_.filePath(name).toStdString();
  WriteNewDocument(gjw, file);
  WriteInfo(gjw, file.GjProject().SysHead());
  return form.OpenDocument(gjw);
}

void CutPlanPageTest::PlansTheShownNodeWhenThePageIsShown() {
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = Open(form, QStringLiteral("shown.GJW"));
  QVERIFY(window);
  CutPlanPage& page = window->CutPlan();
  // Not shown yet: nothing planned.
  QVERIFY(page.Book().Stale());
  QCOMPARE(page.StockEdit().text(), QStringLiteral("9000,12000"));
  QCOMPARE(page.MinOffcutBox().value(), 500);

  window->resize(900, 700);
  form.show();
  window->Pages().setCurrentWidget(&page);
  QVERIFY(!page.Book().Stale());
  QCOMPARE(window->ShownTable(), &page.Report());
  QCOMPARE(page.Book().Table().CalcItem(), std::string("整个工程"));
  // 8 x 3600: three to a 12 m bar twice, two to a 9 m bar.
  const QStringList rows = Rows(page.Book());
  QVERIFY2(rows.contains(QStringLiteral("B20\t12000\t3600×3\t1200\t2\t ")), qPrintable(rows.join('|')));
  QVERIFY(rows.contains(QStringLiteral("B20\t9000\t3600×2\t1800\t1\t ")));
  QVERIFY(page.Summary().text().startsWith(QStringLiteral("定尺钢筋 ")));
  QVERIFY(page.Report().Table()->GetPageCount() >= 1);

  // The second floor's record has no results: nothing to plan, planned at
  // once as the page shows.
  window->TreeView().TreeView()->setCurrentItem(Root(*window)->child(1));
  QVERIFY(!page.Book().Stale());
  QVERIFY(page.Book().Groups().empty());
  QCOMPARE(page.Book().Table().CalcItem(), std::string("第二层"));
}

void CutPlanPageTest::SettingsPlanAgainAndBadOnesAreRefused() {
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = Open(form, QStringLiteral("settings.GJW"));
  QVERIFY(window);
  CutPlanPage& page = window->CutPlan();
  form.show();
  window->Pages().setCurrentWidget(&page);

  page.StockEdit().setText(QStringLiteral("6000"));
  page.KerfBox().setValue(5);
  page.KeepOffcutsBox().setChecked(true);
  QVERIFY(page.PlanNow());
  QCOMPARE(page.Book().Options().kerf, 5);
  QVERIFY(page.Book().Options().keepOffcuts);
  QVERIFY(!page.Book().Groups().empty());
  for (const cutting::CutGroup& group : page.Book().Groups())
    for (const cutting::CutPattern& pattern : group.plan.patterns) QCOMPARE(pattern.stockLength, 6000);

  RecordingPrompt prompt;
  PromptScope scope(prompt);
  page.StockEdit().setText(QStringLiteral("6000,abc"));
  QVERIFY(!page.PlanNow());
  QCOMPARE(prompt.errors, std::vector<std::string>{"定尺长度无效: abc"});
  QCOMPARE(page.Book().Options().stock.size(), size_t{1});
  QVERIFY(!page.Book().Groups().empty());
}

// With 余料留用 the whole project is planned floor by floor, each floor under
// its heading (the second floor has no results: no rows, no heading);
// without it, as one plan.
void CutPlanPageTest::KeptOffcutsPlanTheFloorsInTurn() {
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = Open(form, QStringLiteral("floors.GJW"));
  QVERIFY(window);
  CutPlanPage& page = window->CutPlan();
  form.show();
  window->Pages().setCurrentWidget(&page);
  auto headings = [&page] { return Rows(page.Book()).filter(QStringLiteral("节点: ")); };
  QVERIFY(headings().isEmpty());

  page.KeepOffcutsBox().setChecked(true);
  QVERIFY(page.PlanNow());
  const QStringList floors = headings();
  QCOMPARE(floors.size(), 1);
  QVERIFY2(floors[0].contains(QStringLiteral("节点: 第一层")), qPrintable(floors[0]));
  QCOMPARE(Rows(page.Book()).indexOf(floors[0]), 0);  // before the floor's groups
  QVERIFY(Rows(page.Book()).contains(QStringLiteral("  总计:\t\t废料 0.362 m (0.29%)\t\t13\t ")));
  QVERIFY(page.Summary().text().startsWith(QStringLiteral("定尺钢筋 13 根")));

  page.KeepOffcutsBox().setChecked(false);
  QVERIFY(page.PlanNow());
  QVERIFY(headings().isEmpty());
}

}  // namespace vornak

QTEST_MAIN(vornak::CutPlanPageTest)
#include "cut_plan_page_test.moc"
