// The slab sheet's drawing tools driven as a user would: clicks at model
// points on a slab document's view, answers from a scripted prompt and a
// recording set of dialogs; what each tool adds, refuses and asks, and the
// undo of each addition.  Also the sheet-wide bar commands and the
// property value lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "drawing/doc_view.h"
#include "drawing/figures_view.h"
#include "drawing/shapes/band.h"
#include "drawing/shapes/polygon.h"
#include "persist/object/scripted_prompt.h"
#include "slab/element_tools.h"
#include "slab/gcl_figures_doc.h"
#include "slab/pj_rect_ban.h"
#include "slab/rebar_tools.h"
#include "slab/slab_dialogs.h"
#include "slab/slab_property_lists.h"
#include "slab_test_support.h"

namespace vornak {
namespace {

using test::ElementRect;
using test::MakeBar;
using test::Put;

// Usage codes that the element tools give columns, beams, slabs and holes; tests compare
// FigureUsesType with them and pass them to ElementRect.
constexpr int32_t kColumn = 1060, kBeam = 1070, kSlab = 1100, kHole = 1120;

// Dialogs that record what they were offered and answer by a script (OK
// with the values unchanged when none is set).
struct RecordingDialogs : SlabDialogs {
  // Each offer is copied before the script runs, so the offered vectors hold the presets the tool
  // supplied rather than what the script changed.
  bool EditNegativeBar(NegativeBarValues& v) override {
    offeredNegative.push_back(v);
    return negative ? negative(v) : true;
  }
  bool EditSlabBar(SlabBarValues& v) override {
    offeredSlabBar.push_back(v);
    return slabBar ? slabBar(v) : true;
  }
  bool EditRectSlab(RectSlabValues& v) override {
    // Rectangular-slab offers are only counted, not copied.
    ++rectAsked;
    return rectSlab ? rectSlab(v) : true;
  }
  // Tests swap these functions between Draw calls, but the recorded vectors keep growing, so the
  // nth offer of a test sits at index n-1.
  std::function<bool(NegativeBarValues&)> negative;
  std::function<bool(SlabBarValues&)> slabBar;
  std::function<bool(RectSlabValues&)> rectSlab;
  std::vector<NegativeBarValues> offeredNegative;
  std::vector<SlabBarValues> offeredSlabBar;
  int rectAsked = 0;
};

class TView : public TTxFigureSetView {
 public:
  TView() {
    // At 254 pixels per inch a device pixel is 0.1 mm; a fixed resolution and client size keep
    // ClickAt's device points the same on every run.
    SetPixelsPerInch(254, 254);
    SetClientSize(4000, 4000);
  }
};

struct SlabToolsTest : ::testing::Test {
  // Undo is enabled before the view attaches the document, and the stack is then cleared, so
  // UndoCount counts only the snapshots of the test's own additions.
  void SetUp() override {
    test::RegisterSlabTestClasses();
    doc.UndoStack().SetEnabled(true);
    view.SetDocument(&doc);
    doc.UndoStack().Clear();
  }
  TCustomGclSpace& Sheet() { return doc.Sheet(); }
  // Tools are picked by their registered name and always entered in drawing mode.
  void Use(const char* tool) {
    view.SetTool(tool);
    view.SetToolMode(TDocTool::kDrawingMode);
  }
  void ClickAt(ModelPoint p) {
    // Model millimetres go to logical units through the document, then to device pixels through
    // the view; a left press followed by a release with no buttons makes one click at that point.
    DevicePoint at = view.LogicalToViewPoint(doc.ModelToLogical(p));
    view.MouseDown(MouseButton::Left, shift::kLeft, at);
    view.MouseUp(MouseButton::Left, 0, at);
  }
  // Clicks the points with the answers, checking every answer was used.
  void Draw(const char* tool, const std::vector<ModelPoint>& points, std::vector<ScriptedPrompt::Answer> answers) {
    // A fresh prompt on each call makes prompt.Shown() list only this Draw's messages; both scopes
    // last only for this call, so clicks made outside Draw get neither the script nor the
    // recording dialogs.
    prompt = ScriptedPrompt(std::move(answers));
    PromptScope scope(prompt);
    SlabDialogsScope dialogScope(dialogs);
    Use(tool);
    for (ModelPoint p : points) ClickAt(p);
    // A tool that asks fewer questions than the script answers fails here, as well as one that
    // asks more.
    EXPECT_EQ(prompt.AnswersLeft(), 0u) << tool;
  }
  // Cast to int so it compares with plain literals.
  int UndoCount() { return static_cast<int>(doc.UndoStack().UndoCount()); }

  TGclFiguresDoc doc;
  TView view;
  ScriptedPrompt prompt;
  RecordingDialogs dialogs;
};

TEST(SlabToolRegistry, EveryEditorToolInOrderWithItsCaption) {
  test::RegisterSlabTestClasses();
  const std::vector<std::pair<std::string, std::string>> expected{
      {"TTxFoundSpace", "图纸"},
      {"TScrollDumy", "None"},
      {"TZoomDumy", "None"},
      {"TScalerDumy", "None"},
      {"TTxMirrorTool", "None"},
      {"TTxOffsetTool", "None"},
      {"TDocItem", "图形单元"},
      {"TTxFoundZbx", "坐标系"},
      {"TSelTxFoundZbx", "坐标系"},
      {"TTxZbxPjTool", "坐标系拼接"},
      {"TTxPzFzTool", "偏主辅轴"},
      {"TTxLDFzTool", "两点辅轴"},
      {"TTxDjFzTool", "点角辅轴"},
      {"TTxHFzTool", "弧辅轴"},
      {"TTxYFzTool", "圆辅轴"},
      {"TTxCutFzTool", "剪切辅轴"},
      {"TSelFuZx", "辅轴"},
      {"TSelTxDefineDwd", "定位点"},
      {"TTxDefineDwd", "定位点"},
      {"TWdbxRectZu", "柱"},
      {"TWdbxXRectZu", "柱"},
      {"TWdbxCirZu", "柱"},
      {"TWdbxCirpartZu", "柱"},
      {"TWdbxPolygonZu", "柱"},
      {"TSelWDbxZu", "柱"},
      {"TWdbxLia", "梁"},
      {"TSelWDbxLia", "梁"},
      {"TWdbxQi", "墙"},
      {"TSelWDbxQi", "墙"},
      {"TWdbxRectBan", "板"},
      {"TWdbxXRectBan", "板"},
      {"TWdbxCirBan", "板"},
      {"TWdbxCirpartBan", "板"},
      {"TWdbxPolygonBan", "板"},
      {"TSelWDbxBan", "板"},
      {"TWdbxRectDon", "洞"},
      {"TWdbxXRectDon", "洞"},
      {"TWdbxCirDon", "洞"},
      {"TWdbxCirpartDon", "洞"},
      {"TWdbxPolygonDon", "洞"},
      {"TSelWDbxDon", "洞"},
      {"TPjLineFj", "负筋"},
      {"TSelPjLineFj", "负筋"},
      {"TPjLineDj", "底筋"},
      {"TSelPjLineDj", "底筋"},
      {"TPjLineMj", "面筋"},
      {"TSelPjLineMj", "面筋"},
      {"TPjLineDjd", "钢筋断点"},
      {"TSelPjLineDjd", "钢筋断点"},
      {"TTxFRectangle", "自由矩形"},
      {"TTxXRect", "两点矩形"},
      {"TTxCircle", "圆"},
      {"TTxCirpart", "弓形"},
      {"TTxPolygon", "多边形"},
      {"TTxLine", "线段"},
      {"TTxText", "文字框"},
      {"TSelTxText", "文字框"},
      {"TTxTwoPointLongTool", "两点距离"},
      {"TCalcBanMjTool", "计算板面积"},
      {"TPolyAddPoint", "增加点"},
      {"TPolyDelPoint", "删除点"},
  };
  // The comparison is exact and in order, so adding, removing or moving a tool anywhere in the
  // document's list breaks this test; several names share one caption, such as the five column
  // tools.
  TGclFiguresDoc doc;
  std::vector<std::pair<std::string, std::string>> registered;
  for (const ToolEntry& entry : doc.Tools()) {
    registered.emplace_back(entry.name, entry.caption);
    EXPECT_NE(entry.tool, nullptr) << entry.name;
  }
  EXPECT_EQ(registered, expected);
  // Three names are also checked for the class behind them: the beam tool, the two-point
  // rectangular slab and the free-selection tool used by the conversion tests.
  EXPECT_NE(dynamic_cast<TWdbxTwoPointTool*>(doc.FindTool("TWdbxLia")), nullptr);
  EXPECT_NE(dynamic_cast<TPjRectBanTool*>(doc.FindTool("TWdbxXRectBan")), nullptr);
  EXPECT_NE(dynamic_cast<TGjSelectTool*>(doc.FindTool("TDocItem")), nullptr);
}

// ---- element tools

TEST_F(SlabToolsTest, SlabNumberBecomesCaptionAndRefusesTakenOrBracketedNumbers) {
  // The single answer "B1" goes to the number prompt; the new slab gets the slab code and is
  // selected, and one undo snapshot is taken.
  Draw("TWdbxRectBan", {{2000, 2000}}, {std::string("B1")});
  ASSERT_EQ(Sheet().ListBan().Count(), 1);
  EXPECT_EQ(Sheet().ListBan().Element(0).Caption(), "B1");
  EXPECT_EQ(Sheet().ListBan().Element(0).FigureUsesType(), kSlab);
  EXPECT_EQ(prompt.Shown(), std::vector<std::string>{"构件编号"});
  EXPECT_EQ(view.Selection(), std::vector<TDocItem*>{&Sheet().ListBan().Element(0)});
  EXPECT_EQ(UndoCount(), 1);

  // Each refusal leaves one slab and no new snapshot; "b1" is refused against "B1", so the
  // duplicate check ignores case.
  const struct {
    const char* name;
    std::vector<ScriptedPrompt::Answer> answers;
    std::vector<std::string> shown;
  } refused[] = {
      {"number cancelled", {std::monostate{}}, {"构件编号"}},
      {"taken number, case ignored", {std::string("b1")}, {"构件编号", "板编号b1已存在"}},
      {"brackets", {std::string("[B2]")}, {"构件编号", "板编号不能含有\"[\"或\"]\""}},
      {"overlap declined", {false}, {"图形重叠,是否确定?"}},
  };
  for (const auto& c : refused) {
    // Away from the first slab except where the overlap is the point.
    ModelPoint at = c.shown[0] == "图形重叠,是否确定?" ? ModelPoint{2000, 2000} : ModelPoint{20000, 20000};
    Draw("TWdbxRectBan", {at}, c.answers);
    EXPECT_EQ(Sheet().ListBan().Count(), 1) << c.name;
    EXPECT_EQ(prompt.Shown(), c.shown) << c.name;
    EXPECT_EQ(UndoCount(), 1) << c.name << ": no undo snapshot";
  }

  // A circle over the first slab takes "yes" to the overlap and then its number; two undos then
  // remove both slabs, one snapshot each.
  Draw("TWdbxCirBan", {{2000, 2000}}, {true, std::string("B2")});
  EXPECT_EQ(Sheet().ListBan().Count(), 2);
  EXPECT_EQ(prompt.Shown(), (std::vector<std::string>{"图形重叠,是否确定?", "构件编号"}));
  view.Undo();
  view.Undo();
  EXPECT_EQ(Sheet().ListBan().Count(), 0);
}

TEST_F(SlabToolsTest, BeamAndWallWidthsAreAskedRememberedAndChecked) {
  // The two clicks become the band's ends; the width text "250" is parsed to 250 and is also kept
  // as text by the tool's factory.
  Draw("TWdbxLia", {{0, 0}, {6000, 0}}, {std::string("250")});
  ASSERT_EQ(Sheet().ListLia().Count(), 1);
  auto& beam = static_cast<TCustomRectArc&>(Sheet().ListLia().Element(0));
  EXPECT_EQ(beam.Width(), 250);
  EXPECT_EQ(beam.FigureUsesType(), kBeam);
  EXPECT_EQ(beam.Qd().Point(), (ModelPoint{0, 0}));
  EXPECT_EQ(beam.Zd().Point(), (ModelPoint{6000, 0}));
  auto* beamTool = static_cast<TWdbxTwoPointTool*>(doc.FindTool("TWdbxLia"));
  EXPECT_EQ(beamTool->Factory().LastWidth(), "250");

  // Each refusal shows the prompt and then an error quoting the entered text; a refused width is
  // never stored as the last width.
  const struct {
    const char* name;
    ScriptedPrompt::Answer answer;
    std::vector<std::string> shown;
  } refused[] = {
      {"cancelled", std::monostate{}, {"梁宽"}},
      {"not a number", std::string("2x0"), {"梁宽", "梁宽不是有效的数值: 2x0"}},
      {"zero", std::string("0"), {"梁宽", "梁宽必须大于0: 0"}},
      {"negative", std::string("-200"), {"梁宽", "梁宽必须大于0: -200"}},
  };
  for (const auto& c : refused) {
    Draw("TWdbxLia", {{0, 8000}, {6000, 8000}}, {c.answer});
    EXPECT_EQ(Sheet().ListLia().Count(), 1) << c.name;
    EXPECT_EQ(prompt.Shown(), c.shown) << c.name;
    EXPECT_EQ(beamTool->Factory().LastWidth(), "250") << c.name;
  }

  // The wall tool asks its own width prompt; the beam count and the two snapshots (one beam, one
  // wall) show that refused beams added nothing.
  Draw("TWdbxQi", {{0, 4000}, {6000, 4000}}, {std::string("300")});
  EXPECT_EQ(prompt.Shown(), std::vector<std::string>{"墙宽"});
  ASSERT_EQ(Sheet().ListQi().Count(), 1);
  EXPECT_EQ(static_cast<TCustomRectArc&>(Sheet().ListQi().Element(0)).Width(), 300);
  EXPECT_EQ(Sheet().ListLia().Count(), 1);
  EXPECT_EQ(UndoCount(), 2);
  view.Undo();
  EXPECT_EQ(Sheet().ListQi().Count(), 0);
}

TEST_F(SlabToolsTest, ColumnsAndHolesAskNothingButTheOverlap) {
  // The first column asks nothing, since an empty script must be used up; the second, at the same
  // point, asks about the overlap and "no" refuses it.
  Draw("TWdbxRectZu", {{1000, 1000}}, {});
  Draw("TWdbxRectZu", {{1000, 1000}}, {false});
  EXPECT_EQ(Sheet().ListZu().Count(), 1);
  EXPECT_EQ(Sheet().ListZu().Element(0).FigureUsesType(), kColumn);
  // A hole over the column is no overlap of its kind.
  Draw("TWdbxPolygonDon", {{0, 0}, {2000, 0}, {2000, 2000}, {0, 0}}, {});
  ASSERT_EQ(Sheet().ListDon().Count(), 1);
  auto* hole = dynamic_cast<TCustomPolygon*>(&Sheet().ListDon().Element(0));
  ASSERT_NE(hole, nullptr);
  EXPECT_EQ(hole->FigureUsesType(), kHole);
  EXPECT_EQ(UndoCount(), 2);
  view.Undo();
  EXPECT_EQ(Sheet().ListDon().Count(), 0);
  EXPECT_EQ(Sheet().ListZu().Count(), 1);
}

// ---- rebar-line tools

TEST_F(SlabToolsTest, NegativeBarDialogPresetsCreatesAndValidates) {
  // Put adds the slab directly, with no tool and no snapshot, so the dialog's slab list holds "B1"
  // and UndoCount is still 0.
  Put(Sheet(), ElementRect(kSlab, 2000, 2000, 4000, 4000, "B1"));
  // The script writes text fields; the tool parses GLength "1500" and WzZ "90" to numbers, and the
  // untouched WzY stays 0.
  dialogs.negative = [](NegativeBarValues& v) {
    v.BBh = "B1";
    v.FjGhZj = "B10@150";
    v.FbjGhZj = "A6@250";
    v.GLength = "1500";
    v.WzZ = "90";
    return true;
  };
  Draw("TPjLineFj", {{0, 0}, {4000, 0}}, {});
  ASSERT_EQ(Sheet().ListFj().Count(), 1);
  const TPjLineFj& bar = Sheet().ListFj().At(0);
  // The first offer carries the preset caption "负筋1" and the captions of the sheet's slabs.
  EXPECT_EQ(dialogs.offeredNegative.at(0).Caption, "负筋1");
  EXPECT_EQ(dialogs.offeredNegative.at(0).slabCaptions, std::vector<std::string>{"B1"});
  EXPECT_EQ(bar.Caption(), "负筋1");
  EXPECT_EQ(bar.BBh, "B1");
  EXPECT_EQ(bar.FjGhZj(), "B10@150");
  EXPECT_EQ(bar.FbjGhZj, "A6@250");
  EXPECT_EQ(bar.GLength(), 1500);
  EXPECT_EQ(bar.WzZ, 90);
  EXPECT_EQ(bar.WzY, 0);
  EXPECT_EQ(bar.Qd().Point(), (ModelPoint{0, 0}));
  EXPECT_EQ(bar.Zd().Point(), (ModelPoint{4000, 0}));
  EXPECT_EQ(view.Selection(), std::vector<TDocItem*>{&Sheet().ListFj().At(0)});
  // After the bar is added the view returns to free selection.
  EXPECT_EQ(view.CurrentToolName(), "TDocItem");

  // The dialog keeps the last use's fields; the caption counts on.
  dialogs.negative = [](NegativeBarValues& v) {
    // "1,5" with a comma is refused as no valid number and nothing is added, yet the second offer
    // shows the fields kept from the first use and the next caption "负筋2".
    v.GLength = "1,5";
    return true;
  };
  Draw("TPjLineFj", {{0, 4000}, {4000, 4000}}, {});
  EXPECT_EQ(dialogs.offeredNegative.at(1).FjGhZj, "B10@150");
  EXPECT_EQ(dialogs.offeredNegative.at(1).Caption, "负筋2");
  EXPECT_EQ(prompt.Shown(), std::vector<std::string>{"负筋长度不是有效的数值: 1,5"});
  dialogs.negative = [](NegativeBarValues&) { return false; };
  Draw("TPjLineFj", {{0, 4000}, {4000, 4000}}, {});
  EXPECT_EQ(Sheet().ListFj().Count(), 1);
  // The refused and cancelled bars added no snapshot.
  EXPECT_EQ(UndoCount(), 1);
  view.Undo();
  EXPECT_EQ(Sheet().ListFj().Count(), 0);
}

TEST_F(SlabToolsTest, HeadlessDialogsAnswerOkWithTheirPresets) {
  // Outside Draw no recording dialogs are installed, and the presets are taken as they are:
  // caption "负筋1" and a length of 1000.
  Use("TPjLineFj");
  ClickAt({0, 0});
  ClickAt({4000, 0});
  ASSERT_EQ(Sheet().ListFj().Count(), 1);
  EXPECT_EQ(Sheet().ListFj().At(0).Caption(), "负筋1");
  EXPECT_EQ(Sheet().ListFj().At(0).GLength(), 1000);
  // The tool is chosen again because adding the first bar switched the view to free selection.
  Use("TPjLineDj");
  ClickAt({0, 2000});
  ClickAt({4000, 2000});
  ASSERT_EQ(Sheet().ListDj().Count(), 1);
  EXPECT_EQ(Sheet().ListDj().At(0).Caption(), "底筋1");
}

TEST_F(SlabToolsTest, BottomAndTopBarDialogsPresetTheirCaptionsAndForm) {
  // One script serves both bottom and top bars; captions count per kind, so the third offer is
  // "面筋1" and not "底筋3".
  dialogs.slabBar = [](SlabBarValues& v) {
    v.GhZj = "A8@200";
    v.DPjLx = kEqualAngle;
    return true;
  };
  Draw("TPjLineDj", {{0, 0}, {6000, 0}}, {});
  Draw("TPjLineDj", {{0, 2000}, {6000, 2000}}, {});
  Draw("TPjLineMj", {{0, 4000}, {6000, 4000}}, {});
  ASSERT_EQ(Sheet().ListDj().Count(), 2);
  ASSERT_EQ(Sheet().ListMj().Count(), 1);
  ASSERT_EQ(dialogs.offeredSlabBar.size(), 3u);
  EXPECT_EQ(dialogs.offeredSlabBar[0].Caption, "底筋1");
  EXPECT_EQ(dialogs.offeredSlabBar[1].Caption, "底筋2");
  EXPECT_EQ(dialogs.offeredSlabBar[2].Caption, "面筋1");
  const TPjLineMj& top = Sheet().ListMj().At(0);
  // The top bar gets the top layer and LengthA 30, LengthB -30, which the script never set.
  EXPECT_EQ(top.Layer(), kTopLayer);
  EXPECT_EQ(top.GhZj, "A8@200");
  EXPECT_EQ(top.DPjLx(), kEqualAngle);
  EXPECT_EQ(top.LengthA(), 30);
  EXPECT_EQ(top.LengthB(), -30);
  EXPECT_EQ(Sheet().ListDj().At(0).Layer(), kBottomLayer);

  dialogs.slabBar = [](SlabBarValues&) { return false; };
  Draw("TPjLineMj", {{0, 6000}, {6000, 6000}}, {});
  EXPECT_EQ(Sheet().ListMj().Count(), 1);
  // Three snapshots for the three bars; the cancelled top bar adds none, and undo removes only the
  // last top bar.
  EXPECT_EQ(UndoCount(), 3);
  view.Undo();
  EXPECT_EQ(Sheet().ListMj().Count(), 0);
  EXPECT_EQ(Sheet().ListDj().Count(), 2);
}

TEST_F(SlabToolsTest, BreakPointsKeepTheirDistanceAndTopBarsAskTheirKind) {
  auto* bottom = Put(Sheet(), MakeBar<TPjLineDj>({0, 0}, {6000, 0}));
  auto* top = Put(Sheet(), MakeBar<TPjLineMj>({0, 4000}, {6000, 4000}));
  // With no bar selected the click adds no break and shows nothing.
  Draw("TPjLineDjd", {{1000, 0}}, {});  // nothing selected
  EXPECT_EQ(bottom->Djds().Count(), 0);

  view.Select(bottom, false);
  Draw("TPjLineDjd", {{1000, 0}}, {});
  // 1400 is refused, 400 from the break at 1000; 200 is refused, 200 from the bar's start at 0;
  // 1600, 600 from 1000, is accepted.
  Draw("TPjLineDjd", {{1400, 0}}, {});
  EXPECT_EQ(prompt.Shown(), std::vector<std::string>{"断点距离不能太近！"});
  Draw("TPjLineDjd", {{200, 0}}, {});  // too near the start
  EXPECT_EQ(prompt.Shown(), std::vector<std::string>{"断点距离不能太近！"});
  Draw("TPjLineDjd", {{1600, 0}}, {});
  ASSERT_EQ(bottom->Djds().Count(), 2);
  // Breaks are kept by position, and breaks on a bottom bar have kind 0.
  EXPECT_EQ(bottom->Djds().Break(0).Position(), 1000);
  EXPECT_EQ(bottom->Djds().Break(0).Lx(), 0);
  EXPECT_EQ(bottom->Djds().Break(1).Position(), 1600);

  view.Select(top, false);
  // On a top bar the kind is asked as a choice: no choice cancels, and choices 0 and 1 are stored
  // as kinds 1 and 2.
  Draw("TPjLineDjd", {{3000, 4000}}, {ScriptedPrompt::Choice{std::nullopt}});
  EXPECT_EQ(top->Djds().Count(), 0);
  Draw("TPjLineDjd", {{3000, 4000}}, {ScriptedPrompt::Choice{0}});
  Draw("TPjLineDjd", {{4000, 4000}}, {ScriptedPrompt::Choice{1}});
  ASSERT_EQ(top->Djds().Count(), 2);
  EXPECT_EQ(top->Djds().Break(0).Lx(), 1);
  EXPECT_EQ(top->Djds().Break(1).Lx(), 2);
  // Four snapshots for the four accepted breaks; refused clicks add none.
  EXPECT_EQ(UndoCount(), 4);
  view.Undo();  // the sheet is restored anew
  // The top bar is read from the sheet again because the restored sheet need not hold the object
  // that top points to.
  EXPECT_EQ(Sheet().ListMj().At(0).Djds().Count(), 1);
}

TEST_F(SlabToolsTest, RectangularSlabTakesTheDialogValuesAndChecksItsNumber) {
  // The existing slab lies far from the drawn rectangle, so the tool asks no overlap question and
  // its number is free for the duplicate check.
  Put(Sheet(), ElementRect(kSlab, 20000, 20000, 4000, 4000, "B1"));
  dialogs.rectSlab = [](RectSlabValues& v) {
    v.Caption = "B2";
    v.BThick = 150;
    v.X.DjGhZj = "B10@200";
    v.Y.FjLength = 1200;
    return true;
  };
  Draw("TWdbxXRectBan", {{0, 0}, {6000, 4000}}, {});
  ASSERT_EQ(Sheet().ListBan().Count(), 2);
  // The new slab is found by code and number and must be the rectangular-slab class that holds the
  // thickness and the X and Y fields.
  auto* slab = dynamic_cast<TPjRectBan*>(Sheet().FindSlab(kSlab, "B2"));
  ASSERT_NE(slab, nullptr);
  EXPECT_EQ(slab->BThick, 150);
  EXPECT_EQ(slab->X.DjGhZj, "B10@200");
  EXPECT_EQ(slab->Y.FjLength, 1200);
  EXPECT_EQ(slab->FigureUsesType(), kSlab);

  dialogs.rectSlab = [](RectSlabValues& v) {
    v.Caption = "B1";
    return true;
  };
  Draw("TWdbxXRectBan", {{0, 8000}, {6000, 12000}}, {});
  // A duplicate number is refused with an error, with no overlap question, since the rectangle is
  // clear of both slabs.
  EXPECT_EQ(prompt.Shown(), std::vector<std::string>{"板编号B1已存在"});
  dialogs.rectSlab = [](RectSlabValues& v) {
    v.Caption = "B3";
    v.BThick = 0;
    return true;
  };
  Draw("TWdbxXRectBan", {{0, 8000}, {6000, 12000}}, {});
  // A thickness of 0 is refused and the message quotes it.
  EXPECT_EQ(prompt.Shown(), std::vector<std::string>{"板厚必须大于0: 0"});
  dialogs.rectSlab = [](RectSlabValues&) { return false; };
  Draw("TWdbxXRectBan", {{0, 8000}, {6000, 12000}}, {});
  EXPECT_EQ(Sheet().ListBan().Count(), 2);
  // Only the accepted slab B2 has a snapshot; the slab added with Put has none.
  EXPECT_EQ(UndoCount(), 1);
  view.Undo();
  EXPECT_EQ(Sheet().FindSlab(kSlab, "B2"), nullptr);
}

TEST_F(SlabToolsTest, DistanceAndAreaToolsShowTheirMessages) {
  // (0,0) to (3000,4000) is a 3-4-5 triangle scaled by 1000, so 5000 mm.
  Draw("TTxTwoPointLongTool", {{0, 0}, {3000, 4000}}, {});
  EXPECT_EQ(prompt.Shown(), std::vector<std::string>{"长度=5000(mm)"});
  Put(Sheet(), ElementRect(kSlab, 3000, 2000, 6000, 4000, "B1"));
  Put(Sheet(), ElementRect(kColumn, 1000, 1000, 400, 400));
  // The slab is 6000 x 4000 mm, 24 m²; the 400 x 400 column inside it takes 0.16 m², giving 23.84
  // net; the perimeter is 2 x (6 + 4) = 20 m.
  Draw("TCalcBanMjTool", {{3000, 3000}}, {});
  EXPECT_EQ(prompt.Shown(),
            std::vector<std::string>{"原面积=24.00(m^2), 净面积=23.84(m^2), 周长=20.00(m)"});
  // x = 6000 is the slab's right edge (3000 + 6000/2), so the 4.00 m edge length is appended.
  Draw("TCalcBanMjTool", {{6000, 2000}}, {});  // on the right edge
  EXPECT_EQ(prompt.Shown(), std::vector<std::string>{
                                "原面积=24.00(m^2), 净面积=23.84(m^2), 周长=20.00(m), 所选边线长=4.00(m)"});
  // The measuring tools change nothing and take no snapshots.
  EXPECT_EQ(UndoCount(), 0);
}

// ---- bottom/top conversion

TEST_F(SlabToolsTest, ConversionReplacesTheSelectedBarsByTheOtherKind) {
  auto* b1 = Put(Sheet(), MakeBar<TPjLineDj>({0, 0}, {6000, 0}));
  b1->SetCaption("底筋1");
  b1->GhZj = "A8@200";
  b1->XsCd = 0.9L;
  auto* b2 = Put(Sheet(), MakeBar<TPjLineDj>({0, 2000}, {6000, 2000}));
  b2->SetCaption("底筋分部筋");
  auto* t = Put(Sheet(), MakeBar<TPjLineMj>({0, 4000}, {6000, 4000}));

  // With nothing selected there is no conversion caption.
  EXPECT_EQ(TGjSelectTool::ConversionCaption(view), std::nullopt);
  view.Select(b1, false);
  // The second argument adds to the selection; false replaces it, so bottom and top bars are mixed
  // here and conversion is refused.
  view.Select(t, true);
  EXPECT_EQ(TGjSelectTool::ConversionCaption(view), std::nullopt);
  EXPECT_FALSE(TGjSelectTool::ConvertSelection(view));
  view.Select(t, false);
  // Top bars alone offer to become bottom bars; bottom bars alone offer the reverse.
  EXPECT_EQ(TGjSelectTool::ConversionCaption(view), std::optional<std::string>("变为底筋"));
  view.Select(b1, false);
  view.Select(b2, true);
  EXPECT_EQ(TGjSelectTool::ConversionCaption(view), std::optional<std::string>("变为面筋"));

  EXPECT_TRUE(TGjSelectTool::ConvertSelection(view));
  EXPECT_EQ(Sheet().ListDj().Count(), 0);
  ASSERT_EQ(Sheet().ListMj().Count(), 3);
  std::vector<std::string> captions;
  for (int i = 0; i < 3; ++i) captions.push_back(Sheet().ListMj().At(i).Caption());
  std::sort(captions.begin(), captions.end());
  // Captions are sorted because the list order is not checked; "底筋分部筋" becomes "面筋分部筋".
  EXPECT_EQ(captions, (std::vector<std::string>{"面筋", "面筋", "面筋分部筋"}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Sheet().ListMj().At(i).Layer(), kTopLayer);
  bool kept = false;
  // One converted bar must keep b1's GhZj and its length factor of 0.9.
  for (int i = 0; i < 3; ++i) kept = kept || (Sheet().ListMj().At(i).GhZj == "A8@200" && Sheet().ListMj().At(i).XsCd == 0.9L);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(view.Selection().empty());
  // Conversion empties the selection and takes one snapshot, whose undo brings back both bottom
  // bars.
  EXPECT_EQ(UndoCount(), 1);
  view.Undo();
  EXPECT_EQ(Sheet().ListDj().Count(), 2);
  EXPECT_EQ(Sheet().ListMj().Count(), 1);
}

// ---- sheet-wide commands

TEST(SlabSheetCommands, FactorsChangeOnlyExactMatches) {
  test::RegisterSlabTestClasses();
  TGclSpace sheet;
  auto* fj = Put(sheet, MakeBar<TPjLineFj>({0, 0}, {1000, 0}));
  auto* dj = Put(sheet, MakeBar<TPjLineDj>({0, 0}, {1000, 0}));
  auto* mj = Put(sheet, MakeBar<TPjLineMj>({0, 0}, {1000, 0}));
  mj->XsFb = 1.0000001L;
  mj->XsCd = 0.8L;
  // Only factors exactly equal to 1 are replaced, so 1.0000001 stays; fj and dj change, so their
  // factor starts at exactly 1.
  sheet.ReplaceDistributionFactor(1, 0.9L);
  EXPECT_EQ(fj->XsFb, 0.9L);
  EXPECT_EQ(dj->XsFb, 0.9L);
  EXPECT_EQ(mj->XsFb, 1.0000001L);
  // The length factor follows the same exact-match rule; mj's 0.8 stays.
  sheet.ReplaceLengthFactor(1, 1.1L);
  EXPECT_EQ(dj->XsCd, 1.1L);
  EXPECT_EQ(mj->XsCd, 0.8L);
}

TEST(SlabSheetCommands, RenameInTextsReplacesWholeWordsInBarTexts) {
  test::RegisterSlabTestClasses();
  TGclSpace sheet;
  auto* fj = Put(sheet, MakeBar<TPjLineFj>({0, 0}, {1000, 0}));
  fj->SetFjGhZj("2C10 + 1C12");
  fj->FbjGhZj = "A6@250";
  auto* dj = Put(sheet, MakeBar<TPjLineDj>({0, 0}, {1000, 0}));
  dj->GhZj = "c10 (x)";
  dj->Remark = "C100";
  auto* mj = Put(sheet, MakeBar<TPjLineMj>({0, 0}, {1000, 0}));
  mj->GhZj = "C10";
  mj->SetCaption("C10");
  // Only whole words match: "2C10" and "C100" are untouched, and "c10" matches case-insensitively,
  // with the whole text coming back upper-case as "C12 (X)".
  sheet.RenameInTexts("C10", "C12");
  EXPECT_EQ(fj->FjGhZj(), "2C10 + 1C12");  // "2C10" is no whole word
  EXPECT_EQ(fj->FbjGhZj, "A6@250");
  EXPECT_EQ(dj->GhZj, "C12 (X)");
  EXPECT_EQ(dj->Remark, "C100");
  EXPECT_EQ(mj->GhZj, "C12");
  EXPECT_EQ(mj->Caption(), "C10");  // captions are no bar texts
  // "1C12" is itself a whole word, so it can be renamed.
  sheet.RenameInTexts("1C12", "1C14");
  EXPECT_EQ(fj->FjGhZj(), "2C10 + 1C14");
}

TEST(SlabSheetCommands, RangeTextAndResultDisplayReachEveryBar) {
  test::RegisterSlabTestClasses();
  TGclSpace sheet;
  auto* fj = Put(sheet, MakeBar<TPjLineFj>({0, 0}, {1000, 0}));
  auto* dj = Put(sheet, MakeBar<TPjLineDj>({0, 0}, {1000, 0}));
  auto* mj = Put(sheet, MakeBar<TPjLineMj>({0, 0}, {1000, 0}));
  sheet.SetShowRange(true);
  sheet.SetShowText(true);
  sheet.SetShowResults(true);
  // Range and text display reach all three bar kinds; the result display is checked on the bottom
  // and top bars, and switching it off reaches them too.
  for (TCustomPjLineCom* bar : std::vector<TCustomPjLineCom*>{fj, dj, mj}) {
    EXPECT_TRUE(bar->ShowRange());
    EXPECT_TRUE(bar->ShowText());
  }
  EXPECT_TRUE(dj->ShowJsjg());
  EXPECT_TRUE(mj->ShowJsjg());
  sheet.SetShowResults(false);
  EXPECT_FALSE(mj->ShowJsjg());
}

// ---- property value lists

TEST(SlabPropertyLists, ValuesMapToTheirIndexesAndSlabNumbersComeFromTheSheet) {
  test::RegisterSlabTestClasses();
  EXPECT_EQ(BreakKindValues(), (std::vector<std::string>{"全断点", "奇数断点", "偶数断点"}));
  // ValueIndex gives the position in the list; "断点" is part of every entry but equals none of
  // them, so it gives nullopt.
  EXPECT_EQ(ValueIndex(BreakKindValues(), "偶数断点"), 2);
  EXPECT_EQ(ValueIndex(BreakKindValues(), "断点"), std::nullopt);
  EXPECT_EQ(ValueIndex(DistributionFormValues(), "等角度"), 1);
  EXPECT_EQ(BottomBarCaptionValues(), (std::vector<std::string>{"底筋", "底筋分部筋"}));
  EXPECT_EQ(TopBarCaptionValues(), (std::vector<std::string>{"面筋", "面筋分部筋"}));

  TGclSpace sheet;
  Put(sheet, ElementRect(kSlab, 0, 0, 1000, 1000, "B1"));
  Put(sheet, ElementRect(kSlab, 5000, 0, 1000, 1000, "B2"));
  auto* bar = Put(sheet, MakeBar<TPjLineDj>({0, 0}, {1000, 0}));
  // Slab numbers come from the bar's own sheet: two slabs give two numbers, and a bar on no sheet
  // gives nullopt.
  std::optional<std::vector<std::string>> numbers = SlabNumberValues(*bar);
  ASSERT_TRUE(numbers);
  EXPECT_EQ(numbers->size(), 2u);
  TPjLineDj loose;
  EXPECT_EQ(SlabNumberValues(loose), std::nullopt);
}

}  // namespace
}  // namespace vornak
