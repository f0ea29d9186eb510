// "&G 定义参数表格" of the main window: the definitions built from the system
// templates, a scheme's column hidden in "钢筋图库参数表格管理" and kept for the
// next start, Cancel changing nothing, ".Gdf" files read back, the tiles and
// the tree choosing the template; and the table input applying a template's
// scheme after "限定类型".
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "app/dialogs/grid_definitions_dialog.h"
#include "app/gjsj_tree_view.h"
#include "app/main_form.h"
#include "drawing/ui/graphic_view_widget.h"
#include "drawing/ui/tile_view.h"
#include "app/project_window.h"
#include "drawing/ui/node_list_tree_view.h"
#include "grid/record_adapter.h"
#include "grid/ui/table_input_dialog.h"
#include "library/grid_definitions.h"
#include "library/grid_scheme_editor.h"
#include "library/library_state.h"
#include "library/mb_space.h"
#include "library/tk_items.h"
#include "library/param_table_defs.h"
#include "persist/object/node_item.h"
#include "persist/object/scripted_prompt.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "project/settings_paths.h"
#include "project/system_library.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

// The visibility of a parameter in a template's scheme "缺省", or nullopt.
std::optional<bool> Shown(const TGjTkGridFieldDefList& list, const std::string& key, const std::string& name) {
  const TGjTkGridFieldDef* definition = list.Find(key);
  const TGjTkCsDef* scheme = definition ? definition->TkDefs().Find("缺省") : nullptr;
  for (int i = 0; scheme && i < scheme->CsFields().Count(); ++i) {
    if (scheme->CsFields().Def(i)->CsName() == name) return scheme->CsFields().Def(i)->Visible();
  }
  return std::nullopt;
}

class GridDefinitionsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void TheMenuCommandBuildsEditsAndKeepsTheDefinitions();
  void CancelAndFiles();
  void ATileSelectsItsTemplateInTheTree();
  void TheTableAppliesTheSchemeOfItsOnlyTemplate();

 private:
  QTemporaryDir dir_;
};

void GridDefinitionsTest::initTestCase() {
  QVERIFY(dir_.isValid());
  qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
  LoadSystemLibrary();
  QVERIFY(IsLibraryReady());
}

void GridDefinitionsTest::TheMenuCommandBuildsEditsAndKeepsTheDefinitions() {
  QCOMPARE(GridDefinitions().Count(), 0);
  TMainForm form{ProgramSettings{}};
  QAction* command = form.Command("pI_GridDefs");
  QVERIFY(command);
  QCOMPARE(command->text(), QStringLiteral("&G 定义参数表格"));
  std::string hidden;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<GridDefinitionsDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("钢筋图库参数表格管理"));
    // The tiles of every template until one is selected in the tree.
    QVERIFY(dialog->ShowsTiles());
    QCOMPARE(dialog->Tiles().count(), SystemLibrary()->GjProject().Mbtk().Count());
    QVERIFY(dialog->SelectTemplate("矩形柱"));
    QVERIFY(!dialog->ShowsTiles());
    QCOMPARE(dialog->Schemes().count(), 1);
    QCOMPARE(dialog->Schemes().item(0)->text(), QStringLiteral("缺省"));
    QVERIFY(dialog->Columns().count() > 2);
    // Every column is shown under its own name; the second one is hidden.
    QListWidgetItem* second = dialog->Columns().item(1);
    QVERIFY(second->text().endsWith(QStringLiteral("]")));
    hidden = FromQ(second->text().section(QLatin1Char('['), 0, 0));
    second->setCheckState(Qt::Unchecked);
    QVERIFY(dialog->Sample().isColumnHidden(1));
    QVERIFY(!dialog->Sample().isColumnHidden(0));
    dialog->accept();
  });
  command->trigger();
  // One definition per system template, the change taken over.
  QCOMPARE(GridDefinitions().Count(), SystemLibrary()->GjProject().Mbtk().Count());
  QCOMPARE(Shown(GridDefinitions(), "矩形柱", hidden), std::optional<bool>(false));
  // The next start reads them back.
  GridDefinitions().Clear();
  QCOMPARE(LoadStartUpGridDefinitions(), std::optional<std::string>());
  QCOMPARE(Shown(GridDefinitions(), "矩形柱", hidden), std::optional<bool>(false));
}

void GridDefinitionsTest::CancelAndFiles() {
  if (GridDefinitions().Count() == 0) RebuildGridDefinitions(SystemLibrary()->GjProject().Mbtk(), GridDefinitions());
  ScriptedPrompt prompt;
  PromptScope scope(prompt);
  const std::filesystem::path gdf = FromQ(dir_.filePath(QStringLiteral("grids.Gdf")));
  {
    GridDefinitionsDialog dialog(SystemLibrary()->GjProject().Mbtk());
    QVERIFY(dialog.SelectTemplate(GridDefinitions().Def(0)->TkName()));
    QVERIFY(dialog.ExportFile(gdf));
    dialog.Columns().item(0)->setCheckState(dialog.Columns().item(0)->checkState() == Qt::Checked ? Qt::Unchecked
                                                                                                   : Qt::Checked);
    dialog.Editor().Save();
    // Read back: the change is gone again.
    QVERIFY(dialog.ImportFile(gdf));
    QCOMPARE(dialog.Definitions().Count(), GridDefinitions().Count());
    dialog.Columns().item(0)->setCheckState(Qt::Unchecked);
    dialog.reject();
  }
  const TGjTkGridFieldDef* definition = GridDefinitions().Def(0);
  QVERIFY(definition);
  const std::string name = definition->CsFields().Count() > 0 ? definition->CsFields().Def(0)->CsName() : "";
  if (!name.empty()) QCOMPARE(Shown(GridDefinitions(), definition->TkName(), name), std::optional<bool>(true));
  // Replacing a file asks first.
  prompt.AddAnswer(false);
  GridDefinitionsDialog dialog(SystemLibrary()->GjProject().Mbtk());
  QVERIFY(!dialog.ExportFile(gdf));
  QCOMPARE(prompt.AnswersLeft(), size_t(0));
}

void GridDefinitionsTest::ATileSelectsItsTemplateInTheTree() {
  if (GridDefinitions().Count() == 0) RebuildGridDefinitions(SystemLibrary()->GjProject().Mbtk(), GridDefinitions());
  GridDefinitionsDialog dialog(SystemLibrary()->GjProject().Mbtk());
  dialog.show();
  TileView& tiles = dialog.Tiles();
  QVERIFY(tiles.isVisible());
  QCOMPARE(tiles.TileSize(), QSize(400, 400));
  // Templates drawn on their dark sheet show it; one without a drawing
  // (only its calculation text) shows its name on white, not a black box.
  int textOnly = 0;
  for (int row = 0; row < tiles.count(); ++row) {
    const TCustomTxSpaceItem* item = SystemLibrary()->GjProject().Mbtk().Find(tiles.KeyAt(row).toStdString());
    if (!item || item->TxSpace().Figures().Count() > 0) continue;
    ++textOnly;
    const QImage image = tiles.item(row)->icon().pixmap(QSize(400, 400)).toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); y += 8) {
      for (int x = 0; x < image.width(); x += 8) dark += qGray(image.pixel(x, y)) < 64 ? 1 : 0;
    }
    const int samples = ((image.height() + 7) / 8) * ((image.width() + 7) / 8);
    QVERIFY2(dark * 2 < samples, qPrintable(tiles.KeyAt(row)));
  }
  QVERIFY(textOnly > 0);
  QListWidgetItem* second = tiles.item(1);
  QVERIFY(second);
  tiles.scrollToItem(second);
  const QPoint at = tiles.visualItemRect(second).center();
  QTest::mousePress(tiles.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(tiles.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(tiles.viewport(), Qt::LeftButton, {}, at);
  QTreeWidgetItem* node = dialog.Templates().currentItem();
  QVERIFY(node);

  QCOMPARE(node->data(0, Qt::UserRole).toString(), tiles.KeyAt(1));
  QVERIFY(!dialog.ShowsTiles());
  QVERIFY(dialog.FigureView().isVisible());
  QCOMPARE(dialog.Schemes().count(), 1);
  // A node that is no template: the tiles again, no definition.
  dialog.Templates().setCurrentItem(dialog.Templates().topLevelItem(0));
  QVERIFY(dialog.ShowsTiles());
  QCOMPARE(dialog.Schemes().count(), 0);
  QCOMPARE(dialog.Columns().count(), 0);
  dialog.reject();
}

void GridDefinitionsTest::TheTableAppliesTheSchemeOfItsOnlyTemplate() {
  GridDefinitions().Clear();
  RebuildGridDefinitions(SystemLibrary()->GjProject().Mbtk(), GridDefinitions());
  TGjTkGridFieldDef* column = GridDefinitions().Find("矩形柱");
  QVERIFY(column);
  for (int i = 0; i < column->CsFields().Count(); ++i) {
    if (column->CsFields().Def(i)->CsName() == "B") column->CsFields().Def(i)->SetCsCName("宽度");
  }
  TGjTkCsDef* scheme = column->TkDefs().Find("缺省");
  for (int i = 0; i < scheme->CsFields().Count(); ++i) {
    if (scheme->CsFields().Def(i)->CsName() == "H") scheme->CsFields().Def(i)->SetVisible(false);
  }
  TMainForm form{ProgramSettings{}};
  TfDef_Gjsj* window = form.OpenDocument(VORNAK_SOURCE_DIR "/examples/example.txt");
  QVERIFY(window);
  QTreeWidgetItem* floor1 = window->TreeView().TreeView()->topLevelItem(0)->child(0);
  std::vector<TPersistent*> found;
  TNodeListTreeView::NodeItemOf(floor1)->CollectData(found, TGjsjkItem::StaticClassInfo());
  std::vector<TGjsjkItem*> records;
  for (TPersistent* record : found) records.push_back(static_cast<TGjsjkItem*>(record));
  ScriptedPrompt prompt;
  PromptScope scope(prompt);
  TableInputDialog table(window->Project().ZGjsjk(), records, &window->Project().SysData());
  prompt.AddAnswer(ScriptedPrompt::Choice{0});  // 矩形柱, the first row's
  table.findChild<QPushButton*>(QStringLiteral("onlyTemplate"))->click();
  QCOMPARE(table.Adapter().RowCount(), 2);  // KZ1 上部 and KZ2
  const int b = table.Adapter().ColumnOf("B").value(), h = table.Adapter().ColumnOf("H").value();
  QCOMPARE(table.View().model()->headerData(b, Qt::Horizontal).toString(), QStringLiteral("宽度"));
  QVERIFY(table.View().isColumnHidden(h));
  QVERIFY(!table.View().isColumnHidden(b));
  table.accept();
}

}  // namespace
}  // namespace vornak

QTEST_MAIN(vornak::GridDefinitionsTest)
#include "grid_definitions_test.moc"
