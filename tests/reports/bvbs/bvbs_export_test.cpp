// A cutting list as a BVBS file through the shipped figure library: the
// records by grade with the rows' numbers as marks, hooks and stirrups as
// the figures draw them, and every row left out named with its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "calc/calc_classes.h"
#include "calc/gjylb_list.h"
#include "library/library_state.h"
#include "persist/containers/container_errors.h"
#include "project/gj_project.h"
#include "project/system_library.h"
#include "reports/bvbs/bvbs_export.h"
#include "support/scratch_dir.h"
#include "documented_checksum.h"

namespace vornak {
namespace {

struct Row {
  const char* figure;
  int32_t grade;
  int32_t diameter10;
  int32_t count;
  int32_t cut;
  Extended weight;  // kg, the row
  const char* values;
  int32_t type = 0;  // Lx: 0 bar, 1 stirrup
};

void AddRows(TGjylbList& list, const std::vector<Row>& rows) {
  for (const Row& r : rows) {
    auto row = std::make_unique<TGjylbEntry>(&list);
    row->SetFigure(r.figure, {});
    row->SetTxCsText(r.values);
    row->SetGh(r.grade);
    row->SetZj10(r.diameter10);
    row->SetGs(r.count);
    row->SetDlcd(r.cut);
    row->SetZL(r.weight);
    row->SetLx(r.type);
    list.Add(std::move(row));
  }
}

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end; (end = bytes.find("\r\n", from)) != std::string::npos; from = end + 2)
    lines.push_back(bytes.substr(from, end - from));
  EXPECT_EQ(from, bytes.size()) << "every record ends with CR LF";
  return lines;
}

struct BvbsExportTest : ::testing::Test {
  static void SetUpTestSuite() {
    RegisterLibraryClasses();
    RegisterCalcClasses();
    LoadSystemLibrary();
  }
};

TEST_F(BvbsExportTest, RecordsByGradeAndTheRowsLeftOut) {
  TGjProject project;
  project.SysData().Gcsm().SetGcMc("住宅VK-01");
  TGjylbList list;
  AddRows(list, {
                    {"910", 3, 100, 4, 3200, 7.9L, "_C=3000,_R=5000,_H1=100,_H2=100"},
                    {"001", 1, 80, 10, 3100, 12.24L, "_L=3000"},
                    {"102", 3, 250, 48, 1810, 334.488L, "_L=1660,_H=150"},
                    {"NOPE", 2, 120, 2, 1000, 1.776L, ""},
                    {"401", 1, 65, 20, 1160, 5.98L, "_B=300,_H=200", 1},
                    {"104", 3, 200, 2, 3000, 14.8L, "_L1=200,_L=2000,_L2=200,_H=300,_JD=45"},
                    {"001", 3, 100, 0, 3000, 0, "_L=3000"},
                    {"001", 0, 100, 1, 1000, 0.617L, "_L=1000"},
                });
  const BvbsFile file = BvbsOfCuttingList(&project, list, "3/1");

  const std::vector<std::string> records = Lines(file.bytes);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(file.records, 4);
  for (const std::string& record : records) EXPECT_TRUE(test::HasDocumentedChecksum(record)) << record;
  // Grade A first (rows 2 and 5), then grade C (row 3), then the row
  // without a grade.
  EXPECT_TRUE(records[0].starts_with(
      "BF2D@HjVK-01@r3/1@i@p2@l3100@n10@e1.224@d8@gHPB300@s20@Gl24@w180@l3000@w180@l24@w0@C"))
      << records[0];
  EXPECT_TRUE(records[1].starts_with("BF2D@HjVK-01@r3/1@i@p5@l1160@n20@e0.299@d6.5@gHPB300@s16@"
                                     "Gl75@w-135@l300@w-90@l200@w-90@l300@w-90@l200@w-135@l75@w0@C"))
      << records[1];
  EXPECT_TRUE(records[2].starts_with(
      "BF2D@HjVK-01@r3/1@i@p3@l1810@n48@e6.969@d25@gHRB400@s100@Gl1660@w90@l150@w0@C"))
      << records[2];
  EXPECT_TRUE(records[3].starts_with("BF2D@HjVK-01@r3/1@i@p8@l1000@n1@e0.617@d10@g@s@Gl1000@w0@C")) << records[3];

  const std::vector<std::string> warnings = {
      "第1行(图号910)不能输出为BVBS: 钢筋有弧段",
      "第4行(图号NOPE)不能输出为BVBS: 图库中没有这个图形",
      "第6行(图号104)不能输出为BVBS: 第4段没有长度参数",
      "第7行(图号001)不能输出为BVBS: 断料长度或根数不是正数",
  };
  EXPECT_EQ(file.warnings, warnings);
}

TEST_F(BvbsExportTest, AnEmptyListIsAnEmptyFile) {
  TGjylbList list;
  const BvbsFile file = BvbsOfCuttingList(nullptr, list, "");
  EXPECT_EQ(file.bytes, "");
  EXPECT_TRUE(file.warnings.empty());
}

TEST_F(BvbsExportTest, TheFileIsWrittenWholeOrNotAtAll) {
  test::ScratchDir dir;
  const BvbsFile file{"BF2D@Hj@r@i@p1@l100@n1@e0.100@d10@gHRB400@s40@Gl100@w0@C80@\r\n", 1, {}};
  WriteBvbsFile(dir / "a.abs", file);
  std::ifstream in(dir / "a.abs", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), file.bytes);

  EXPECT_THROW(WriteBvbsFile(dir / "no-folder" / "b.abs", file), EFileError);
  EXPECT_FALSE(std::filesystem::exists(dir / "no-folder"));
}

}  // namespace
}  // namespace vornak
