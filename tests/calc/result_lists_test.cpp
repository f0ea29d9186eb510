// The result lists on their own: merging rows under the format switches,
// stirrup rows, summary tables and their totals, quota code keys and the
// averaging of slab lists.
#include <gtest/gtest.h>

#include "calc/calc_classes.h"
#include "calc/calc_state.h"
#include "calc/gj2db_list.h"
#include "calc/gj_tdeb_list.h"
#include "calc/gjylb_list.h"
#include "calc/list_keys.h"
#include "calc/quota_code.h"
#include "calc/slab_averaging.h"
#include "persist/text/format.h"

namespace vornak::test {
namespace {

using Lines = std::vector<std::string>;

// Sets the format switches for a test and puts the defaults back.
class SwitchesScope {
 public:
  explicit SwitchesScope(ReportFormatSwitches s) { FormatSwitches() = s; }
  ~SwitchesScope() { FormatSwitches() = ReportFormatSwitches(); }
};

GjylbRowValues Bar(std::string gjbh, int32_t dlcd, int32_t gs, std::string bz = "纵筋") {
  return {.Csh = 1, .Fxgcdh = 1, .Gjbh = std::move(gjbh), .Lx = 0, .Gh = 3, .Zj = 25, .Gs = gs, .Gsxs = 1,
          .Dlcd = dlcd, .Gjtbh = "201", .TxCs = {"_L=" + std::to_string(dlcd)}, .GjBz = 3.856L,
          .ZL = 3.856L * dlcd * 0.001L * gs, .DjGs = gs, .DjZL = 1, .Bz = std::move(bz)};
}

// The statistics keys are written as Format writes them, so that entries
// keep their order and their keys in stored files.
TEST(ResultLists, KeysAreWrittenAsFormatWritesThem) {
  for (const int32_t zj : {0, 6, 65, 100, 250, 1000, 12345, -5, -250, INT32_MIN, INT32_MAX}) {
    for (const int32_t other : {0, 1, 9, 10, -1, 123}) {
      EXPECT_EQ(JoinKey({{other}, {other}, {3}, {zj, 3}}), Format("%1d;%1d;%1d;%3d", {other, other, 3, zj}));
      EXPECT_EQ(JoinKey({{3}, {zj, 3}, {other}, {other}, {other}}),
                Format("%1d;%3d;%1d;%1d;%1d", {3, zj, other, other, other}));
    }
  }
}

TEST(ResultLists, RowsMergeByTheIdentityTheSwitchesKeep) {
  RegisterCalcClasses();
  struct Case {
    const char* name;
    ReportFormatSwitches switches;
    GjylbRowValues second;
    int rows;
  };
  const ReportFormatSwitches all;
  const ReportFormatSwitches noRemark{.byRemark = false};
  const ReportFormatSwitches noComponent{.byComponent = false};
  const std::vector<Case> cases = {
      {"same bar", all, Bar("KZ1", 3000, 2), 1},
      {"other remark", all, Bar("KZ1", 3000, 2, "角筋"), 2},
      {"other remark, 备注 off", noRemark, Bar("KZ1", 3000, 2, "角筋"), 1},
      {"other component", all, Bar("KZ2", 3000, 2), 2},
      {"other component, 分构件 off", noComponent, Bar("KZ2", 3000, 2), 1},
      {"other length", noComponent, Bar("KZ1", 3100, 2), 2},
  };
  for (const Case& c : cases) {
    SwitchesScope switches(c.switches);
    TGjylbList list;
    list.AddRow(Bar("KZ1", 3000, 3));
    list.AddRow(c.second);
    ASSERT_EQ(list.Count(), c.rows) << c.name;
    if (c.rows == 1) {
      EXPECT_EQ(list.Row(0)->Gs(), 5) << c.name;
      EXPECT_EQ(list.Row(0)->DjGs(), 5) << c.name;
      EXPECT_DOUBLE_EQ(static_cast<double>(list.Row(0)->DjZL()), 2) << c.name;
      EXPECT_EQ(list.Row(0)->Bz(), "纵筋") << c.name;
    }
  }
}

// The look-up index follows rows appended, removed and changed around it.
TEST(ResultLists, ManyRowsMergeLikeALinearSearch) {
  RegisterCalcClasses();
  TGjylbList list;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 500; ++i) list.AddRow(Bar("KZ" + std::to_string(i % 50), 3000 + i % 10, 1));
  }
  ASSERT_EQ(list.Count(), 50);  // i % 50 fixes i % 10
  for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Row(i)->Gs(), 30);
  list.Clear();
  list.AddRow(Bar("KZ1", 3000, 1));
  list.Row(0)->SetGjbh("KZ9");
  list.ReindexRows();
  list.AddRow(Bar("KZ9", 3000, 1));
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Row(0)->Gs(), 2);
}

// A cutting-list row's cut length is the length of one bar: stirrups of one
// figure saved in groups (dense and normal zones, two layouts sharing an
// outer stirrup) add their counts, and a stirrup of another length, kind,
// grade or diameter is a row of its own.
TEST(ResultLists, StirrupRowsAddCountsOfOneCutLength) {
  RegisterCalcClasses();
  struct Case {
    const char* name;
    int32_t Lx, Gh;
    Extended Zj;
    int32_t Dlcd, Gs;
    Lines rows;  // Gs x Dlcd of each row
  };
  const Case cases[] = {{"dense and normal zones", -1, 3, 25, 1800, 15, {"35x1800"}},
                        {"another cut length", -1, 3, 25, 2040, 15, {"20x1800", "15x2040"}},
                        {"a bar row", 0, 3, 25, 1800, 15, {"20x1800", "15x1800"}},
                        {"another grade", -1, 1, 25, 1800, 15, {"20x1800", "15x1800"}},
                        {"another diameter", -1, 3, 8, 1800, 15, {"20x1800", "15x1800"}}};
  for (const Case& c : cases) {
    TGjylbList list;
    GjylbRowValues first = Bar("KZ1", 1800, 20, "箍筋");
    first.Lx = -1;
    list.AddStirrupRow(first);
    GjylbRowValues second = Bar("KZ1", c.Dlcd, c.Gs, "箍筋");
    second.Lx = c.Lx, second.Gh = c.Gh, second.Zj = c.Zj, second.TxCs = first.TxCs;
    list.AddStirrupRow(second);
    Lines rows;
    Extended weight = 0;
    for (int i = 0; i < list.Count(); ++i) {
      rows.push_back(std::to_string(list.Row(i)->Gs()) + "x" + std::to_string(list.Row(i)->Dlcd()));
      weight += list.Row(i)->ZL();
    }
    EXPECT_EQ(rows, c.rows) << c.name;
    EXPECT_EQ(weight, first.ZL + second.ZL) << c.name;
  }
}

TEST(ResultLists, SummaryTableGetsColumnsRowTotalsAndATotalsRow) {
  RegisterCalcClasses();
  TGj2DbList table;
  table.AddRow({"分项=柱", "C25=100.500000", "A10=20.000000"});
  table.AddRow({"分项=梁", "C25=50.000000", "B12=7.25", "X=abc"});
  table.AddRow({"分项=空"});
  table.Finish();
  EXPECT_EQ(table.Columns(), (Lines{"分项", "A10", "B12", "C25", "X", "总计"}));
  ASSERT_EQ(table.Count(), 4);
  EXPECT_EQ(table.Row(0)->Data().Lines(), (Lines{"分项=柱", "C25=100.500000", "A10=20.000000", "总计=120.5"}));
  EXPECT_EQ(table.Row(1)->Data().Lines().back(), "总计=57.25");
  EXPECT_EQ(table.Row(2)->Data().Lines(), Lines{"分项=空"});
  EXPECT_EQ(table.Row(3)->Data().Lines(),
            (Lines{"分项=总计", "A10=20", "B12=7.25", "C25=150.5", "总计=177.75"}));
  EXPECT_EQ(table.Row(0)->GetCaption(), "柱");
}

TEST(ResultLists, QuotaCodesSortAsNumbers) {
  struct Case {
    const char* code;
    int32_t variant;
    const char* key;
  };
  for (const Case& c : std::vector<Case>{
           {"4-4-43", 0, "004-004-00000043"},
           {"4-43", 0, "004-00000043"},
           {"12-1234-5(h=3.6)", 0, "012-234-00000005(h= 3.6)"},
           {"40443", 0, "040-00000443"},
           {"4043", 0, "004-00000043"},
           {"4043", 1, "4043"},
           {"AB12", 0, "AB12"},
       }) {
    EXPECT_EQ(NormalizedQuotaCode(c.code, c.variant), c.key) << c.code;
  }
}

// A row without a code is its own row: it never takes another item's
// weight, and never merges with a code-less row of another name.
TEST(ResultLists, QuotaRowsWithoutACodeStayApart) {
  RegisterCalcClasses();
  TGjTdebList quota;
  quota.Add("", "柱", 1000, "t");
  quota.Add("", "梁", 500, "t");
  quota.Add("4-4-3", "柱", 200, "t");
  quota.Add("", "柱", 10, "t");
  Lines rows;
  for (int i = 0; i < quota.Count(); ++i) {
    const TGjTdeEntry* e = quota.Entry(i);
    rows.push_back(e->Dedh() + " " + e->DeMc() + " " + Format("%g", {e->ZL()}));
  }
  EXPECT_EQ(rows, (Lines{"4-4-3 柱 200", " 梁 500", " 柱 1010"}));
}

GjylbRowValues SlabBar(Lines txcs, int32_t dlcd, int32_t gs, std::string bz) {
  GjylbRowValues v = Bar("B1", dlcd, gs, std::move(bz));
  v.Lx = 0;
  v.Gjtbh = "101";
  v.TxCs = std::move(txcs);
  v.ZL = gs;
  return v;
}

TEST(ResultLists, SlabRowsOfOneBarBecomeOneRowOfTheAverageLength) {
  RegisterCalcClasses();
  TGjylbList list;
  list.AddRow(SlabBar({"_L=3000", "_H=100"}, 3200, 2, "底筋(1)"));
  list.AddRow(SlabBar({"_L=3300", "_H=100"}, 3500, 1, "底筋(2)"));
  list.AddRow(SlabBar({"_L=3300", "_H=120"}, 3540, 1, "面筋"));
  list.AddRow(SlabBar({"_C=900", "_R=1000", "_H=100"}, 2000, 1, "负筋"));
  list.AddRow(SlabBar({"_C=1100", "_R=1001", "_H=100"}, 2200, 2, "负筋"));
  AverageSlabRows(list);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Row(0)->TxCs(), (Lines{"_L=3100", "_H=100"}));
  EXPECT_EQ(list.Row(0)->Gs(), 3);
  EXPECT_EQ(list.Row(0)->Dlcd(), 3300);
  EXPECT_DOUBLE_EQ(static_cast<double>(list.Row(0)->ZL()), 3);
  EXPECT_EQ(list.Row(0)->Bz(), "底筋(已平均化)");
  // Without partner: unchanged.
  EXPECT_EQ(list.Row(1)->TxCs(), (Lines{"_L=3300", "_H=120"}));
  EXPECT_EQ(list.Row(1)->Dlcd(), 3540);
  EXPECT_EQ(list.Row(1)->Bz(), "面筋");
  // (900 + 2 x 1100) / 3 = 1033.3, (1000 + 2002) / 3 = 1000.7, (2000 + 4400) / 3
  EXPECT_EQ(list.Row(2)->TxCs(), (Lines{"_C=1033", "_R=1001", "_H=100"}));
  EXPECT_EQ(list.Row(2)->Dlcd(), 2133);
  EXPECT_EQ(list.Row(2)->Bz(), "负筋(已平均化)");
}

}  // namespace
}  // namespace vornak::test
