// vornak-cli cutplan: the cutting optimisation of the example project,
// compared with its committed plan (data/cutplan/example.txt), checked
// against the cutting list `report` prints, and its options, formats and
// refusals.  After a deliberate change, regenerate the plan with
//   vornak-cli cutplan examples/example.txt > data/cutplan/example.txt
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "cli_run.h"
#include "support/scratch_dir.h"
#include "zip_reader.h"

namespace vornak::test {
namespace {

const std::string kGoldenPlan = VORNAK_SOURCE_DIR "/tests/cli/data/cutplan/example.txt";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  return fields;
}

// Bars per grade and diameter ("C25") of the example's cutting list, by
// report's CSV (column 总根数).
std::map<std::string, int64_t> CuttingListCounts() {
  ProgramRun run = RunCli({"report", kExampleProject, "--table", "bars", "--format", "csv"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::map<std::string, int64_t> counts;
  std::vector<std::string> lines = Lines(run.out);
  for (size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string> fields = CsvFields(lines[i]);
    if (fields.size() > 8 && !fields[5].empty()) counts[fields[5]] += std::stoll(fields[8]);
  }
  return counts;
}

// Per group of the plan text: the pieces it says are asked for, and the
// pieces its layouts cut plus those it leaves uncut.
struct GroupCount {
  int64_t asked = 0;
  int64_t accounted = 0;
};

std::map<std::string, GroupCount> PlanCounts(const std::string& text) {
  const std::regex group(R"(^(\S+)  断料 (\d+) 根  用料 .*)");
  const std::regex layout(R"(^  (?:余料)?\d+ = (\S+)  余料 \d+  ×(\d+)$)");
  const std::regex uncut(R"(^  未排料: .*，(\d+) 根未排料$)");
  std::map<std::string, GroupCount> counts;
  std::string current;
  std::smatch m;
  for (const std::string& line : Lines(text)) {
    if (std::regex_match(line, m, group)) {
      current = m[1];
      counts[current].asked = std::stoll(m[2]);
    } else if (std::regex_match(line, m, layout)) {
      int64_t pieces = 0;
      std::stringstream parts(m[1].str());
      for (std::string part; std::getline(parts, part, '+');) {
        const size_t times = part.find("×");
        pieces += times == std::string::npos ? 1 : std::stoll(part.substr(times + 2));
      }
      counts[current].accounted += pieces * std::stoll(m[2]);
    } else if (std::regex_match(line, m, uncut)) {
      counts[current].accounted += std::stoll(m[1]);
    }
  }
  return counts;
}

TEST(CliCutplan, ExamplePlanMatchesTheGoldenPlan) {
  ProgramRun run = RunCli({"cutplan", kExampleProject});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, ReadBytes(kGoldenPlan));
  // The 13.3 m bars are longer than any stock bar: said, not dropped.
  EXPECT_NE(run.err.find("C25 断料长度 13300 mm 超过最长定尺 12000 mm，18 根未排料"), std::string::npos) << run.err;
}

TEST(CliCutplan, EveryBarOfTheCuttingListIsCutOrReported) {
  ProgramRun run = RunCli({"cutplan", kExampleProject, "--kerf", "3", "--stock", "9000"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::map<std::string, GroupCount> plan = PlanCounts(run.out);
  const std::map<std::string, int64_t> list = CuttingListCounts();
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(plan.size(), list.size());
  for (const auto& [grade, count] : list) {
    SCOPED_TRACE(grade);
    ASSERT_TRUE(plan.contains(grade));
    EXPECT_EQ(plan.at(grade).asked, count);
    EXPECT_EQ(plan.at(grade).accounted, count);
  }
}

TEST(CliCutplan, OptionsReplaceTheProjectsParameters) {
  ProgramRun run = RunCli({"cutplan", kExampleProject, "--node", "1/1", "--stock", "6000:4000,9000:4100#20",
                           "--kerf", "2", "--min-offcut", "800", "--keep-offcuts"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> lines = Lines(run.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "下料优化: 第一层 柱");
  EXPECT_EQ(lines[1], "定尺 6000:4000,9000:4100#20 mm  锯缝 2 mm  最小余料 800 mm  余料留用 是");
  EXPECT_EQ(run.out.find("12000"), std::string::npos);
}

// The 合计 line's bars ("合计  定尺钢筋 N 根  ...").
int64_t TotalBars(const std::string& text) {
  std::smatch m;
  const std::regex total(R"(\n合计  定尺钢筋 (\d+) 根)");
  EXPECT_TRUE(std::regex_search(text, m, total)) << text;
  return m.empty() ? -1 : std::stoll(m[1]);
}

// With offcuts kept, the floors are planned in turn: with 9.5 m bars the
// second floor cuts 2400s from the first floor's 3200 offcuts and buys
// fewer bars than the floors planned apart.
TEST(CliCutplan, KeptOffcutsOfAFloorAreStockOfTheLaterFloors) {
  ProgramRun run = RunCli({"cutplan", kExampleProject, "--keep-offcuts", "--stock", "9500"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string& text = run.out;
  const size_t first = text.find("\n节点: 第一层\n"), second = text.find("\n节点: 第二层\n");
  ASSERT_NE(first, std::string::npos) << text;
  ASSERT_NE(second, std::string::npos) << text;
  ASSERT_LT(first, second);
  const std::string firstFloor = text.substr(first, second - first), rest = text.substr(second);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(rest, m, std::regex(R"(\n  余料(\d+) = \S+  余料 \d+  ×(\d+)\n)"))) << rest;
  EXPECT_NE(firstFloor.find("  留用余料 " + m[1].str() + "×"), std::string::npos) << firstFloor;
  EXPECT_NE(firstFloor.find("\n小计  定尺钢筋 "), std::string::npos);
  EXPECT_NE(rest.find("\n  用余料 " + m[2].str() + " 根\n"), std::string::npos) << rest;
  EXPECT_NE(rest.find("\n  剩余余料 C"), std::string::npos) << rest;
  const int64_t bought = TotalBars(text);
  EXPECT_NE(rest.find("\n  购入定尺 9500×" + std::to_string(bought) + "\n"), std::string::npos) << rest;
  int64_t apart = 0;
  for (const char* floor : {"1", "2"}) {
    ProgramRun alone = RunCli({"cutplan", kExampleProject, "--node", floor, "--stock", "9500"});
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    EXPECT_EQ(alone.out.find("节点:"), std::string::npos);
    apart += TotalBars(alone.out);
  }
  EXPECT_LT(bought, apart);

  // A floor's children are its classes; a class's are component numbers,
  // planned together as before; the tables' exports stay the node's plan.
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> floors;
  } cases[] = {
      {{"--node", "1"}, {"第一层/柱", "第一层/梁", "第一层/板"}},
      {{"--node", "1/1"}, {}},
      {{"--format", "csv"}, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"cutplan", kExampleProject, "--keep-offcuts"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    ProgramRun other = RunCli(arguments);
    ASSERT_EQ(other.exitCode, 0) << other.err;
    std::vector<std::string> floors;
    for (const std::string& line : Lines(other.out))
      if (line.starts_with("节点: ")) floors.push_back(line.substr(std::string("节点: ").size()));
    EXPECT_EQ(floors, c.floors) << c.arguments.back();
  }
}

TEST(CliCutplan, CsvAndSpreadsheetAreTheTablesExports) {
  ScratchDir dir;
  ProgramRun csv = RunCli({"cutplan", kExampleProject, "--format", "csv"});
  ASSERT_EQ(csv.exitCode, 0) << csv.err;
  EXPECT_EQ(Lines(csv.out).at(0), "\xEF\xBB\xBF钢号直径,定尺长度(mm),下料组合(mm),余料(mm),根数\r");
  EXPECT_NE(csv.out.find("C25,小计,"), std::string::npos);

  const std::string xlsx = (dir.Path() / "plan.xlsx").string();
  ProgramRun sheet = RunCli({"cutplan", kExampleProject, "--out", xlsx});
  ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
  const std::map<std::string, std::string> zip = ReadZip(ReadBytes(xlsx));
  ASSERT_TRUE(zip.contains("xl/sharedStrings.xml"));
  EXPECT_NE(zip.at("xl/sharedStrings.xml").find("1960×6"), std::string::npos);
  // 总计 adds up column E over the rows above it: the numbers there are the
  // layouts' bars alone (a group's subtotal is text), 341 in all.
  const std::string& rows = zip.at("xl/worksheets/sheet1.xml");
  const std::regex number(R"re(<c r="E\d+"( s="\d+")?><v>(\d+)</v></c>)re");
  int64_t bars = 0;
  for (auto it = std::sregex_iterator(rows.begin(), rows.end(), number); it != std::sregex_iterator(); ++it)
    bars += std::stoll((*it)[2]);
  EXPECT_EQ(bars, 341);
  EXPECT_NE(rows.find("<f>SUM(E"), std::string::npos);

  const std::string text = (dir.Path() / "plan.txt").string();
  ASSERT_EQ(RunCli({"cutplan", kExampleProject, "--out", text}).exitCode, 0);
  const std::string bytes = ReadBytes(text);
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find("下料优化"), std::string::npos);  // GBK, not UTF-8
}

TEST(CliCutplan, ACuttingListFilePlansItsRows) {
  ScratchDir dir;
  const std::string list = (dir.Path() / "all.GXW").string();
  ASSERT_EQ(RunCli({"cutlist", kExampleProject, "--out", list}).exitCode, 0);
  ProgramRun run = RunCli({"cutplan", list});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The same rows as the project's: the same plan under another heading.
  std::vector<std::string> fromList = Lines(run.out), fromProject = Lines(ReadBytes(kGoldenPlan));
  ASSERT_EQ(fromList.size(), fromProject.size());
  for (size_t i = 1; i < fromList.size(); ++i) EXPECT_EQ(fromList[i], fromProject[i]) << i;

  ProgramRun node = RunCli({"cutplan", list, "--node", "1"});
  EXPECT_EQ(node.exitCode, 1);
  EXPECT_NE(node.err.find("下料单没有构件树"), std::string::npos) << node.err;
}

TEST(CliCutplan, BadValuesAreRefusedInTheSystemsWords) {
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"--stock", "9000,x"}, "定尺长度无效: x"},
      {{"--stock", ","}, "未给出定尺长度"},
      {{"--kerf", "-1"}, "锯缝宽度无效: -1"},
      {{"--min-offcut", "abc"}, "最小可用余料长度无效: abc"},
      {{"--format", "pdf"}, "没有格式pdf（可用: text、csv或xlsx）"},
      {{"--format", "xlsx"}, "xlsx格式要用--out FILE指定输出文件"},
      {{"--node", "9/9"}, "9/9"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"cutplan", kExampleProject};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    ProgramRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 1) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << c.message;
  }
}

}  // namespace
}  // namespace vornak::test
