// Reading the template text: statements, comments, parameters.
#include <gtest/gtest.h>

#include "library/template_text.h"

namespace vornak {
namespace {

// Kind and text only, the part of a Statement the table compares.
struct Read {
  StatementKind kind;
  std::string text;
};

// Drains the reader: Next returns empty once no complete statement remains.
std::vector<Read> ReadAll(const std::vector<std::string>& lines) {
  std::vector<Read> out;
  StatementReader reader(lines);
  while (std::optional<Statement> st = reader.Next()) out.push_back({st->kind, st->text});
  return out;
}

struct ReaderCase {
  const char* name;
  std::vector<std::string> lines;
  std::vector<Read> statements;
};

constexpr auto H = StatementKind::Header;
constexpr auto G = StatementKind::GroupTitle;
constexpr auto E = StatementKind::Ended;

TEST(StatementReader, ReadsTheStatementsOfATable) {
  // Of note: a name containing the closing header's text reads whole as a header, text past the
  // last ; is dropped, and a stray } before { empties its piece.
  const std::vector<ReaderCase> cases = {
      {"headers", {"构件参数", "钢筋计算", "结束;"}, {{H, "构件参数"}, {H, "钢筋计算"}, {H, "结束;"}}},
      {"AND joins with a blank", {"if (A>0) AND", "(B>0) then X:=1;"}, {{E, "if (A>0) AND (B>0) then X:=1"}}},
      {"or at the start of a line", {"if A", "or B then X:=1;"}, {{E, "if A or B then X:=1"}}},
      {"other lines join directly", {"X:=", "1;"}, {{E, "X:=1"}}},
      {"a comment goes, the default stays", {"{标注法}  TJH={缺省值:0};"}, {{E, "TJH={缺省值:0}"}}},
      {"comments after the default go too", {"A=5{缺省值:1}{说明};"}, {{E, "A=5{缺省值:1}"}}},
      {"group title", {"上部钢筋:", "A=1;"}, {{G, "上部钢筋"}, {E, "A=1"}}},
      {"two statements on a line", {"Ln1=3600; L=3600;"}, {{E, "Ln1=3600"}, {E, "L=3600"}}},
      {"a braced ; stays inside", {"A=1{x;y};"}, {{E, "A=1"}}},
      {"an unclosed comment empties its piece", {"A=1; {没有结束", "B=2;"}, {{E, "A=1"}, {E, "B=2"}}},
      {"a } before the { empties the piece", {"x} {y} A=1;"}, {}},
      {"blank and comment lines inside", {"Ln=", "", "{说明}", "3600;"}, {{E, "Ln=3600"}}},
      {"a name with 结束 reads as a header", {"A结束=1;"}, {{H, "A结束=1;"}}},
      {"an unfinished statement is dropped", {"A=1;", "B=2"}, {{E, "A=1"}}},
      {"an unclosed default keeps the rest", {"TJH={缺省值:0;"}, {{E, "TJH={缺省值:0"}}},
  };
  for (const ReaderCase& c : cases) {
    std::vector<Read> got = ReadAll(c.lines);
    // ASSERT_EQ ends the whole test on a count mismatch, so the loop below never indexes past
    // either vector.
    ASSERT_EQ(got.size(), c.statements.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].kind, c.statements[i].kind) << c.name << " #" << i;
      EXPECT_EQ(got[i].text, c.statements[i].text) << c.name << " #" << i;
    }
  }
}

TEST(StatementReader, TellsWhereAStatementEnds) {
  const std::vector<std::string> lines = {"构件参数", "Ln=", "", "{说明}", "3600; {长度}", "Ln1=3600; L=3600;"};
  StatementReader reader(lines);
  // Skips the header statement.
  reader.Next();
  Statement ln = *reader.Next();
  EXPECT_EQ(ln.firstLine, 1);
  EXPECT_EQ(ln.lastLine, 4);
  EXPECT_EQ(lines[4].substr(ln.lastBegin, ln.lastEnd - ln.lastBegin), "3600;");
  EXPECT_NE(ln.raw.find("{说明}"), std::string::npos);
  EXPECT_NE(ln.raw.find("{长度}"), std::string::npos);  // a comment after it on its line
  Statement ln1 = *reader.Next();
  Statement l = *reader.Next();
  EXPECT_EQ(ln1.lastLine, 5);
  EXPECT_EQ(l.lastLine, 5);
  EXPECT_EQ(lines[5].substr(l.lastBegin, l.lastEnd - l.lastBegin), " L=3600;");
  EXPECT_FALSE(reader.Next());
}

struct ParamCase {
  const char* statement;
  std::optional<Parameter> parameter;
};

// The first := decides the split, even after an earlier =: X=A:=B gives name X=A; defaults are
// trimmed and read even when unclosed; a statement with no name gives nothing.
TEST(ParseParameter, TakesNameValueAndDefault) {
  const std::vector<ParamCase> cases = {
      {"sGjlx=False{缺省值:False}", Parameter{"sGjlx", "False", "False", true}},
      {"TJH={缺省值:0}", Parameter{"TJH", "", "0", true}},
      {"Ln = 3600 ", Parameter{"Ln", "3600", "", false}},
      {"A:=B=C", Parameter{"A", "B=C", "", false}},
      {"X=A:=B", Parameter{"X=A", "B", "", false}},
      {"A={缺省值:7", Parameter{"A", "", "7", true}},
      {"A=1{缺省值: 2 }", Parameter{"A", "1", "2", true}},
      {"=5", std::nullopt},
      {" =5", std::nullopt},
      {"X", std::nullopt},
  };
  for (const ParamCase& c : cases) {
    std::optional<Parameter> got = ParseParameter(c.statement);
    ASSERT_EQ(got.has_value(), c.parameter.has_value()) << c.statement;
    if (!got) continue;
    EXPECT_EQ(got->name, c.parameter->name) << c.statement;
    EXPECT_EQ(got->value, c.parameter->value) << c.statement;
    EXPECT_EQ(got->defaultValue, c.parameter->defaultValue) << c.statement;
    EXPECT_EQ(got->hasDefault, c.parameter->hasDefault) << c.statement;
  }
}

TEST(ReadParameterSection, StopsAtTheFirstOtherHeader) {
  const std::vector<std::string> lines = {"Top=1;", "构件参数", "钢筋:", "A=1;", "if x;", "钢筋计算", "B=2;", "结束;"};
  std::optional<Statement> end;
  std::vector<ParameterStatement> section = ReadParameterSection(lines, &end);
  ASSERT_EQ(section.size(), 2u);
  EXPECT_EQ(section[0].parameter.name, "Top");
  EXPECT_EQ(section[1].parameter.name, "A");
  ASSERT_TRUE(end);
  EXPECT_EQ(end->text, "钢筋计算");
  EXPECT_EQ(end->lastLine, 5);
}

// Letters, digits after the first character, _, @ and CJK characters are accepted; blanks,
// brackets, dots and colons are not.
TEST(Identifiers, FollowTheScriptLanguage) {
  for (const char* name : {"Ln", "_L", "A@", "@", "钢筋1", "x2"}) EXPECT_TRUE(IsIdentifier(name)) << name;
  for (const char* name : {"", "1A", "A B", "if A", "A[1]", "A.B", "X:Y"}) EXPECT_FALSE(IsIdentifier(name)) << name;
}

// Names match trimmed and without case but whole, so L finds nothing; PutLine replaces a match in
// place with the given spelling and appends a new name; LineValue splits at the first =.
TEST(NameValueLines, MatchNamesTrimmedWithoutCase) {
  std::vector<std::string> lines = {"Ln=3600", " gs =2"};
  EXPECT_EQ(FindLineOfName(lines, "LN"), 0);
  EXPECT_EQ(FindLineOfName(lines, "Gs "), 1);
  EXPECT_EQ(FindLineOfName(lines, "L"), -1);
  PutLine(lines, "GS", "3");
  PutLine(lines, "Zj", "25");
  EXPECT_EQ(lines, (std::vector<std::string>{"Ln=3600", "GS=3", "Zj=25"}));
  EXPECT_EQ(LineValue("A=B=C"), "B=C");
  EXPECT_EQ(LineName("NoValue"), "NoValue");
}

}  // namespace
}  // namespace vornak
