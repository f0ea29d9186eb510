// vornak-cli report --format bvbs: the example project's cutting list as
// BVBS records for bending machines, each record's checksum checked by the
// rule of docs/bvbs.md written again here.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "cli_run.h"
#include "support/scratch_dir.h"

namespace vornak::test {
namespace {

// The checksum rule, from the document: 96 minus the byte sum from the
// record's start through the "C" of its checksum block, modulo 32.
bool ChecksumHolds(const std::string& record) {
  const size_t c = record.rfind("@C") + 1;
  unsigned sum = 0;
  for (size_t i = 0; i <= c; ++i) sum += static_cast<unsigned char>(record[i]);
  return record.substr(c + 1) == std::to_string(96 - sum % 32) + "@";
}

struct Record {
  std::string text;
  std::map<char, std::string> header;  // field letter -> value
  std::string geometry;                // "Gl…@w0@"
};

std::vector<Record> Records(const std::string& bytes) {
  std::vector<Record> records;
  size_t from = 0;
  for (size_t end; (end = bytes.find("\r\n", from)) != std::string::npos; from = end + 2) {
    Record r;
    r.text = bytes.substr(from, end - from);
    const size_t h = r.text.find("@H") + 2, g = r.text.find("@G") + 1;
    for (size_t at = h; at < g;) {
      const size_t stop = r.text.find('@', at);
      r.header[r.text[at]] = r.text.substr(at + 1, stop - at - 1);
      at = stop + 1;
    }
    r.geometry = r.text.substr(g, r.text.rfind("@C") + 1 - g);
    records.push_back(r);
  }
  EXPECT_EQ(from, bytes.size()) << "every record ends with CR LF";
  return records;
}

int64_t LegSum(const std::string& geometry) {
  int64_t sum = 0;
  for (size_t at = geometry.find('l'); at != std::string::npos; at = geometry.find("@l", at + 1)) {
    sum += std::stoll(geometry.substr(geometry[at] == 'l' ? at + 1 : at + 2));
  }
  return sum;
}

TEST(CliBvbs, TheExamplesCuttingListAsRecords) {
  ProgramRun run = RunCli({"report", kExampleProject, "--table", "bars", "--format", "bvbs"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find("警告"), std::string::npos) << run.err;
  const std::vector<Record> records = Records(run.out);
  ASSERT_EQ(records.size(), 23u);

  // The straight bars: the two-hooked bars of grade C and the slab's bars
  // without end legs.
  const std::set<std::string> straight = {"1", "2", "3", "8", "9", "10", "15", "16", "17", "18", "19"};
  for (size_t i = 0; i < records.size(); ++i) {
    const Record& r = records[i];
    EXPECT_TRUE(r.text.starts_with("BF2D@H")) << r.text;
    EXPECT_TRUE(ChecksumHolds(r.text)) << r.text;
    EXPECT_EQ(r.header.at('p'), std::to_string(i + 1));
    EXPECT_EQ(r.header.at('g'), "HRB400");
    if (straight.contains(r.header.at('p'))) EXPECT_EQ(r.geometry, "Gl" + r.header.at('l') + "@w0@") << r.text;
    else EXPECT_NE(r.geometry.find("@w0@"), r.geometry.find("@w")) << r.text;
    // The example is calculated with outer dimensions and no bend
    // deductions: the legs add up to the cut length.
    EXPECT_EQ(LegSum(r.geometry), std::stoll(r.header.at('l'))) << r.text;
  }
  // A bent bar (the L-shaped 102) and a closed stirrup (401).
  EXPECT_EQ(records[6].text, "BF2D@Hj@r@i@p7@l1810@n48@e6.969@d25@gHRB400@s100@Gl1660@w90@l150@w0@C91@");
  EXPECT_EQ(records[3].geometry, "Gl100@w-135@l550@w-90@l550@w-90@l550@w-90@l550@w-135@l100@w0@");
}

TEST(CliBvbs, AnAbsFileOfANode) {
  ScratchDir dir;
  const std::string out = (dir.Path() / "floor.ABS").string();
  ProgramRun run = RunCli({"report", kExampleProject, "--table", "配筋表", "--node", "1/1", "--out", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  const std::vector<Record> records = Records(ReadBytes(out));
  ASSERT_EQ(records.size(), 13u);  // the columns KZ1 and KZ2 of the first floor
  for (const Record& r : records) EXPECT_EQ(r.header.at('r'), "1/1") << r.text;

  ProgramRun same = RunCli({"report", kExampleProject, "--table", "bars", "--node", "1/1", "--format", "bvbs"});
  EXPECT_EQ(same.out, ReadBytes(out));
}

// A cutting-list file's rows, as last calculated; it has no tree to name.
TEST(CliBvbs, ACuttingListFile) {
  ScratchDir dir;
  const std::string list = (dir.Path() / "floor.GXW").string();
  ASSERT_EQ(RunCli({"cutlist", kExampleProject, "--node", "1", "--out", list}).exitCode, 0);
  ProgramRun run = RunCli({"report", list, "--table", "bars", "--format", "bvbs"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Record> records = Records(run.out);
  ASSERT_EQ(records.size(), 16u);
  for (const Record& r : records) EXPECT_TRUE(ChecksumHolds(r.text)) << r.text;
  EXPECT_EQ(records[6].text, "BF2D@Hj@r@i@p7@l1810@n48@e6.969@d25@gHRB400@s100@Gl1660@w90@l150@w0@C91@");

  run = RunCli({"report", list, "--table", "bars", "--node", "1", "--format", "bvbs"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("下料单没有构件树"), std::string::npos) << run.err;
}

TEST(CliBvbs, OnlyTheCuttingListHasBars) {
  ProgramRun run = RunCli({"report", kExampleProject, "--table", "weights", "--format", "bvbs"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("bvbs格式只能输出配筋表（--table bars），不能输出weights"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");

  run = RunCli({"report", kExampleProject, "--table", "bars", "--format", "pdf2"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("没有格式pdf2（可用: text、csv、xlsx、pdf或bvbs）"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace vornak::test
