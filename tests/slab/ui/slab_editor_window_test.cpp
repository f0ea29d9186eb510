// The slab editor window driven as a user would: a floor drawn with the
// tools by mouse clicks on the view (columns, beams, a slab, a hole, X and Y
// bottom bars), each step undone and redone with the keys, the drawing
// saved to a slab file and calculated -- the pieces equal what vornak-cli
// finds in the saved file -- and a damaged file that keeps the drawing; a
// column drawn in the page view, and the page set-up outliving the window.
#include <QAction>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/ui/graphic_view_widget.h"
#include "drawing/ui/object_inspector.h"
#include "drawing/paper_table.h"
#include "persist/object/undo_stack.h"
#include "persist/object/user_prompt.h"
#include "slab/gcl_space.h"
#include "slab/slab_classes.h"
#include "slab/slab_dialogs.h"
#include "slab/slab_page_settings.h"
#include "slab/slab_trace.h"
#include "slab/ui/slab_editor_window.h"
#include "support/run_program.h"

namespace vornak {
namespace {

using C = SlabCommand;

// Answers every question as a user drawing the floor would.
class FloorPrompt : public HeadlessPrompt {
 public:
  bool Confirm(const std::string& text) override {
    shown.push_back(text);
    return true;
  }
  YesNoCancel AskYesNoCancel(const std::string& text) override {
    shown.push_back(text);
    return YesNoCancel::No;
  }
  void ShowError(const std::string& text) override { shown.push_back(text); }
  std::optional<std::string> InputText(const std::string&, const std::string& prompt,
                                       const std::string&) override {
    if (prompt == "梁宽") return std::string("250");
    if (prompt == "构件编号") return std::string("B1");
    return std::nullopt;
  }
  bool Interactive() const override { return true; }
  std::vector<std::string> shown;
};

// The bars belong to B1 with 10 mm bars at 200.
class FloorDialogs : public SlabDialogs {
 public:
  bool EditNegativeBar(NegativeBarValues& v) override {
    v.BBh = "B1";
    return true;
  }
  bool EditSlabBar(SlabBarValues& v) override {
    v.BBh = "B1";
    v.GhZj = "C10@200";
    return true;
  }
  bool EditRectSlab(RectSlabValues&) override { return true; }
};

struct Counts {
  int columns, beams, slabs, holes, bottomBars;
  bool operator==(const Counts&) const = default;
  QString Text() const {
    return QStringLiteral("%1 %2 %3 %4 %5").arg(columns).arg(beams).arg(slabs).arg(holes).arg(bottomBars);
  }
};

class SlabEditorWindowTest : public QObject {
  Q_OBJECT

 private:
  Counts CountsOf(TfDef_ban& window) {
    const TCustomGclSpace& s = window.Model().EditedSheet();
    return {s.ListZu().Count(), s.ListLia().Count(), s.ListBan().Count(), s.ListDon().Count(), s.ListDj().Count()};
  }
  // A click on the point in the view shown.
  void ClickAt(TfDef_ban& window, ModelPoint p) {
    TCustomGraphicView& view = window.CurrentView();
    const DevicePoint at = view.LogicalToViewPoint(window.Model().Document().ModelToLogical(p));
    QWidget* viewport = window.CurrentViewWidget().viewport();
    QVERIFY(viewport->rect().contains(QPoint(at.x, at.y)));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(at.x, at.y));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(at.x, at.y));
  }
  void Trigger(TfDef_ban& window, C command) { window.Action(command)->trigger(); }

 private slots:
  void initTestCase() { RegisterSlabClasses(); }

  void drawsUndoesSavesAndCalculatesAFloor() {
    FloorPrompt prompt;
    PromptScope promptScope(prompt);
    QTemporaryDir dir;
    TfDef_ban window;
    FloorDialogs dialogs;
    SlabDialogsScope dialogScope(dialogs);
    window.resize(1000, 700);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.View().FitToWindow();

    std::vector<Counts> steps{CountsOf(window)};
    auto step = [&] { steps.push_back(CountsOf(window)); };
    // Four columns (one-point rectangles).
    Trigger(window, C::Column);
    Trigger(window, C::OnePointRect);
    Trigger(window, C::Add);
    QCOMPARE(window.View().CurrentToolName(), std::string("TWdbxRectZu"));
    const ModelPoint corners[] = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
    for (ModelPoint p : corners) {
      ClickAt(window, p);
      step();
    }
    // Four beams between them.
    Trigger(window, C::Beam);
    for (int i = 0; i < 4; ++i) {
      ClickAt(window, corners[i]);
      ClickAt(window, corners[(i + 1) % 4]);
      step();
    }
    // The slab as a polygon, closed on its first point; a hole inside.
    Trigger(window, C::Polygon);
    Trigger(window, C::Slab);
    QCOMPARE(window.View().CurrentToolName(), std::string("TWdbxPolygonBan"));
    for (ModelPoint p : corners) ClickAt(window, p);
    ClickAt(window, corners[0]);
    step();
    Trigger(window, C::OnePointRect);
    Trigger(window, C::Hole);
    ClickAt(window, {4500, 3000});
    step();
    // X and Y bottom bars; after each the view returns to free selection.
    Trigger(window, C::BottomBar);
    ClickAt(window, {1000, 2000});
    ClickAt(window, {5000, 2000});
    step();
    QVERIFY(window.Action(C::FreeSelect)->isChecked());
    Trigger(window, C::Add);
    ClickAt(window, {2000, 800});
    ClickAt(window, {2000, 3200});
    step();
    QCOMPARE(CountsOf(window), (Counts{4, 4, 1, 1, 2}));
    QVERIFY(window.Model().Modified());

    // Every step kept in the undo history, undone with Ctrl+Z, restores the
    // drawing before it; Ctrl+Y brings them back.
    window.NormalView().setFocus();
    const size_t kept = steps.size() - std::min(steps.size() - 1, TUndoStack::kMaxUndo);
    for (size_t i = steps.size() - 1; i >= kept; --i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(CountsOf(window).Text(), steps[i - 1].Text());
    }
    for (size_t i = kept; i < steps.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    }
    QCOMPARE(CountsOf(window), steps.back());

    // The second bar gets 12 mm bars in the program's inspector, docked in
    // the window and following the view's selection; one undo takes it back.
    TPjLineDj& bar = window.Model().EditedSheet().ListDj().At(0);
    const std::string before = bar.GhZj;
    Trigger(window, C::ShowResults);
    window.View().Select(&bar, false);
    QVERIFY(bar.ShowJsjg());  // the result display follows the selection too
    Trigger(window, C::ShowResults);
    TObjInspector& inspector = TObjInspector::Shared();
    QCOMPARE(inspector.Host()->window(), static_cast<QWidget*>(&window));
    const PropertyRow* ghzj = inspector.Session().FindRow({"GhZj"});
    QVERIFY(ghzj);
    QVERIFY(inspector.Session().SetText(*ghzj, "C12@150").result == EditResult::Written);
    QCOMPARE(bar.GhZj, std::string("C12@150"));
    window.NormalView().setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.Model().EditedSheet().ListDj().At(0).GhZj, before);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(window.Model().EditedSheet().ListDj().At(0).GhZj, std::string("C12@150"));
    const std::string saved = dir.filePath(QStringLiteral("floor.PJK")).toStdString();
    window.ChooseFile = [&](bool save) -> std::optional<std::filesystem::path> {
      if (save) return saved;
      return std::nullopt;
    };
    Trigger(window, C::SaveAs);
    QVERIFY(std::filesystem::exists(saved));
    const SlabPreview preview = window.Model().CalculatePreview(nullptr);
    QVERIFY(!preview.trace.empty());
    std::string rows;
    for (const SlabTraceLine& line : preview.trace) rows += TraceText(line) + "\n";
    const test::ProgramRun cli = test::RunProgram(VORNAK_CLI, {"slab", saved, "--bars"});
    QCOMPARE(cli.exitCode, 0);
    QCOMPARE(QString::fromStdString(rows), QString::fromStdString(cli.out));
    // The preview marked the results on the bars.
    QVERIFY(!window.Model().EditedSheet().ListDj().At(0).ResultMarks().empty());

    // A damaged file: the error is shown, the drawing and its name stay.
    const std::string damaged = dir.filePath(QStringLiteral("damaged.PJK")).toStdString();
    std::ofstream(damaged, std::ios::binary) << "no compound file";
    window.ChooseFile = [&](bool) -> std::optional<std::filesystem::path> { return damaged; };
    prompt.shown.clear();
    Trigger(window, C::Open);
    QCOMPARE(prompt.shown.size(), size_t{1});
    QVERIFY(prompt.shown[0].find("无法读入") != std::string::npos);
    QCOMPARE(CountsOf(window), steps.back());
    QCOMPARE(window.Model().FileName(), saved);
    window.Model().SetModified(false);
    window.close();
  }

  void shortcutsOfTheModesAndDisplay() {
    TfDef_ban window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.NormalView().setFocus();
    const struct {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      C checked;
    } cases[] = {{Qt::Key_F2, Qt::NoModifier, C::Add},
                 {Qt::Key_F4, Qt::NoModifier, C::MoveSeveral},
                 {Qt::Key_F6, Qt::NoModifier, C::MoveByKind},
                 {Qt::Key_F3, Qt::NoModifier, C::FreeSelect}};
    for (const auto& c : cases) {
      QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);

      QVERIFY2(window.Action(c.checked)->isChecked(), qPrintable(window.Action(c.checked)->text()));
    }
    // Shift+F6 toggles the bar texts, not the mode.
    QVERIFY(!window.Action(C::ShowText)->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    QVERIFY(window.Action(C::ShowText)->isChecked());
    QVERIFY(window.Action(C::FreeSelect)->isChecked());
  }

  // The page view takes the tools and the model's commands; what is drawn
  // there lands where it was clicked, and the normal view has it.
  void drawsInThePageView() {
    FloorPrompt prompt;
    PromptScope promptScope(prompt);
    TfDef_ban window;
    window.resize(1000, 700);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.Action(C::NormalView)->isChecked());
    QVERIFY(window.Action(C::PageView)->toolTip() != QStringLiteral("页面视图暂不可用"));

    Trigger(window, C::PageView);
    QVERIFY(window.PageViewShown());
    QVERIFY(window.Action(C::PageView)->isChecked());
    QVERIFY(!window.Action(C::NormalView)->isChecked());
    QCOMPARE(window.Model().CurrentView(), static_cast<TDocView*>(&window.Pages()));
    QVERIFY(window.Pages().ToolsEnabled() && !window.View().ToolsEnabled());
    window.Pages().FitToWindow();
    Trigger(window, C::OnePointRect);
    Trigger(window, C::Column);
    Trigger(window, C::Add);
    QCOMPARE(window.Pages().CurrentToolName(), std::string("TWdbxRectZu"));
    const ModelPoint at{20000, 15000};
    ClickAt(window, at);
    QCOMPARE(CountsOf(window), (Counts{1, 0, 0, 0, 0}));
    // Its selection reaches the inspector.
    TDocItem* column = &window.Model().EditedSheet().ListZu().At(0);
    window.Pages().Select(column, false);
    QVERIFY(TObjInspector::Shared().Session().FindRow({"Caption"}));

    Trigger(window, C::NormalView);
    QVERIFY(!window.PageViewShown());
    QVERIFY(window.Action(C::NormalView)->isChecked());
    QCOMPARE(window.Model().CurrentView(), static_cast<TDocView*>(&window.View()));
    QVERIFY(window.View().ToolsEnabled() && !window.Pages().ToolsEnabled());
    QCOMPARE(window.View().CurrentToolName(), std::string("TWdbxRectZu"));
    const LogicalPoint centre = window.Model().Document().ModelToLogical(at);
    const LogicalRect bounds = column->GetViewRect(&window.View()).Inflated(2, 2);
    QVERIFY(centre.x >= bounds.left && centre.x <= bounds.right);
    QVERIFY(centre.y >= std::min(bounds.top, bounds.bottom) && centre.y <= std::max(bounds.top, bounds.bottom));
    window.Model().SetModified(false);
    window.close();
  }

  // Paper, orientation, print area, margins and the page view's zoom set
  // in one editor are where the next one starts.
  void pageSettingsOutliveTheWindow() {
    const SlabPageSettings kept = RememberedSlabPage();
    {
      TfDef_ban window;
      TGclFiguresDoc& doc = window.Model().Document();
      doc.SetPaperKind(kUserPaperKind);
      doc.SetOrientation(1);
      doc.SetPageWidth(3000);
      doc.SetPageHeight(2000);
      doc.SetMarginLeft(200);
      window.Pages().SetZoom(0.5);
    }
    TfDef_ban window;
    const TGclFiguresDoc& doc = window.Model().Document();
    QCOMPARE(doc.PaperKind(), kUserPaperKind);
    QCOMPARE(doc.GetOrientation(), uint8_t{1});
    QCOMPARE(static_cast<double>(doc.PageWidth()), 3000.0);
    QCOMPARE(static_cast<double>(doc.PageHeight()), 2000.0);
    QCOMPARE(static_cast<double>(doc.MarginLeft()), 200.0);
    QCOMPARE(static_cast<double>(window.Pages().Zoom()), 0.5);
    QVERIFY(!window.Model().Modified());
    RememberedSlabPage() = kept;
  }
};

}  // namespace
}  // namespace vornak

QTEST_MAIN(vornak::SlabEditorWindowTest)
#include "slab_editor_window_test.moc"
