// The table input ("参数表格") over the example's first floor: the 图库编号
// cells' "…" and its figure chooser, the preview and the linkage switch,
// "增加" in add mode "总是克隆", closing with a refused cell, files, saved
// layouts and the printed pages of the shown columns.
#include <QClipboard>
#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QTimer>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <fstream>

#include "app/dialogs/template_chooser_dialog.h"
#include "app/gjsj_tree_view.h"
#include "app/main_form.h"
#include "app/project_window.h"
#include "calc/gjsj_element.h"
#include "drawing/drawing_services.h"
#include "drawing/ui/box_editor.h"
#include "drawing/ui/graphic_view_widget.h"
#include "drawing/ui/qt_printer.h"
#include "drawing/ui/node_list_tree_view.h"
#include "drawing/ui/tile_view.h"
#include "grid/grid_texts.h"
#include "grid/record_adapter.h"
#include "grid/table_input_session.h"
#include "grid/ui/export_format_dialog.h"
#include "grid/ui/grid_print.h"
#include "grid/ui/grid_table_model.h"
#include "grid/ui/table_input_dialog.h"
#include "library/figure_items/input_box.h"
#include "persist/object/node_item.h"
#include "persist/object/scripted_prompt.h"
#include "persist/text/format.h"
#include "persist/text/text_codec.h"
#include "project/gj_project.h"
#include "project/gjsjk_doc.h"
#include "project/gjsjk_item.h"
#include "project/system_library.h"
#include "shell/box_editing.h"
#include "shell/record_figure_doc.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

namespace t = grid_texts;

// init gives each test a fresh main form with the example open, and resets the table settings;
// cleanup destroys the form. No test therefore sees another's records, linkage switch or add mode.
class TableInputTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void TheEllipsisChoosesATemplateOfTheRowsKind();
  void ThePreviewFollowsTheRowWhileLinked();
  void AddCloneAndCloseWithARefusedCell();
  void FilesAndSavedLayouts();
  void FillClearAndDelete();
  void ColumnsChosenAndRowsCut();
  void TheFontSetsTheRowHeight();
  void ThePreviewZoomsToARectangleAndPrints();
  void ABoxTypedInThePreviewIsTheRowsValue();
  void PrintedPagesShowTheShownColumns();

 private:
  // The example's first floor in a table (five records: KZ1 上部 and 下部,
  // KZ2, KL1, B1).
  std::unique_ptr<TableInputDialog> OpenFloor();
  // Looks columns up by field name instead of by fixed index, so the tests keep working when the
  // adapter's column order differs.
  int Column(TableInputDialog& table, const char* field) { return table.Adapter().ColumnOf(field).value(); }

  QTemporaryDir dir_;
  // Owns the main window. window_ is handed out by it and is only valid while this exists.
  std::unique_ptr<TMainForm> form_;
  TfDef_Gjsj* window_ = nullptr;
};

void TableInputTest::initTestCase() {
  QVERIFY(dir_.isValid());
  qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
  LoadSystemLibrary();
}

// CurrentTableInputSettings outlives a dialog (the linkage switch and add mode are checked after
// the dialog closes). Resetting it here keeps one test's choices out of the next.
void TableInputTest::init() {
  form_ = std::make_unique<TMainForm>(ProgramSettings{});
  window_ = form_->OpenDocument(VORNAK_SOURCE_DIR "/examples/example.txt");
  QVERIFY(window_);
  CurrentTableInputSettings() = {};
}

// window_ was handed out by form_, so it is dropped before the form is destroyed.
void TableInputTest::cleanup() {
  window_ = nullptr;
  form_.reset();
}

// The first top-level tree item's first child is floor 1. CollectData gathers the objects under it
// filtered by TGjsjkItem's class info, which is what makes the static_cast below hold. The dialog
// edits the project's ZGjsjk together with its SysData.
std::unique_ptr<TableInputDialog> TableInputTest::OpenFloor() {
  QTreeWidgetItem* floor1 = window_->TreeView().TreeView()->topLevelItem(0)->child(0);
  std::vector<TPersistent*> found;
  TNodeListTreeView::NodeItemOf(floor1)->CollectData(found, TGjsjkItem::StaticClassInfo());
  std::vector<TGjsjkItem*> records;
  for (TPersistent* record : found) records.push_back(static_cast<TGjsjkItem*>(record));
  return std::make_unique<TableInputDialog>(window_->Project().ZGjsjk(), records, &window_->Project().SysData());
}

void TableInputTest::TheEllipsisChoosesATemplateOfTheRowsKind() {
  // The chooser of kind 4 (柱) offers the shipped column templates, at the
  // row's template.
  {
    // Kind 4 with current template 矩形柱: the chooser must offer more than one tile and start with
    // 矩形柱 chosen.
    TemplateChooserDialog chooser(window_->Project(), 4, "矩形柱");
    QVERIFY(chooser.Tiles().count() > 1);
    QCOMPARE(chooser.Chosen().value_or(""), std::string("矩形柱"));
  }
  std::unique_ptr<TableInputDialog> table = OpenFloor();
  std::vector<std::pair<int32_t, std::string>> asked;
  std::optional<std::string> answer = "异形柱";
  // Replaces the real chooser, so no dialog opens. It records each (kind, current) pair it is
  // asked with and returns answer; nullopt stands for a cancelled choice.
  table->SetTemplateChooser([&](int32_t kind, const std::string& current, QWidget*) {
    asked.emplace_back(kind, current);
    return answer;
  });
  table->show();
  const int mbbh = Column(*table, "Mbbh");
  auto choose = [&](int row) {
    // Without flushing deferred deletes, the previous cell's editor could still sit under the
    // viewport, and findChild might return its button instead of the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the last editor
    table->View().edit(table->Model().index(row, mbbh));
    auto* button = table->View().viewport()->findChild<QToolButton*>(QStringLiteral("chooseTemplate"));
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    button->click();
  };
  // Row 2 asks with kind 4 and 矩形柱, and the chosen 异形柱 is written into that record's element.
  choose(2);  // KZ2: kind 4, 矩形柱
  QCOMPARE(asked.size(), size_t(1));
  QCOMPARE(asked[0].first, 4);
  QCOMPARE(asked[0].second, std::string("矩形柱"));
  QCOMPARE(table->RecordAdapter().Record(2).ZElement().Mbbh(), std::string("异形柱"));
  // Cancelled: the cell keeps its number.
  answer.reset();
  // With answer reset, the chooser returns nullopt for row 3 (kind 0), so its Mbbh stays 221.
  choose(3);  // KL1: kind 0, 221
  QCOMPARE(asked.back().first, 0);
  QCOMPARE(table->RecordAdapter().Record(3).ZElement().Mbbh(), std::string("221"));
  QVERIFY(!ChoosesTemplate(3) && !ChoosesTemplate(12) && ChoosesTemplate(4));
  table->accept();
}

void TableInputTest::ThePreviewFollowsTheRowWhileLinked() {
  {
    std::unique_ptr<TableInputDialog> table = OpenFloor();
    table->show();
    // With linkage on, the preview is visible as soon as the dialog is shown.
    QVERIFY(table->Preview().isVisible());
    // Row 0, KZ1 上部 (a column): its figure; row 1 (single bars): none.
    QVERIFY(table->PreviewDocument().Shown() ==
            dynamic_cast<TCustomGjsjElement*>(&table->RecordAdapter().Record(0).ZElement()));
    table->View().setCurrentIndex(table->Model().index(1, 0));
    QVERIFY(!table->PreviewDocument().Shown());
    table->View().setCurrentIndex(table->Model().index(4, 0));  // B1, a slab template
    QVERIFY(table->PreviewDocument().Shown());
    // Switching linkage off both hides the preview and clears the figure it showed.
    table->SetLinkage(false);
    QVERIFY(!table->Preview().isVisible());
    QVERIFY(!table->PreviewDocument().Shown());
    table->accept();
  }
  // The switch is kept for the run; "显示图形数据" shows the current row
  // once, and the preview does not follow the rows.
  std::unique_ptr<TableInputDialog> again = OpenFloor();
  again->show();
  // The false linkage set by the first dialog survives into this one through
  // CurrentTableInputSettings, which only init resets.
  QVERIFY(!CurrentTableInputSettings().linkage);
  QVERIFY(!again->PreviewDocument().Shown());
  auto* showFigure = again->findChild<QToolButton*>(QStringLiteral("showFigure"));
  QVERIFY(showFigure && showFigure->isVisible());
  // Clicking shows the current row's figure (row 0). Moving to row 4 afterwards leaves that same
  // element shown.
  showFigure->click();
  QVERIFY(again->Preview().isVisible());
  TCustomGjsjElement* first = again->PreviewDocument().Shown();
  QVERIFY(first == dynamic_cast<TCustomGjsjElement*>(&again->RecordAdapter().Record(0).ZElement()));
  again->View().setCurrentIndex(again->Model().index(4, 0));
  QVERIFY(again->PreviewDocument().Shown() == first);
  // Turning linkage back on hides the one-shot button again.
  again->SetLinkage(true);
  QVERIFY(!showFigure->isVisible());
  again->accept();
}

void TableInputTest::AddCloneAndCloseWithARefusedCell() {
  TGjsjkDoc& doc = window_->Project().ZGjsjk();
  // Taken before the dialog opens; after the accept the document must hold exactly one record
  // more, the clone.
  const int records = doc.Records().Count();
  std::unique_ptr<TableInputDialog> table = OpenFloor();
  table->show();
  table->activateWindow();
  // The editor is later found through QApplication::focusWidget, which needs this dialog to be the
  // active window.
  QVERIFY(QTest::qWaitForWindowActive(table.get()));
  table->SetAddMode(1);  // 总是克隆
  table->View().setCurrentIndex(table->Model().index(2, 0));
  // In clone mode with row 2 current, AddRow grows the table from 5 to 6 rows; the current row
  // stays 2 and still shows KZ2.
  table->AddRow();
  QCOMPARE(table->Adapter().RowCount(), 6);
  QCOMPARE(table->View().currentIndex().row(), 2);
  const int number = Column(*table, "GjBh");
  QCOMPARE(table->Model().index(2, number).data().toString(), QStringLiteral("KZ2"));

  // A count typed as text: the window stays open on the row and says so.
  const int count = Column(*table, "Xtgs");
  table->View().setCurrentIndex(table->Model().index(4, count));
  table->View().edit(table->Model().index(4, count));
  auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(line);
  line->setText(QStringLiteral("abc"));
  // The first accept is refused because "abc" is no count: the result stays Rejected and row 4 is
  // made current. The status counts rows from 1, so index 4 reads 第5行. The second accept goes
  // through.
  table->accept();
  QCOMPARE(table->result(), int(QDialog::Rejected));
  QCOMPARE(table->View().currentIndex().row(), 4);
  QVERIFY2(table->Status().startsWith(QStringLiteral("第5行")), qPrintable(table->Status()));
  QVERIFY(table->Status().contains(QStringLiteral("1 个单元格未写入")));
  table->accept();
  QCOMPARE(table->result(), int(QDialog::Accepted));
  QCOMPARE(doc.Records().Count(), records + 1);
  QCOMPARE(CurrentTableInputSettings().addMode, AddMode::Clone);
}

void TableInputTest::FilesAndSavedLayouts() {
  // ScriptedPrompt answers prompts in the order the answers are queued. PromptScope installs it
  // for the dialogs and file operations below.
  ScriptedPrompt prompt;
  PromptScope scope(prompt);
  std::unique_ptr<TableInputDialog> table = OpenFloor();
  table->show();
  // A CSV of the rows, its counts changed and read back over all rows.
  const std::filesystem::path csv = FromQ(dir_.filePath(QStringLiteral("floor.csv")));
  QVERIFY(table->ExportFile(csv, GridFileKind::Csv));
  std::ifstream in(csv, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  QVERIFY(text.find("\r\n1,1,KZ2,全高,2,") != std::string::npos);
  // Replaces 17 + 2 = 19 bytes, the whole searched text (2 for \r\n, 8 for "1,1,KZ2,", 6 for 全高 in
  // UTF-8, 3 for ",2,"), so only KZ2's count changes from 2 to 9.
  text.replace(text.find("\r\n1,1,KZ2,全高,2,"), 17 + 2, "\r\n1,1,KZ2,全高,9,");
  std::ofstream(csv, std::ios::binary | std::ios::trunc) << text << "1,1\r\n";
  table->View().selectAll();
  QVERIFY(table->ImportFile(csv, GridFileKind::Csv));
  QCOMPARE(table->RecordAdapter().Record(2).Xtgs(), 9);
  QVERIFY2(table->Status().contains(ToQ(Format(t::kBadLines, {std::string("7")}))), qPrintable(table->Status()));
  // Replacing the file asks first.
  prompt.AddAnswer(false);
  QVERIFY(!table->ExportFile(csv, GridFileKind::Csv));
  // Text files take the format of "定义转出格式"; an empty special
  // separator is refused there.
  {
    // Accepting with a special separator that is empty is refused: the dialog stays Rejected and
    // the prompt shows kEmptySeparator. With "|" it accepts, and that format is handed to the
    // table.
    ExportFormatDialog dialog(table->TextFormat());
    dialog.SetFormat({SeparatorKind::Special, ""});
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(prompt.Shown().back(), std::string(t::kEmptySeparator));
    dialog.SetFormat({SeparatorKind::Special, "|"});
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    table->SetTextFormat(dialog.Format());
  }
  const std::filesystem::path txt = FromQ(dir_.filePath(QStringLiteral("floor.Txt")));
  QVERIFY(table->ExportFile(txt, GridFileKind::Text));
  std::ifstream lines(txt, std::ios::binary);
  std::string first;
  std::getline(lines, first);
  // The text export writes its caption line in GBK, joined with the chosen "|" separator.
  QVERIFY2(first.starts_with(Utf8ToGbk("层号|分项号|构件编号|")), first.c_str());
  table->View().clearSelection();

  // A layout: 构件编号 and 相同个数 swapped, 说明 hidden; a bad name refused.
  QHeaderView& header = *table->View().horizontalHeader();
  const int number = Column(*table, "GjBh"), count = Column(*table, "Xtgs"), note = Column(*table, "Srsm");
  // swapSections moves visual positions only. saved captures the swapped and hidden arrangement
  // that the layout must restore.
  header.swapSections(header.visualIndex(number), header.visualIndex(count));
  table->View().setColumnHidden(note, true);
  const std::vector<int> saved = table->VisibleColumns();
  // A name containing "=" is refused with kBadLayoutName; the next answer, 甲, saves the layout and
  // clears the status.
  prompt.AddAnswer(std::string("a=b"));
  table->SaveLayoutAs();
  QCOMPARE(table->Status(), ToQ(t::kBadLayoutName));
  prompt.AddAnswer(std::string("甲"));
  table->SaveLayoutAs();
  QCOMPARE(table->Status(), QString());
  table->accept();

  std::unique_ptr<TableInputDialog> again = OpenFloor();
  // A new dialog starts without the saved arrangement. Choice{0} picks the first saved layout,
  // which brings back exactly the saved columns.
  QVERIFY(again->VisibleColumns() != saved);
  prompt.AddAnswer(ScriptedPrompt::Choice{0});
  again->LoadLayoutChosen();
  QCOMPARE(again->VisibleColumns(), saved);
  again->accept();
}

void TableInputTest::FillClearAndDelete() {
  ScriptedPrompt prompt;
  PromptScope scope(prompt);
  TGjsjkDoc& doc = window_->Project().ZGjsjk();
  const int records = doc.Records().Count();
  std::unique_ptr<TableInputDialog> table = OpenFloor();
  QAbstractItemModel& model = *table->View().model();
  QItemSelectionModel& selection = *table->View().selectionModel();
  // Xtgs (count) is a key column and Bhchd (cover) a plain number column; the block below spans
  // both over rows 0 and 1.
  const int count = Column(*table, "Xtgs"), cover = Column(*table, "Bhchd");
  // A block of counts and covers: filled, then cleared (numbers to 0); the
  // count is a key column, which neither touches beside other columns.
  const int before = table->RecordAdapter().Record(1).Xtgs();
  selection.select(QItemSelection(model.index(0, count), model.index(1, cover)), QItemSelectionModel::ClearAndSelect);
  prompt.AddAnswer(std::string("35"));
  // Filling 35 over the block sets the covers but leaves the key count as it was.
  table->Fill();
  QCOMPARE(table->RecordAdapter().Record(1).Bhchd(), 35);
  QCOMPARE(table->RecordAdapter().Record(1).Xtgs(), before);
  prompt.AddAnswer(true);
  // The queued true confirms the clear: cover numbers become 0 and the count is again untouched.
  table->DeleteOrClear();
  QCOMPARE(table->RecordAdapter().Record(0).Bhchd(), 0);
  QCOMPARE(table->RecordAdapter().Record(1).Xtgs(), before);
  // Whole rows are deleted after the question; Cancel keeps them.
  selection.select(QItemSelection(model.index(3, 0), model.index(4, model.columnCount() - 1)),
                   QItemSelectionModel::ClearAndSelect);
  // Whole rows 3 and 4 are selected, so DeleteOrClear deletes rows rather than clearing cells.
  // Answering false keeps all 5, and true leaves 3.
  prompt.AddAnswer(false);
  table->DeleteOrClear();
  QCOMPARE(table->Adapter().RowCount(), 5);
  prompt.AddAnswer(true);
  table->DeleteOrClear();
  QCOMPARE(table->Adapter().RowCount(), 3);
  table->accept();
  QCOMPARE(doc.Records().Count(), records - 2);
  // Four answers were queued (fill, clear, two deletes); none left shows each prompt was asked
  // exactly once.
  QCOMPARE(prompt.AnswersLeft(), size_t(0));
}

// "定义显示字段" hides what is unchecked; "剪切" copies, then deletes the
// rows after the question.
void TableInputTest::ColumnsChosenAndRowsCut() {
  ScriptedPrompt prompt;
  PromptScope scope(prompt);
  std::unique_ptr<TableInputDialog> table = OpenFloor();
  const int note = Column(*table, "Srsm");
  // ChooseColumns opens a modal chooser. This zero-delay timer runs inside that modal's event
  // loop: it finds the dialog as the active modal widget, unchecks 说明 (the list rows follow column
  // order) and accepts.
  QTimer::singleShot(0, [note] {
    QWidget* dialog = QApplication::activeModalWidget();
    QVERIFY(dialog);
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("columns"));
    QCOMPARE(list->item(note)->text(), QStringLiteral("说明"));
    list->item(note)->setCheckState(Qt::Unchecked);
    qobject_cast<QDialog*>(dialog)->accept();
  });
  table->ChooseColumns();
  QVERIFY(table->View().isColumnHidden(note));
  QAbstractItemModel& model = *table->View().model();
  table->View().selectionModel()->select(QItemSelection(model.index(4, 0), model.index(4, model.columnCount() - 1)),
                                         QItemSelectionModel::ClearAndSelect);
  prompt.AddAnswer(true);
  // Cut first puts row 4 (B1) on the clipboard as tab-separated text, then, after the yes answer,
  // deletes it, leaving 4 rows.
  table->Cut();
  QCOMPARE(table->Adapter().RowCount(), 4);
  QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("1\t3\tB1\t")));
  table->accept();
}

// "字体" follows "填充" in the menu; a larger font gives higher rows.
void TableInputTest::TheFontSetsTheRowHeight() {
  std::unique_ptr<TableInputDialog> table = OpenFloor();
  auto* menu = table->findChild<QMenu*>(QStringLiteral("gridMenu"));
  QVERIFY(menu);
  QStringList names;
  for (QAction* action : menu->actions()) names << action->objectName();
  QCOMPARE(names.indexOf(QStringLiteral("pI_Font")), names.indexOf(QStringLiteral("pI_Fill")) + 1);
  const int before = table->View().verticalHeader()->defaultSectionSize();
  QFont large = table->View().font();
  // Doubling the point size must raise the default row height above its old value.
  large.setPointSizeF(large.pointSizeF() * 2);
  table->SetGridFont(large);
  QCOMPARE(table->View().font().pointSizeF(), large.pointSizeF());
  QVERIFY(table->View().verticalHeader()->defaultSectionSize() > before);
}

// "选择框放大" takes the zoom tool on the preview; "打印" puts the row's
// figure on the printer (a PDF file here).
void TableInputTest::ThePreviewZoomsToARectangleAndPrints() {
  std::unique_ptr<TableInputDialog> table = OpenFloor();
  table->show();
  QVERIFY(table->PreviewDocument().Shown());
  auto* zoom = table->findChild<QToolButton*>(QStringLiteral("zoomRect"));
  QVERIFY(zoom);
  zoom->click();
  QCOMPARE(QString::fromStdString(table->Preview().View().CurrentToolName()), QStringLiteral("TZoomTool"));
  QVERIFY(table->findChild<QToolButton*>(QStringLiteral("printFigure")));
  const QString pdf = dir_.filePath(QStringLiteral("figure.pdf"));
  {
    // PrinterScope makes this PDF printer the one PrintFigure uses. The block closes the scope
    // before the file's size is read, and more than 1000 bytes shows a figure was printed.
    QtPrinter printer(pdf);
    PrinterScope scope(printer);
    table->PrintFigure();
  }
  QCOMPARE(table->Status(), QString());
  QVERIFY(QFileInfo(pdf).size() > 1000);
  table->accept();
}

// A box of the preview typed in place writes the row's cell: the grid, the
// record and the figure show the same value.
void TableInputTest::ABoxTypedInThePreviewIsTheRowsValue() {
  std::unique_ptr<TableInputDialog> table = OpenFloor();
  table->resize(1100, 600);
  table->show();
  // The dialog is sized and exposed first, so the preview's view-to-screen mapping below uses real
  // geometry.
  QVERIFY(QTest::qWaitForWindowExposed(table.get()));
  TCustomGjsjElement* element = table->PreviewDocument().Shown();
  QVERIFY(element);
  TCustomGjInput* box = nullptr;
  // There is no break, so the last box captioned "B" in input order is the one used.
  for (TCustomGjInput* candidate : BoxesInInputOrder(*element)) {
    if (candidate->Caption() == "B") box = candidate;
  }
  QVERIFY(box);
  // The box editor's logical rectangle is mapped into view coordinates and normalised. The click
  // goes to its centre, e.g. left 100 and right 200 give x = 150.
  const DeviceRect r = table->Preview().View().LogicalToViewRect(EditorFor(*box, {}).rect).Normalized();
  QTest::mouseClick(table->Preview().viewport(), Qt::LeftButton, {}, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  auto* editor = table->Preview().viewport()->findChild<BoxEditor*>();
  QVERIFY(editor && editor->IsOpen());
  auto* line = editor->findChild<QLineEdit*>();
  QVERIFY(line);
  line->setText(QStringLiteral("750"));
  // Committing 750 in place must reach row 0's B cell in the grid and the element's data value
  // alike.
  editor->Commit();
  const int b = Column(*table, "B");
  QCOMPARE(QString::fromStdString(table->Adapter().CellText(0, b)), QStringLiteral("750"));
  QCOMPARE(element->Data().FindValue("B").value_or(""), std::string("750"));
  table->accept();
}

void TableInputTest::PrintedPagesShowTheShownColumns() {
  std::unique_ptr<TableInputDialog> table = OpenFloor();
  table->ShowRecordFields(false);  // 构件编号 and the parameters stay
  const GridPrint print(table->View());
  QCOMPARE(print.Columns().front().caption, QStringLiteral("构件编号"));
  // Hiding the record fields removes 10 columns, and 构件编号 becomes the first printed one.
  QCOMPARE(int(print.Columns().size()), table->Adapter().ColumnCount() - 10);
  QImage page(800, 400, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    print.PaintPage(painter, page.rect(), 0);
  }
  // The captions' line and the rows' lines are drawn; below them nothing.
  const int rowHeight = table->View().verticalHeader()->defaultSectionSize();
  // True when any pixel in rows y from top up to, but not including, bottom is not pure white.
  auto inked = [&](int top, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < page.width(); ++x)
        if (page.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
  };
  // The caption line takes the first row height and the five rows the next five, so the band from
  // 5 to 6 row heights holds row 5. Starting two pixels below that skips its bottom line; the rest
  // must be blank.
  QVERIFY(inked(0, rowHeight));
  QVERIFY(inked(5 * rowHeight, 6 * rowHeight));
  QVERIFY(!inked(6 * rowHeight + 2, page.height()));
  // A page 3 row heights tall fits the caption plus two rows, so five rows need ceil(5 / 2) = 3
  // pages.
  QCOMPARE(print.PageCount(QRect(0, 0, 800, 3 * rowHeight)), 3);  // two rows a page
  table->accept();
}

}  // namespace
}  // namespace vornak

QTEST_MAIN(vornak::TableInputTest)
#include "table_input_test.moc"
