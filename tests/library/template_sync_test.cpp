// Parameter values between boxes and the template text.
#include <gtest/gtest.h>

#include "library/template_sync.h"

namespace vornak {
namespace {

using Lines = std::vector<std::string>;

// The insertion goes right after the header, indented five spaces, and the returned list reads the
// new name first.
TEST(SynchronizeText, ANewBoxGetsItsStatementAfterTheHeader) {
  Lines text = {"构件参数", "Ln1=3600;", "钢筋计算", "结束;"};
  Lines list = SynchronizeText(text, {"Ln=7200"});
  EXPECT_EQ(text, (Lines{"构件参数", "     Ln=7200;", "Ln1=3600;", "钢筋计算", "结束;"}));
  EXPECT_EQ(list, (Lines{"Ln=7200", "Ln1=3600"}));
}

// One row of the table; name is printed with a failure.
struct RewriteCase {
  const char* name;
  Lines text;
  Lines entries;
  Lines expected;
};

TEST(SynchronizeText, RewritesOnlyTheNamedValue) {
  const std::vector<RewriteCase> cases = {
      {"the statement of the name", {"构件参数", "Ln1=3600;", "Ln=3600;"}, {"Ln=7200"},
       {"构件参数", "Ln1=3600;", "Ln=7200;"}},
      {"names matched as whole words", {"构件参数", "Ln1=3600; L=3600;"}, {"L=7200"}, {"构件参数", "Ln1=3600; L=7200;"}},
      {"both on one line", {"构件参数", "Ln1=3600; L=3600;"}, {"L=1", "Ln1=2"}, {"构件参数", "Ln1=2; L=1;"}},
      {"names without case", {"构件参数", "ln=3600;"}, {" LN =7200"}, {"构件参数", "ln=7200;"}},
      {"an empty value goes first", {"构件参数", "{标注法}  TJH={缺省值:0};"}, {"TJH=2"},
       {"构件参数", "{标注法}  TJH=2{缺省值:0};"}},
      {"comments after the default stay out", {"构件参数", "A=5{缺省值:1}{说明};"}, {"A=7"},
       {"构件参数", "A=7{缺省值:1}{说明};"}},
      {"not a value inside a comment", {"构件参数", "A={x1}1;"}, {"A=2"}, {"构件参数", "A={x1}2;"}},
      {"the last line past blank and comment lines", {"构件参数", "Ln=", "", "{说明}", "3600;"}, {"Ln=7200"},
       {"构件参数", "Ln=", "", "{说明}", "7200;"}},
      {"the name on an earlier line", {"构件参数", "Ln=", "3600;"}, {"Ln=7200"}, {"构件参数", "Ln=", "7200;"}},
      {"the value after a name on its own line", {"构件参数", "Ln", "=", ";"}, {"Ln=7200"}, {"构件参数", "Ln", "=7200", ";"}},
      {"an unclosed default after an empty value", {"构件参数", "TJH={缺省值:0", "TJH=;"}, {"TJH=2"},
       {"构件参数", "TJH=2{缺省值:0", "TJH=;"}},
      {"an = inside a comment is no sign", {"构件参数", "A {x=1} = 5;"}, {"A=6"}, {"构件参数", "A {x=1} = 6;"}},
      {"a value that would not read back", {"构件参数", "A=1;"}, {"A=2; B=3"}, {"构件参数", "A=1;"}},
      {"only the parameter section", {"构件参数", "钢筋计算", "Ln=3600;", "结束;"}, {"Ln=7200"},
       {"构件参数", "     Ln=7200;", "钢筋计算", "Ln=3600;", "结束;"}},
      {"a header goes on top when missing", {"A=1;", "钢筋计算", "结束;"}, {"A=2"},
       {"构件参数", "A=2;", "钢筋计算", "结束;"}},
  };
  // Each case works on its own copy, since SynchronizeText rewrites the text in place.
  for (const RewriteCase& c : cases) {
    Lines text = c.text;
    SynchronizeText(text, c.entries);
    EXPECT_EQ(text, c.expected) << c.name;
  }
}

// Entries that are not a plain identifier, such as one with a blank, an index or no name, are
// dropped; gs rewrites GS=1 keeping the text's spelling, and running again leaves text and list
// unchanged, so nothing is inserted twice.
TEST(SynchronizeText, NeverGrowsTheText) {
  const Lines entries = {"Ln =7200", "gs=2", "钢筋 1=3", "A[1]=4", "=5", "B="};
  Lines text = {"构件参数", "GS=1;", "钢筋计算", "结束;"};
  const Lines list = SynchronizeText(text, entries);
  const Lines once = text;
  EXPECT_EQ(once, (Lines{"构件参数", "     Ln=7200;", "     B=;", "GS=2;", "钢筋计算", "结束;"}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SynchronizeText(text, entries), list);
  EXPECT_EQ(text, once);
  EXPECT_EQ(list, (Lines{"Ln=7200", "B=", "GS=2"}));
}

// A={ and B=2;C would not read back, so their statements go in empty; D's value stays raw in the
// text but trims to 4 in the list.
TEST(SynchronizeText, ANewStatementReadsBack) {
  Lines text = {"构件参数"};
  EXPECT_EQ(SynchronizeText(text, {"A={", "B=2;C", "D= 4 "}), (Lines{"A=", "B=", "D=4"}));
  EXPECT_EQ(text, (Lines{"构件参数", "     A=;", "     B=;", "     D= 4 ;"}));
}

// A, empty, takes its default 3, B keeps 2 over its default 9, the later a is ignored as a repeat
// of A, and D after the calculation header is not read.
TEST(ReadParameterList, TakesTheDefaultForAnEmptyValueAndTheFirstOfAName) {
  const Lines text = {"构件参数", "A={缺省值:3};", "B=2{缺省值:9};", "a=5;", "C=;", "钢筋计算", "D=1;"};
  EXPECT_EQ(ReadParameterList(text), (Lines{"A=3", "B=2", "C="}));
}

TEST(CollectBoxValues, TakesTheValueOfFilledBoxesOnly) {
  const std::vector<ParameterBoxState> boxes = {
      {"Ln", "7200", "7200"},  // filled
      {"Gs", "Gs", "5"},       // shows its caption
      {"B", "变量", "3"},      // shows "变量"
      {"C", "x", ""},          // no value
      {"ln", "3600", "3600"},  // a later box of a name replaces the entry
  };
  // A box showing its caption or the placeholder gives an empty value whatever it stores; the
  // later ln takes Ln's place and spelling; MergeEntries then replaces Gs by name without case and
  // appends D.
  EXPECT_EQ(CollectBoxValues(boxes), (Lines{"ln=3600", "Gs=", "B=", "C="}));
  Lines merged = {"A=1", "Gs=2"};
  MergeEntries(merged, {"GS=3", "D=4"});
  EXPECT_EQ(merged, (Lines{"A=1", "GS=3", "D=4"}));
}

}  // namespace
}  // namespace vornak
