// The dictionary in the desktop program: the inspector labels a slab bar's
// properties in Chinese; "英汉对应表" (选项 menu) changes a label, which the
// inspector then shows and which comes back after a restart from the
// user's file.  A name added in the dialog is found as well.  The
// inspector's "编辑字典" opens the dialog on its current property.
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include "app/dialogs/dictionary_dialog.h"
#include "app/dictionary_setup.h"
#include "app/main_form.h"
#include "app/program_settings.h"
#include "drawing/ui/object_inspector.h"
#include "drawing/ui/property_model.h"
#include "persist/dictionary/english_to_chinese.h"
#include "persist/text/translate.h"
#include "slab/gcl_figures_doc.h"
#include "../slab/slab_test_support.h"

namespace vornak {

class DictionaryTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void InspectorLabelsABarInChinese();
  void EditedLabelShowsAndSurvivesARestart();
  void AddedNameIsTranslated();
  void InspectorItemEditsTheCurrentProperty();

 private:
  // The label of the inspector's row for the bar's property name.
  QString InspectorLabel(const std::string& name);
  // Opens "英汉对应表" from the menu, lets edit act on it, then presses 确定.
  void EditInDialog(const std::function<void(DictionaryDialog&)>& edit);

  QTemporaryDir dir_;
};

void DictionaryTest::initTestCase() {
  qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
  test::RegisterSlabTestClasses();
  QVERIFY(InstallStartUpDictionary().empty());
}

QString DictionaryTest::InspectorLabel(const std::string& name) {
  TGclFiguresDoc doc;
  test::Put(doc.Sheet(), test::ElementRect(1100, 2000, 2000, 4000, 4000, "B1"));
  TPjLineDj* bar = test::Put(doc.Sheet(), test::MakeBar<TPjLineDj>({0, 1000}, {4000, 1000}));
  TObjInspector inspector;
  inspector.SetSelection(&doc, {bar});
  return inspector.Model().IndexOf({name}, PropertyModel::NameColumn).data().toString();
}

void DictionaryTest::EditInDialog(const std::function<void(DictionaryDialog&)>& edit) {
  TMainForm form{ProgramSettings{}};
  QMenu* options = nullptr;
  for (QAction* action : form.menuBar()->actions()) {
    if (action->text() == QStringLiteral("选项(&O)")) options = action->menu();
  }
  QVERIFY(options);
  QAction* entry = form.Action(MainCommand::Dictionary);
  QVERIFY(options->actions().contains(entry));
  QCOMPARE(entry->text(), QStringLiteral("英汉对应表(&D)..."));
  QString title;  // checked once the dialog is closed: a failed check must not leave it open
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<DictionaryDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    title = dialog->windowTitle();
    edit(*dialog);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  entry->trigger();
  QCOMPARE(title, QStringLiteral("英汉对应表"));
}

// The row of name in the dialog's table, or -1.
int RowOf(const QTableWidget& table, const QString& name) {
  for (int row = 0; row < table.rowCount(); ++row) {
    if (table.item(row, 0)->text() == name) return row;
  }
  return -1;
}

void DictionaryTest::InspectorLabelsABarInChinese() {
  QCOMPARE(InspectorLabel("Qd"), QStringLiteral("起点"));
  QCOMPARE(InspectorLabel("GhZj"), QStringLiteral("钢筋参数"));
  QCOMPARE(InspectorLabel("BBh"), QStringLiteral("板编号"));
}

void DictionaryTest::EditedLabelShowsAndSurvivesARestart() {
  EditInDialog([](DictionaryDialog& dialog) {
    QTableWidget& table = dialog.Table();
    const int row = RowOf(table, QStringLiteral("QD"));
    QVERIFY(row >= 0);
    QCOMPARE(table.item(row, 1)->text(), QStringLiteral("起点"));
    QVERIFY(!(table.item(row, 0)->flags() & Qt::ItemIsEditable));
    table.item(row, 1)->setText(QStringLiteral(" 钢筋起点 "));
    table.item(RowOf(table, QStringLiteral("ZD")), 1)->setText(QString());  // an empty label is not stored
  });
  QCOMPARE(InspectorLabel("Qd"), QStringLiteral("钢筋起点"));
  QCOMPARE(InspectorLabel("Zd"), QStringLiteral("终点"));
  QVERIFY(QFile::exists(dir_.filePath(QStringLiteral("config/vornak/dictionary.txt"))));

  // A restart reads the built-in labels, then the user's.
  InstallEnglishToChineseDir(nullptr);
  QCOMPARE(InspectorLabel("Qd"), QStringLiteral("Qd"));
  QVERIFY(InstallStartUpDictionary().empty());
  QCOMPARE(InspectorLabel("Qd"), QStringLiteral("钢筋起点"));
  QCOMPARE(QString::fromStdString(Translate("DQD")), QStringLiteral("起点"));  // its twin kept its label

  // Reopened, the dialog shows the stored label; nothing changed, nothing
  // is written.
  EditInDialog([](DictionaryDialog& dialog) {
    QTableWidget& table = dialog.Table();
    QCOMPARE(table.item(RowOf(table, QStringLiteral("QD")), 1)->text(), QStringLiteral("钢筋起点"));
    QVERIFY(dialog.Changes().empty());
  });
}

void DictionaryTest::AddedNameIsTranslated() {
  EditInDialog([](DictionaryDialog& dialog) {
    dialog.findChild<QPushButton*>(QStringLiteral("add"))->click();
    QTableWidget& table = dialog.Table();
    const int row = table.rowCount() - 1;
    table.item(row, 0)->setText(QStringLiteral(" tpjlinedj.xscd "));
    table.item(row, 1)->setText(QStringLiteral("底筋显示长度"));
  });
  QCOMPARE(InspectorLabel("XsCd"), QStringLiteral("底筋显示长度"));
  InstallStartUpDictionary();
  QCOMPARE(InspectorLabel("XsCd"), QStringLiteral("底筋显示长度"));
  QCOMPARE(EnglishToChineseDir()->Diractory().Count(), 297);
}

// "编辑字典" on the row of BBh: the dialog starts on that name's label, the
// qualified name gets a row of its own; the new label shows at once.
void DictionaryTest::InspectorItemEditsTheCurrentProperty() {
  InstallInspectorDictionaryEditor();
  TGclFiguresDoc doc;
  test::Put(doc.Sheet(), test::ElementRect(1100, 2000, 2000, 4000, 4000, "B1"));
  TPjLineDj* bar = test::Put(doc.Sheet(), test::MakeBar<TPjLineDj>({0, 1000}, {4000, 1000}));
  TObjInspector inspector;
  inspector.SetSelection(&doc, {bar});
  inspector.Tree().setCurrentIndex(inspector.Model().IndexOf({"BBh"}));
  QString current, qualified;
  bool editing = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<DictionaryDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    QTableWidget& table = dialog->Table();
    current = table.item(table.currentRow(), 0)->text();
    const int row = RowOf(table, QStringLiteral("TPJLINEDJ.BBH"));
    qualified = row < 0 ? QString() : QStringLiteral("%1=%2").arg(table.item(row, 0)->text(), table.item(row, 1)->text());
    // The label's editor is open: typed into, it gives the new label.
    auto* editor = table.viewport()->findChild<QLineEdit*>();
    editing = editor != nullptr;
    if (editor) {
      editor->setText(QStringLiteral("所在板编号"));
      QTest::keyClick(editor, Qt::Key_Return);
      QCoreApplication::processEvents();  // the delegate commits after the key
    }
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  QAction* item = inspector.Tree().findChild<QAction*>(QStringLiteral("pI_DefDir"));
  QVERIFY(item && item->isVisible());
  QCOMPARE(item->text(), QStringLiteral("编辑字典"));
  item->trigger();
  QCOMPARE(current, QStringLiteral("BBH"));
  QVERIFY(editing);
  QCOMPARE(qualified, QStringLiteral("TPJLINEDJ.BBH="));
  QCOMPARE(inspector.Model().IndexOf({"BBh"}, PropertyModel::NameColumn).data().toString(), QStringLiteral("所在板编号"));
  TObjInspector::SetDictionaryEditor({});
}

}  // namespace vornak

QTEST_MAIN(vornak::DictionaryTest)
#include "dictionary_test.moc"
