// The trace of saved rows: what a figure's formula read and where from, the
// rounding, the splices over stock lengths, and the lines that saved.
#include "calc/row_trace.h"

#include <gtest/gtest.h>

#include "calc_fixture.h"

namespace vornak::test {
namespace {

class RowTraceTest : public CalcTest {
 protected:
  RowTraceTest() {
    AddFigure("H1", {"构件参数", "{长度mm}     _L=0{缺省值:0};", "钢筋计算", "Dlcd:=MakeInt(_L+2*WGCD*Zj);", "结束;"});
  }
  const TracedValue* Value(const ResolvedRow& row, const std::string& name) {
    for (const TracedValue& v : row.values) {
      if (v.name == name) return &v;
    }
    return nullptr;
  }
  CalcTrace trace_;
};

// A plain bar with two hooks, longer than two stock bars: the figure's
// values with their sources, MakeInt, and the laps its splices add.
TEST_F(RowTraceTest, RecordsTheFormulaTheRoundingAndTheSplices) {
  {
    CalcTraceScope tracing(trace_);
    CalculateScript({"TcDj:=8000;", "CDjcd1:=30;", "Gjtbh:='H1';", "GSGHZJJJFBC:='2A10';", "_L:=20000;",
                     "计算钢筋图(0);"});
  }
  ASSERT_EQ(trace_.Rows().size(), 1u);
  const RowTrace& row = trace_.Rows()[0];
  EXPECT_TRUE(row.madeInt);
  EXPECT_EQ(row.raw, 20125);  // 20000 + 2 × 6.25 × 10
  EXPECT_EQ(row.rounded, 20125);
  // 7700 of a stock bar after a lap of 30d: (20125 - 8000) div 7700 + 1 = 2 laps of 300.
  EXPECT_EQ(row.bar.dlcd, 20125);
  EXPECT_EQ(row.bar.usable, 7700);
  EXPECT_EQ(row.bar.perBar, 2);
  EXPECT_EQ(row.bar.added, 600);
  EXPECT_EQ(row.bar.length, 20725);
  EXPECT_EQ(node_.bars.at(0).Dlcd, 20725);

  const ResolvedRow resolved = trace_.Resolve(row);
  EXPECT_EQ(resolved.figureKey, "H1");
  EXPECT_EQ(resolved.formula.script, "钢筋图 H1");
  EXPECT_EQ(resolved.formula.line, 4);  // as the library writes the figure
  EXPECT_EQ(resolved.formula.text, "Dlcd:=MakeInt(_L+2*WGCD*Zj);");
  ASSERT_EQ(resolved.values.size(), 3u);
  EXPECT_EQ(Value(resolved, "_L")->value, "20000");
  EXPECT_EQ(Value(resolved, "_L")->source.rfind("组件图 ", 0), 0u) << Value(resolved, "_L")->source;
  EXPECT_EQ(Value(resolved, "WGCD")->value, "6.25");
  EXPECT_EQ(Value(resolved, "WGCD")->source.rfind("函数(计算方式=0, Gh=1 ", 0), 0u) << Value(resolved, "WGCD")->source;
  EXPECT_NE(Value(resolved, "WGCD")->source.find("JHWGCD=6.25"), std::string::npos);
  EXPECT_EQ(Value(resolved, "Zj")->value, "10");
  EXPECT_EQ(resolved.saved.line, 8);  // 构件参数, 钢筋计算, then the statements
  EXPECT_EQ(resolved.saved.text, "计算钢筋图(0);");
}

// A bar the template saves itself after a figure's has no formula of that
// figure's; a bar that is refused leaves none for the next either.
TEST_F(RowTraceTest, AFigureExplainsOnlyTheBarItSaved) {
  {
    CalcTraceScope tracing(trace_);
    CalculateScript({"Gjtbh:='H1';", "GSGHZJJJFBC:='2C10';", "_L:=1000;", "计算钢筋图(0);", "Dlcd:=5000;",
                     "保存钢筋;", "Gs:=0;", "计算钢筋图(0);", "Gs:=2;", "Dlcd:=700;", "保存钢筋;"});
  }
  ASSERT_EQ(trace_.Rows().size(), 3u);
  EXPECT_TRUE(trace_.Rows()[0].madeInt);
  for (size_t i : {1u, 2u}) {
    const RowTrace& row = trace_.Rows()[i];
    EXPECT_FALSE(row.madeInt) << i;
    EXPECT_EQ(row.figure, -1) << i;
    EXPECT_EQ(trace_.Resolve(row).saved.text, "保存钢筋;") << i;
  }
  EXPECT_EQ(trace_.Rows()[2].bar.length, 700);
}

TEST_F(RowTraceTest, NothingIsRecordedWithoutAnActiveTrace) {
  CalculateScript({"Gjtbh:='H1';", "GSGHZJJJFBC:='2C10';", "_L:=1000;", "计算钢筋图(0);"});
  EXPECT_EQ(CalcTrace::Active(), nullptr);
  EXPECT_TRUE(trace_.Rows().empty());
  EXPECT_EQ(node_.bars.size(), 1u);
}

}  // namespace
}  // namespace vornak::test
