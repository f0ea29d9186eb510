// "图库管理" on the rebar figures of the example project: a figure drawn with
// the tools by mouse (a bar line, its hooks set in the inspector, three
// segment labels, two parameter boxes), each drawing step undone and redone, its script
// written, "察看钢筋" giving its cut length; saved, the project written and
// read back, and a record using the figure calculating the same length.
// Unsaved edits are asked about when the window closes.  A figure of the
// system library edited from the main window's menu is saved to the user's
// "SysData.Bin", which the start-up load then reads.
#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "app/dialogs/library_editor_dialog.h"
#include "app/main_form.h"
#include "app/program_settings.h"
#include "calc/calc_classes.h"
#include "calc/calc_context.h"
#include "calc/calc_node.h"
#include "calc/gjsj_element.h"
#include "drawing/figures_view.h"
#include "drawing/inspector/inspector_session.h"
#include "drawing/ui/object_inspector.h"
#include "drawing/ui/graphic_view_widget.h"
#include "drawing/ui/tile_view.h"
#include "drawing/ui/tx_inherit_view.h"
#include "library/figure_items/bar_line.h"
#include "library/figure_items/parameter_boxes.h"
#include "library/library_state.h"
#include "library/mb_space.h"
#include "library/space_docs.h"
#include "library/tk_collections.h"
#include "library/tk_items.h"
#include "library/tk_list_doc.h"
#include "persist/containers/rv_filer.h"
#include "persist/object/scripted_prompt.h"
#include "project/current_project.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "project/settings_paths.h"
#include "project/system_library.h"
#include "shell/main_commands.h"

namespace vornak {
namespace {

std::string Example() { return VORNAK_SOURCE_DIR "/examples/example.txt"; }

const char* const kScript =
    "构件参数\n"
    "L=3000{缺省值:3000};\n"
    "H=150{缺省值:150};\n"
    "钢筋计算\n"
    "Dlcd=L+2*H;\n"
    "结束;";

class Rows : public CalcNode {
 public:
  void AddBar(const GjylbRowValues& row) override { bars.push_back(row); }
  void AddStirrup(const GjylbRowValues& row) override { bars.push_back(row); }
  void AddJoint(const JointValues&) override {}
  std::vector<GjylbRowValues> bars;
};

class LibraryEditorTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void AFigureDrawnSavedAndReadBackCalculates();
  void ClosingWithUnsavedEditsAsks();
  void TheBarsButtonShowsInTemplateModesOnly();
  void ASystemFigureEditedIsWhatTheNextStartReads();

 private:
  // Clicks the model point in the editor with the current tool.
  void Click(TfDef_Tkgl& window, ModelPoint at);
  void Press(TfDef_Tkgl& window, const QString& hint);
  template <class T>
  static std::vector<T*> FiguresOf(const TCustomMbSpace& space) {
    std::vector<T*> found;
    for (int i = 0; i < space.Figures().Count(); ++i) {
      if (auto* figure = dynamic_cast<T*>(&space.Figures().Figure(i))) found.push_back(figure);
    }
    return found;
  }

  QTemporaryDir dir_;
};

void LibraryEditorTest::initTestCase() {
  QVERIFY(dir_.isValid());
  qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
  RegisterCalcClasses();
  LoadSystemLibrary();
  QVERIFY(IsLibraryReady());
}

void LibraryEditorTest::Click(TfDef_Tkgl& window, ModelPoint at) {
  TCustomFiguresView& view = window.EditorView();
  const DevicePoint p = view.LogicalToViewPoint(view.Document()->ModelToLogical(at));
  QTest::mouseClick(window.Editor().viewport(), Qt::LeftButton, {}, QPoint(p.x, p.y));
}

void LibraryEditorTest::Press(TfDef_Tkgl& window, const QString& hint) {
  QAction* action = window.ToolBar().findChild<QAction*>(hint);
  QVERIFY2(action, qPrintable(hint));
  action->trigger();
}

void LibraryEditorTest::AFigureDrawnSavedAndReadBackCalculates() {
  TGjProjectFile file;
  LoadTextFile(Example(), file);
  TGjProject& project = file.GjProject();
  auto* item = dynamic_cast<TCustomTxSpaceItem*>(project.Gjtk().AddNew());
  QVERIFY(item);
  item->SetNumber("T1");
  ScriptedPrompt prompt({true});  // "确实要保存 T1 修改的部分?"
  PromptScope scope(prompt);
  TGjtListDoc listDoc(project.Gjtk());
  {
    TfDef_Tkgl window(listDoc, 0, &project);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.SelectItem("T1"));
    QCOMPARE(window.Pages().currentIndex(), 1);
    // Undo replaces the drawing's space: it is looked up anew each time.
    auto space = [&window]() -> const TCustomMbSpace& { return window.Session().Space(); };
    window.EditorView().SetZoom(1);

    // The bar line: four clicks, then "结束多点图"; undone and redone.
    Press(window, QStringLiteral("画钢筋"));
    for (ModelPoint p : {ModelPoint{50, 120}, ModelPoint{50, 40}, ModelPoint{450, 40}, ModelPoint{450, 120}}) {
      Click(window, p);
    }
    Press(window, QStringLiteral("结束多点图"));
    QCOMPARE(FiguresOf<TGjLine>(space()).size(), size_t{1});
    Press(window, QStringLiteral("恢复"));
    QCOMPARE(FiguresOf<TGjLine>(space()).size(), size_t{0});
    Press(window, QStringLiteral("撤销恢复"));
    QCOMPARE(FiguresOf<TGjLine>(space()).size(), size_t{1});
    TGjLine& bar = *FiguresOf<TGjLine>(space()).front();
    QCOMPARE(bar.GetHandleCount(), 4);
    // Both ends hooked through the inspector, which follows the selection.
    Press(window, QStringLiteral("选择"));
    Click(window, {250, 40});
    QCOMPARE(window.EditorView().Selection().size(), size_t{1});
    InspectorSession& inspector = TObjInspector::Shared().Session();
    QCOMPARE(inspector.Objects(), (std::vector<TPersistent*>{&bar}));
    for (const char* head : {"HStart", "HXLast"}) {
      const PropertyRow* style = inspector.FindRow({head, "Style"});
      QVERIFY2(style, head);
      QCOMPARE(inspector.SetText(*style, "gsHave").result, EditResult::Written);
    }
    QCOMPARE(bar.HStart().Style(), TGjHeadStyle::gsHave);
    QCOMPARE(bar.HXLast().Style(), TGjHeadStyle::gsHave);
    // The segment labels are points of the line's vertex list, which the
    // inspector does not list: they are labelled through the line.
    const char* captions[] = {"H", "L", "H"};
    for (int i = 0; i < 3; ++i) bar.Label(i)->SetCaption(captions[i]);

    // Two parameter boxes, each one click; each undone and redone.
    Press(window, QStringLiteral("参数框"));
    for (ModelPoint p : {ModelPoint{250, 10}, ModelPoint{10, 80}}) {
      const size_t before = FiguresOf<TGjCsEdit>(space()).size();
      Click(window, p);
      QCOMPARE(FiguresOf<TGjCsEdit>(space()).size(), before + 1);
      Press(window, QStringLiteral("恢复"));
      QCOMPARE(FiguresOf<TGjCsEdit>(space()).size(), before);
      Press(window, QStringLiteral("撤销恢复"));
      QCOMPARE(FiguresOf<TGjCsEdit>(space()).size(), before + 1);
    }
    std::vector<TGjCsEdit*> boxes = FiguresOf<TGjCsEdit>(space());
    boxes[0]->SetCaption("L");
    boxes[1]->SetCaption("H");
    QCOMPARE(FiguresOf<TGjLine>(space()).size(), size_t{1});
    QVERIFY(window.Session().Dirty());

    // The script, typed into "公式编辑".
    window.Pages().setCurrentIndex(2);
    window.TextEditor().setPlainText(QString::fromUtf8(kScript));
    QVERIFY(window.ShowBarsButton().isHidden());  // mode 0
    window.ShowBars();
    QCOMPARE(window.BarRows().rowCount(), 1);
    QCOMPARE(window.BarRows().item(0, 4)->text(), QStringLiteral("3300"));

    QVERIFY(window.SaveItem());
    QVERIFY(!window.Session().Dirty());
    // The index window lists the drawing; it goes with the editor.
    Press(window, QStringLiteral("图形列表"));
    auto* index = window.findChild<TfDef_Inh*>();
    QVERIFY(index && index->isVisible());
    window.accept();
    QVERIFY(window.CollectionChanged());
  }
  QCOMPARE(prompt.AnswersLeft(), size_t{0});

  // Written with the project and read back.
  const std::string path = dir_.filePath(QStringLiteral("drawn.GJW")).toStdString();
  WriteNewDocument(path, file);
  TGjProjectFile reread;
  QVERIFY(ReadDocument(path, reread));
  TGjProject& again = reread.GjProject();
  TCustomTxSpaceItem* figure = again.Gjtk().Find("T1");
  QVERIFY(figure);
  QCOMPARE(FiguresOf<TGjLine>(figure->TxSpace()).size(), size_t{1});
  QCOMPARE(FiguresOf<TGjCsEdit>(figure->TxSpace()).size(), size_t{2});

  // A single bar of figure T1 in the read project.
  CurrentProjectScope current(&again);
  LibraryReadyScope ready(true);
  CalcContext context(&again);
  CalcRunScope run(context);
  TGjsjkItem record;
  record.SetLx(0);
  auto& element = dynamic_cast<TCustomGjsjElement&>(record.ZElement());
  element.SetMbbh("T1");
  element.InitInput();
  element.SetInputValue("@", "2A10");
  Rows rows;
  element.Calculate(&rows);
  QCOMPARE(rows.bars.size(), size_t{1});
  QCOMPARE(rows.bars[0].Dlcd, 3300);
  QCOMPARE(rows.bars[0].Gjtbh, std::string("T1"));
}

void LibraryEditorTest::ClosingWithUnsavedEditsAsks() {
  TGjProjectFile file;
  LoadTextFile(Example(), file);
  TGjProject& project = file.GjProject();
  QVERIFY(project.Gjtk().Count() > 0);
  TCustomTxSpaceItem& first = *project.Gjtk().Item(0);
  const std::vector<std::string> text = first.TxSpace().Text();
  TGjtListDoc listDoc(project.Gjtk());
  ScriptedPrompt prompt({YesNoCancel::Cancel, YesNoCancel::No});
  PromptScope scope(prompt);
  TfDef_Tkgl window(listDoc, 0, &project);
  window.show();
  QVERIFY(window.SelectItem(first.Number()));
  window.TextEditor().appendPlainText(QStringLiteral("{改过}"));
  window.reject();
  QVERIFY(window.isVisible());  // Cancel keeps the window
  window.reject();
  QVERIFY(!window.isVisible());
  QCOMPARE(prompt.Shown(), (std::vector<std::string>{"将修改部分保存吗?", "将修改部分保存吗?"}));
  QVERIFY(first.TxSpace().Text() == text);
  QVERIFY(!window.CollectionChanged());
}

void LibraryEditorTest::TheBarsButtonShowsInTemplateModesOnly() {
  TGjProject project;
  for (int mode : {0, 1, 2}) {
    TCustomTkCollect& list = mode == 0 ? static_cast<TCustomTkCollect&>(project.Gjtk())
                             : mode == 2 ? static_cast<TCustomTkCollect&>(project.Ggtk())
                                         : static_cast<TCustomTkCollect&>(project.Mbtk());
    TGjtListDoc listDoc(list);
    TfDef_Tkgl window(listDoc, mode, &project);
    QCOMPARE(!window.ShowBarsButton().isHidden(), mode != 0);
    QCOMPARE(window.Tiles().TileSize(), mode == 0 ? QSize(500, 150) : mode == 1 ? QSize(450, 300) : QSize(250, 200));
    QCOMPARE(window.TextEditor().lineWrapMode(), QPlainTextEdit::NoWrap);
  }
}

// Last: it changes the system library of this run.
void LibraryEditorTest::ASystemFigureEditedIsWhatTheNextStartReads() {
  TGjProject& system = SystemLibrary()->GjProject();
  QVERIFY(system.Gjtk().Count() > 0);
  const std::string number = system.Gjtk().Item(0)->Number();
  const std::string mark = "{系统图库改过}";
  ScriptedPrompt prompt({true, true});  // the item's save, then the library's
  PromptScope scope(prompt);
  TMainForm form{ProgramSettings{}};
  bool edited = false;
  QTimer::singleShot(0, [&] {
    auto* window = qobject_cast<TfDef_Tkgl*>(QApplication::activeModalWidget());
    QVERIFY(window);
    QVERIFY(window->SelectItem(number));
    window->TextEditor().appendPlainText(QString::fromStdString(mark));
    QVERIFY(window->SaveItem());
    window->accept();
    edited = true;
  });
  form.Action(MainCommand::SystemRebarLibrary)->trigger();
  QVERIFY(edited);
  QCOMPARE(prompt.Shown().size(), size_t{2});
  QVERIFY(prompt.Shown()[1].starts_with("系统图库已修改, 保存到 "));
  SystemLibrarySource source;
  std::unique_ptr<TGjProjectFile> next = ReadSystemLibrary(FindSettingsFile(kSystemLibraryFileName), source);
  QVERIFY(source.file);
  QCOMPARE(source.file->filename().string(), std::string("SysData.Bin"));
  QVERIFY(source.fileError.empty());
  const TCustomTxSpaceItem* figure = next->GjProject().Gjtk().Find(number);
  QVERIFY(figure);
  const std::vector<std::string> text = figure->TxSpace().Text();
  QVERIFY(std::find(text.begin(), text.end(), mark) != text.end());
}

}  // namespace
}  // namespace vornak

QTEST_MAIN(vornak::LibraryEditorTest)
#include "library_editor_test.moc"
