// "输入桩数据" as a detailer uses it: pile codes typed into the dialog's grid
// on a floor and class become records of kind 桩 with the table's values,
// the codes that fail are listed in one box, one undo takes the records
// away, and the list is offered again the next time.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/dialogs/pile_input_dialog.h"
#include "app/main_form.h"
#include "app/message_box_prompt.h"
#include "app/project_window.h"
#include "calc/pile_list.h"
#include "dialog_script.h"
#include "persist/object/user_prompt.h"
#include "project/fxgck_entry.h"
#include "project/gj_project.h"
#include "project/sys_bak_data.h"
#include "project/gjsjk_doc.h"
#include "project/gjsjk_item.h"
#include "project/system_library.h"
#include "uikit/qt_text.h"

namespace vornak {

using test::DialogScript;

namespace {

// The grid takes ownership of the new item and deletes any item the cell held before.
void Type(QTableWidget& grid, int row, int column, const QString& text) {
  grid.setItem(row, column, new QTableWidgetItem(text));
}

// Each row becomes "code|count", with an absent item read as empty, so an untouched row reads "|".
QStringList Rows(const QTableWidget& grid) {
  QStringList rows;
  for (int row = 0; row < grid.rowCount(); ++row) {
    const QTableWidgetItem* code = grid.item(row, 0);
    const QTableWidgetItem* count = grid.item(row, 1);
    rows << (code ? code->text() : QString()) + "|" + (count ? count->text() : QString());
  }
  return rows;
}

// The records of a code, "floor,class,count,figure|values".
QStringList RecordsOf(const TGjProject& project, const std::string& code) {
  QStringList texts;
  const TGjsjCollect& records = project.ZGjsjk().Records();
  for (int i = 0; i < records.Count(); ++i) {
    const TGjsjkItem& r = *records.Record(i);
    if (r.GjBh() != code) continue;
    texts << ToQ(std::to_string(r.Csh()) + "," + std::to_string(r.Fxgcdh()) + "," + std::to_string(r.Xtgs()) + "," +
                 std::to_string(r.Lx()) + "," + r.ZElement().Mbbh() + "|" + r.ZElement().GetInputText());
  }
  return texts;
}

// "选择分项工程": the catalogue's class 桩.
void PickPileClass(QDialog& chooser) {
  // Searches each tab's grid for a row whose second column reads 桩, then makes that page and row
  // current and accepts. Tabs that are not QTableWidgets give a null grid, which the loop
  // condition skips.
  auto* pages = chooser.findChild<QTabWidget*>();
  QVERIFY(pages);
  for (int page = 0; page < pages->count(); ++page) {
    auto* grid = qobject_cast<QTableWidget*>(pages->widget(page));
    for (int row = 0; grid && row < grid->rowCount(); ++row) {
      if (grid->item(row, 1)->text() != QStringLiteral("桩")) continue;
      pages->setCurrentIndex(page);
      grid->setCurrentCell(row, 0);
      chooser.accept();
      return;
    }
  }
  QFAIL("no class 桩 in the catalogue");
}

}  // namespace

// init and cleanup wrap every case, so each starts with a fresh form and the example project.
class PileInputTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void TypedCodesBecomeRecords();
  void ABadCountKeepsTheDialogOpen();
  void APickedClassJoinsTheProjectOnGenerate();

 private:
  QTemporaryDir dir_;
  // scope_ is built on *prompt_ and prompt_ on form_, so cleanup resets them in the reverse order.
  std::unique_ptr<TMainForm> form_;
  std::unique_ptr<MessageBoxPrompt> prompt_;
  std::unique_ptr<PromptScope> scope_;
  TfDef_Gjsj* window_ = nullptr;
};

// Runs once: the library and the catalogue entry below serve every case.
void PileInputTest::initTestCase() {
  QVERIFY(dir_.isValid());
  qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
  LoadSystemLibrary();
  // The catalogue as the program's start-up reads it from sysdata.ini: here
  // the one class the test picks.
  auto pile = std::make_unique<TFXGCKEntry>();
  // Class -1, named 桩 with Bhchd 70; the last case expects these values copied into the project.
  pile->SetFxgcdh(-1);
  pile->SetFxgcmc("桩");
  pile->SetBhchd(70);
  SysBakData().FxZtjgk().Add(std::move(pile));
}

void PileInputTest::init() {
  form_ = std::make_unique<TMainForm>(ProgramSettings{});
  prompt_ = std::make_unique<MessageBoxPrompt>(form_.get());
  scope_ = std::make_unique<PromptScope>(*prompt_);
  // Opens the example's text file directly, without saving it first.
  window_ = form_->OpenDocument(VORNAK_SOURCE_DIR "/examples/example.txt");
  QVERIFY(window_);
}

void PileInputTest::cleanup() {
  window_ = nullptr;
  scope_.reset();
  prompt_.reset();
  form_.reset();
}

void PileInputTest::TypedCodesBecomeRecords() {
  // The record count is taken before so the undo and the cancelled rerun can be checked against
  // it.
  const int before = window_->Project().ZGjsjk().Records().Count();
  QVERIFY(window_->Action(ProjectCommand::PileInput)->isEnabled());
  {  // the first script answers nothing after its block
    // The script answers the windows in order: first the pile dialog, then a box with OK.
    DialogScript script;
    script
        .Dialog([](QDialog& shown) {
          auto& dialog = dynamic_cast<PileInputDialog&>(shown);
          QCOMPARE(dialog.Floors().currentText(), QStringLiteral("1: 第一层"));  // the first floor
          QCOMPARE(dialog.Floors().count(), 2);
          // Index 1 is the second floor, and class "3: 板" is chosen, so the records get floor 2
          // and class 3.
          dialog.Floors().setCurrentIndex(1);
          dialog.Classes().setCurrentIndex(dialog.Classes().findText(QStringLiteral("3: 板")));
          dialog.Crack().setChecked(true);
          QCOMPARE(Rows(dialog.Grid()), QStringList{"|"});
          Type(dialog.Grid(), 0, 0, QStringLiteral("JZHa-240-98A"));
          Type(dialog.Grid(), 0, 1, QStringLiteral("2"));
          Type(dialog.Grid(), 1, 0, QStringLiteral("XX-1-1A"));
          Type(dialog.Grid(), 1, 1, QStringLiteral("1"));
          // After two typed rows the grid adds a third, empty one.
          QCOMPARE(dialog.Grid().rowCount(), 3);  // one empty row stays last
          dialog.findChild<QPushButton*>(QStringLiteral("generate"))->click();
        })
        .Box(QMessageBox::Ok);
    window_->Run(ProjectCommand::PileInput);
    QVERIFY(script.AllAnswered());
    // The texts are the dialog's title, then the box listing the code that produced no data.
    QCOMPARE(script.Texts(), (QStringList{QStringLiteral("输入桩数据"),
                                          QStringLiteral("以下桩编号没有生成数据：\n编号<XX-1-1A>可能有错，没有对应的图标！")}));
    // The one good code with count 2 makes two records, the upper and the lower segment, each with
    // floor 2, class 3 and count 2.
    QCOMPARE(RecordsOf(window_->Project(), "JZHa-240-98A"),
             (QStringList{"2,3,2,8,接桩(上段)JZHa-X40~X50-XXXX(P18)|d=40,b=500,L=9,n=3,m=50,SfBz=0,N1=4B16,N2=4B14,"
                          "N3=4B25,N4=4B18",
                          "2,3,2,8,接桩(下段)JZHa-X40~X50-XXXX(P18)|d=40,b=500,L=8,n=3,m=50,SfBz=0,N1=4B16,N2=4B14,"
                          "N3=4B25,N4=4B18"}));
  }

  // One undo takes both records away.
  window_->Run(ProjectCommand::Undo);
  QCOMPARE(window_->Project().ZGjsjk().Records().Count(), before);

  // The list is offered again; Cancel changes nothing.
  DialogScript again;
  again.Dialog([](QDialog& shown) {
    auto& dialog = dynamic_cast<PileInputDialog&>(shown);
    // The dialog reopens with the last list, the failed code included.
    QCOMPARE(Rows(dialog.Grid()), (QStringList{"JZHa-240-98A|2", "XX-1-1A|1", "|"}));
    dialog.reject();
  });
  window_->Run(ProjectCommand::PileInput);
  QVERIFY(again.AllAnswered());
  QCOMPARE(window_->Project().ZGjsjk().Records().Count(), before);
}

void PileInputTest::ABadCountKeepsTheDialogOpen() {
  TZgLrk piles;
  piles.AddPile("ZH-35-11B", 2);
  // The dialog opens on floor 2, given by the constructor's third argument.
  PileInputDialog dialog(window_->Project(), piles, 2, nullptr);
  QCOMPARE(dialog.Floors().currentText(), QStringLiteral("2: 第二层"));
  QCOMPARE(Rows(dialog.Grid()), (QStringList{"ZH-35-11B|2", "|"}));
  Type(dialog.Grid(), 1, 0, QStringLiteral("ZH-35-15B"));
  // "两" is not a number; grid row 1 is reported as "第2行" because rows count from 1 in the message.
  Type(dialog.Grid(), 1, 1, QStringLiteral("两"));
  DialogScript script;
  script.Box(QMessageBox::Ok);
  dialog.accept();
  QVERIFY(script.AllAnswered());
  QCOMPARE(script.Texts(), QStringList{QStringLiteral("第2行的个数两不是整数")});
  // The failed check leaves the dialog unaccepted.
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  // Surrounding spaces are accepted, and " 3 " reads as 3.
  Type(dialog.Grid(), 1, 1, QStringLiteral(" 3 "));
  dialog.accept();
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(dialog.Piles().Count(), 2);
  QCOMPARE(dialog.Piles().Entry(1)->Gs(), 3);
  // Nothing changed the class or the crack box, so the choice keeps class 1 and crack off.
  QCOMPARE(dialog.Choice().csh, 2);
  QCOMPARE(dialog.Choice().fxgcdh, 1);
  QVERIFY(!dialog.Choice().crack);
}

// The project has no class 桩: picked from the catalogue, it is the
// records' class and joins the project on "生成数据", not on Cancel.
void PileInputTest::APickedClassJoinsTheProjectOnGenerate() {
  TZgLrk piles;
  // The first round ends without accepting, the second accepts; only the second may add the class
  // to the project.
  for (bool generate : {false, true}) {
    PileInputDialog dialog(window_->Project(), piles, 1, nullptr);
    // The project's class list does not contain -1 before the pick.
    QCOMPARE(dialog.Classes().findText(QStringLiteral("-1: 桩")), -1);
    DialogScript script;
    script.Dialog(PickPileClass);
    // ChooseClass opens the catalogue chooser, which the script answers with PickPileClass.
    dialog.ChooseClass();
    QVERIFY(script.AllAnswered());
    QCOMPARE(dialog.Classes().currentText(), QStringLiteral("-1: 桩"));
    // Picking alone does not add the class to the project.
    QVERIFY(!window_->Project().SysData().Fxgck().FindClass(-1));
    if (!generate) continue;
    dialog.accept();
    QCOMPARE(dialog.Choice().fxgcdh, -1);
  }
  // After the accepted round the class is in the project, with the catalogue's name 桩 and Bhchd
  // 70.
  const TFXGCKEntry* pileClass = window_->Project().SysData().Fxgck().FindClass(-1);
  QVERIFY(pileClass);
  QCOMPARE(pileClass->Fxgcmc(), std::string("桩"));
  QCOMPARE(pileClass->Bhchd(), Extended{70});
}

}  // namespace vornak

QTEST_MAIN(vornak::PileInputTest)
#include "pile_input_test.moc"
