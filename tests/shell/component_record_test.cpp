// Records and the values of "定义数据项参数": what a new record under a tree
// node starts from, and confirmed values applied to a record.
#include <gtest/gtest.h>

#include "calc/calc_classes.h"
#include "persist/text/errors.h"
#include "project/default_sys_data.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "project/record_element.h"
#include "shell/component_record.h"

namespace vornak {
namespace {

struct ComponentRecordTest : ::testing::Test {
  static void SetUpTestSuite() { RegisterCalcClasses(); }
  TGjProject project;
  std::vector<std::string> fields = {"Csh", "Fxgcdh", "Gjbh", "Srsm", "Lx"};
  ComponentRecordTest() { FillBuiltInSysData(project.SysData()); }
};

TEST_F(ComponentRecordTest, ANewRecordTakesWhatItsNodesPathFixes) {
  ComponentInfo remembered;
  remembered.csh = 5;
  remembered.fxgcdh = 3;
  remembered.gjbh = "Q1";
  remembered.kind = 5;
  struct Case {
    const char* what;
    std::vector<std::string> path;
    bool remember;
    int32_t csh, fxgcdh;
    const char* gjbh;
    int32_t xtgs, bhchd, djlx, kind;
  } cases[] = {
      {"the root, nothing confirmed yet: the first floor, the smallest class from 0", {"root"}, false, 1, 0, "", 1, 0,
       0, 0},
      {"the root after a confirmed record: its values", {"root"}, true, 5, 3, "Q1", 1, 0, 0, 5},
      {"a floor", {"root", "0000002"}, true, 2, 3, "Q1", 1, 0, 0, 5},
      {"a basement floor and a class", {"root", "0/99999", "0000001"}, false, -1, 1, "", 1, 0, 0, 0},
      {"a component number with its counts", {"root", "0000002", "0000001", "KZ3,4,30,3"}, false, 2, 1, "KZ3", 4, 30,
       3, 0},
  };
  for (const Case& c : cases) {
    ComponentInfo info = InfoForNewRecord(project, fields, c.path, c.remember ? std::optional(remembered) : std::nullopt);
    EXPECT_EQ(info.csh, c.csh) << c.what;
    EXPECT_EQ(info.fxgcdh, c.fxgcdh) << c.what;
    EXPECT_EQ(info.gjbh, c.gjbh) << c.what;
    EXPECT_EQ(info.xtgs, c.xtgs) << c.what;
    EXPECT_EQ(info.bhchd, c.bhchd) << c.what;
    EXPECT_EQ(info.djlx, c.djlx) << c.what;
    EXPECT_EQ(info.kind, c.kind) << c.what;
  }
}

TEST_F(ComponentRecordTest, ConfirmedValuesGoIntoTheRecordAndBackOut) {
  TGjsjkItem record;
  ComponentInfo info;
  info.csh = 3;
  info.fxgcdh = 1;
  info.gjbh = "KZ7";
  info.xtgs = 4;
  info.bhchd = 30;
  info.djlx = 3;
  info.kzlx = 1;
  info.kind = 4;
  info.templateId = "矩形柱";
  ApplyComponentInfo(record, info);
  ComponentInfo back = InfoOfRecord(record);
  info.srsm = "矩形柱";  // a template's record is described by its template
  EXPECT_EQ(back, info);
  // A number with "," is refused and the record keeps its number.
  info.gjbh = "KZ7,2";
  EXPECT_THROW(ApplyComponentInfo(record, info), Error);
  EXPECT_EQ(record.GjBh(), "KZ7");
}

}  // namespace
}  // namespace vornak
