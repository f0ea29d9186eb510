// The slab editor's model: the tool each mode, kind and shape chooses, the
// feedback of the view's tool changes, the modified flag, the hand-back to
// the sheet and the close question, the slab file, the sheet-wide commands,
// an added coordinate system's place, the sheet dialog, the calculation
// preview and the page set-up kept in the program settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/figures/coord_system.h"
#include "drawing/figures/coord_system_form.h"
#include "drawing/figures_view.h"
#include "persist/object/scripted_prompt.h"
#include "persist/text/errors.h"
#include "project/file_layer.h"
#include "calc/calc_context.h"
#include "drawing/paper_table.h"
#include "persist/containers/ini_file.h"
#include "slab/pjk_file.h"
#include "slab/slab_classes.h"
#include "slab/slab_editor_model.h"
#include "slab/slab_editor_opener.h"
#include "slab/slab_element.h"
#include "slab/slab_page_settings.h"
#include "slab_test_support.h"

namespace vornak {
namespace {

using namespace slab_kind;
using Mode = SlabOperationMode;
using Shape = SlabShapeKind;
using test::ElementRect;
using test::MakeBar;
using test::Put;

// Each row is one call of ChooseSlabTool, compared with a SlabToolChoice made of a tool class name
// and a tool mode. The same kind can give different tools through the mode or the shape: kColumn
// gives TWdbxRectZu for OnePointRect and TWdbxCirZu for Circle, and kSlab moved by kind gives
// TSelWDbxBan with mode 1.
TEST(SlabToolChoice, ByModeKindAndShape) {
  const struct {
    Mode mode;
    int32_t kind;
    Shape shape;
    // The class name as text, the same kind of name the view reports through CurrentToolName in
    // the fixture tests below.
    const char* tool;
    // Across the rows, selection takes 0, moving 1, adding and most view tools 2, and rotate 5.
    uint8_t toolMode;
  } cases[] = {
      // View operations whatever the mode; rotate, mirror and block move
      // have their own tool modes.
      {Mode::FreeSelect, kScroll, Shape::Polygon, "TScrollDumy", 0},
      {Mode::Add, kZoom, Shape::Polygon, "TZoomDumy", 2},
      {Mode::FreeSelect, kBlockMove, Shape::Polygon, "TTxOffsetTool", 2},
      {Mode::MoveSeveral, kMirror, Shape::Polygon, "TTxMirrorTool", 2},
      {Mode::Add, kRotate, Shape::Polygon, "TScalerDumy", 5},
      {Mode::SelectByKind, kSheet, Shape::Polygon, "TTxFoundSpace", 0},
      // Adding: by shape, or the kind's single tool.
      {Mode::Add, kColumn, Shape::OnePointRect, "TWdbxRectZu", 2},
      {Mode::Add, kColumn, Shape::Circle, "TWdbxCirZu", 2},
      {Mode::Add, kSlab, Shape::TwoPointRect, "TWdbxXRectBan", 2},
      {Mode::Add, kHole, Shape::Bow, "TWdbxCirpartDon", 2},
      {Mode::Add, kFigure, Shape::Polygon, "TTxPolygon", 2},
      {Mode::Add, kBeam, Shape::Circle, "TWdbxLia", 2},
      {Mode::Add, kWall, Shape::Polygon, "TWdbxQi", 2},
      {Mode::Add, kArcAux, Shape::Polygon, "TTxHFzTool", 2},
      {Mode::Add, kLocatingPoint, Shape::Polygon, "TTxDefineDwd", 2},
      {Mode::Add, kBreakPoint, Shape::Polygon, "TPjLineDjd", 2},
      {Mode::Add, kLine, Shape::Polygon, "TTxLine", 2},
      // By kind: the kind's selection tool; moving takes tool mode 1.
      {Mode::SelectByKind, kTwoPointAux, Shape::Polygon, "TSelFuZx", 0},
      {Mode::MoveByKind, kSlab, Shape::Polygon, "TSelWDbxBan", 1},
      {Mode::SelectByKind, kTopBar, Shape::Polygon, "TSelPjLineMj", 0},
      {Mode::SelectByKind, kFigure, Shape::Polygon, "TDocItem", 0},
      // Free modes: the free selection.
      {Mode::FreeSelect, kColumn, Shape::Polygon, "TDocItem", 0},
      {Mode::MoveSeveral, kBottomBar, Shape::Polygon, "TDocItem", 1},
  };
  // The tool name labels a failing row, because several rows share a mode or a kind.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    EXPECT_EQ(ChooseSlabTool(c.mode, c.kind, c.shape), (SlabToolChoice{c.tool, c.toolMode}));
  }
}

// KindFromButtons takes the kinds of the pressed buttons and a fallback kind, and returns one
// kind.
TEST(SlabToolChoice, KindOfThePressedButtons) {
  // With no button pressed, the fallback comes back unchanged.
  EXPECT_EQ(KindFromButtons({}, kRotate), kRotate);
  EXPECT_EQ(KindFromButtons({kBeam}, kColumn), kBeam);
  // The later in the buttons' order wins, whatever order they are given in.
  EXPECT_EQ(KindFromButtons({kFigure, kSystem, kSlab}, kColumn), kFigure);
  // kTopBar wins over kSheet here, in the same way that kFigure wins over kSystem and kSlab above:
  // the order comes from the buttons, not from the list.
  EXPECT_EQ(KindFromButtons({kTopBar, kSheet}, kColumn), kTopBar);
}

// A view with a fixed resolution and client size, so that ClickAt lands on the same device pixels
// in every run. 254 pixels per inch is 10 pixels per millimetre.
class TView : public TTxFigureSetView {
 public:
  TView() {
    SetPixelsPerInch(254, 254);
    SetClientSize(4000, 4000);
  }
};

// The constructor registers the classes before any sheet is built, then links the model and the
// view both ways.
struct SlabEditorTest : ::testing::Test {
  SlabEditorTest() {
    test::RegisterSlabTestClasses();
    RegisterSlabClasses();
    model.SetCurrentView(&view);
    view.SetDocument(&model.Document());
  }
  // Members are destroyed in reverse order, so the model and its document go before the view, and
  // the view must let go of the document first.
  ~SlabEditorTest() override { view.SetDocument(nullptr); }
  TCustomGclSpace& Edited() { return model.EditedSheet(); }
  // Goes from model to logical coordinates through the document, then to device coordinates
  // through the view, and sends a left press and release there. Only the press carries the shift
  // state.
  void ClickAt(ModelPoint p) {
    DevicePoint at = view.LogicalToViewPoint(model.Document().ModelToLogical(p));
    view.MouseDown(MouseButton::Left, shift::kLeft, at);
    view.MouseUp(MouseButton::Left, 0, at);
  }
  // A beam drawn with the beam tool (its width asked and given).
  void DrawBeam(ModelPoint a, ModelPoint b) {
    // The beam tool asks for a width, and "250" is the scripted answer. The scope keeps this
    // prompt in force while both clicks run.
    ScriptedPrompt prompt({std::string("250")});
    PromptScope scope(prompt);
    model.SetOperationMode(Mode::Add, {kBeam});
    ClickAt(a);
    ClickAt(b);
  }

  TView view;
  SlabEditorModel model;
  // Files are held in memory. Tests read and write them by name, and can plant raw content through
  // Files().
  MemoryFiles files;
};

TEST_F(SlabEditorTest, ModesChooseTheToolAndTheViewsToolChangesComeBack) {
  model.SetOperationMode(Mode::Add, {kSlab});
  // Adding a slab with the default shape gives the polygon tool.
  EXPECT_EQ(view.CurrentToolName(), "TWdbxPolygonBan");
  model.SetShapeKind(Shape::OnePointRect);
  EXPECT_EQ(view.CurrentToolName(), "TWdbxRectBan");
  EXPECT_EQ(model.OperationMode(), Mode::Add);  // choosing is no feedback

  // "多构件移动", then the selection tool switches itself to moving.
  model.SetOperationMode(Mode::MoveSeveral, {});
  // Moving several figures uses the free selection tool, and the view's tool mode tells it to
  // move.
  EXPECT_EQ(view.CurrentToolName(), "TDocItem");
  // Setting mode 1 and raising OnToolChange by hand must leave the model in MoveSeveral, not
  // switch it to a mode of its own choosing.
  view.SetToolMode(1);
  view.OnToolChange(view);
  EXPECT_EQ(model.OperationMode(), Mode::MoveSeveral);
  // Free selection after an add tool; an add tool brings back adding.
  model.SetOperationMode(Mode::FreeSelect, {});
  // Putting an add tool on the view switches the model to Add without a separate OnToolChange
  // call.
  view.SetTool("TWdbxLia");
  EXPECT_EQ(model.OperationMode(), Mode::Add);
  view.SetTool("TDocItem");
  view.SetToolMode(0);
  view.OnToolChange(view);
  EXPECT_EQ(model.OperationMode(), Mode::FreeSelect);

  // A bar kind shows its bars; an auxiliary-axis kind the axes.
  Edited().SetShowTopBars(false);
  // Both layers are hidden first, so that the checks below show that choosing the kind turns them
  // on again.
  Edited().SetShowAuxAxes(false);
  model.SetCurrentKind(kTopBar);
  EXPECT_TRUE(Edited().ShowTopBars());
  model.SetCurrentKind(kCircleAux);
  EXPECT_TRUE(Edited().ShowAuxAxes());
  EXPECT_EQ(view.CurrentToolName(), "TDocItem");  // still free selection
}

TEST_F(SlabEditorTest, ModifiedFollowsDrawingUndoAndSaving) {
  TGclSpace sheet;
  model.EditSheet(&sheet);
  EXPECT_FALSE(model.Modified());
  view.SetZoom(2);
  EXPECT_FALSE(model.Modified());  // a view change is no edit
  DrawBeam({0, 0}, {6000, 0});
  ASSERT_EQ(Edited().ListLia().Count(), 1);
  EXPECT_TRUE(model.Modified());
  // Save writes the edited copy back into the sheet given to EditSheet and clears the flag. The
  // sheet then holds the beam.
  EXPECT_TRUE(model.Save(files));
  EXPECT_FALSE(model.Modified());
  EXPECT_EQ(sheet.ListLia().Count(), 1);
  // Undo after a save is an edit again, because the saved state had the beam.
  model.Document().Undo(&view);
  EXPECT_TRUE(model.Modified());
  EXPECT_EQ(Edited().ListLia().Count(), 0);
  // Deleting with the view's key.
  model.Document().Redo(&view);
  model.Save(files);
  // The Delete key asks for confirmation, and the scripted true lets the deletion go through.
  view.Select(&Edited().ListLia().Element(0), false);
  ScriptedPrompt yes({true});
  PromptScope scope(yes);
  view.KeyDown(ViewKey::Delete, 0);
  EXPECT_EQ(Edited().ListLia().Count(), 0);
  EXPECT_TRUE(model.Modified());
}

// Each row starts on a fresh sheet with one drawn beam. No closes and drops the beam, Cancel keeps
// the editor open, and only Yes writes the beam into the sheet.
TEST_F(SlabEditorTest, CloseQuestionWritesBackOnlyOnYes) {
  const struct {
    YesNoCancel answer;
    bool closes;
    int beamsInSheet;
  } cases[] = {{YesNoCancel::No, true, 0}, {YesNoCancel::Cancel, false, 0}, {YesNoCancel::Yes, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    TGclSpace sheet;
    model.EditSheet(&sheet);
    DrawBeam({0, 0}, {6000, 0});
    ScriptedPrompt prompt({c.answer});
    PromptScope scope(prompt);
    EXPECT_EQ(model.QueryClose(files, nullptr), c.closes);
    EXPECT_EQ(sheet.ListLia().Count(), c.beamsInSheet);
    // Exactly one question is shown per close, and its text is the save question.
    EXPECT_EQ(prompt.Shown(), std::vector<std::string>{"将修改部分保存吗?"});
    // The model writes back into the loop's sheet, which dies at the end of each pass, so the
    // model lets go of it first.
    model.EditSheet(nullptr);
  }
  // Unmodified: closes without asking.
  ScriptedPrompt none;
  PromptScope scope(none);
  // With nothing drawn, QueryClose returns true and the empty script records no question.
  EXPECT_TRUE(model.QueryClose(files, nullptr));
  EXPECT_TRUE(none.Shown().empty());
}

// A double click on a graphic slab element opens the installed editor,
// which hands its saved copy to the element.
TEST_F(SlabEditorTest, ElementOpensTheEditorAndTakesTheSavedSheet) {
  TGjsjElement_BanLr element;
  int saved = 0;
  // The installed opener edits the element in the model, draws a beam and saves. OnSavedBack
  // counts each hand-back to the element.
  SetSlabEditorOpener([&](TGjsjElement_BanLr& opened) {
    model.OnSavedBack = [&] { ++saved; };
    model.EditElement(opened);
    DrawBeam({0, 0}, {6000, 0});
    model.Save(files);
  });
  // Activation runs the opener at once, so its save is already done when the checks below run.
  element.Activated(nullptr, {});
  // The lambda holds references to locals of this test, so it is removed before they go.
  SetSlabEditorOpener(nullptr);
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(element.GcSpace()->ListLia().Count(), 1);
  EXPECT_FALSE(model.Modified());
}

TEST_F(SlabEditorTest, StandaloneSaveWritesTheFileOrAsksForOne) {
  DrawBeam({0, 0}, {6000, 0});
  int asked = 0;
  ScriptedPrompt yes({YesNoCancel::Yes});
  PromptScope scope(yes);
  // Without a file the name is asked; refusing it keeps the editor open.
  EXPECT_FALSE(model.QueryClose(files, [&] { return ++asked, false; }));
  EXPECT_EQ(asked, 1);
  // SaveFile gives the model a file name. After that, Save writes to it without asking.
  model.SaveFile("/d/a.PJK", files);
  DrawBeam({0, 3000}, {6000, 3000});
  ASSERT_TRUE(model.Save(files));
  TGclFiguresDoc read;
  // Two beams come back: the first saved through SaveFile, the second through Save.
  ReadSlabFile(files, "/d/a.PJK", read);
  EXPECT_EQ(read.Sheet().ListLia().Count(), 2);
}

TEST_F(SlabEditorTest, LoadingReplacesOnlyOnAWholeReadAndIsUndone) {
  TGclFiguresDoc other;
  Put(other.Sheet(), ElementRect(kColumn, 0, 0, 400, 400));
  WriteSlabFile(files, "/d/good.PJK", other);
  // Raw text under a PJK name, so the read fails on the content rather than on a missing file.
  files.Files()["/d/bad.PJK"] = "not a compound file";
  DrawBeam({0, 0}, {6000, 0});
  model.SaveFile("/d/mine.PJK", files);

  // A failed read throws Error and leaves both the sheet and the remembered file name as they
  // were.
  for (const char* name : {"/d/bad.PJK", "/d/missing.PJK"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(model.LoadFile(name, files), Error);
    EXPECT_EQ(Edited().ListLia().Count(), 1);
    EXPECT_EQ(model.FileName(), "/d/mine.PJK");
  }
  // A whole read replaces the sheet: the column comes in and the beam goes.
  model.LoadFile("/d/good.PJK", files);
  EXPECT_EQ(Edited().ListLia().Count(), 0);
  EXPECT_EQ(Edited().ListZu().Count(), 1);
  EXPECT_EQ(model.FileName(), "/d/good.PJK");
  // One undo brings the beam back and takes the loaded column away.
  model.Document().Undo(&view);
  EXPECT_EQ(Edited().ListLia().Count(), 1);
  EXPECT_EQ(Edited().ListZu().Count(), 0);
}

TEST_F(SlabEditorTest, FactorReplacementChangesExactValuesInOneUndoStep) {
  auto* a = Put(Edited(), MakeBar<TPjLineDj>({0, 0}, {1000, 0}));
  auto* b = Put(Edited(), MakeBar<TPjLineFj>({0, 500}, {1000, 500}));
  auto* c = Put(Edited(), MakeBar<TPjLineMj>({0, 900}, {1000, 900}));
  // 1.0001 is near the searched value but not equal to it. Only exact matches are replaced.
  c->XsFb = 1.0001L;
  a->XsCd = 1;
  // Every distribution factor equal to 1 becomes 0.85, across the bottom, negative and top bar
  // lists.
  model.ReplaceFactor(SlabFactor::Distribution, 1, 0.85L);
  EXPECT_EQ(Edited().ListDj().At(0).XsFb, 0.85L);
  EXPECT_EQ(Edited().ListFj().At(0).XsFb, 0.85L);
  EXPECT_EQ(Edited().ListMj().At(0).XsFb, 1.0001L);
  EXPECT_EQ(Edited().ListDj().At(0).XsCd, 1);  // the other factor stays
  EXPECT_TRUE(model.Modified());
  // A single undo restores both replaced factors.
  model.Document().Undo(&view);
  EXPECT_EQ(Edited().ListDj().At(0).XsFb, 1);
  EXPECT_EQ(Edited().ListFj().At(0).XsFb, 1);
  (void)b;
}

TEST_F(SlabEditorTest, ResultMarksOfTheSelectedSlabsBarsIgnoringCase) {
  auto* slab = Put(Edited(), ElementRect(kSlab, 3000, 3000, 6000, 6000, "B1"));
  auto* unnamed = Put(Edited(), ElementRect(kSlab, 9000, 3000, 6000, 6000, ""));
  // Sets the bar's slab number before putting the bar on the sheet, and returns the placed bar.
  auto bar = [&](auto made, const char* slabNumber) {
    made->BBh = slabNumber;
    return Put(Edited(), std::move(made));
  };
  // The lower-case "b1" still belongs to slab B1, because slab numbers are matched without regard
  // to case.
  auto* lower = bar(MakeBar<TPjLineDj>({0, 0}, {1000, 0}), "b1");
  auto* upper = bar(MakeBar<TPjLineMj>({0, 100}, {1000, 100}), "B1");
  auto* other = bar(MakeBar<TPjLineDj>({0, 200}, {1000, 200}), "B2");
  auto* none = bar(MakeBar<TPjLineDj>({0, 300}, {1000, 300}), "");

  // Selecting the slab picks which bars show their marks, but nothing shows until results are
  // switched on.
  view.Select(slab, false);
  EXPECT_FALSE(lower->ShowJsjg());  // results are off
  model.SetShowResults(true);
  EXPECT_TRUE(lower->ShowJsjg());
  EXPECT_TRUE(upper->ShowJsjg());
  EXPECT_FALSE(other->ShowJsjg());
  EXPECT_FALSE(none->ShowJsjg());
  // A selected bar shows its own marks; an unnumbered slab none.
  view.Select(other, false);
  // The true adds to the selection. The unnumbered slab brings no bars in, and the bar "none"
  // stays hidden.
  view.Select(unnamed, true);
  EXPECT_FALSE(lower->ShowJsjg());
  EXPECT_TRUE(other->ShowJsjg());
  EXPECT_FALSE(none->ShowJsjg());
}

TEST_F(SlabEditorTest, AddedCoordinateSystemIsCentredOrTheSheetGrows) {
  // The sheet's width before; it grows only when the system with 30 m on
  // either side is wider.
  const struct {
    const char* gap;
    Extended sheetWidth;
    bool grows;
  } cases[] = {{"6000", 100000, false}, {"100000", 100000, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gap);
    model.EditSheet(nullptr);
    model.Document().Clear();
    Edited().SetTXWidth(c.sheetWidth);
    Edited().SetTXHeight(100000);
    // The edit prompt gets the new system. It checks the default caption, fills axis lists 0 and
    // 2, and accepts only when storing the form reports no error.
    ScriptedPrompt prompt({ScriptedPrompt::Edit{[&](TPersistent& object) {
      auto& system = static_cast<TTxFoundZbx&>(object);
      EXPECT_EQ(system.Caption(), "Zb1");
      CoordSystemForm form = ReadCoordSystemForm(system);
      form.lists[0] = {{"A", "0", 0}, {"B", "6000", 0}};
      form.lists[2] = {{"1", "0", 0}, {"2", c.gap, 0}};
      return !StoreCoordSystemForm(form, system).has_value();
    }}});
    PromptScope scope(prompt);
    TTxFoundZbx* system = model.AddCoordinateSystem(false);
    ASSERT_NE(system, nullptr);
    const Box& e = system->Extent();
    // The sheet grows to the system's width plus 60000. With a gap of 6000 the system plus 60000
    // stays under 100000, so the width stays. With a gap of 100000 it cannot stay under.
    EXPECT_EQ(Edited().TXWidth(), c.grows ? e.right - e.left + 60000 : c.sheetWidth);
    EXPECT_EQ(Edited().TXHeight(), 100000);
    // The system's centre lands on the sheet's centre, measured from the sheet's Absx and Absy
    // offset.
    EXPECT_NEAR((e.left + e.right) / 2, -Edited().Absx() + Edited().TXWidth() / 2, 1e-6);
    EXPECT_NEAR((e.bottom + e.top) / 2, -Edited().Absy() + Edited().TXHeight() / 2, 1e-6);
    // After adding, the model is left on the system kind in free selection, with the new system as
    // the only selection.
    EXPECT_EQ(model.CurrentKind(), kSystem);
    EXPECT_EQ(model.OperationMode(), Mode::FreeSelect);
    EXPECT_EQ(model.Document().SnapMode(), 3);
    EXPECT_EQ(view.Selection(), std::vector<TDocItem*>{system});
  }
  // An edit that returns false cancels: no system is returned and the list keeps its count.
  ScriptedPrompt cancel({ScriptedPrompt::Edit{[](TPersistent&) { return false; }}});
  PromptScope scope(cancel);
  const int before = Edited().Zbxs().Count();
  EXPECT_EQ(model.AddCoordinateSystem(true), nullptr);
  EXPECT_EQ(Edited().Zbxs().Count(), before);
}

TEST_F(SlabEditorTest, SheetDialogAppliesValidFieldsOnly) {
  // The start values of a new sheet.
  SlabSheetValues v = model.SheetDialogValues();
  EXPECT_EQ(v.width, "56000");
  EXPECT_EQ(v.scale, "0.005");
  v.width = "60000";
  v.height = "abc";      // skipped
  v.scale = "0";         // no scale of 0
  v.paper = model.SheetDialogValues().paper;
  v.orientation = 1;
  model.ApplySheetDialog(v);
  EXPECT_EQ(Edited().TXWidth(), 60000);
  // The height keeps its 38600, because "abc" does not parse.
  EXPECT_EQ(Edited().TXHeight(), 38600);
  // The scale keeps 0.005, because a scale of 0 is refused.
  EXPECT_EQ(Edited().Scale(), 0.005L);
  EXPECT_EQ(model.Document().GetOrientation(), 1);
  EXPECT_TRUE(model.Modified());

  // A user-sized paper takes print areas of 10 mm to 5 m only.
  const struct {
    const char* width;
    Extended stored;
  } areas[] = {{"210", 2100}, {"5", 2100}, {"6000", 2100}, {"5000", 50000}};
  for (const auto& a : areas) {
    SCOPED_TRACE(a.width);
    v.paper = "自定义大小";
    v.printAreaShown = true;
    v.printWidth = a.width;
    model.ApplySheetDialog(v);
    EXPECT_EQ(model.Document().PaperKind(), 27);
    EXPECT_EQ(model.Document().PageWidth(), a.stored);
  }
}

// The preview calculates the model's edited copy. Its trace must match a direct calculation of the
// sheet, but the marks land only on the copy.
TEST(SlabEditorPreview, CalculatesTheEditedCopyLeavingTheSheet) {
  test::RegisterSlabTestClasses();
  RegisterSlabClasses();
  TGclSpace sheet;
  Put(sheet, test::ElementBand(kBeam, {0, 0}, {6000, 0}, 250));
  Put(sheet, test::ElementBand(kBeam, {0, 4000}, {6000, 4000}, 250));
  Put(sheet, ElementRect(kSlab, 3000, 2000, 6000, 4000, "B1"));
  auto bar = MakeBar<TPjLineDj>({1000, 2000}, {5000, 2000});
  bar->GhZj = "C10@200";
  bar->SetLengthA(2000);
  bar->SetLengthB(2000);
  Put(sheet, std::move(bar));

  SlabEditorModel model;
  model.EditSheet(&sheet);
  const SlabPreview preview = model.CalculatePreview(nullptr);
  TGjsjElement_BanLr element;
  element.SetGcSpace(&sheet);
  // The direct run has no node, like the preview's nullptr, and runs inside a run scope with a
  // component begun.
  CalcContext context(nullptr);
  {
    CalcRunScope scope(context);
    context.BeginComponent();
    element.Calculate(nullptr);
  }
  ASSERT_FALSE(preview.trace.empty());
  ASSERT_EQ(preview.trace.size(), element.Trace().size());
  for (size_t i = 0; i < preview.trace.size(); ++i) {
    // Lines are compared through their text, one by one.
    EXPECT_EQ(TraceText(preview.trace[i]), TraceText(element.Trace()[i]));
  }
  EXPECT_FALSE(model.EditedSheet().ListDj().At(0).ResultMarks().empty());
  EXPECT_TRUE(sheet.ListDj().At(0).ResultMarks().empty());
  EXPECT_FALSE(model.Modified());
}

// The page set-up goes from a document through the settings file into
// another document unchanged.
TEST(SlabPageSettingsTest, TravelsThroughTheSettingsFileIntoADocument) {
  TGclFiguresDoc first;
  first.SetPaperKind(kUserPaperKind);
  first.SetOrientation(1);
  first.SetPageWidth(3000);
  first.SetPageHeight(2000.5L);
  first.SetMarginLeft(200);
  first.SetMarginTop(95);
  IniFile ini;
  // Writing to text and reading back makes the round trip pass through the same text a settings
  // file would hold.
  SlabPageSettings::Of(first, 0.375L).Write(ini);
  SlabPageSettings read;
  read.Read(IniFile::FromText(ini.ToText()));
  EXPECT_EQ(read, SlabPageSettings::Of(first, 0.375L));
  TGclFiguresDoc second;
  read.ApplyTo(second);
  EXPECT_EQ(SlabPageSettings::Of(second, 0.375L), read);
  EXPECT_EQ(second.PageWidth(), 3000);
  // Orientation 1 comes back as a landscape page.
  EXPECT_TRUE(second.Page().IsLandscape());
}

// A hand-edited file never gives a page the view cannot lay out: each
// unusable value keeps its start value, the others are taken.
TEST(SlabPageSettingsTest, UnusableValuesKeepTheirStartValues) {
  // Each row reads one line under the page section, and every field not named in the expected
  // value must keep its start value. Paper 9, orientation 1 and zoom 0.5 are taken. Paper 29 and
  // -1, orientation 2, a print width of "abc" or 60000, a negative or huge left margin, and a zoom
  // of 0 are refused.
  const struct {
    const char* line;
    SlabPageSettings expected;
  } cases[] = {
      {"纸张=9", {.paperKind = 9}},
      {"纸张=29", {}},
      {"纸张=-1", {}},
      {"打印方向=1", {.orientation = 1}},
      {"打印方向=2", {}},
      {"打印区宽=abc", {}},
      {"打印区宽=60000", {}},
      {"左边距=-5", {}},
      {"左边距=1e999", {}},
      {"页面视图比例=0", {}},
      {"页面视图比例=0.5", {.pageZoom = 0.5L}},
  };
  for (const auto& c : cases) {
    SlabPageSettings read;
    // The section header and the CRLF line ends make up a whole one-line settings file.
    read.Read(IniFile::FromText(std::string("[图形页面]\r\n") + c.line + "\r\n"));
    EXPECT_EQ(read, c.expected) << c.line;
  }
}

}  // namespace
}  // namespace vornak
