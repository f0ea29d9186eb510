// The input scenario's steps and pictures.
#include "app/input_scenario.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTabWidget>
#include <QTimer>

#include "app/dialogs/class_chooser_dialog.h"
#include "app/dialogs/component_input_dialog.h"
#include "app/dialogs/grid_definitions_dialog.h"
#include "app/dialogs/library_editor_dialog.h"
#include "library/tk_collections.h"
#include "library/tk_items.h"
#include "library/tk_list_doc.h"
#include "app/dialogs/sys_data_dialog.h"
#include "app/app_texts.h"
#include "app/cutting_list_window.h"
#include "project/sys_ini_data.h"
#include "uikit/qt_text.h"
#include "grid/record_adapter.h"
#include "grid/table_input_session.h"
#include "grid/ui/grid_table_model.h"
#include "grid/ui/table_input_dialog.h"
#include "library/grid_definitions.h"
#include "library/library_state.h"
#include "library/param_table_defs.h"
#include "project/system_library.h"
#include "project/gj_project.h"
#include "app/gjsj_tree_view.h"
#include "app/layout_window.h"
#include "app/main_form.h"
#include "app/project_window.h"
#include "app/row_explanation_panel.h"
#include "app/slab_scenario.h"
#include "cutting/ui/cut_plan_page.h"
#include "calc/gjsj_element.h"
#include "drawing/ui/box_editor.h"
#include "drawing/ui/tile_view.h"
#include "library/figure_items/input_box.h"
#include "project/current_project.h"
#include "project/gj_pj_collect.h"
#include "project/gjsjk_item.h"
#include "project/layout_list_docs.h"
#include "shell/box_editing.h"

namespace vornak {
namespace {

bool Grab(QWidget& widget, const QString& folder, const char* name) {
  QApplication::processEvents();
  return widget.grab().save(QDir(folder).filePath(QString::fromLatin1(name)), "PNG");
}

// "保存料单" on the whole project, the list opened in its window on its row
// grid ("数据表").
bool GrabCuttingList(TMainForm& form, TfDef_Gjsj& window, const QString& folder) {
  window.TreeView().TreeView()->setCurrentItem(window.TreeView().TreeView()->topLevelItem(0));
  const std::string file = QDir(folder).filePath(QStringLiteral("scenario.GXW")).toStdString();
  if (!window.SaveCuttingListTo(file)) return false;
  CuttingListWindow* list = form.OpenCuttingList(file);
  if (!list) return false;
  list->Pages().setCurrentIndex(3);
  list->Grid().setCurrentIndex(list->Grid().model()->index(0, 0));
  return Grab(*list->parentWidget(), folder, "21-cutting-list.png");
}

// The 配筋表 page of the whole project with the explanation panel beside
// it, a row with a hook and a formula of several terms current.
bool GrabRowExplanation(TfDef_Gjsj& window, const QString& folder) {
  window.parentWidget()->showMaximized();
  window.TreeView().SelectRoot();
  window.Pages().setCurrentIndex(2);
  RowExplanationPanel& panel = window.Explanation();
  if (panel.RowList().count() == 0) return false;
  panel.SetCurrentRow(0);
  // The project's own window: the cutting list's window opened before may
  // be in front of it.
  return Grab(*window.parentWidget(), folder, "23-row-explanation.png");
}

// The dialog's steps: its first look, then a column of "矩形柱".
void AnswerDialog(const QString& folder, bool& ok) {
  QTimer::singleShot(200, [folder, &ok] {
    auto* dialog = qobject_cast<ComponentInputDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ok = false;
      return;
    }
    ok = Grab(*dialog, folder, "1-dialog.png") && ok;
    auto* kinds = dialog->findChild<QListWidget*>(QStringLiteral("kinds"));
    QList<QListWidgetItem*> column = kinds->findItems(QStringLiteral("柱"), Qt::MatchExactly);
    if (!column.isEmpty()) kinds->setCurrentItem(column.first());
    dialog->findChild<TileView*>(QStringLiteral("figureTiles"))->SelectKey(QStringLiteral("矩形柱"));
    dialog->findChild<QComboBox*>(QStringLiteral("Fxgcdh"))->setEditText(QStringLiteral("1: 柱"));
    dialog->findChild<QLineEdit*>(QStringLiteral("GjBh"))->setText(QStringLiteral("KZ1"));
    dialog->findChild<QLineEdit*>(QStringLiteral("Xtgs"))->setText(QStringLiteral("2"));
    ok = Grab(*dialog, folder, "2-figure.png") && ok;
    dialog->accept();
  });
}

// A picture of the modal dialog about to open, which is then cancelled.
void GrabModal(const QString& folder, const char* name, bool& ok) {
  QTimer::singleShot(200, [folder, name, &ok] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ok = false;
      return;
    }
    ok = Grab(*dialog, folder, name) && ok;
    dialog->reject();
  });
}

// The main window's parameter and settings dialogs, a menu with the
// project window's commands, and a file dialog of Qt's own.
bool GrabMainDialogs(TMainForm& form, TfDef_Gjsj& window, const QString& folder) {
  bool ok = true;
  {
    TSysIniData copy;
    window.Project().SysData().AssignTo(copy);
    SysDataDialog dialog(copy, app_texts::kProjectDataCaption, &form);
    dialog.show();
    dialog.Pages().setCurrentIndex(SysDataDialog::kFloorPage);
    ok = Grab(dialog, folder, "8-project-params.png") && ok;
    dialog.Pages().setCurrentIndex(SysDataDialog::kCalcParamPage);
    ok = Grab(dialog, folder, "9-calc-params.png") && ok;
    dialog.Pages().setCurrentIndex(SysDataDialog::kCalcSettingsPage);
    ok = Grab(dialog, folder, "10-calc-settings.png") && ok;
    dialog.reject();
  }
  GrabModal(folder, "11-settings.png", ok);
  form.Run(MainCommand::Settings);
  GrabModal(folder, "12-alarms.png", ok);
  form.Run(MainCommand::Alarms);
  for (QAction* title : form.menuBar()->actions()) {
    if (title->text() != QStringLiteral("工程(&P)")) continue;
    QMenu* menu = title->menu();
    menu->popup(form.mapToGlobal(QPoint(120, 20)));
    ok = Grab(*menu, folder, "13-project-menu.png") && ok;
    menu->hide();
  }
  {
    QFileDialog files(&form, QStringLiteral("打开"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setNameFilter(QStringLiteral("工程文件 (*.GJW *.gjw)"));
    files.show();
    ok = Grab(files, folder, "14-file-dialog.png") && ok;
    files.reject();
  }
  return ok;
}

}  // namespace

void RunInputScenario(TMainForm& form, const QString& folder) {
  QDir().mkpath(folder);
  bool ok = true;
  TfDef_Gjsj* window = form.NewDocument();
  if (auto* child = qobject_cast<QMdiSubWindow*>(window->parentWidget())) child->showMaximized();
  window->TreeView().SelectRoot();
  AnswerDialog(folder, ok);
  ok = window->AddComponent() && ok;
  auto* element = window->CurrentRecord() ? dynamic_cast<TCustomGjsjElement*>(&window->CurrentRecord()->ZElement())
                                          : nullptr;
  if (element) {
    const std::pair<const char*, const char*> values[] = {{"B", "500"}, {"H", "400"}, {"JJ@", "4C22"}};
    for (auto [name, value] : values) {
      for (TCustomGjInput* box : BoxesInInputOrder(*element)) {
        if (box->Caption() != name) continue;
        window->EditBox(box);
        window->BoxEdit().findChild<QLineEdit*>(QStringLiteral("boxEditorLine"))->setText(QString::fromUtf8(value));
        window->BoxEdit().Commit();
      }
    }
    // The stirrups' box left open, as a detailer sees it while typing.
    for (TCustomGjInput* box : BoxesInInputOrder(*element)) {
      if (box->Caption() == "GJ@") window->EditBox(box);
    }
  } else {
    ok = false;
  }
  ok = Grab(form, folder, "3-boxes.png") && ok;
  window->BoxEdit().Commit();
  window->TreeView().SelectRoot();
  ok = window->Calculate() && ok;
  window->Pages().setCurrentIndex(2);
  ok = Grab(form, folder, "4-tables.png") && ok;
  // The other windows of entering components: the table of the project's
  // records and the class catalogue.
  {
    std::vector<TDocItem*> items;
    window->Project().ZGjsjk().GetAllItems(items);
    std::vector<TGjsjkItem*> records;
    for (TDocItem* item : items) records.push_back(static_cast<TGjsjkItem*>(item));
    TableInputDialog table(window->Project().ZGjsjk(), records, &window->Project().SysData(), &form);
    table.show();
    // Two more columns cloned from the first, numbered anew; the first row's
    // figure in the preview.
    table.SetAddMode(static_cast<int>(AddMode::Clone));
    const int number = table.Adapter().ColumnOf("GjBh").value_or(0);
    for (const char* name : {"KZ3", "KZ2"}) {
      table.View().setCurrentIndex(table.Model().index(0, number));
      table.AddRow();
      table.Model().setData(table.Model().index(0, number), QString::fromUtf8(name), Qt::EditRole);
    }
    table.View().setCurrentIndex(table.Model().index(2, number));
    ok = Grab(table, folder, "5-table-input.png") && ok;
    table.accept();
    window->Project().ZGjsjk().Undo(nullptr);  // the table's snapshot: the clones go again
    table.SetAddMode(static_cast<int>(AddMode::Ask));
  }
  {
    ClassChooserDialog chooser(window->Project().SysData().Djlxk(), &form);
    chooser.show();
    ok = Grab(chooser, folder, "6-class-chooser.png") && ok;
    chooser.reject();
  }
  // The parameter-table manager: the tiles of the templates, then the
  // column template.
  if (TGjProjectFile* library = SystemLibrary()) {
    TMbtCollect& templates = library->GjProject().Mbtk();
    if (GridDefinitions().Count() == 0) RebuildGridDefinitions(templates, GridDefinitions());
    GridDefinitionsDialog manager(templates, &form);
    manager.show();
    ok = Grab(manager, folder, "17-grid-definition-tiles.png") && ok;
    ok = manager.SelectTemplate("矩形柱") && ok;
    ok = Grab(manager, folder, "7-grid-definitions.png") && ok;
    manager.reject();
  } else {
    ok = false;
  }
  ok = GrabMainDialogs(form, *window, folder) && ok;
  // The project's stirrup layouts: one layout's values, then the tiles of
  // all of them.
  {
    CurrentProjectScope current(&window->Project());
    const std::pair<const char*, const char*> numbered[] = {{"GZ1", "PJA@1=A10@100/200,PjGj1=G2"},
                                                            {"GZ2", "PJA@1=A8@100/200,PjGj1=G4,PjGj2=G2"}};
    for (auto [number, values] : numbered) {
      auto& layout = dynamic_cast<TGjPjkItem&>(*window->Project().GjPjk().AddNew());
      layout.SetPjBh(number);
      layout.PjData().InitInput();
      layout.PjData().SetInputText(values);
    }
    TGjPjListDoc doc(window->Project().GjPjk());
    TfDef_GjPj layouts(doc, LayoutWindowMode::Manage, "GZ1", &window->Project(), &form);
    layouts.show();
    layouts.Pages().setCurrentIndex(1);  // the stirrup layout's template is script alone
    ok = Grab(layouts, folder, "15-layout-window.png") && ok;
    layouts.Pages().setCurrentIndex(0);
    layouts.Tree().SelectRoot();
    ok = Grab(layouts, folder, "16-layout-tiles.png") && ok;
    const std::vector<TGjPjkItem*> rows = layouts.Manager().Layouts();
    layouts.reject();
    // The same layouts as a table ("参数表格").
    TableInputDialog table(doc, rows, &window->Project().SysData(), &form);
    table.show();
    ok = Grab(table, folder, "18-layout-table.png") && ok;
    table.accept();
  }
  ok = GrabSlabEditor(form, &window->Project(), folder, "19-slab-editor.png") && ok;
  // "图库管理" on rebar figures (the new project's own are none yet: the
  // system library's), the first one open; closed without a change.
  TGjtCollect* figures = &window->Project().Gjtk();
  if (figures->Count() == 0 && SystemLibrary()) figures = &SystemLibrary()->GjProject().Gjtk();
  if (figures->Count() > 0) {
    TGjtListDoc doc(*figures);
    TfDef_Tkgl editor(doc, 0, &window->Project(), &form);
    editor.show();
    ok = editor.SelectItem(figures->Item(0)->Number()) && ok;
    ok = Grab(editor, folder, "20-library-editor.png") && ok;
    editor.reject();
  } else {
    ok = false;
  }
  // The whole project's cutting optimisation, beside the six tables.
  window->TreeView().SelectRoot();
  window->Pages().setCurrentWidget(&window->CutPlan());
  ok = Grab(form, folder, "22-cut-plan.png") && ok;
  ok = GrabCuttingList(form, *window, folder) && ok;
  ok = GrabRowExplanation(*window, folder) && ok;
  QApplication::exit(ok ? 0 : 1);
}

}  // namespace vornak
