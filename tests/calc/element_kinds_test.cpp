// The element kinds: the registry, where each kind finds its template and
// figure, the built-in templates of the single bar, the stirrup input and
// the stirrup layout, and how kinds and their results read back from files.
#include "calc_fixture.h"

#include "calc/calc_classes.h"
#include "calc/element_kinds.h"
#include "calc/gj_function_library.h"
#include "drawing/doc_view.h"
#include "drawing/recording_canvas.h"
#include "library/mb_space.h"
#include "library/tk_items.h"
#include "persist/containers/rv_filer.h"
#include "persist/stream/value_stream.h"
#include "project/gjsjk_item.h"

namespace vornak::test {
namespace {

// The built-in templates of the program (resource 102), as the default
// library will ship them.
void AddBuiltInTemplates() {
  // Adds to the collection returned by BuiltInTemplates(), which each Kinds test constructor fills
  // again, so the helper has to cope with entries that are already there.
  TMbtCollect& builtIn = BuiltInTemplates();
  auto add = [&builtIn](const std::string& key, const Lines& text) {
    // A key already in the collection is skipped, so repeated construction leaves one template per
    // key instead of duplicates.
    if (builtIn.Find(key)) return;
    auto* item = dynamic_cast<TCustomTxSpaceItem*>(builtIn.AddNew());
    item->SetNumber(key);
    item->TxSpace().SetText(text);
  };
  // Single-bar template: @ carries the bar data, Gs is raised to at least 1, and when Fbc and Jj
  // are both positive the count is multiplied by MakeInt(Fbc/Jj)+1 rows; for example 2C20@200#1000
  // gives 2 x (1000/200 + 1) = 12, as the single-bar test checks.
  add("单根输入", {"构件参数", "@=;", "sGjlx=False{缺省值:False};", "钢筋计算", "Gjlx:=sGjlx;", "GsGhZjJjFbc:=@;",
                   "if Gs<1 then Gs:=1;", "if (Fbc>0) and (Jj>0) then Gs:=Gs*(MakeInt(Fbc/Jj)+1);", "计算钢筋图(0);",
                   "结束;"});
  // Stirrup-input template: A@ supplies the bar data, and the stirrup figure named by Gjtbh runs
  // with all three data parameters.
  add("箍筋输入", {"构件参数", "A@=;", "B@=;", "C@=;", "钢筋计算", "GsGhZjJjFbc:=A@;", "计算箍筋图(Gjtbh,A@,B@,C@);",
                   "结束;"});
  // Stirrup-layout template: runs the stirrup figure for PjGj1 and for PjGj2, each behind a
  // VARNULL test after TmpZ is assigned; the layout test leaves PjGj2 empty and gets one stirrup
  // per call.
  add("箍筋配筋", {"构件参数", "PJA@1=;", "PJB@1=;", "PJC@1=;", "PjGj1=;", "PjGj2=;", "钢筋计算",
                   "TmpZ:=PjGj1; if VARNULL<>0 then 计算箍筋图(PjGj1,PJA@1,PJB@1,PJC@1);",
                   "TmpZ:=PjGj2; if VARNULL<>0 then 计算箍筋图(PjGj2,PJA@1,PJB@1,PJC@1);", "结束;"});
}

class Kinds : public CalcTest {
 protected:
  Kinds() {
    AddBuiltInTemplates();
    // Figure 201's length is _L + _H1, and its defaults of 3000 and 0 are the input lines the
    // single bar shows after InitInput.
    AddFigure("201", {"构件参数", "_L=3000{缺省值:3000};", "_H1=0{缺省值:0};", "钢筋计算", "Dlcd=_L+_H1;", "结束;"});
    // G2's cutting length is 2 x (B + H) - 8 x Bhchd; with a 300 x 500 section the test expects
    // 1600 - 8 x 25.
    AddStirrupFigure("G2", {"构件参数", "钢筋计算", "GSGHZJJJFBC:=GjGhZjW;", "Gjlx:=True;", "Gjtbh:='700';",
                            "Dlcd:=2*(B+H)-8*Bhchd;", "保存箍筋;", "结束;"});
  }
};

// The order of kElementKinds is asserted as a whole, and each code's element must be created with
// no owner.
TEST(ElementKinds, TheSixteenKindsInTheirOrder) {
  RegisterCalcClasses();
  std::vector<int32_t> codes;
  for (const ElementKind& kind : kElementKinds) codes.push_back(kind.code);
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 1, 4, 3, 14, 11, 5, 6, 7, 15, 8, 9, 10, 13, 12, 2}));
  const TGJFunctionLibrary& library = GjFunctionLibrary();
  for (const ElementKind& kind : kElementKinds) {
    std::unique_ptr<TCustomGjsjElement> element = library.CreateElement(kind.code);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->Owner(), nullptr);
    // Code 12 creates a TGjsjElement_Error and has no registry entry, unlike every other listed
    // code.
    if (kind.code == 12) {  // the graphic slab comes with its own issue
      EXPECT_EQ(element->ClassName(), "TGjsjElement_Error") << kind.name;
      EXPECT_EQ(library.Find(kind.code), nullptr);
    } else {
      EXPECT_EQ(element->ClassName(), kind.className) << kind.name;
      EXPECT_EQ(element->GetDescription(), kind.name) << kind.name;
      EXPECT_EQ(library.Find(kind.code)->name, kind.name);
    }
  }
  // An unregistered code still creates an element, and that element describes itself as "未定义".
  EXPECT_EQ(library.CreateElement(77)->GetDescription(), "未定义");
  EXPECT_EQ(TGjsjElement_GjPj().GetDescription(), "箍筋配筋");
  EXPECT_EQ(TGjsjElement_LiaPj().GetDescription(), "梁配筋");
}

// A second registration of code 9 is ignored, so both the name and the class created stay those of
// the first.
TEST(ElementKinds, TheFirstRegistrationOfACodeWins) {
  RegisterCalcClasses();
  TGJFunctionLibrary library;
  library.Register(TGjsjElement_Zu::StaticClassInfo(), 9, "楼梯");
  library.Register(TGjsjElement_Lt::StaticClassInfo(), 9, "别的");
  EXPECT_EQ(library.Find(9)->name, "楼梯");
  EXPECT_EQ(library.CreateElement(9)->ClassName(), "TGjsjElement_Zu");
  // Registering a class that is not an element kind throws Error.
  EXPECT_THROW(library.Register(TGjsjkItem::StaticClassInfo(), 1, "x"), Error);
}

// Setting the same kind keeps the element object, its data and its template key, while a different
// kind swaps in an empty element owned by the record.
TEST_F(Kinds, SettingTheKindReplacesTheElementOnlyOnAChange) {
  TGjsjkItem& record = AddRecord({"1", "1", "KZ1", "", "4:Z1"});
  const TCustomGjsjElement* element = &ElementOf(record);
  ElementOf(record).Data().AssignLines({"B=600"});
  record.SetLx(4);
  EXPECT_EQ(&ElementOf(record), element);
  EXPECT_EQ(ElementOf(record).Data().Lines(), Lines{"B=600"});
  EXPECT_EQ(ElementOf(record).Mbbh(), "Z1");
  record.SetLx(5);
  EXPECT_EQ(ElementOf(record).ClassName(), "TGjsjElement_Qi");
  EXPECT_EQ(ElementOf(record).Owner(), &record);
  EXPECT_EQ(ElementOf(record).Data().Lines(), Lines{});
  EXPECT_EQ(ElementOf(record).Mbbh(), "");
}

TEST_F(Kinds, ASingleBarCountsItsBarsFromTheBarData) {
  TGjsjkItem& record = AddRecord({"1", "1", "KZ1", "钢筋", "0:201"});
  TCustomGjsjElement& element = ElementOf(record);
  element.InitInput();
  // After InitInput, the template's parameters come first and the figure's defaults follow them.
  EXPECT_EQ(element.Data().Lines(), (Lines{"@=", "sGjlx=False", "_L=3000", "_H1=0"}));
  // Comma-separated assignments override @ and _L; the figure's parameter lines then carry the new
  // _L.
  element.SetInputText("@=2C20@200#1000,_L=4500");
  element.Calculate(&node_);
  EXPECT_EQ(AlarmTexts(), Lines{});
  ASSERT_EQ(node_.bars.size(), 1u);
  EXPECT_EQ(node_.bars[0].Gjtbh, "201");
  EXPECT_EQ(node_.bars[0].Gs, 2 * 6);  // 1000 / 200 + 1 rows of 2
  EXPECT_EQ(node_.bars[0].Dlcd, 4500);
  EXPECT_EQ(node_.bars[0].TxCs, (Lines{"_L=4500", "_H1=0"}));
}

// Figures are looked up in the project's library first and then in the system project's; resetting
// the system project to null at the end keeps that global from leaking into later tests.
TEST_F(Kinds, TheProjectsFigureWinsOverTheSystems) {
  TGjProject system;
  auto* item = dynamic_cast<TCustomTxSpaceItem*>(system.Gjtk().AddNew());
  item->SetNumber("201");
  item->TxSpace().SetText({"构件参数", "_S=1;", "钢筋计算", "结束;"});
  SetSystemProject(&system);
  TCustomGjsjElement& element = ElementOf(AddRecord({"1", "1", "KZ1", "", "0:201"}));
  element.InitInput();
  EXPECT_EQ(element.Figure(), &project_.Gjtk().Find("201")->TxSpace());
  TCustomGjsjElement& other = ElementOf(AddRecord({"1", "1", "KZ2", "", "0:201"}));
  // Deleting the project's figure before the second InitInput makes that element resolve to the
  // system figure.
  project_.Gjtk().Delete(project_.Gjtk().IndexOfCaption("201"));
  other.InitInput();
  EXPECT_EQ(other.Figure(), &item->TxSpace());
  SetSystemProject(nullptr);
}

TEST_F(Kinds, ADeletedFigureIsNeitherPaintedNorRun) {
  TCustomGjsjElement& element = ElementOf(AddRecord({"1", "1", "KZ1", "", "0:201"}));
  element.InitInput();
  element.SetInputText("@=2C20");
  ASSERT_NE(element.Figure(), nullptr);
  project_.Gjtk().Delete(project_.Gjtk().IndexOfCaption("201"));
  RecordingCanvas canvas;
  TDocView view;
  element.Paint(canvas, view, {0, 0, 100, 100});
  // Once the figure has been deleted, Figure() reads null after painting, and calculation adds no
  // row, only an alarm that names the figure.
  EXPECT_EQ(element.Figure(), nullptr);
  element.Calculate(&node_);
  EXPECT_TRUE(node_.bars.empty());
  EXPECT_EQ(AlarmTexts(), Lines{"KZ1 图形201没找到"});
}

TEST_F(Kinds, AStirrupInputRunsItsStirrupFigure) {
  // Kind 1 is the stirrup input; data lines added for B and H reach the G2 figure.
  TGjsjkItem& record = AddRecord({"1", "1", "GZ1", "", "1:G2"});
  TCustomGjsjElement& element = ElementOf(record);
  EXPECT_EQ(element.GetDescription(), "箍筋输入");
  element.InitInput();
  EXPECT_EQ(element.Data().Lines(), (Lines{"A@=", "B@=", "C@="}));
  element.Data().AddLines({"B=300", "H=500"});
  element.SetInputText("A@=4A8@150");
  element.Calculate(&node_);
  EXPECT_EQ(AlarmTexts(), Lines{});
  ASSERT_EQ(node_.stirrups.size(), 1u);
  EXPECT_EQ(node_.stirrups[0].Dlcd, 2 * (300 + 500) - 8 * 25);
  EXPECT_EQ(node_.stirrups[0].Zj, 8);
}

TEST_F(Kinds, AStirrupLayoutRunsItsPrivateTemplateInTheCallersEnvironment) {
  auto* layout = dynamic_cast<TGjPjkItem*>(project_.GjPjk().AddNew());
  layout->SetPjBh("P1");
  auto& element = dynamic_cast<TGjsjElement_GjPj&>(layout->PjData());
  element.Data().AssignLines({"PJA@1=A10@100", "PJB@1=", "PJC@1=", "PjGj1=G2", "PjGj2="});
  // The caller's count of stirrups and its section reach the layout's figure.
  CalculateScript({"B:=400;", "H:=600;", "Gs:=30;", "计算箍筋配筋('P1');", "计算箍筋配筋('p1');"});
  EXPECT_EQ(AlarmTexts(), Lines{});
  ASSERT_EQ(node_.stirrups.size(), 2u);
  EXPECT_EQ(node_.stirrups[0].Dlcd, 2 * (400 + 600) - 8 * 25);
  EXPECT_EQ(node_.stirrups[0].Zj, 10);
  EXPECT_EQ(node_.stirrups[0].Gs, 30);
  // The layout runs its own copy of the built-in template, owned by the element, and later calls
  // reuse that same copy.
  TCustomMbSpace* copy = element.Template();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &FindBuiltInTemplate("箍筋配筋")->TxSpace());
  EXPECT_EQ(copy->Owner(), &element);
  CalculateScript({"计算箍筋配筋('P1');"});
  EXPECT_EQ(element.Template(), copy);  // kept across calculations
}

// Saves a project in text and in compressed form, checks kinds, rows and statistics after reading
// back, and then checks that ReadData followed by WriteData reproduces the raw snapshot byte for
// byte.
TEST_F(Kinds, KindsAndTheirResultsReadBack) {
  TGjsjkItem& column = AddRecord({"1", "1", "KZ1,2,0,0", "上部", "4:Z1"});
  TCustomGjsjElement& element = ElementOf(column);
  element.Data().AssignLines({"B=600", "ZJ=12C25"});
  element.Gjylb().AddRow({.Csh = 1, .Fxgcdh = 1, .Gjbh = "KZ1", .Lx = 0, .Gh = 3, .Zj = 25, .Gs = 24, .Gsxs = 2,
                          .Djlx = 0, .Djcd = 56, .Dlcd = 12100, .Gjtbh = "201", .TxCs = {"_L=10400", "_H2=300"},
                          .GjBz = 3.856L, .ZL = 1119.7824L, .DjGs = 24, .DjZL = 129.5616L, .Bz = "纵筋, 角部"});
  element.Gjtjb().Add(0, 0, 3, 25, 290.4L, 3.856L, 1119.7824L, 1.01L, 1130.980224L);
  element.Djtjb().Add(3, 0, 25, 0, 56, "绑扎", 24, 129.5616L);
  element.GjTdeb().Add("5-296", "现浇构件钢筋", 1.13L, "t");
  // The unknown code 77 reads back as a TGjsjElement_Error record.
  for (const char* fields : {"0:201", "1:G2", "2:T1", "5:Q1", "13:Y1", "77:X"}) {
    AddRecord({"2", "1", "X", "", fields});
  }
  auto* layout = dynamic_cast<TGjPjkItem*>(project_.GjPjk().AddNew());
  layout->SetPjBh("P1");
  dynamic_cast<TCustomGjsjElement&>(layout->PjData()).Data().AssignLines({"PjGj1=G2"});

  TGjProjectFile file;
  file.SetGjProject(&project_);
  std::string snapshot;
  // The snapshot is written before the file round trips and is compared at the end.
  ValueWriter writer(snapshot);
  file.WriteData(writer);
  for (const char* name : {"kinds.txt", "kinds.bin"}) {
    const std::string path = testing::TempDir() + name;
    // The extension decides between the text form and the compressed form.
    std::string(name).ends_with(".txt") ? SaveTextFile(path, file) : SaveCompressedFile(path, file);
    TGjProjectFile read;
    std::string(name).ends_with(".txt") ? LoadTextFile(path, read) : LoadCompressedFile(path, read);
    const TGjsjCollect& records = read.GjProject().ZGjsjk().Records();
    // Seven records: the column plus the six added in the loop.
    ASSERT_EQ(records.Count(), 7) << name;
    Lines classes;
    for (int i = 0; i < records.Count(); ++i) classes.push_back(records.Record(i)->ZElement().ClassName());
    EXPECT_EQ(classes, (Lines{"TGjsjElement_Zu", "TGjsjElement_ZjLr", "TGjsjElement_GjLr", "TGjsjElement_MbLr",
                              "TGjsjElement_Qi", "TGjsjElement_YLia", "TGjsjElement_Error"}))
        << name;
    const TCustomGjsjElement& back = ElementOf(*records.Record(0));
    ASSERT_EQ(back.Gjylb().Count(), 1) << name;
    const TGjylbEntry& row = *back.Gjylb().Row(0);
    EXPECT_EQ(row.TxCs(), (Lines{"_L=10400", "_H2=300"})) << name;
    EXPECT_EQ(row.Bz(), "纵筋, 角部") << name;
    EXPECT_EQ(row.Dlcd(), 12100) << name;
    // Zj10 holds ten times the diameter, so 25 reads back as 250.
    EXPECT_EQ(row.Zj10(), 250) << name;
    EXPECT_EQ(row.ZL(), 1119.7824L) << name;
    EXPECT_EQ(row.GjBz(), 0) << name;  // not in the file form
    EXPECT_EQ(back.Gjtjb().Entry(0)->ShZL(), 1130.980224L) << name;
    EXPECT_EQ(back.Djtjb().Entry(0)->DjMc(), "绑扎") << name;
    EXPECT_EQ(back.GjTdeb().Entry(0)->Dedh(), "5-296") << name;
    const TGjPjkItem* readLayout = read.GjProject().GjPjk().Find("P1");
    ASSERT_NE(readLayout, nullptr) << name;
    EXPECT_EQ(dynamic_cast<const TCustomGjsjElement&>(readLayout->PjData()).Data().Lines(), Lines{"PjGj1=G2"});
  }
  TGjProjectFile copy;
  ValueReader reader(snapshot);
  // Reading into a fresh file object and writing it again must give exactly the same bytes as the
  // original write.
  copy.ReadData(reader);
  std::string again;
  ValueWriter rewriter(again);
  copy.WriteData(rewriter);
  EXPECT_EQ(again, snapshot);
}

}  // namespace
}  // namespace vornak::test
