// The slab calculation: distributions, the clipping chain, anchorage,
// splitting at break points, counts, rectangular slabs, the alarms, and the
// exact splitting of bars by outlines with arcs.
#include <gtest/gtest.h>

#include <cmath>

#include "../calc/calc_fixture.h"
#include "calc/ban_gj_node.h"
#include "calc/calc_run.h"
#include "calc/result_tree.h"
#include "drawing/shapes/circle.h"
#include "geometry/outline_split.h"
#include "persist/object/snapshot.h"
#include "project/gjsjk_item.h"
#include "slab/slab_classes.h"
#include "slab/slab_element.h"
#include "slab_test_support.h"

namespace vornak::test {
namespace {

using figure_use::kBeam;
using figure_use::kHole;
using figure_use::kSlab;

const Lines kStraightFigure = {"构件参数", "_L=0;", "_H1=0;", "_H2=0;", "钢筋计算", "Dlcd=_L+_H1+_H2;", "结束;"};
const Lines kArcFigure = {"构件参数", "_C=0;", "_R=0;", "_H1=0;", "_H2=0;", "钢筋计算", "Dlcd=_C+_H1+_H2;", "结束;"};

class SlabCalcTest : public CalcTest {
 protected:
  SlabCalcTest() {
    RegisterSlabTestClasses();
    RegisterSlabClasses();
    for (const char* key : {"201", "221", "222"}) AddFigure(key, kStraightFigure);
    for (const char* key : {"910", "911"}) AddFigure(key, kArcFigure);
    for (const char* line : {"GjQzms=10;", "BanjLBJj=100;", "BanDjMgcd=15;", "Bhchd=15;", "CMgcd4=30;",
                             "CDjcd4=42;", "TcDj=9000;", "Banj5PWc=0;"}) {
      SetCommonParameter(line);
    }
  }
  TCustomGclSpace& Sheet() { return *element_.GcSpace(); }
  // A record of kind 12 on floor 1, class 4, whose element is calculated.
  TGjsjElement_BanLr& SlabRecord() {
    RegisterSlabTestClasses();
    RegisterSlabClasses();
    return dynamic_cast<TGjsjElement_BanLr&>(ElementOf(AddRecord({"1", "4", "LB1", "", "12"})));
  }
  void Beam(ModelPoint a, ModelPoint b, Extended width = 250) { Put(Sheet(), ElementBand(kBeam, a, b, width)); }
  // Beams around the rectangle (x0, y0)-(x1, y1) on their axes, and the
  // slab B1 between the axes.
  void Bay(Extended x1, Extended y1) {
    Beam({0, 0}, {x1, 0});
    Beam({x1, 0}, {x1, y1});
    Beam({x1, y1}, {0, y1});
    Beam({0, y1}, {0, 0});
    Put(Sheet(), ElementRect(kSlab, x1 / 2, y1 / 2, x1, y1, "B1"));
  }
  template <class Bar>
  Bar& MainBar(ModelPoint a, ModelPoint b, const std::string& data, Extended left, Extended right,
               const std::string& slab = "") {
    auto made = MakeBar<Bar>(a, b);
    made->GhZj = data;
    made->BBh = slab;
    made->SetLengthA(left);
    made->SetLengthB(right);
    return *Put(Sheet(), std::move(made));
  }
  const std::vector<SlabTraceLine>& Calculate(CalcNode* node) {
    element_.Calculate(node);
    return element_.Trace();
  }
  const std::vector<SlabTraceLine>& Calculate() { return Calculate(&node_); }

  TGjsjElement_BanLr& element_ = SlabRecord();
};

// Parallel distribution over one range piece between two side beams (free
// mode, bars across the range): the number of bars, the first bar's
// distance from the range's start and the pitch.
TEST_F(SlabCalcTest, ParallelDistributionOverAPieceBetweenSideBeams) {
  const struct {
    Extended piece, spacing;
    size_t bars;
    Extended first, pitch;
  } cases[] = {
      // L = 2800, MakeInt(14) = 14, 2800 / 13 = 215.4 > 200: 15 at 200.
      {3000, 200, 15, 100, 200},
      // L = 2700, MakeInt(13.5) = 14, 2700 / 13 = 207.7 > 200: 15 at 2700 / 14.
      {2900, 200, 15, 100, 2700.0L / 14},
      // L = 50: MakeInt(0.25) = 1 and 50 <= 150: one bar in the middle.
      {250, 200, 1, 125, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.piece);
    element_.SetGcSpace(std::make_unique<TGclSpace>().get());
    const Extended y1 = c.piece + 250;  // beam axes 250 apart more than their faces
    Beam({0, 0}, {6000, 0});
    Beam({0, y1}, {6000, y1});
    MainBar<TPjLineDj>({1000, y1 / 2}, {5000, y1 / 2}, "C10@" + std::to_string(int(c.spacing)), y1 / 2, y1 / 2);
    const auto& trace = Calculate();
    ASSERT_EQ(trace.size(), c.bars);
    EXPECT_NEAR(trace[0].A0.y, 125 + c.first, 1e-6);
    if (c.bars > 1) {
      EXPECT_NEAR(trace[1].A0.y - trace[0].A0.y, c.pitch, 1e-6);
    }
  }
}

// A bar between two beams 250 wide (cover 15, d 10): how far it reaches into
// each and what it bends, by layer and BanJmgJsType.
TEST_F(SlabCalcTest, AnchorageIntoTheSupportingBeams) {
  const struct {
    bool top;
    int32_t jsType;
    std::string data;
    Extended reach, bend;
    const char* figure;
  } cases[] = {
      // BanDjMgcd 15: M = 150 <= 235; type 0 reaches max(150, 50, 125).
      {false, 0, "C10@200", 150, 0, "201"},
      // Type 1 runs to the far face less the cover.
      {false, 1, "C10@200", 235, 0, "201"},
      // Anchorage 30d = 300 > 235: to the far face, bent max(65, 15d).
      {true, 0, "C10@200", 235, 150, "222"},
      // The same anchorage as a bottom bar ("$30"): no bend.
      {false, 0, "C10@200$30", 235, 0, "201"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data + (c.top ? " top" : " bottom"));
    element_.SetGcSpace(std::make_unique<TGclSpace>().get());
    context_.settings.BanJmgJsType = c.jsType;
    Bay(4000, 2000);
    if (c.top) {
      MainBar<TPjLineMj>({0, 1000}, {4000, 1000}, c.data, 900, 900, "B1");
    } else {
      MainBar<TPjLineDj>({0, 1000}, {4000, 1000}, c.data, 900, 900, "B1");
    }
    const auto& trace = Calculate();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace[0].S, 3750 + 2 * c.reach);
    EXPECT_EQ(trace[0].H1, c.bend);
    EXPECT_EQ(trace[0].H2, c.bend);
    EXPECT_EQ(trace[0].figure, c.figure);
  }
  EXPECT_TRUE(AlarmTexts().empty());
}

// A bar longer than the stock length with one break point in its middle:
// two pieces, each lengthened by half the splice (42d = 420), the second
// with the joint flag; a break point of the other parity is not used.
TEST_F(SlabCalcTest, SplitsAtBreakPointsWithLaps) {
  SetCommonParameter("TcDj=4000;");
  Bay(8000, 2000);
  auto& bar = MainBar<TPjLineDj>({0, 1000}, {8000, 1000}, "C10@200", 150, 150, "B1");
  auto odd = std::make_unique<TPjLineDjd>();
  odd->SetLx(2);  // even bars only: bar 1 ignores it
  odd->SetPosition(2000);
  bar.AddBreak(std::move(odd));
  auto all = std::make_unique<TPjLineDjd>();
  all->SetPosition(4000);
  bar.AddBreak(std::move(all));
  const auto& trace = Calculate();
  ASSERT_EQ(trace.size(), 2u);
  // 125..4000 + 150 anchorage + 210 lap = 4235, rounded to 4240.
  for (const SlabTraceLine& t : trace) {
    EXPECT_EQ(t.S, 4235);
    EXPECT_EQ(t.Sr, 4240);
  }
  EXPECT_EQ(trace[0].flag, "0");
  EXPECT_EQ(trace[1].flag, "1");
  ASSERT_EQ(node_.joints.size(), 1u);
  EXPECT_EQ(node_.joints[0].Gs, 1);
}

// Negative bars (the sheet lists the last drawn first): counted from a "#"
// length (3000 / 200 + 1 = 16), or per usable piece between the crossing
// beams (5750 - 2 x 100 = 5550: MakeInt(27.75) + 1 = 29); only then do the
// distribution bars run between the end beams (5750, else the whole 6000).
// Across the support (GLength 1000) two pieces of 500 - 125 - 200 = 175 at
// 250: 2 x (MakeInt(0.7) + 1) = 4.
TEST_F(SlabCalcTest, NegativeBarCounts) {
  Bay(6000, 4000);
  for (const char* data : {"C10@200", "C10@200#3000"}) {
    auto bar = MakeBar<TPjLineFj>({0, 0}, {6000, 0});
    bar->SetFjGhZj(data);
    bar->FbjGhZj = "A8@250";
    bar->BBh = "B1";
    bar->SetCaption("负筋1");
    Put(Sheet(), std::move(bar));
  }
  Calculate();
  ASSERT_EQ(node_.bars.size(), 4u);
  EXPECT_EQ(node_.bars[0].Gs, 16);
  EXPECT_EQ(node_.bars[0].Gjbh, "B1");
  EXPECT_EQ(node_.bars[0].Bz, "负筋(负筋1)@200");
  EXPECT_EQ(node_.bars[1].Dlcd, 6000);
  EXPECT_EQ(node_.bars[1].Bz, "分布筋(负筋1)@250");
  EXPECT_EQ(node_.bars[1].Gs, 4);
  EXPECT_EQ(node_.bars[2].Gs, 29);
  EXPECT_EQ(node_.bars[3].Dlcd, 5750);
  EXPECT_EQ(node_.bars[3].Gs, 4);
}

// A rectangular slab of X 3600 whose X negative bars are B10@200 without a
// length to cover: 3600 / 200 + 1 = 19 bars in "负筋X1".
TEST_F(SlabCalcTest, RectangularSlabNegativeBars) {
  auto rect = std::make_unique<TPjRectBan>();
  rect->Qd().SetXY({0, 0});
  rect->Zd().SetXY({3600, 2400});
  rect->X.FjGhZj = "B10@200";
  rect->X.FjLength = 1200;
  rect->SetCaption("B9");
  rect->NotifyChanged();
  Put(Sheet(), std::move(rect));
  Calculate();
  ASSERT_EQ(node_.bars.size(), 1u);
  EXPECT_EQ(node_.bars[0].Gs, 19);
  EXPECT_EQ(node_.bars[0].Gjbh, "B9");
  EXPECT_EQ(node_.bars[0].Bz, "负筋X1@200");
}

// GjQzms below 5 rounds slab bars to 5, the bar lengths and the figure
// parameters alike.  A start bent up 16 is not anchored: it runs across
// the beam to 250 - 15 beyond its face; the end is anchored 150: 3750 +
// 235 + 150 = 4135, and the bend 16 is handed on as 15.
TEST_F(SlabCalcTest, OneRoundingModulusOfAtLeastFive) {
  SetCommonParameter("GjQzms=2;");
  Bay(4000, 2000);
  auto& bar = MainBar<TPjLineDj>({0, 1000}, {4000, 1000}, "C10@200", 150, 150, "B1");
  bar.WzZ = 16;
  Calculate();
  EXPECT_EQ(element_.RoundModulus(), 5);
  ASSERT_EQ(node_.bars.size(), 1u);
  EXPECT_EQ(node_.bars[0].Dlcd, 4135 + 15);
}

// The element's snapshot (undo) and copy carry its sheet; a copy owns its
// own sheet.
TEST_F(SlabCalcTest, SnapshotAndCopyCarryTheSheet) {
  Bay(4000, 2000);
  MainBar<TPjLineDj>({0, 1000}, {4000, 1000}, "C10@200", 900, 900, "B1");
  TGjsjElement_BanLr copy;
  RestoreSnapshot(TakeSnapshot(element_), copy);
  EXPECT_EQ(TakeSnapshot(*copy.GcSpace()), TakeSnapshot(Sheet()));
  TGjsjElement_BanLr assigned;
  element_.AssignTo(assigned);
  EXPECT_NE(assigned.GcSpace(), element_.GcSpace());
  EXPECT_EQ(TakeSnapshot(*assigned.GcSpace()), TakeSnapshot(Sheet()));
  EXPECT_EQ(assigned.GetDescription(), "板图形算法");
}

// Without a node (the editor's preview) the figures run and the result
// marks are written, but no rows are made.
TEST_F(SlabCalcTest, WithoutANodeOnlyMarks) {
  Bay(4000, 2000);
  auto& bar = MainBar<TPjLineDj>({0, 1000}, {4000, 1000}, "C10@200", 900, 900, "B1");
  const auto& trace = Calculate(nullptr);
  EXPECT_FALSE(trace.empty());
  EXPECT_EQ(bar.ResultMarks().size(), trace.size());
  EXPECT_TRUE(node_.bars.empty());
}

// Faults become alarm lines and the other bars are still made.
TEST_F(SlabCalcTest, AlarmsInsteadOfFailures) {
  Bay(4000, 2000);
  Put(Sheet(), ElementRect(kSlab, 6000, 1000, 2000, 2000, "B2"));
  Put(Sheet(), ElementRect(kSlab, 9000, 1000, 2000, 2000, "b2"));
  MainBar<TPjLineDj>({0, 1000}, {4000, 1000}, "C10@5", 900, 900, "B1");               // spacing floor
  MainBar<TPjLineDj>({0, 1000}, {4000, 1000}, "C10@10", 150000, 150000);              // > 10,000 bars
  MainBar<TPjLineDj>({0, 1000}, {4000, 1000}, "C10@200", 900, 900, "B7");             // no slab B7
  MainBar<TPjLineDj>({5000, 1000}, {7000, 1000}, "C10@200", 900, 900, "B2");          // two slabs B2
  auto& good = MainBar<TPjLineDj>({0, 1000}, {4000, 1000}, "C10@200", 900, 900, "B1");
  good.SetCaption("底筋9");
  const auto& trace = Calculate();
  const Lines alarms = AlarmTexts();
  auto has = [&](const std::string& part) {
    return std::any_of(alarms.begin(), alarms.end(), [&](const std::string& a) { return a.find(part) != a.npos; });
  };
  EXPECT_TRUE(has("间距小于10mm"));
  EXPECT_TRUE(has("钢筋超过10000根"));
  EXPECT_TRUE(has("板编号B7没找到"));
  EXPECT_TRUE(has("板编号B2重复"));
  EXPECT_TRUE(std::any_of(trace.begin(), trace.end(), [](const SlabTraceLine& t) { return t.remark == "[B1]底筋9@200"; }));
}

// Radiating bars: the step is the spacing at the far end (r = A - YxLength),
// from LengthB to LengthA; no radius is an alarm and no bars.  Arc bars
// give concentric arcs to figure 910 with their radius.
TEST_F(SlabCalcTest, EqualAngleAndArcDistributions) {
  auto& fan = MainBar<TPjLineDj>({0, 0}, {3000, 0}, "C10@200", 0, 0);
  fan.SetDPjLx(kEqualAngle);
  fan.SetYxLength(1000);  // r = 2000: 200 / 2000 rad = 5.73°
  fan.SetLengthB(0);
  fan.SetLengthA(30);  // 0, 5.73, ... 28.6: 6 bars
  const auto& trace = Calculate();
  ASSERT_EQ(trace.size(), 6u);
  EXPECT_NEAR(trace[1].A1.y / (trace[1].A1.x - 1000), std::tan(0.1L), 1e-9);
  fan.SetYxLength(3000);
  Calculate();
  EXPECT_NE(AlarmTexts().back().find("等角布置的半径不大于0"), std::string::npos);
  Sheet().RemoveFigure(&fan);

  auto& arc = MainBar<TPjLineDj>({2000, 0}, {0, 2000}, "C10@200", 150, 150);
  arc.SetBLx(TBxlx::blArc);
  arc.BYx().SetXY({0, 0});
  arc.SetBYBj(2000);
  // Radii 1850 to 2150: (300 - 100) / 200 = 1 pitch of 200, arcs at 1900
  // and 2100.
  const auto& arcs = Calculate();
  ASSERT_EQ(arcs.size(), 2u);
  for (const SlabTraceLine& t : arcs) EXPECT_EQ(t.figure, "910");
  EXPECT_NEAR(std::hypot(arcs[0].A0.x, arcs[0].A0.y), 1900, 1e-6);
  EXPECT_NEAR(std::hypot(arcs[1].A1.x, arcs[1].A1.y), 2100, 1e-6);
}

// A hole with a circular outline cuts bars at the circle itself, not at
// the corners of its flattened polygon; the cut ends keep the cover.
TEST_F(SlabCalcTest, HolesCutAtTheirExactArcs) {
  auto circle = TTxCircle::VariantClassInfo(ShapeVariant::Element).Create(nullptr);
  auto* hole = static_cast<TCustomCircle*>(circle.get());
  hole->SetFigureUsesType(kHole);
  hole->Yx().SetXY({2000, 1000});
  hole->SetYBj(500);
  hole->NotifyChanged();
  const BarPath path = BarPath::Straight({0, 1300}, {4000, 1300});
  const std::vector<SplitPiece> pieces = SplitByOutline(path, hole->Outline());
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_NEAR(pieces[1].StartParam * 4000, 1600, 1e-9);  // 2000 - sqrt(500² - 300²)
  EXPECT_NEAR(pieces[1].EndParam * 4000, 2400, 1e-9);
  EXPECT_TRUE(pieces[1].Inside);
  // An arc bar against the same circle: an exact crossing too.
  ArcRecord arc{{2000, 0}, 1300, 0, 3.14159265358979323846L};
  const std::vector<SplitPiece> arcPieces = SplitByOutline(BarPath::OfArc(arc), hole->Outline());
  ASSERT_EQ(arcPieces.size(), 3u);
  const Point at = BarPath::OfArc(arc).At(arcPieces[1].StartParam);
  EXPECT_NEAR(std::hypot(at.x - 2000, at.y - 1000), 500, 1e-9);
}


// The slab's result nodes: a group per slab number (the component's number
// and remark for bars without one), a node per drawn bar with the bar as
// its data, each bar's rows in its node; the component's rows are gathered
// from them and averaged when the project merges slab rows, and the nodes
// above take the component's rows, not its parts'.
class SlabResultNodes : public SlabCalcTest {
 protected:
  SlabResultNodes() {
    Bay(6000, 4000);
    Put(Sheet(), ElementRect(kHole, 3000, 2000, 1000, 1000));
    bottom_ = &MainBar<TPjLineDj>({0, 2000}, {6000, 2000}, "C10@200", 2000, 2000, "B1");
    bottom_->SetCaption("底筋1");
    auto negative = MakeBar<TPjLineFj>({0, 0}, {6000, 0});
    negative->SetFjGhZj("C10@200");
    negative->FbjGhZj = "A8@250";
    negative->BBh = "B1";
    negative->SetCaption("负筋1");
    negative_ = Put(Sheet(), std::move(negative));
    free_ = &MainBar<TPjLineMj>({1000, 1000}, {5000, 1000}, "C8@200", 400, 400);
    free_->SetCaption("面筋9");
    root_ = BuildResultTree(project_);
  }
  TCustomGjNodeItem& Component() { return *Find(*root_); }
  TCustomGjNodeItem* Find(TCustomGjNodeItem& node) {
    if (node.Record() == element_.Record()) return &node;
    for (int i = 0; i < node.ChildCount(); ++i) {
      if (TCustomGjNodeItem* found = Find(*node.GjChild(i))) return found;
    }
    return nullptr;
  }
  void Run(CalcMode mode = CalcMode::Calculate) { RunCalculation(*root_, &project_, mode); }

  TPjLineDj* bottom_;
  TPjLineFj* negative_;
  TPjLineMj* free_;
  std::unique_ptr<TCustomGjNodeItem> root_;
};

std::vector<std::string> Captions(const TCustomGjNodeItem& node) {
  std::vector<std::string> captions;
  for (int i = 0; i < node.ChildCount(); ++i) captions.push_back(node.GjChild(i)->Caption());
  return captions;
}

Extended RowWeight(const TGjylbList& rows) {
  Extended sum = 0;
  for (int i = 0; i < rows.Count(); ++i) sum += rows.Row(i)->ZL();
  return sum;
}

TEST_F(SlabResultNodes, AGroupPerSlabNumberAndANodePerDrawnBar) {
  for (int pass = 0; pass < 2; ++pass) {  // a second calculation replaces the nodes
    SCOPED_TRACE(pass);
    Run();
    TCustomGjNodeItem& slab = Component();
    ASSERT_EQ(Captions(slab), (Lines{"B1", "LB1()"}));
    const TCustomGjNodeItem& b1 = *slab.GjChild(0);
    EXPECT_EQ(b1.GetDescription(), "B1");
    // In the order of the node lists (by caption, as the project's tree).
    EXPECT_EQ(Captions(b1), (Lines{"底筋1@200", "分布筋(负筋1)@250", "负筋(负筋1)@200"}));
    const TCustomGjNodeItem& top = *slab.GjChild(1);
    ASSERT_EQ(top.ChildCount(), 1);
    EXPECT_EQ(top.GjChild(0)->Caption(), "面筋9@200");
    const std::vector<std::pair<const TCustomGjNodeItem*, TPersistent*>> data = {
        {b1.GjChild(0), bottom_}, {b1.GjChild(1), negative_}, {b1.GjChild(2), negative_}, {top.GjChild(0), free_}};
    Extended partsWeight = 0;
    for (const auto& [node, drawn] : data) {
      EXPECT_EQ(node->Data(), drawn) << node->Caption();
      EXPECT_FALSE(node->Averaging());
      EXPECT_NE(dynamic_cast<const TCustomBanGjNodeItem*>(node), nullptr);
      ASSERT_GT(node->Gjylb().Count(), 0) << node->Caption();
      EXPECT_EQ(node->Gjylb().Row(0)->Bz(), node->Caption());
      EXPECT_NEAR(static_cast<double>(RowWeight(node->Gjylb())), static_cast<double>(node->TotalWeight()), 1e-9);
      partsWeight += node->TotalWeight();
    }
    EXPECT_EQ(b1.GjChild(0)->Gjylb().Row(0)->Gjbh(), "B1");
    EXPECT_EQ(top.GjChild(0)->Gjylb().Row(0)->Gjbh(), "LB1");
    EXPECT_FALSE(b1.Averaging());
    EXPECT_NEAR(static_cast<double>(slab.TotalWeight()), static_cast<double>(partsWeight), 1e-9);
    EXPECT_NEAR(static_cast<double>(root_->TotalWeight()), static_cast<double>(partsWeight), 1e-9);
    // The by-sub-node summary of the component's number: one column per group.
    const std::vector<std::string> summary = SubNodeSummaryRow(slab);
    ASSERT_EQ(summary.size(), 3u);
    EXPECT_TRUE(summary[1].starts_with("B1=")) << summary[1];
    EXPECT_TRUE(summary[2].starts_with("LB1()=")) << summary[2];
    EXPECT_FALSE(element_.Record()->NeedsCalculation());
  }
  // Stored results have no parts.
  Run(CalcMode::Reload);
  EXPECT_EQ(Component().ChildCount(), 0);
  EXPECT_GT(Component().Gjylb().Count(), 0);
}

// The bottom bar is cut by the hole: 14 whole bars of 6050 and 10 pieces
// of 2510 in its node.  Merged (0), the component and every node above
// show one row of the average length; detailed (1), both rows.
TEST_F(SlabResultNodes, MergedSlabRowsAreAveragedAtTheComponent) {
  const struct {
    int32_t type;
    Lines lengths;  // 断料长度 of the bottom bar's rows at the component
    std::string remark;
  } cases[] = {{0, {"4575"}, "底筋1@200(已平均化)"}, {1, {"6050", "2510"}, "底筋1@200"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    project_.SysData().SetGjylbType(c.type);
    Run();
    const TCustomGjNodeItem& bar = *Component().GjChild(0)->GjChild(0);
    EXPECT_EQ(bar.Gjylb().Count(), 2);
    for (const TGjylbList* rows : {&Component().Gjylb(), &root_->Gjylb()}) {
      Lines lengths;
      for (int i = 0; i < rows->Count(); ++i) {
        const TGjylbEntry& row = *rows->Row(i);
        if (!row.Bz().starts_with("底筋1")) continue;
        lengths.push_back(std::to_string(row.Dlcd()));
        EXPECT_EQ(row.Bz(), c.remark);
      }
      EXPECT_EQ(lengths, c.lengths);
      EXPECT_NEAR(static_cast<double>(RowWeight(*rows)), static_cast<double>(Component().TotalWeight()), 1e-9);
    }
    EXPECT_EQ(ElementOf(*element_.Record()).Gjylb().Count(), Component().Gjylb().Count());
  }
}

}  // namespace
}  // namespace vornak::test
