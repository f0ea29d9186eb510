// calc --explain: every row of the example project's cutting list explains
// its cut length with terms whose arithmetic the test redoes by itself, and
// the row selectors choose one row or say why they cannot.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "cli_run.h"

namespace vornak::test {
namespace {

std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, separator)) fields.push_back(field);
  return fields;
}

std::vector<std::vector<std::string>> Lines(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  for (const std::string& line : Split(text, '\n')) lines.push_back(Split(line, '\t'));
  return lines;
}

// The test's own arithmetic: numbers, + - * / and parentheses.
class Arithmetic {
 public:
  explicit Arithmetic(const std::string& s) : s_(s) {}
  std::optional<double> Value() {
    const std::optional<double> v = Sum();
    return i_ == s_.size() ? v : std::nullopt;
  }

 private:
  std::optional<double> Sum() {
    std::optional<double> v = Product();
    while (v && i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) {
      const char op = s_[i_++];
      const std::optional<double> r = Product();
      if (!r) return std::nullopt;
      *v = op == '+' ? *v + *r : *v - *r;
    }
    return v;
  }
  std::optional<double> Product() {
    std::optional<double> v = Factor();
    while (v && i_ < s_.size() && (s_[i_] == '*' || s_[i_] == '/')) {
      const char op = s_[i_++];
      const std::optional<double> r = Factor();
      if (!r) return std::nullopt;
      *v = op == '*' ? *v * *r : *v / *r;
    }
    return v;
  }
  std::optional<double> Factor() {
    if (i_ < s_.size() && s_[i_] == '-') {
      ++i_;
      const std::optional<double> v = Factor();
      return v ? std::optional<double>(-*v) : std::nullopt;
    }
    if (i_ < s_.size() && s_[i_] == '(') {
      ++i_;
      const std::optional<double> v = Sum();
      if (i_ >= s_.size() || s_[i_] != ')') return std::nullopt;
      ++i_;
      return v;
    }
    size_t used = 0;
    try {
      const double v = std::stod(s_.substr(i_), &used);
      i_ += used;
      return v;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  std::string s_;
  size_t i_ = 0;
};

double Number(const std::string& text) { return std::stod(text); }

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b)); }

// Checks one explanation against the row of --rows it explains; returns
// the failures as text (empty: it holds).
std::string CheckExplanation(const std::string& text, const std::vector<std::string>& row, int number) {
  std::ostringstream failures;
  std::map<std::string, std::vector<std::vector<std::string>>> items;
  for (const auto& fields : Lines(text)) {
    if (!fields.empty()) items[fields[0]].push_back(fields);
  }
  for (const char* item : {"行", "钢筋", "公式", "长度", "接头", "断料长度", "保存"}) {
    if (items[item].size() != 1) failures << item << " appears " << items[item].size() << " times; ";
  }
  if (!failures.str().empty()) return failures.str();
  if (items["行"][0][1] != std::to_string(number)) failures << "row number; ";
  if (items["钢筋"][0][1] != row[3]) failures << "figure " << items["钢筋"][0][1] << " vs " << row[3] << "; ";
  if (items["钢筋"][0][3] != row[4]) failures << "grade and diameter; ";

  const int64_t length = std::stoll(items["长度"][0][1]);
  if (!items["取整"].empty()) {
    // The terms add up to MakeInt's argument, which rounds half up to the length.
    double sum = 0;
    for (const auto& term : items["项"]) {
      const std::optional<double> value = Arithmetic(term[3]).Value();
      if (!value || !Near(*value, Number(term[4]))) failures << "term " << term[2] << " = " << term[3] << "; ";
      sum += term[1] == "-" ? -Number(term[4]) : Number(term[4]);
    }
    if (items["项"].empty()) failures << "no terms; ";
    const double total = Number(items["合计"].at(0)[1]);
    const auto& rounding = items["取整"][0];
    if (!Near(sum, total)) failures << "terms add to " << sum << ", not " << total << "; ";
    if (!Near(Number(rounding[2]), total)) failures << "MakeInt's argument; ";
    if (rounding[4] == "四舍五入" && Number(rounding[3]) != std::floor(total + 0.5)) failures << "MakeInt; ";
    if (Number(rounding[3]) != static_cast<double>(length)) failures << "length is not MakeInt's result; ";
  }
  // 接头: stock, splices per bar, splice length in d, d, length added.
  const auto& splice = items["接头"][0];
  const int64_t added = std::stoll(splice[5]);
  if (added != static_cast<int64_t>(std::trunc(Number(splice[2]) * Number(splice[3]) * Number(splice[4])))) {
    failures << "splice length added; ";
  }
  const int64_t cut = std::stoll(items["断料长度"][0][1]);
  if (cut != length + added) failures << "cut length is not length + added; ";
  if (std::to_string(cut) != row[7]) failures << "cut length " << cut << " vs the row's " << row[7] << "; ";
  const auto& saved = items["保存"][0];
  if (saved.size() < 3 || saved[1].find(" 第 ") == std::string::npos || saved[2] == "-") failures << "saving line; ";
  return failures.str();
}

TEST(CliExplain, EveryExampleRowRecomputesItsCutLength) {
  const std::string rows = ReadBytes(VORNAK_SOURCE_DIR "/tests/cli/data/example_calc/rows.expected");
  std::vector<std::vector<std::string>> table = Lines(rows);
  table.erase(table.begin());  // the heading
  ASSERT_GT(table.size(), 20u);
  for (size_t i = 0; i < table.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const ProgramRun run = RunCli({"calc", kExampleProject, "--explain", std::to_string(number)});
    ASSERT_EQ(run.exitCode, 0) << number << ": " << run.err;
    EXPECT_EQ(CheckExplanation(run.out, table[i], number), "") << "row " << number << ":\n" << run.out;
  }
}

// A row whose length has terms of every kind the example has: a hook, the
// figure's variable I, a bend deduction and a splice over a stock length.
TEST(CliExplain, ShowsTheValuesWithTheirSources) {
  const ProgramRun run = RunCli({"calc", kExampleProject, "--explain", "23"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* line : {"公式\t钢筋图 201 第 10 行\tDlcd:=MakeInt(_L+_H1+_H2-I*WZTZ90*Zj+2*WGCD*Zj);",
                           "取值\t_L\t12550\t构件输入", "取值\tI\t2\t脚本变量", "项\t-\tI*WZTZ90*Zj\t2*0*25\t0",
                           "合计\t13300", "接头\t8000\t1\t0\t25\t0", "断料长度\t13300"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  }
}

TEST(CliExplain, SelectorsChooseOneRowOrSayWhy) {
  const struct {
    std::string selector;
    int exitCode;
    std::string expected;  // in stdout (exit 0) or stderr
  } cases[] = {
      {"1/柱/KZ1:001:角筋", 0, "行\t1\t1\t柱\tKZ1\n钢筋\t001\t"},
      {"1/柱/KZ1:102", 0, "行\t7\t1\t柱\tKZ1\n钢筋\t102\t"},
      {"1/柱/KZ1:001", 1, "1/柱/KZ1:001选中了不止一行（第1、2、3行）: 请加上备注，或用行号"},
      {"1/柱/KZ1:999", 1, "没有1/柱/KZ1:999这一行"},
      {"1/柱/KZ9:001", 1, "工程树中没有节点1/柱/KZ9"},
      {"0", 1, "配筋表中没有第0行（共23行）"},
      {"24", 1, "配筋表中没有第24行（共23行）"},
      {"KZ1", 1, "行选择KZ1不对"},
      {"1/柱/KZ1:", 1, "行选择1/柱/KZ1:不对"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunCli({"calc", kExampleProject, "--explain", c.selector});
    EXPECT_EQ(run.exitCode, c.exitCode) << c.selector << ": " << run.err;
    const std::string& where = c.exitCode == 0 ? run.out : run.err;
    EXPECT_NE(where.find(c.expected), std::string::npos) << c.selector << ":\n" << run.out << run.err;
  }
  // A cutting list is not calculated by scripts: nothing to explain.
  const ProgramRun cutlist = RunCli({"calc", VORNAK_SOURCE_DIR "/tests/cli/data/missing.GXW", "--explain", "1"});
  EXPECT_EQ(cutlist.exitCode, 1);
  EXPECT_NE(cutlist.err.find("--explain只用于工程"), std::string::npos) << cutlist.err;
  // A graphic slab's rows take the average of its pieces' lengths: no bar
  // saved has it.
  const ProgramRun averaged =
      RunCli({"calc", VORNAK_SOURCE_DIR "/tests/cli/data/slab_calc/four_beams.txt", "--explain", "1"});
  EXPECT_EQ(averaged.exitCode, 1);
  EXPECT_NE(averaged.err.find("第1行不是这次计算的某一根钢筋"), std::string::npos) << averaged.err;
  // --node numbers the rows of that node's list.
  const ProgramRun second = RunCli({"calc", kExampleProject, "--node", "2", "--explain", "4"});
  EXPECT_EQ(second.out.rfind("行\t4\t2\t柱\tKZ1\n钢筋\t401\t", 0), 0u) << second.out << second.err;
}

}  // namespace
}  // namespace vornak::test
