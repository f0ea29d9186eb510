// Entering a component in the desktop program, as a detailer does: a new
// project, "增加" opens "定义数据项参数", a column of the shipped template
// "矩形柱" is chosen from the tiles, its values are typed into the
// template's boxes in place (a click, Tab, Enter), "计算" fills the tables,
// and they agree with vornak-cli on the saved file.  The dialog refuses
// bad fields and keeps the record as it was on Cancel.
#include <array>
#include <map>

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/dialogs/component_input_dialog.h"
#include "grid/record_adapter.h"
#include "grid/ui/grid_table_model.h"
#include "grid/ui/table_input_dialog.h"
#include "project/gjsjk_doc.h"
#include <QTableView>
#include "app/gjsj_tree_view.h"
#include "app/main_form.h"
#include "app/project_window.h"
#include "calc/beam_element.h"
#include "calc/calc_classes.h"
#include "calc/gjsj_element.h"
#include "drawing/ui/box_editor.h"
#include "drawing/ui/graphic_view_widget.h"
#include "drawing/ui/tile_view.h"
#include "library/figure_items/input_box.h"
#include "persist/object/node_item.h"
#include "persist/object/scripted_prompt.h"
#include "project/csbh_entry.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "project/open_project.h"
#include "project/system_library.h"
#include "reports/tables/rebar_tables.h"
#include "reports/text_export.h"
#include "shell/box_editing.h"
#include "shell/component_input_form.h"
#include "support/run_program.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

// Runs `answer` on the component dialog once it is open.
void OnDialog(std::function<void(ComponentInputDialog&)> answer) {
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<ComponentInputDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    answer(*dialog);
  });
}

// Picks the kind of that name and the figure of that key.
void ChooseFigure(ComponentInputDialog& dialog, const QString& kind, const QString& figure) {
  auto* kinds = dialog.findChild<QListWidget*>(QStringLiteral("kinds"));
  QList<QListWidgetItem*> found = kinds->findItems(kind, Qt::MatchExactly);
  QVERIFY(!found.isEmpty());
  kinds->setCurrentItem(found.first());
  QVERIFY(dialog.findChild<TileView*>(QStringLiteral("figureTiles"))->SelectKey(figure));
}

void Type(ComponentInputDialog& dialog, const char* field, const QString& text) {
  auto* line = dialog.findChild<QLineEdit*>(QString::fromLatin1(field));
  QVERIFY(line);
  line->setText(text);
}

TCustomGjInput* BoxNamed(TCustomGjsjElement& element, const std::string& name) {
  for (TCustomGjInput* box : BoxesInInputOrder(element)) {
    if (box->Caption() == name) return box;
  }
  return nullptr;
}

// The net total of the weight table's text.
QString NetTotal(const TCustomGjTable& table) {
  for (const QString& line : QString::fromStdString(TableText(table, TextExportForm::Utf8Lf)).split('\n')) {
    if (line.contains(QStringLiteral("总计"))) return line.split('\t', Qt::SkipEmptyParts).value(1);
  }
  return {};
}

}  // namespace

class ComponentInputTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void AColumnIsEnteredTypedInPlaceAndCalculated();
  void TheDialogRefusesBadFieldsAndCancelKeepsTheRecord();
  void ABeamIsEnteredWithItsSpans();
  void ChangedClonedAndPastedRecordsAreMarkedUntilCalculated();
  void RenamingAFloorWritesTheFloorTable();
  void TheTableTakesAPastedBlockAndOneUndoRestoresIt();
  void AFloorOfTheExampleTakesPastedCountsThatSaveAndCalculate();
  void TwentyColumnsTakeAPastedBlockThatSavesAndCalculates();

 private:
  QTemporaryDir dir_;
};

void ComponentInputTest::initTestCase() {
  qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
  qputenv("XDG_STATE_HOME", dir_.filePath(QStringLiteral("state")).toUtf8());
  RegisterCalcClasses();
  LoadSystemLibrary();
}

void ComponentInputTest::AColumnIsEnteredTypedInPlaceAndCalculated() {
  TMainForm form{ProgramSettings{}};
  form.resize(1200, 800);
  form.show();
  TfDef_Gjsj* window = form.NewDocument();
  QVERIFY(window);
  window->TreeView().SelectRoot();

  OnDialog([](ComponentInputDialog& dialog) {
    ChooseFigure(dialog, QStringLiteral("柱"), QStringLiteral("矩形柱"));
    Type(dialog, "GjBh", QStringLiteral("KZ1"));
    Type(dialog, "Xtgs", QStringLiteral("2"));
    dialog.accept();
  });
  QVERIFY(window->AddComponent());
  TGjsjkItem* record = window->CurrentRecord();
  QVERIFY(record);
  QCOMPARE(record->GjBh(), std::string("KZ1"));
  QCOMPARE(record->Xtgs(), 2);
  QCOMPARE(record->Lx(), 4);
  QCOMPARE(record->ZElement().Mbbh(), std::string("矩形柱"));
  auto& element = dynamic_cast<TCustomGjsjElement&>(record->ZElement());

  // A click on the box of B opens it; Tab writes it and goes on to H.
  TCustomGjInput* b = BoxNamed(element, "B");
  QVERIFY(b);
  GraphicViewWidget& view = window->InputView();
  b->UpdateBounds();
  DeviceRect r = view.View().LogicalToViewRect(b->Bounds()).Normalized();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  QCOMPARE(window->EditedBox(), b);
  auto* line = window->BoxEdit().findChild<QLineEdit*>(QStringLiteral("boxEditorLine"));
  QCOMPARE(line->text(), QStringLiteral("600"));
  line->setText(QStringLiteral("500"));
  QTest::keyClick(line, Qt::Key_Tab);
  QTRY_COMPARE(window->EditedBox(), BoxNamed(element, "H"));
  line->setText(QStringLiteral("400"));
  QTest::keyClick(line, Qt::Key_Return);
  QVERIFY(!window->BoxEdit().IsOpen());
  // The bars and the stirrups, each through its own box.
  for (auto [name, value] : {std::pair{"JJ@", "4C22"}, std::pair{"GJ@", "C8@100"}}) {
    QVERIFY(window->EditBox(BoxNamed(element, name)));
    line->setText(QString::fromUtf8(value));
    QTest::keyClick(line, Qt::Key_Return);
  }
  QCOMPARE(element.Data().FindValue("B").value_or(""), std::string("500"));
  QCOMPARE(element.Data().FindValue("H").value_or(""), std::string("400"));
  QCOMPARE(element.Data().FindValue("JJ@").value_or(""), std::string("4C22"));
  QCOMPARE(element.Data().FindValue("GJ@").value_or(""), std::string("C8@100"));
  QVERIFY(window->ParamText().toPlainText().contains(QStringLiteral("GJ@=C8@100")));

  // "计算" on the whole project; the tables agree with vornak-cli on the
  // saved file.
  window->TreeView().SelectRoot();
  window->Action(ProjectCommand::Calculate)->trigger();
  const std::string saved = dir_.filePath(QStringLiteral("column.GJW")).toStdString();
  window->Opened().SaveProject(saved);
  test::ProgramRun calc = test::RunProgram(VORNAK_CLI, {"calc", saved});
  QCOMPARE(calc.exitCode, 0);
  QString weight;
  for (const QString& out : QString::fromStdString(calc.out).split('\n')) {
    if (out.startsWith(QStringLiteral("weight\t"))) weight = out.mid(7);
  }
  QVERIFY(!weight.isEmpty());
  const QString windowTotal = NetTotal(window->Tables().Table(RebarTableKind::Weights));
  QCOMPARE(windowTotal, QString::number(weight.toDouble(), 'f', 2));
  QVERIFY(weight.toDouble() > 0);
}

// The beam panel: three spans, the last a cantilever.
void ComponentInputTest::ABeamIsEnteredWithItsSpans() {
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = form.NewDocument();
  QVERIFY(window);
  window->TreeView().SelectRoot();
  OnDialog([](ComponentInputDialog& dialog) {
    auto* kinds = dialog.findChild<QListWidget*>(QStringLiteral("kinds"));
    kinds->setCurrentItem(kinds->findItems(QStringLiteral("单梁、连续梁"), Qt::MatchExactly).first());
    QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("beamPanel"))->isVisible());
    dialog.findChild<QSpinBox*>(QStringLiteral("spanCount"))->setValue(3);
    dialog.findChild<QCheckBox*>(QStringLiteral("rightCantilever"))->setChecked(true);
    Type(dialog, "GjBh", QStringLiteral("KL1"));
    dialog.accept();
  });
  QVERIFY(window->AddComponent());
  TGjsjkItem* record = window->CurrentRecord();
  QVERIFY(record);
  QCOMPARE(record->Lx(), 3);
  QCOMPARE(record->Srsm(), std::string("3跨梁"));
  auto* beam = dynamic_cast<TGjsjElement_LiaLr*>(&record->ZElement());
  QVERIFY(beam);
  QCOMPARE(beam->PjCollect().Count(), 3);
  QCOMPARE(beam->PjCollect().ItemAs<TLiaPjkItem>(0)->PjBh(), std::string("1:左边跨"));
  QCOMPARE(beam->PjCollect().ItemAs<TLiaPjkItem>(1)->PjBh(), std::string("2:右边跨"));
  QVERIFY(beam->PjCollect().ItemAs<TLiaPjkItem>(2)->PjBh().starts_with("3:悬臂梁"));
  QCOMPARE(beam->SpanElement(1)->Data().FindValue("BYdWz").value_or(""), std::string("False"));

  // "构件参数" opens on the beam's own panel: another count keeps the spans
  // and what they hold.
  beam->SpanElement(0)->Data().AssignLines({"Ln=7200"});
  OnDialog([](ComponentInputDialog& dialog) {
    QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("spanCount"))->value(), 3);
    QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("rightCantilever"))->isChecked());
    Type(dialog, "Xtgs", QStringLiteral("2"));
    dialog.accept();
  });
  QVERIFY(window->EditComponent());
  QCOMPARE(record->Xtgs(), 2);
  QCOMPARE(&record->ZElement(), static_cast<TRecordElement*>(beam));
  QCOMPARE(beam->PjCollect().Count(), 3);
  QCOMPARE(beam->SpanElement(0)->Data().FindValue("Ln").value_or(""), std::string("7200"));
}

void ComponentInputTest::TheDialogRefusesBadFieldsAndCancelKeepsTheRecord() {
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = form.NewDocument();
  QVERIFY(window);
  window->TreeView().SelectRoot();
  QStringList refused;
  bool okEnabledWithoutFigure = true;
  OnDialog([&](ComponentInputDialog& dialog) {
    auto* kinds = dialog.findChild<QListWidget*>(QStringLiteral("kinds"));
    kinds->setCurrentItem(kinds->findItems(QStringLiteral("柱"), Qt::MatchExactly).first());
    dialog.findChild<TileView*>(QStringLiteral("figureTiles"))->SelectKey(QString());
    dialog.Form().SelectTemplate("");
    okEnabledWithoutFigure = dialog.findChild<QLabel*>(QStringLiteral("whyNot"))->text().isEmpty();
    ChooseFigure(dialog, QStringLiteral("柱"), QStringLiteral("矩形柱"));
    Type(dialog, "GjBh", QStringLiteral("KL1,2"));
    dialog.accept();  // refused: the box says why, the dialog stays open
    QVERIFY(dialog.isVisible());
    dialog.reject();
  });
  QTimer::singleShot(0, [] {});  // the error box is answered by the headless prompt
  QVERIFY(!window->AddComponent());
  QVERIFY(!okEnabledWithoutFigure);
  std::vector<TDocItem*> records;
  window->Project().ZGjsjk().GetAllItems(records);
  QCOMPARE(records.size(), size_t(0));
}

namespace {

// The first line of the cutting list's text: the notice of records still to
// calculate, or the table's caption line.
QString FirstLine(TfDef_Gjsj& window) {
  return QString::fromStdString(TableText(window.Tables().Table(RebarTableKind::CuttingList), TextExportForm::Utf8Lf))
      .section('\n', 0, 0);
}

// A new project with the column KZ1 of "矩形柱" on floor 1, calculated.
TfDef_Gjsj* ColumnProject(TMainForm& form) {
  TfDef_Gjsj* window = form.NewDocument();
  window->TreeView().SelectRoot();
  OnDialog([](ComponentInputDialog& dialog) {
    ChooseFigure(dialog, QStringLiteral("柱"), QStringLiteral("矩形柱"));
    Type(dialog, "GjBh", QStringLiteral("KZ1"));
    dialog.accept();
  });
  window->AddComponent();
  window->TreeView().SelectRoot();
  window->Calculate();
  return window;
}

}  // namespace

void ComponentInputTest::ChangedClonedAndPastedRecordsAreMarkedUntilCalculated() {
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = ColumnProject(form);
  QVERIFY(!FirstLine(*window).startsWith(QStringLiteral("部分构件未计算")));
  std::vector<TDocItem*> records;
  window->Project().ZGjsjk().GetAllItems(records);
  QCOMPARE(records.size(), size_t(1));
  auto* column = static_cast<TGjsjkItem*>(records[0]);
  QVERIFY(!column->NeedsCalculation());

  // A new count through the dialog: the tables say so until "计算".
  window->TreeView().ShowItem(column);
  QCOMPARE(window->CurrentRecord(), column);
  OnDialog([](ComponentInputDialog& dialog) {
    Type(dialog, "Xtgs", QStringLiteral("3"));
    dialog.accept();
  });
  QVERIFY(window->EditComponent());
  QCOMPARE(column->Xtgs(), 3);
  QVERIFY(column->NeedsCalculation());
  window->TreeView().SelectRoot();
  QCOMPARE(FirstLine(*window), QStringLiteral("部分构件未计算: 1 个构件"));
  window->Calculate();
  QVERIFY(!column->NeedsCalculation());
  QVERIFY(!FirstLine(*window).startsWith(QStringLiteral("部分构件未计算")));

  // 克隆 of the first floor onto the second: the copy needs calculation.
  int second = -1;
  const TCsbhk& floors = window->Project().SysData().Csbhk();
  for (int i = 0; i < floors.Count(); ++i) {
    if (floors.Entry(i)->Csh() == 2) second = i;
  }
  QTreeWidgetItem* floor1 = window->TreeView().TreeView()->topLevelItem(0)->child(0);
  window->TreeView().TreeView()->SelectNode(floor1);
  {
    ScriptedPrompt prompt({ScriptedPrompt::Choice{second}});
    PromptScope scope(prompt);
    window->Action(ProjectCommand::Clone)->trigger();
  }
  records.clear();
  window->Project().ZGjsjk().GetAllItems(records);
  QCOMPARE(records.size(), size_t(2));
  auto* clone = static_cast<TGjsjkItem*>(records[0] == column ? records[1] : records[0]);
  QCOMPARE(clone->Csh(), 2);
  QVERIFY(clone->NeedsCalculation());
  QVERIFY(!column->NeedsCalculation());

  // Copy and paste of the column: the pasted record needs calculation too.
  window->TreeView().SelectRoot();
  window->Calculate();
  window->TreeView().ShowItem(column);
  window->Action(ProjectCommand::Copy)->trigger();
  window->TreeView().SelectRoot();
  window->Action(ProjectCommand::Paste)->trigger();
  records.clear();
  window->Project().ZGjsjk().GetAllItems(records);
  QCOMPARE(records.size(), size_t(3));
  int pending = 0;
  for (TDocItem* record : records) pending += static_cast<TGjsjkItem*>(record)->NeedsCalculation() ? 1 : 0;
  QCOMPARE(pending, 1);
  // One undo takes the pasted record away again.
  window->Action(ProjectCommand::Undo)->trigger();
  records.clear();
  window->Project().ZGjsjk().GetAllItems(records);
  QCOMPARE(records.size(), size_t(2));
  QVERIFY(!window->CurrentRecord());
}

void ComponentInputTest::RenamingAFloorWritesTheFloorTable() {
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = ColumnProject(form);
  auto& tree = static_cast<TGjsjListTreeView&>(*window->TreeView().TreeView());
  QTreeWidgetItem* floor1 = tree.topLevelItem(0)->child(0);
  tree.NodeEdited(floor1, "首层");
  QCOMPARE(window->Project().SysData().Csbhk().FindFloor(1)->Chsm(), std::string("首层"));
  window->Action(ProjectCommand::Refresh)->trigger();  // the tree is built anew
  QCOMPARE(tree.topLevelItem(0)->child(0)->text(0), QStringLiteral("首层"));
}

void ComponentInputTest::TheTableTakesAPastedBlockAndOneUndoRestoresIt() {
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = ColumnProject(form);
  TGjsjkDoc& doc = window->Project().ZGjsjk();
  std::vector<TDocItem*> items;
  doc.GetAllItems(items);
  auto* column = static_cast<TGjsjkItem*>(items[0]);
  auto& element = dynamic_cast<TCustomGjsjElement&>(column->ZElement());
  {
    TableInputDialog table(doc, {column}, &window->Project().SysData());
    QAbstractItemModelTester tester(&table.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    RecordGridAdapter& grid = table.RecordAdapter();
    // The floor shows its name and stores its number; raw data shows the number.
    const QModelIndex floor = table.Model().index(0, grid.ColumnOf("Csh").value());
    QCOMPARE(floor.data().toString(), QStringLiteral("第一层"));
    QVERIFY(table.Model().setData(floor, QStringLiteral("第二层"), Qt::EditRole));
    QCOMPARE(column->Csh(), 2);
    table.Model().SetShowRaw(true);
    QCOMPARE(floor.data().toString(), QStringLiteral("2"));
    table.Model().SetShowRaw(false);
    const int b = grid.ColumnOf("B").value(), h = grid.ColumnOf("H").value();
    QCOMPARE(h, b + 1);
    QCOMPARE(QString::fromStdString(grid.CellText(0, b)), QStringLiteral("600"));
    QItemSelectionModel& selection = *table.View().selectionModel();
    selection.select(QItemSelection(table.View().model()->index(0, b), table.View().model()->index(0, h)),
                     QItemSelectionModel::ClearAndSelect);
    table.Paste(QStringLiteral("450\t550"));
    QCOMPARE(table.Status(), QString());
    table.accept();
  }
  QCOMPARE(element.Data().FindValue("B").value_or(""), std::string("450"));
  QCOMPARE(element.Data().FindValue("H").value_or(""), std::string("550"));
  QVERIFY(column->NeedsCalculation());
  // The table took one undo snapshot as it opened.
  doc.Undo(nullptr);
  doc.GetAllItems(items);
  items.clear();
  doc.GetAllItems(items);
  auto& restored = dynamic_cast<TCustomGjsjElement&>(static_cast<TGjsjkItem*>(items[0])->ZElement());
  QCOMPARE(restored.Data().FindValue("B").value_or(""), std::string("600"));
}

// The example's first floor as a table: counts pasted over its five records
// are saved, read back and calculated as vornak-cli calculates them.
void ComponentInputTest::AFloorOfTheExampleTakesPastedCountsThatSaveAndCalculate() {
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = form.OpenDocument(VORNAK_SOURCE_DIR "/examples/example.txt");
  QVERIFY(window);
  QTreeWidgetItem* floor1 = window->TreeView().TreeView()->topLevelItem(0)->child(0);
  std::vector<TPersistent*> found;
  TNodeListTreeView::NodeItemOf(floor1)->CollectData(found, TGjsjkItem::StaticClassInfo());
  std::vector<TGjsjkItem*> records;
  for (TPersistent* record : found) records.push_back(static_cast<TGjsjkItem*>(record));
  QCOMPARE(records.size(), size_t(5));
  {
    TableInputDialog table(window->Project().ZGjsjk(), records, &window->Project().SysData());
    const int count = table.Adapter().ColumnOf("Xtgs").value();
    QAbstractItemModel& model = *table.View().model();
    table.View().selectionModel()->select(QItemSelection(model.index(0, count), model.index(4, count)),
                                          QItemSelectionModel::ClearAndSelect);
    table.Paste(QStringLiteral("2\n3\n4\n5\n6\n"));
    QCOMPARE(table.Status(), QString());
    table.accept();
  }
  for (int i = 0; i < 5; ++i) QCOMPARE(records[static_cast<size_t>(i)]->Xtgs(), i + 2);
  window->Run(ProjectCommand::Refresh);
  window->TreeView().SelectRoot();
  QVERIFY(window->Calculate());
  const std::string saved = dir_.filePath(QStringLiteral("example-counts.GJW")).toStdString();
  window->Opened().SaveProject(saved);
  // Read back: the counts are in the file's tree, the weights are calc's.
  test::ProgramRun tree = test::RunProgram(VORNAK_CLI, {"tree", saved});
  QCOMPARE(tree.exitCode, 0);
  for (const char* key : {"KZ1,2,0,0", "KZ2,4,0,0", "KL1,5,0,0", "B1,6,0,0"}) {
    QVERIFY2(tree.out.find(key) != std::string::npos, key);
  }
  test::ProgramRun calc = test::RunProgram(VORNAK_CLI, {"calc", saved});
  QCOMPARE(calc.exitCode, 0);
  QString weight;
  for (const QString& out : QString::fromStdString(calc.out).split('\n')) {
    if (out.startsWith(QStringLiteral("weight\t"))) weight = out.mid(7);
  }
  QCOMPARE(NetTotal(window->Tables().Table(RebarTableKind::Weights)), QString::number(weight.toDouble(), 'f', 2));
}


// A floor of 20 columns as a table: a block of 20 rows × 5 parameters
// pasted from a spreadsheet is what the records hold, what the saved file
// holds when it is opened again, and what vornak-cli calculates; one undo
// gives the table back as it was opened.
void ComponentInputTest::TwentyColumnsTakeAPastedBlockThatSavesAndCalculates() {
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = ColumnProject(form);
  TGjsjkDoc& doc = window->Project().ZGjsjk();
  std::vector<TDocItem*> items;
  doc.GetAllItems(items);
  auto* first = static_cast<TGjsjkItem*>(items.at(0));
  std::vector<TGjsjkItem*> records = {first};
  for (int i = 2; i <= 20; ++i) {
    auto* record = static_cast<TGjsjkItem*>(doc.CreateItem({std::to_string(first->Csh()), std::to_string(first->Fxgcdh()),
                                                            "KZ" + std::to_string(i), "", "4:矩形柱"}));
    QVERIFY(record);
    record->ZElement().InitInput();
    records.push_back(record);
  }
  // B, H, LG, LH, SHN of each column: the block as a spreadsheet copies it.
  auto value = [](int row, int column) { return std::to_string(std::array{400, 450, 3000, 500, 0}[column] + 10 * row); };
  QString block;
  for (int row = 0; row < 20; ++row) {
    for (int column = 0; column < 5; ++column) block += QString::fromStdString(value(row, column)) + (column < 4 ? "\t" : "\n");
  }
  {
    TableInputDialog table(doc, records, &window->Project().SysData());
    const int b = table.Adapter().ColumnOf("B").value();
    QCOMPARE(table.Adapter().ColumnOf("SHN").value(), b + 4);
    QAbstractItemModel& model = *table.View().model();
    table.View().selectionModel()->select(QItemSelection(model.index(0, b), model.index(19, b + 4)),
                                          QItemSelectionModel::ClearAndSelect);
    table.Paste(block);
    QCOMPARE(table.Status(), QString());
    table.accept();
  }
  const char* const names[] = {"B", "H", "LG", "LH", "SHN"};
  auto check = [&](const std::vector<TGjsjkItem*>& held) {
    for (int row = 0; row < 20; ++row) {
      const auto& element = dynamic_cast<const TCustomGjsjElement&>(held[static_cast<size_t>(row)]->ZElement());
      for (int column = 0; column < 5; ++column) {
        QCOMPARE(element.Data().FindValue(names[column]).value_or(""), value(row, column));
      }
    }
  };
  check(records);
  window->Run(ProjectCommand::Refresh);
  window->TreeView().SelectRoot();
  QVERIFY(window->Calculate());
  const QString windowTotal = NetTotal(window->Tables().Table(RebarTableKind::Weights));
  const std::string saved = dir_.filePath(QStringLiteral("twenty-columns.GJW")).toStdString();
  window->Opened().SaveProject(saved);
  test::ProgramRun calc = test::RunProgram(VORNAK_CLI, {"calc", saved});
  QCOMPARE(calc.exitCode, 0);
  QString weight;
  for (const QString& out : QString::fromStdString(calc.out).split('\n')) {
    if (out.startsWith(QStringLiteral("weight\t"))) weight = out.mid(7);
  }
  QCOMPARE(windowTotal, QString::number(weight.toDouble(), 'f', 2));
  // Opened again, the file holds the pasted values in the records' order.
  TfDef_Gjsj* reopened = form.OpenDocument(saved);
  QVERIFY(reopened);
  std::vector<TDocItem*> readBack;
  reopened->Project().ZGjsjk().GetAllItems(readBack);
  QCOMPARE(readBack.size(), size_t(20));
  std::map<std::string, TGjsjkItem*> byNumber;
  for (TDocItem* item : readBack) byNumber[static_cast<TGjsjkItem*>(item)->GjBh()] = static_cast<TGjsjkItem*>(item);
  std::vector<TGjsjkItem*> inOrder;
  for (TGjsjkItem* record : records) inOrder.push_back(byNumber.at(record->GjBh()));
  check(inOrder);
  // The table's one snapshot: undo gives every column its value of before.
  doc.Undo(nullptr);
  items.clear();
  doc.GetAllItems(items);
  QCOMPARE(items.size(), size_t(20));
  for (TDocItem* item : items) {
    const auto& element = dynamic_cast<const TCustomGjsjElement&>(static_cast<TGjsjkItem*>(item)->ZElement());
    QCOMPARE(element.Data().FindValue("B").value_or(""), std::string("600"));
  }
}

}  // namespace vornak

QTEST_MAIN(vornak::ComponentInputTest)
#include "component_input_test.moc"
