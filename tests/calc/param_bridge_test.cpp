// The variable bridge between scripts and the parameter environment, and
// the environment InitParams builds.
#include "calc_fixture.h"

#include <cmath>

#include "calc/calc_texts.h"
#include "calc/param_values.h"
#include "project/gjsjk_item.h"

namespace vornak::test {
namespace {

class ParamBridge : public CalcTest {
 protected:
  ParamBridge() {
    AddFigure("R1", {"构件参数", "_L=0;", "_H1=0;", "_H2=0;", "_JD=0;", "Zj=0;", "钢筋计算", "结束;"});
  }
  TCustomGjsjElement& Calculated(const Lines& statements) {
    TCustomGjsjElement& element = CalculateScript(statements);
    EXPECT_EQ(AlarmTexts(), Lines{});
    return element;
  }
  // A component of kind 2 whose environment is built (no script runs).
  TCustomGjsjElement& Prepared(const Lines& entered = {}) {
    TGjsjkItem& record = AddRecord({"1", "1", "KZ1", "上部", "2:R1"});
    TCustomGjsjElement& element = ElementOf(record);
    element.Data().AssignLines(entered);
    element.InitParams();
    return element;
  }
  static std::string Figure(TCustomGjsjElement& e, const char* name) {
    return std::string(e.Environment().FigureCs.ValueOf(name));
  }
};

TEST_F(ParamBridge, FigureParametersAreRoundedByTheModulus) {
  struct Case {
    const char* name;
    const char* statement;
    const char* stored;
  };
  const Case cases[] = {
      {"_L", "_L:=1234.5;", "1240"},  {"_H1", "_H1:=1234.4;", "1230"}, {"_JD", "_JD:=44.6;", "45"},
      {"Zj", "Zj:=6.5;", "6.5"},      {"_H2", "_H2:=7;", "7"},
  };
  Lines statements = {"Gjtbh:='R1';"};
  for (const Case& c : cases) statements.push_back(c.statement);
  TCustomGjsjElement& element = Calculated(statements);  // the shipped GjQzms is 10
  EXPECT_EQ(element.RoundModulus(), 10);
  for (const Case& c : cases) EXPECT_EQ(Figure(element, c.name), c.stored) << c.statement;
}

TEST_F(ParamBridge, ModulusAndCarryThresholdOutOfRangeFallBack) {
  SetCommonParameter("GjQzms=0");
  SetCommonParameter("WSJWXS=1.5");
  TCustomGjsjElement& element = Calculated({"Gjtbh:='R1';", "_L:=1234.5;"});
  EXPECT_EQ(element.RoundModulus(), 1);
  EXPECT_EQ(Figure(element, "_L"), "1235");
  EXPECT_EQ(context_.carryThreshold, 0.1L);
  SetCommonParameter("WSJWXS=0.3");
  Calculated({});
  EXPECT_EQ(static_cast<double>(context_.carryThreshold), 0.3);
}

TEST_F(ParamBridge, ReadsTellWhetherANameHadAValue) {
  TCustomGjsjElement& e = Prepared({"B=300", "Blank="});
  struct Case {
    const char* name;
    Variant value;
    int32_t varnull;
  };
  const Case cases[] = {
      {"B", Variant(300.0), -10000},      {"Missing", Variant(int32_t{0}), 0}, {"Blank", Variant(int32_t{0}), 0},
      {"Bz", Variant::Text(""), 0},       {"TcDj", Variant(8000.0), -10000},  {"VARNULL", Variant(-10000.0), -10000},  // the mark of the read before
  };
  for (const Case& c : cases) {
    Variant read = e.GetParamVar(c.name);
    EXPECT_EQ(read.Kind(), c.value.Kind()) << c.name;
    EXPECT_TRUE(TextEqual(read, c.value)) << c.name << " " << read.ToUtf8();
    EXPECT_EQ(e.Environment().WorkCs.ValueOf("VARNULL"), std::to_string(c.varnull)) << c.name;
  }
}

TEST_F(ParamBridge, UnknownNamesGoToTheWorkingValues) {
  TCustomGjsjElement& e = Prepared({"B=300"});
  e.SetParamVar("NEWNAME", Variant(12.5));
  e.SetParamVar("b", Variant(int32_t{350}));
  EXPECT_EQ(e.Environment().WorkCs.ValueOf("NewName"), "12.5");
  EXPECT_EQ(e.GetParamVar("newname").RealValue(), 12.5);
  EXPECT_EQ(e.Environment().InputCs.ValueOf("B"), "350");
  EXPECT_EQ(e.Environment().WorkCs.IndexOfName("B"), -1);
}

TEST_F(ParamBridge, WallEdgeDistanceDefaultsToTheSpacing) {
  TCustomGjsjElement& e = Prepared({"Jj=150", "QSxjZBJj=@"});
  EXPECT_EQ(e.GetParamVar("QSxjZBJj").ToReal(), 150);
  e.SetParamVar("QSxjZBJj", Variant::Text(""));
  EXPECT_EQ(e.GetParamVar("QSxjZBJj").ToReal(), 150);
  e.SetParamVar("QSxjZBJj", Variant(int32_t{75}));
  EXPECT_EQ(e.GetParamVar("QSxjZBJj").ToReal(), 75);
  // "@/n": the spacing divided by n (the first bar s/2 from the boundary
  // element); "@/0" and "@/x" are no distance and read as texts.
  e.SetParamVar("QSxjZBJj", Variant::Text("@/2"));
  EXPECT_EQ(e.GetParamVar("QSxjZBJj").ToReal(), 75);
  e.SetParamVar("QSxjZBJj", Variant::Text("@/4"));
  EXPECT_EQ(e.GetParamVar("QSxjZBJj").ToReal(), 37.5);
  e.SetParamVar("QSxjZBJj", Variant::Text("@/0"));
  EXPECT_TRUE(e.GetParamVar("QSxjZBJj").IsString());
}

TEST(ParamValues, TypingByNameAndText) {
  struct Case {
    const char* name;
    const char* text;
    VariantKind kind;
    const char* value;
  };
  const Case cases[] = {
      {"B", "300", VariantKind::Real, "300"},       {"B", " 2.5 ", VariantKind::Real, "2.5"},
      {"B", "4C25", VariantKind::String, "4C25"},   {"B", "", VariantKind::Integer, "0"},
      {"B", "true", VariantKind::Boolean, "True"},  {"GjLx", "1", VariantKind::Boolean, "True"},
      {"GjLx", "0", VariantKind::Boolean, "False"}, {"GjLx", "yes", VariantKind::String, "yes"},
      {"Gjtbh", "201", VariantKind::String, "201"}, {"Bz", "", VariantKind::String, ""},
      {"GjGhZjN", "8", VariantKind::String, "8"},   {"A@", "12", VariantKind::String, "12"},
      {"PjA@1", "", VariantKind::String, ""},       {"Bz", "False", VariantKind::Boolean, "False"},
  };
  for (const Case& c : cases) {
    Variant v = ValueToVariant(c.name, c.text);
    EXPECT_EQ(v.Kind(), c.kind) << c.name << "=" << c.text;
    EXPECT_EQ(v.ToUtf8(), c.value) << c.name << "=" << c.text;
  }
}

// A value written is read back as its text would read, whether or not the
// read parses the text: whole numbers keep their reading with the text,
// in every list and through the figure's rounding.
TEST_F(ParamBridge, WrittenValuesReadBackAsTheirTexts) {
  TCustomGjsjElement& e = Prepared({"B=300"});
  e.SetParamVar("Gjtbh", Variant::Text("R1"));
  const struct {
    const char* name;  // B: entered, _L: figure, others: working values
    Variant value;
  } cases[] = {
      {"B", Variant(int32_t{450})},  {"B", Variant(-0.0)},     {"B", Variant(2.5)},       {"B", Variant(1e15)},
      {"_L", Variant(3300.4)},       {"_L", Variant(int32_t{-7})}, {"_JD", Variant(44.6)},  {"Zj", Variant(25.0)},
      {"GjLx", Variant(int32_t{2})}, {"GjLx", Variant(0.0)},   {"Bz", Variant(int32_t{12})}, {"Gjtbh", Variant(3.0)},
      {"N1", Variant(true)},         {"N2", Variant(-123456789012345.0)}, {"N3", Variant::Text("77")},
  };
  for (const auto& c : cases) {
    e.SetParamVar(c.name, c.value);
    const Variant read = e.GetParamVar(c.name);
    const CalcEnvironment& env = e.Environment();
    std::string text(env.FigureCs.ValueOf(c.name));
    if (text.empty()) text = env.InputCs.ValueOf(c.name);
    if (text.empty()) text = env.WorkCs.ValueOf(c.name);
    const Variant parsed = ValueToVariant(c.name, text);
    EXPECT_EQ(read.Kind(), parsed.Kind()) << c.name << "=" << text;
    EXPECT_EQ(read.ToUtf8(), parsed.ToUtf8()) << c.name << "=" << text;
    if (read.IsReal()) {
      EXPECT_EQ(std::signbit(read.RealValue()), std::signbit(parsed.RealValue())) << text;
    }
    // Gjtbh chose a figure: set it back for the next cases.
    if (std::string_view(c.name) == "Gjtbh") e.SetParamVar("Gjtbh", Variant::Text("R1"));
  }
}

TEST_F(ParamBridge, BarDataSetsTheBarParameters) {
  struct Case {
    const char* text;
    const char* gs;
    const char* gh;
    const char* zj;
    const char* jj;
    const char* mgcd;
    bool alarm;
  };
  const Case cases[] = {
      {"4B25", "4", "2", "25", "0", "", false},
      {"A8@200", "4", "1", "8", "200", "", false},  // no count: Gs stays
      {"A8@", "4", "1", "8", "0", "", false},
      {"B25C10", "4", "3", "10", "0", "", true},
      {"2C20$40", "2", "3", "20", "0", "40", false},
      {"3B", "3", "2", "0", "0", "", false},
  };
  for (const Case& c : cases) {
    TCustomGjsjElement& e = Prepared();
    e.SetParamVar("Gs", Variant(int32_t{4}));
    context_.alarmFlags = 0;
    e.SetParamVar("GSGHZJJJFBC", Variant::FromUtf8(c.text));
    const TGjCalcCs& work = e.Environment().WorkCs;
    EXPECT_EQ(work.ValueOf("Gs"), c.gs) << c.text;
    EXPECT_EQ(work.ValueOf("Gh"), c.gh) << c.text;
    EXPECT_EQ(work.ValueOf("Zj"), c.zj) << c.text;
    EXPECT_EQ(work.ValueOf("Jj"), c.jj) << c.text;
    EXPECT_EQ(work.ValueOf("Fbc"), "0") << c.text;
    EXPECT_EQ(work.ValueOf("Mgcd"), c.mgcd) << c.text;
    EXPECT_EQ(context_.alarmFlags == calc_texts::kAlarmBarData, c.alarm) << c.text;
  }
}

TEST_F(ParamBridge, ChoosingAFigureLoadsItsParameters) {
  TCustomGjsjElement& e = Prepared({"_L=5000", "B=300"});
  EXPECT_EQ(e.GetFigureLines(), (Lines{"_L=5000", "_H1=0", "_H2=0", "_JD=0", "Zj=0"}));
  EXPECT_EQ(e.Environment().InputCs.IndexOfName("_L"), -1);  // the figure took it
  e.SetParamVar("Gjtbh", Variant::Text("none"));
  EXPECT_EQ(e.GetFigureLines(), Lines{});
  e.SetParamVar("GJTBH", Variant::Text("r1"));
  EXPECT_EQ(e.GetFigureLines(), (Lines{"_L=0", "_H1=0", "_H2=0", "_JD=0", "Zj=0"}));
  e.SetFigureLines({"_L=-5", "_H1=abc", "_H2=-0.5"});
  e.ClampFigureValues();
  EXPECT_EQ(e.GetFigureLines(), (Lines{"_L=0", "_H1=abc", "_H2=0"}));
}

TEST_F(ParamBridge, TheEnvironmentOfARecord) {
  project_.SysData().Fxgck().FindClass(2)->SetDjlx(2);  // 电焊接头, 10 d
  struct Case {
    Lines fields;  // Csh, Fxgcdh, Gjbh, Srsm, Lx
    std::vector<std::pair<const char*, const char*>> values;
  };
  const Case cases[] = {
      {{"1", "1", "KZ1,2,0,0", "", "2:R1"},
       {{"Cg", "3300"}, {"Bhchd", "25"}, {"Kzlx", "0"}, {"XtGs", "2"}, {"CMgcd4", "40"}, {"CDjcd4", "56"},
        {"Mgcd", "35"}, {"Djcd", "49"}, {"GJJtMinZj", "20"}, {"GJJtDjcd", "-1"}, {"Gjtbh", "R1"},
        {"TCDj", "8000"}, {"JlqSpjKJj", "0"}, {"GjFBC", "0"}, {"PjA@1", ""}}},
      {{"1", "2", "L1,1,30,0,1", "", "2:R1"}, {{"Bhchd", "30"}, {"Kzlx", "1"}, {"GJJtMinZj", "20"}, {"GJJtDjcd", "10"}}},
      {{"1", "1", "KZ2,1,0,1", "", "2:R1"}, {{"GJJtMinZj", "0"}, {"GJJtDjcd", "35"}}},  // the record's own joint
      {{"99", "99", "X", "", "2:R1"}, {{"Cg", ""}, {"Bhchd", ""}, {"GJJtMinZj", "-1"}, {"XtGs", "1"}}},
  };
  for (const Case& c : cases) {
    TGjsjkItem& record = AddRecord(c.fields);
    TCustomGjsjElement& e = ElementOf(record);
    e.InitParams();
    for (const auto& [name, value] : c.values) {
      EXPECT_EQ(e.Environment().WorkCs.ValueOf(name), value) << c.fields[2] << " " << name;
    }
  }
}

}  // namespace
}  // namespace vornak::test
