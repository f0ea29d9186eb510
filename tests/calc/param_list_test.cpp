// Parameter lists, comma text and the entered values of a component.
#include <gtest/gtest.h>

#include "calc/comma_text.h"
#include "calc/gj_calc_cs.h"
#include "calc/gj_input_data.h"

namespace vornak {
namespace {

using Lines = std::vector<std::string>;

Lines LinesOf(const TGjCalcCs& list) {
  Lines lines;
  list.GetLines(lines);
  return lines;
}

TEST(ParameterList, NamesCompareWithoutCaseAndKeepTheirOrder) {
  TGjCalcCs list;
  list.PutLines({"Zj=25", "b=300", "no sign here", " Gs = 4", "B=400", "Jj="});
  EXPECT_EQ(LinesOf(list), (Lines{"Zj=25", "b=400", "Gs= 4", "Jj="}));
  EXPECT_EQ(list.ValueOf("ZJ"), "25");
  EXPECT_EQ(list.ValueOf("gs"), " 4");
  EXPECT_EQ(list.IndexOfName("JJ"), 3);
  EXPECT_EQ(list.ValueOf("missing"), "");
  EXPECT_EQ(list.IndexOfName("missing"), -1);
}

TEST(ParameterList, DeletingKeepsTheIndexInStep) {
  TGjCalcCs list;
  for (const char* name : {"E", "C", "A", "D", "B"}) list.PutValue(name, name);
  list.Delete(list.IndexOfName("C"));
  list.Delete(0);
  EXPECT_EQ(LinesOf(list), (Lines{"A=A", "D=D", "B=B"}));
  for (const char* name : {"A", "B", "D"}) EXPECT_EQ(list.ValueOf(name), name);
  EXPECT_EQ(list.IndexOfName("E"), -1);
  list.PutValue("C", "again");
  EXPECT_EQ(list.NameAt(list.IndexOfName("c")), "C");
}

// Hundreds of names, as a component's environment holds: every one stays
// found under any case through the index's growth, a delete and a clear,
// and non-ASCII bytes are compared as they are.
TEST(ParameterList, ManyNamesStayFoundThroughGrowthDeleteAndClear) {
  TGjCalcCs list;
  constexpr int kNames = 500;
  for (int i = 0; i < kNames; ++i) list.PutValue("Name" + std::to_string(i), std::to_string(i));
  list.PutValue("\xe9\x92\xa2\xe7\xad\x8b", "bar");
  list.Delete(list.IndexOfName("NAME7"));
  ASSERT_EQ(list.Count(), kNames);
  for (int i = 0; i < kNames; ++i) {
    const std::string name = "nAmE" + std::to_string(i);
    EXPECT_EQ(list.ValueOf(name), i == 7 ? "" : std::to_string(i)) << name;
  }
  EXPECT_EQ(list.ValueOf("\xe9\x92\xa2\xe7\xad\x8b"), "bar");
  EXPECT_EQ(list.IndexOfName("\xc9\x92\xa2\xe7\xad\x8b"), -1);
  EXPECT_EQ(list.NameAt(list.IndexOfName("name499")), "Name499");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.IndexOfName("Name1"), -1);
  list.PutValue("name1", "again");
  EXPECT_EQ(LinesOf(list), (Lines{"name1=again"}));
}

TEST(CommaText, QuotesWhatWouldNotReadBack) {
  struct Case {
    Lines items;
    std::string text;
  };
  for (const Case& c : {Case{{"_L=3000", "_H1=0"}, "_L=3000,_H1=0"}, Case{{"a b", "x,y", "say \"hi\""}, "\"a b\",\"x,y\",\"say \"\"hi\"\"\""},
                        Case{{""}, "\"\""}, Case{{}, ""}, Case{{"纵筋=1"}, "纵筋=1"}, Case{{"a", "", "b"}, "a,,b"}}) {
    EXPECT_EQ(JoinCommaText(c.items), c.text);
    EXPECT_EQ(SplitCommaText(c.text), c.items) << c.text;
  }
  EXPECT_EQ(SplitCommaText(" a b ,c,"), (Lines{"a", "b", "c", ""}));
  EXPECT_EQ(SplitCommaText("\"open"), (Lines{"open"}));
}

TEST(EnteredValues, MergeAndSetChangeOnlyEnteredNames) {
  TGjInputData data;
  data.AssignLines({"B=300", "H=500", "ZJ=4C25"});
  data.MergeCommaText("h=600,X=1,\"ZJ=4C25 2C22\"");
  EXPECT_EQ(data.Lines(), (Lines{"B=300", "h=600", "ZJ=4C25 2C22"}));
  data.SetValue("X", "2");
  data.SetValue("b", "350");
  EXPECT_EQ(data.FindValue("B"), "350");
  EXPECT_FALSE(data.FindValue("X"));
  EXPECT_EQ(data.GetCommaText(), "b=350,h=600,ZJ=4C25 2C22");
}

TEST(EnteredValues, ReplaceWordTakesOnlyWholeWords) {
  struct Case {
    std::string value;
    std::string after;
  };
  for (const Case& c : {Case{"kz1", "KZ2"}, Case{"(kz1)*2", "(KZ2)*2"}, Case{"kz10", "kz10"}, Case{"akz1", "akz1"},
                        Case{"2+kz1;", "2+KZ2;"}, Case{"kz1 kz1", "KZ2 KZ1"}}) {
    TGjInputData data;
    data.AssignLines({"N=" + c.value});
    data.ReplaceWord("KZ1", "kz2");
    EXPECT_EQ(data.FindValue("N"), c.after) << c.value;
  }
}

}  // namespace
}  // namespace vornak
