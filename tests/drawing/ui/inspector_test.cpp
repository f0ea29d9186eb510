// The object inspector window over two bottom bars of a slab sheet, driven
// through its editors: an edit reaches both bars and one undo restores
// both, a refused text keeps the values and shows the error, an untouched
// cell writes nothing; the choice and check editors; docking in a window
// that closes or goes away; the pop-up item "编辑字典" opening the
// program's dictionary editor on the current property.  Also writes a picture of the window
// (inspector.png beside the test program).
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>
#include <set>

#include "drawing/figures_view.h"
#include "drawing/ui/object_inspector.h"
#include "drawing/ui/property_model.h"
#include "persist/dictionary/english_to_chinese.h"
#include "persist/object/scripted_prompt.h"
#include "slab/gcl_figures_doc.h"
#include "../../slab/slab_test_support.h"

namespace vornak {

// Test fixture for the object inspector. QtTest runs init before each slot and cleanup after it,
// so every test starts from a new document with the same two bars selected and no undo entries.
class InspectorTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void ModelPassesTheTester();
  void BarDataEditedOnceReachesBothBarsAndOneUndoRestoresBoth();
  void RefusedTextKeepsTheValuesAndShowsTheError();
  void UntouchedCellsWriteNothing();
  void ChoicesAndCheckBoxesWriteBothBars();
  void ClosingOrFreeingTheHostDetachesTheInspector();
  void DictionaryItemOpensTheEditorOnTheCurrentProperty();
  void WritesAPictureForReview();

 private:
  // Opens the value cell's editor, lets `type` act on its field, commits
  // with Enter.
  template <class Field>
  void EditCell(const std::vector<std::string>& path, const std::function<void(Field&)>& type);
  // Counts undo entries. Because init clears the stack after building the sheet, the count equals
  // the number of edits the test itself committed.
  size_t Snapshots() const { return doc_->UndoStack().UndoCount(); }

  std::unique_ptr<TGclFiguresDoc> doc_;
  std::unique_ptr<TTxFigureSetView> view_;
  std::unique_ptr<TObjInspector> inspector_;
  TPjLineDj* first_ = nullptr;
  TPjLineDj* second_ = nullptr;
  // Records every message shown while promptScope_ is alive; the refused-text test reads them back
  // through Shown().
  ScriptedPrompt prompt_;
  std::unique_ptr<PromptScope> promptScope_;
};

// Builds the sheet that every test edits: a B1 element and two bars at y 1000 and y 3000 that
// share BBh but differ in GhZj.
void InspectorTest::init() {
  test::RegisterSlabTestClasses();
  doc_ = std::make_unique<TGclFiguresDoc>();
  doc_->UndoStack().SetEnabled(true);
  view_ = std::make_unique<TTxFigureSetView>();
  view_->SetDocument(doc_.get());
  test::Put(doc_->Sheet(), test::ElementRect(1100, 2000, 2000, 4000, 4000, "B1"));
  first_ = test::Put(doc_->Sheet(), test::MakeBar<TPjLineDj>({0, 1000}, {4000, 1000}));
  second_ = test::Put(doc_->Sheet(), test::MakeBar<TPjLineDj>({0, 3000}, {4000, 3000}));
  // The two GhZj values differ on purpose, so the shared cell starts empty and an untouched commit
  // must not overwrite either bar.
  first_->GhZj = "A8@200";
  second_->GhZj = "A8@150";
  first_->BBh = second_->BBh = "B1";
  // The direct field writes above must not count as edits, so the stack is cleared before any test
  // runs.
  doc_->UndoStack().Clear();
  // The first Select replaces the selection and the second passes true to add to it, so both bars
  // end up selected and each edit must reach both.
  view_->Select(first_, false);
  view_->Select(second_, true);
  inspector_ = std::make_unique<TObjInspector>();
  inspector_->resize(320, 480);
  inspector_->show();
  inspector_->ShowSelectionOf(*view_);
  // Each test gets an empty prompt record. The scope is built after the assignment, so it refers
  // to the fresh prompt_.
  prompt_ = ScriptedPrompt();
  promptScope_ = std::make_unique<PromptScope>(prompt_);
}

void InspectorTest::cleanup() {
  // Torn down in reverse of use: the prompt scope first, then the inspector before the view and
  // document whose objects it shows.
  promptScope_.reset();
  inspector_.reset();
  view_.reset();
  doc_.reset();
}

// Finds the value cell by property path and gets its editor, which is found as the viewport child
// named valueText. It lets the test act on that editor, then presses Enter to commit.
template <class Field>
void InspectorTest::EditCell(const std::vector<std::string>& path, const std::function<void(Field&)>& type) {
  QModelIndex cell = inspector_->Model().IndexOf(path);
  QVERIFY(cell.isValid());
  QTreeView& tree = inspector_->Tree();
  tree.setCurrentIndex(cell);  // opens the editor
  // A fallback for when changing the current index did not open an editor: edit() is asked to open
  // one explicitly.
  if (!tree.viewport()->findChild<Field*>("valueText")) tree.edit(cell);
  auto* field = tree.viewport()->findChild<Field*>("valueText");
  QVERIFY(field);
  type(*field);
  QTest::keyClick(field, Qt::Key_Return);
  // QTRY_VERIFY polls until the editor is gone, so the commit has finished before the caller
  // checks the bars.
  QTRY_VERIFY(!tree.viewport()->findChild<Field*>("valueText"));
}

// The tester watches the model's signals while the selection moves from one bar, to none, and back
// to both. Any inconsistent row or index report fails the test.
void InspectorTest::ModelPassesTheTester() {
  QAbstractItemModelTester tester(&inspector_->Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
  inspector_->SetSelection(doc_.get(), {first_});
  inspector_->SetSelection(nullptr, {});
  inspector_->ShowSelectionOf(*view_);
  QVERIFY(inspector_->Model().rowCount() > 10);
}

void InspectorTest::BarDataEditedOnceReachesBothBarsAndOneUndoRestoresBoth() {
  // Empty at first because the two bars hold different GhZj values.
  QCOMPARE(inspector_->Model().IndexOf({"GhZj"}).data().toString(), QString());
  EditCell<QLineEdit>({"GhZj"}, [](QLineEdit& e) { e.setText("A10@200"); });
  QCOMPARE(first_->GhZj, std::string("A10@200"));
  QCOMPARE(second_->GhZj, std::string("A10@200"));
  QCOMPARE(inspector_->Model().IndexOf({"GhZj"}).data().toString(), QString("A10@200"));
  // A single edit applied to two bars makes one undo entry, which is why one Undo below restores
  // both.
  QCOMPARE(Snapshots(), size_t{1});

  view_->Undo();
  const auto& bars = doc_->Sheet().ListDj();
  QCOMPARE(bars.Count(), 2);
  // Compared as a set, so the test does not depend on the order of the bars after undo.
  QCOMPARE((std::set<std::string>{bars.At(0).GhZj, bars.At(1).GhZj}), (std::set<std::string>{"A8@200", "A8@150"}));
  QCOMPARE(inspector_->Model().rowCount(), 0);  // the edited bars are gone
}

void InspectorTest::RefusedTextKeepsTheValuesAndShowsTheError() {
  // The text abc does not parse as a number for XsCd. The commit is refused with the message
  // below, both bars keep 1, and no undo entry is made.
  EditCell<QLineEdit>({"XsCd"}, [](QLineEdit& e) { e.setText("abc"); });
  QCOMPARE(prompt_.Shown(), std::vector<std::string>{"XsCd不是有效的数值: abc"});
  QCOMPARE(first_->XsCd, Extended{1});
  QCOMPARE(second_->XsCd, Extended{1});
  QCOMPARE(inspector_->Model().IndexOf({"XsCd"}).data().toString(), QString("1"));
  QCOMPARE(Snapshots(), size_t{0});
}

void InspectorTest::UntouchedCellsWriteNothing() {
  // The value has more digits than the cell shows. Committing the shown text unchanged must not
  // write the rounded 1.12346 back, and 142 checks the exact stored value.
  first_->XsCd = second_->XsCd = 1.123456789L;
  EditCell<QLineEdit>({"GhZj"}, [](QLineEdit&) {});  // empty: the bars differ
  EditCell<QLineEdit>({"XsCd"}, [](QLineEdit&) {});  // "1.12346", rounded
  EditCell<QComboBox>({"BBh"}, [](QComboBox&) {});
  EditCell<QComboBox>({"DPjLx"}, [](QComboBox&) {});
  QCOMPARE(first_->GhZj, std::string("A8@200"));
  QCOMPARE(second_->GhZj, std::string("A8@150"));
  QCOMPARE(first_->XsCd, 1.123456789L);
  QCOMPARE(Snapshots(), size_t{0});
  QVERIFY(prompt_.Shown().empty());
}

// Checks the three editor kinds. DPjLx is a fixed two-item list, where picking 等角度 stores 1.
// Caption is an editable combo. ShowJsjg is a check box set through setData with CheckStateRole.
// Each commit adds one undo entry, giving 3.
void InspectorTest::ChoicesAndCheckBoxesWriteBothBars() {
  EditCell<QComboBox>({"DPjLx"}, [](QComboBox& c) {
    QVERIFY(!c.isEditable());
    QCOMPARE(c.count(), 2);
    c.setCurrentIndex(c.findText("等角度"));
  });
  QCOMPARE(first_->DPjLx(), 1);
  QCOMPARE(second_->DPjLx(), 1);
  EditCell<QComboBox>({"Caption"}, [](QComboBox& c) {
    QVERIFY(c.isEditable());
    c.setEditText("底筋9");
  });
  QCOMPARE(first_->Caption(), std::string("底筋9"));
  QCOMPARE(second_->Caption(), std::string("底筋9"));

  QModelIndex show = inspector_->Model().IndexOf({"ShowJsjg"});
  QCOMPARE(show.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
  QVERIFY(inspector_->Model().setData(show, Qt::Checked, Qt::CheckStateRole));
  QVERIFY(first_->ShowJsjg() && second_->ShowJsjg());
  QCOMPARE(Snapshots(), size_t{3});
}

// Runs twice, first closing the host and then destroying it. Each time the QPointer proves the
// inspector still exists, and it must be unparented, hidden and have no host, so inspector_ still
// owns it.
void InspectorTest::ClosingOrFreeingTheHostDetachesTheInspector() {
  QPointer<TObjInspector> inspector(inspector_.get());
  for (bool freeHost : {false, true}) {
    auto host = std::make_unique<QWidget>();
    new QVBoxLayout(host.get());
    host->show();
    inspector->Dock(host.get());
    QCOMPARE(inspector->parentWidget(), host.get());
    QVERIFY(inspector->isVisible());
    if (freeHost) {
      host.reset();
    } else {
      host->close();
    }
    QVERIFY(inspector);
    QCOMPARE(inspector->parentWidget(), nullptr);
    QVERIFY(!inspector->isVisible());
    QVERIFY(!inspector->Host());
  }
}

// The pI_DefDir action on the tree is hidden while no dictionary editor hook is set. A second
// inspector is built after the hook is installed, so its action is visible.
void InspectorTest::DictionaryItemOpensTheEditorOnTheCurrentProperty() {
  auto item = [](TObjInspector& inspector) { return inspector.Tree().findChild<QAction*>("pI_DefDir"); };
  QVERIFY(item(*inspector_));
  QVERIFY(!item(*inspector_)->isVisible());  // no editor installed: nothing to open

  InstallEnglishToChineseDir(std::make_unique<TEnglishToChineseDir>());
  std::vector<std::vector<std::string>> opened;
  TObjInspector::SetDictionaryEditor([&](QWidget*, const std::vector<std::string>& names) {
    opened.push_back(names);
    EnglishToChineseDir()->Put("TPJLINEDJ.GHZJ", "钢筋规格");
  });
  TObjInspector inspector;
  inspector.ShowSelectionOf(*view_);
  QVERIFY(item(inspector)->isVisible());
  // With no current row the hook gets an empty name list. With GhZj current it gets the upper-case
  // property name and then the class-qualified name.
  item(inspector)->trigger();  // no current row: the whole dictionary
  inspector.Tree().setCurrentIndex(inspector.Model().IndexOf({"GhZj"}));
  item(inspector)->trigger();
  // The hook and the dictionary are removed before the comparisons, so a failing QCOMPARE, which
  // returns early, cannot leave them installed for later tests.
  TObjInspector::SetDictionaryEditor({});
  InstallEnglishToChineseDir(nullptr);
  QCOMPARE(opened, (std::vector<std::vector<std::string>>{{}, {"GHZJ", "TPJLINEDJ.GHZJ"}}));
  // The label the editor gave shows at once.
  QCOMPARE(inspector.Model().IndexOf({"GhZj"}).siblingAtColumn(PropertyModel::NameColumn).data().toString(),
           QString("钢筋规格"));
}

// Expands the Qd row, makes GhZj current and widens the name column, then saves the grabbed widget
// as a PNG and logs its path.
void InspectorTest::WritesAPictureForReview() {
  QTreeView& tree = inspector_->Tree();
  tree.expand(inspector_->Model().IndexOf({"Qd"}, PropertyModel::NameColumn));
  tree.setCurrentIndex(inspector_->Model().IndexOf({"GhZj"}, PropertyModel::NameColumn));
  inspector_->resize(360, 640);
  tree.setColumnWidth(PropertyModel::NameColumn, 150);
  QString path = QCoreApplication::applicationDirPath() + "/inspector.png";
  QVERIFY(inspector_->grab().save(path));
  qInfo("picture: %s", qPrintable(path));
}

}  // namespace vornak

// QTEST_MAIN creates the application object and runs every private slot of the fixture in order.
QTEST_MAIN(vornak::InspectorTest)
#include "inspector_test.moc"
