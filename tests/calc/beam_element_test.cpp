// The beam (单梁、连续梁): its spans made from a layout, the spans run by
// 计算梁配筋 in the beam's environment with their numbers, the neighbour
// look-ups, and a beam record read back from the project's files.
#include "calc_fixture.h"

#include "calc/beam_element.h"
#include "calc/neighbour_span.h"
#include "persist/containers/rv_filer.h"
#include "persist/stream/value_stream.h"
#include "project/gjsjk_item.h"
#include "project/records_from_dialog.h"

namespace vornak::test {
namespace {

// ---- The neighbour look-up

struct NeighbourCase {
  // The case's label, printed when the check fails.
  const char* what;
  // Index into the span list. Values past its end give "".
  int current;
  SpanDirection direction;
  const char* name;
  const char* expected;
};

// Clear span is Ln-a2-a3. An empty or 0 Ly1 or Lz1 becomes a third of it, and Ly2 or Lz2 a
// quarter. Left gives 5400, so its empty Ly1 is 1800 and its 0 Ly2 is 1350. Right gives 5402, so
// 5402/3 rounds to 1801 and 1350.5 rounds to 1350. Middle gives 6300, so its 0 Ly1 is 2100.
TEST(NeighbourSpan, FindsTheNearestSpanAndMakesEmptyExtensionsFromIt) {
  const Lines left = {"Ln=6000", "a2=300", "a3=300", "Lz1=", "Ly1=", "Ly2=0", "B=300"};
  const Lines middle = {"Ln=7000", "a2=300", "a3=400", "Lz1=2500", "Ly1=0", "Ly2="};
  const Lines waist = {"Ln=1", "Ly1=9"};
  const Lines right = {"Ln=5402", "a2=0", "a3=0", "Lz1=", "Ly1=", "Ly2="};
  // A cantilever has no Ln; its L=1500 is used instead. Lz1 is a third (500) and Lz2 a quarter
  // (375). A "03" name takes 0.75 L, 1125, for both.
  const Lines cantilever = {"L=1500", "Lz1=", "Lz2=0"};
  // Ln is empty, so there is no clear span and Ly1 stays 0 instead of being derived.
  const Lines noLength = {"Ln=", "Ly1=0"};
  // Index 2 (次梁及腰筋) is skipped in both directions. From index 3 backwards the look-up reaches 中跨,
  // and from index 1 forwards it reaches 右边跨.
  const std::vector<SpanView> spans = {{"左边跨", &left},       {"中跨", &middle},          {"次梁及腰筋", &waist},
                                       {"右边跨", &right},      {"悬臂梁C", &cantilever},   {"悬臂梁03B", &cantilever},
                                       {"单跨梁", &noLength}};
  using D = SpanDirection;
  // Index 2 looks back to 中跨 and returns its entered Lz1 2500 unchanged.
  const NeighbourCase cases[] = {
      {"the first span has none before it", 0, D::Previous, "Ly1", ""},
      {"the last span has none after it", 6, D::Next, "B", ""},
      {"outside the list", 9, D::Previous, "B", ""},
      {"an entered value as it is", 2, D::Previous, "Lz1", "2500"},
      {"an empty Ly1: a third of the clear span", 1, D::Previous, "Ly1", "1800"},
      {"a 0 Ly2: a quarter of it", 1, D::Previous, "Ly2", "1350"},
      {"the waist bars are passed over backwards", 3, D::Previous, "Ly1", "2100"},
      {"and forwards", 1, D::Next, "Ly1", "1801"},
      {"rounded half to even", 1, D::Next, "Ly2", "1350"},
      {"a cantilever after 右边跨 finds it", 4, D::Previous, "Ly2", "1350"},
      {"a cantilever's extensions come from its length", 3, D::Next, "Lz1", "500"},
      {"a quarter of it", 3, D::Next, "Lz2", "375"},
      {"an 03 cantilever reaches 0.75 L", 4, D::Next, "Lz1", "1125"},
      {"for both extensions", 4, D::Next, "Lz2", "1125"},
      {"a span without a clear span keeps its 0", 5, D::Next, "Ly1", "0"},
      {"other names are not made up", 1, D::Previous, "H", ""},
  };
  for (const NeighbourCase& c : cases) {
    EXPECT_EQ(NeighbourSpanValue(spans, c.current, c.direction, c.name), c.expected) << c.what;
  }
  // A cantilever name counts as a numbered span. The waist-bar span does not.
  EXPECT_TRUE(IsNumberedSpan("悬臂梁03A"));
  EXPECT_FALSE(IsNumberedSpan("次梁及腰筋"));
}

// ---- The beam element

// Span templates that save one bar each, whose figure values are the span
// number (LiaKh) in thousands (lengths are rounded to GjQzms, 10 here), the
// previous span's Ly1 and the next span's Lz1.
class Beam : public CalcTest {
 protected:
  // Figure 201's length is _L+_H1+_H2, so each saved bar's Dlcd is the sum of the three figure
  // values.
  Beam() {
    AddFigure("201", {"构件参数", "_L=0;", "_H1=0;", "_H2=0;", "钢筋计算", "Dlcd=_L+_H1+_H2;", "结束;"});
    for (const char* key : {"左边跨", "中跨", "右边跨", "悬臂梁C", "次梁及腰筋"}) {
      // Every key shares the same text. Ly1 and Lz1 are left empty so the neighbour look-up
      // derives them from clear spans, and BZdWz is declared so the layout's flag replaces it.
      AddTemplate(key, {"构件参数", "Ln=6000{缺省值:6000};", "a2=300{缺省值:300};", "a3=300{缺省值:300};", "Ly1=;",
                        "Lz1=;", "BZdWz=True{缺省值:True};", "钢筋计算",
                        "Gjtbh:='201';", "GsGhZjJjFbc:='2C20';", "_L:=LiaKh*1000;", "_H1:=上一跨参数('Ly1');",
                        "_H2:=下一跨参数('Lz1');", "计算钢筋图(0);", "结束;"});
    }
  }

  // The record's kind field "3:连续梁" must give a TGjsjElement_LiaLr. Otherwise the reference
  // dynamic_cast throws std::bad_cast.
  TGjsjElement_LiaLr& AddBeam(const std::vector<BeamSpanLayout>& spans) {
    TGjsjkItem& record = AddRecord({"1", "1", "KL1", "", "3:连续梁"});
    auto& beam = dynamic_cast<TGjsjElement_LiaLr&>(record.ZElement());
    for (const BeamSpanLayout& span : spans) beam.AddBeamSpan(span);
    return beam;
  }

  // The third and fourth fields set BZdWz and BYdWz; {} leaves a flag unset. The numbers before
  // ":" repeat for the waist-bar span, giving span numbers 1, 1, 2, 3.
  static std::vector<BeamSpanLayout> ThreeSpans() {
    return {{"1:左边跨", "左边跨", {}, false}, {"1:次梁及腰筋", "次梁及腰筋", {}, {}},
            {"2:中跨", "中跨", {}, {}}, {"3:右边跨", "右边跨", false, {}}};
  }

  // Each saved bar's figure values, "_L=1000,_H1=0,_H2=1800".
  Lines BarValues() const {
    Lines values;
    for (const GjylbRowValues& bar : node_.bars) {
      std::string joined;
      // Joins the figure values with commas, with no comma before the first.
      for (const std::string& line : bar.TxCs) joined += (joined.empty() ? "" : ",") + line;
      values.push_back(joined);
    }
    return values;
  }
};

// Span 0's false BYdWz is missing from the template, so it is appended. Span 3's false BZdWz
// replaces the template's True. Span 2 has both unset, so it keeps the template's lines.
TEST_F(Beam, SpansTakeTheirTemplatesValuesThenTheLayoutsFlags) {
  TGjsjElement_LiaLr& beam = AddBeam(ThreeSpans());
  EXPECT_EQ(beam.GetDescription(), "单梁、连续梁");
  ASSERT_EQ(beam.PjCollect().Count(), 4);
  EXPECT_EQ(beam.PjCollect().ItemAs<TLiaPjkItem>(1)->PjBh(), "1:次梁及腰筋");
  EXPECT_EQ(beam.SpanElement(0)->Mbbh(), "左边跨");
  // A flag the template declares takes the layout's value in its place; one
  // it lacks is appended.
  EXPECT_EQ(beam.SpanElement(0)->Data().Lines(),
            (Lines{"Ln=6000", "a2=300", "a3=300", "Ly1=", "Lz1=", "BZdWz=True", "BYdWz=False"}));
  EXPECT_EQ(beam.SpanElement(2)->Data().Lines(),
            (Lines{"Ln=6000", "a2=300", "a3=300", "Ly1=", "Lz1=", "BZdWz=True"}));
  EXPECT_EQ(beam.SpanElement(3)->Data().Lines(),
            (Lines{"Ln=6000", "a2=300", "a3=300", "Ly1=", "Lz1=", "BZdWz=False"}));
  // The beam has no values of its own; a value set on it reaches every span.
  EXPECT_EQ(beam.GetInputText(), "");
  // Both the set value and the rename reach spans other than the one checked, showing they are
  // passed to every span.
  beam.SetInputValue("Ln", "4800");
  EXPECT_EQ(beam.SpanElement(3)->Data().FindValue("Ln"), "4800");
  beam.RenameInInput("4800", "C4800");
  EXPECT_EQ(beam.SpanElement(0)->Data().FindValue("Ln"), "C4800");
}

// The layout has the same span count, so span 2 keeps its entered 7200 and only span 3's flag
// changes. With one span fewer, the spans are rebuilt and span 2 reads the template's 6000 again.
TEST_F(Beam, ALayoutKeepsTheSpansItDoesNotChange) {
  TGjsjElement_LiaLr& beam = AddBeam(ThreeSpans());
  beam.SpanElement(2)->Data().SetValue("Ln", "7200");
  std::vector<BeamSpanLayout> layout = ThreeSpans();
  layout[3].leftAnchored = true;
  EXPECT_TRUE(beam.SetBeamSpans(layout));
  EXPECT_EQ(beam.SpanElement(2)->Data().FindValue("Ln"), "7200");
  EXPECT_EQ(beam.SpanElement(3)->Data().FindValue("BZdWz"), "True");
  layout.pop_back();
  beam.SetBeamSpans(layout);
  ASSERT_EQ(beam.PjCollect().Count(), 3);
  EXPECT_EQ(beam.SpanElement(2)->Data().FindValue("Ln"), "6000");
}

TEST_F(Beam, TheDialogsBeamPanelMakesABeamRecordWithItsSpans) {
  TGjsjkItem& record = AddRecord({"1", "1", "L1", "", "0:"});
  // Three spans with a cantilever on each side give 悬臂梁C, 单跨梁, 悬臂梁C. Lx becomes 3 and the
  // description "3跨梁".
  BeamLayoutValues panel{.spanCount = 3, .leftCantilever = true, .rightCantilever = true};
  const NewRecordValues values{"1", "1", "KL2", 1, 0, 0, 0, "3:单梁、连续梁", ""};
  FillRecordFromDialog(record, values, &panel);
  EXPECT_EQ(record.Lx(), 3);
  EXPECT_EQ(record.Srsm(), "3跨梁");
  auto* beam = dynamic_cast<TGjsjElement_LiaLr*>(&record.ZElement());
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->Mbbh(), "连续梁");
  Lines spans;
  for (int i = 0; i < beam->PjCollect().Count(); ++i) spans.push_back(beam->PjCollect().ItemAs<TLiaPjkItem>(i)->PjBh());
  EXPECT_EQ(spans, (Lines{"1:悬臂梁C", "2:单跨梁", "3:悬臂梁C"}));
  // 单跨梁 has no template here: its flags alone.
  EXPECT_EQ(beam->SpanElement(1)->Data().Lines(), (Lines{"BZdWz=False", "BYdWz=False"}));
  // Edited with the same panel, the spans keep what was entered; with
  // another span count they are made anew.
  beam->SpanElement(0)->Data().SetValue("Ln", "1800");
  // The same panel a second time keeps span 0's entered 1800. A span count of 4 rebuilds the spans
  // from their templates, and Ln returns to 6000.
  FillRecordFromDialog(record, values, &panel);
  EXPECT_EQ(beam->SpanElement(0)->Data().FindValue("Ln"), "1800");
  panel.spanCount = 4;
  FillRecordFromDialog(record, values, &panel);
  ASSERT_EQ(beam->PjCollect().Count(), 4);
  EXPECT_EQ(beam->SpanElement(0)->Data().FindValue("Ln"), "6000");
}

// Span 0: next is 中跨, whose empty Lz1 gives (6000-600)/3 = 1800. Span 2: 中跨 looks back past the
// waist bars to the 2500 entered on 左边跨, and forward to 右边跨's (6900-600)/3 = 2100. Span 3: 中跨's
// empty Ly1 gives 1800.
TEST_F(Beam, SpansRunInOrderWithTheirNumbersAndNeighbours) {
  TGjsjElement_LiaLr& beam = AddBeam(ThreeSpans());
  beam.SpanElement(0)->Data().SetValue("Ly1", "2500");
  beam.SpanElement(3)->Data().SetValue("Ln", "6900");
  beam.Calculate(&node_);
  EXPECT_EQ(AlarmTexts(), Lines{});
  // The waist bars keep the number of the span before and are no neighbour;
  // empty extensions are a third of the neighbour's clear span.
  const Lines expected = {"_L=1000,_H1=0,_H2=1800", "_L=1000,_H1=2500,_H2=1800", "_L=2000,_H1=2500,_H2=2100",
                          "_L=3000,_H1=1800,_H2=0"};
  EXPECT_EQ(BarValues(), expected);
  // After the run the span index is back at -1, while the span number keeps the last span's 3.
  EXPECT_EQ(context_.beam.spanIndex, -1);
  EXPECT_EQ(context_.beam.spanNumber, 3);
  // Calculated again, the numbers start again.
  node_.bars.clear();
  beam.Calculate(&node_);
  EXPECT_EQ(BarValues(), expected);
}

// The span that calls 计算梁配筋 raises an alarm but still saves its bar, with both neighbour values 0.
// The second span's template is missing, so it only raises an alarm.
TEST_F(Beam, ASpanCallingTheSpanRoutineAndASpanWithoutTemplateGiveAlarms) {
  AddTemplate("单跨梁", {"构件参数", "钢筋计算", "计算梁配筋;", "Gjtbh:='201';", "GsGhZjJjFbc:='2C20';",
                         "_L:=LiaKh*1000;", "计算钢筋图(0);", "结束;"});
  TGjsjElement_LiaLr& beam = AddBeam({{"1:单跨梁", "单跨梁", {}, {}}, {"2:右边跨X", "右边跨X", {}, {}}});
  beam.Calculate(&node_);
  EXPECT_EQ(BarValues(), Lines{"_L=1000,_H1=0,_H2=0"});
  EXPECT_EQ(AlarmTexts(), (Lines{"KL1 梁跨的计算中又调用了计算梁配筋,没有执行", "KL1 组件图右边跨X没找到"}));
}

// Outside a beam LiaKh reads 0, so _L is 0*1000+1000. Both neighbour look-ups give 0 and no alarm
// is raised.
TEST_F(Beam, OutsideABeamTheSpanRoutinesDoNothing) {
  CalculateScript({"计算梁配筋;", "Gjtbh:='201';", "GsGhZjJjFbc:='2C20';", "_L:=LiaKh*1000+1000;",
                   "_H1:=上一跨参数('Ly1');", "_H2:=下一跨参数('Lz1');", "计算钢筋图(0);"});
  EXPECT_EQ(AlarmTexts(), Lines{});
  EXPECT_EQ(BarValues(), Lines{"_L=1000,_H1=0,_H2=0"});
}

// A span template that pushes a top bar of its clear span as a through-bar
// piece of the mode M.
class ThroughBars : public Beam {
 protected:
  ThroughBars() {
    AddFigure("221", {"构件参数", "_L=0;", "_H1=0;", "_H2=0;", "钢筋计算", "Dlcd=_L+_H1+_H2;", "结束;"});
    // Sends a top bar of length Ln-a2-a3 with 300 bends at each end as a through-bar piece, with
    // mode M taken from the span's input.
    AddTemplate("中跨T", {"构件参数", "M=0{缺省值:0};", "Ln=6000{缺省值:6000};", "a2=300{缺省值:300};",
                          "a3=300{缺省值:300};", "钢筋计算", "Gjtbh:='221';", "GsGhZjJjFbc:='2C25';", "_L:=Ln-a2-a3;",
                          "_H1:=300;", "_H2:=300;", "Bz:='上部通长筋';", "计算通长钢筋(3,M);", "结束;"});
  }
  // The same statements as 中跨T with Ln fixed at 6000 (5400 clear) and mode 0, for a component
  // outside a beam.
  static constexpr const char* kPush[] = {"Gjtbh:='221';", "GsGhZjJjFbc:='2C25';", "_L:=5400;", "_H1:=300;",
                                          "_H2:=300;", "Bz:='上部通长筋';", "计算通长钢筋(3,0);"};
};

// The three pieces are joined and saved once the beam ends. Lengths 5400, 6400 (7000-600) and
// 5400, plus 300+300 at each of the two joins, make 18400. Dlcd adds both end bends: 18400+300+300
// = 19000.
TEST_F(ThroughBars, TheSpansPiecesAreSavedAsOneBarWhenTheBeamIsDone) {
  TGjsjElement_LiaLr& beam =
      AddBeam({{"1:中跨T", "中跨T", {}, {}}, {"2:中跨T", "中跨T", {}, {}}, {"3:中跨T", "中跨T", {}, {}}});
  beam.SpanElement(1)->Data().SetValue("M", "2");
  beam.SpanElement(1)->Data().SetValue("Ln", "7000");
  beam.SpanElement(2)->Data().SetValue("M", "1");
  beam.Calculate(&node_);
  EXPECT_EQ(AlarmTexts(), Lines{});
  ASSERT_EQ(node_.bars.size(), 1u);
  // 5400 + 300 + 300 + 6400 + 300 + 300 + 5400, both ends anchored.
  EXPECT_EQ(BarValues(), Lines{"_L=18400,_H1=300,_H2=300"});
  EXPECT_EQ(node_.bars[0].Dlcd, 19000);
  EXPECT_EQ(node_.bars[0].Gs, 2);
  EXPECT_EQ(node_.bars[0].Bz, "上部通长筋(通长)");
  EXPECT_TRUE(context_.beam.stack.Empty());
}

// One piece with nothing to join: 5400 plus the 300 right bend gives 5700. _H2 is 0, and the
// remark gets no "(通长)".
TEST_F(ThroughBars, AStandAloneComponentsPiecesAreSavedAfterIt) {
  CalculateScript(Lines(std::begin(kPush), std::end(kPush)), {"1", "1", "L1", ""});
  EXPECT_EQ(AlarmTexts(), Lines{});
  // The right end did not continue: its bend joins the length.
  EXPECT_EQ(BarValues(), Lines{"_L=5700,_H1=300,_H2=0"});
  EXPECT_EQ(node_.bars[0].Bz, "上部通长筋");
  EXPECT_TRUE(context_.beam.stack.Empty());
}

// Figure 301 divides by zero. The component's error alarm comes first, then the pending piece is
// dropped with a second alarm, and nothing is saved.
TEST_F(ThroughBars, AFailedComponentsPiecesAreDroppedWithAnAlarm) {
  AddFigure("301", {"构件参数", "钢筋计算", "Dlcd=_L/0;", "结束;"});
  Lines failing(std::begin(kPush), std::end(kPush));
  failing.insert(failing.end(), {"Gjtbh:='301';", "计算钢筋图(0);"});
  CalculateScript(failing, {"1", "1", "L2", ""});
  const Lines alarms = AlarmTexts();
  ASSERT_EQ(alarms.size(), 2u) << ::testing::PrintToString(alarms);
  EXPECT_EQ(alarms[0].rfind("L2 计算301出错: ", 0), 0u) << alarms[0];
  EXPECT_EQ(alarms[1], "L2 构件计算出错,1组未保存的通长钢筋已放弃");
  EXPECT_TRUE(node_.bars.empty());
  // The next component has none of them (the same piece would have joined).
  CalculateScript(Lines(std::begin(kPush), std::end(kPush)), {"1", "1", "L3", ""});
  ASSERT_EQ(node_.bars.size(), 1u);
  EXPECT_EQ(node_.bars[0].Gs, 2);
}

TEST_F(Beam, ABeamRecordReadsBackWithItsSpans) {
  TGjsjElement_LiaLr& beam = AddBeam(ThreeSpans());
  beam.SpanElement(2)->Data().SetValue("Ln", "7200");
  // The snapshot written here is read into a second project file and written again. The two texts
  // must match exactly, so reading and writing keep every field.
  TGjProjectFile file;
  file.SetGjProject(&project_);
  std::string snapshot;
  ValueWriter writer(snapshot);
  file.WriteData(writer);
  // Both the text and the compressed file must read back the four span captions with their
  // templates, span 2's edited Ln, and span 3's False flag.
  for (const char* name : {"beam.txt", "beam.bin"}) {
    const std::string path = testing::TempDir() + name;
    const bool text = std::string(name).ends_with(".txt");
    text ? SaveTextFile(path, file) : SaveCompressedFile(path, file);
    TGjProjectFile read;
    text ? LoadTextFile(path, read) : LoadCompressedFile(path, read);
    const TGjsjCollect& records = read.GjProject().ZGjsjk().Records();
    ASSERT_EQ(records.Count(), 1) << name;
    const auto* back = dynamic_cast<const TGjsjElement_LiaLr*>(&records.Record(0)->ZElement());
    ASSERT_NE(back, nullptr) << name;
    Lines captions;
    for (int i = 0; i < back->PjCollect().Count(); ++i) {
      captions.push_back(back->PjCollect().ItemAs<TLiaPjkItem>(i)->PjBh() + "=" + back->SpanElement(i)->Mbbh());
    }
    EXPECT_EQ(captions, (Lines{"1:左边跨=左边跨", "1:次梁及腰筋=次梁及腰筋", "2:中跨=中跨", "3:右边跨=右边跨"})) << name;
    EXPECT_EQ(back->SpanElement(2)->Data().FindValue("Ln"), "7200") << name;
    EXPECT_EQ(back->SpanElement(3)->Data().FindValue("BZdWz"), "False") << name;
  }
  TGjProjectFile copy;
  ValueReader reader(snapshot);
  copy.ReadData(reader);
  std::string again;
  ValueWriter rewriter(again);
  copy.WriteData(rewriter);
  EXPECT_EQ(again, snapshot);
  // A copy of the element holds copies of the spans.
  TGjsjElement_LiaLr copied;
  // AssignTo makes new span elements: the pointers differ, yet span 2's 7200 is there.
  beam.AssignTo(copied);
  ASSERT_EQ(copied.PjCollect().Count(), 4);
  EXPECT_NE(copied.SpanElement(2), beam.SpanElement(2));
  EXPECT_EQ(copied.SpanElement(2)->Data().FindValue("Ln"), "7200");
}

}  // namespace
}  // namespace vornak::test
