// Components of the shipped templates with entries the calculation cannot
// take as asked: every bar group lost, and every value it cannot use, is an
// alarm line naming the component and the group, never a silent loss.
#include <string>
#include <vector>

#include "shipped_calc_fixture.h"

namespace vornak::test {
namespace {

using HostileComponents = ShippedCalcTest;

// The remarks of the rows the component printed.
Lines Remarks(const RecordingNode& node) {
  Lines remarks;
  for (const GjylbRowValues& row : node.bars) remarks.push_back(row.Bz);
  for (const GjylbRowValues& row : node.stirrups) remarks.push_back(row.Bz);
  return remarks;
}

TEST_F(HostileComponents, EachLostGroupIsAnAlarmNamingComponentAndGroup) {
  const std::string column = "LG=3300,LH=600,JJ@=4C25,BJ@=,HJ@=,GJTH=2×2,GJ@=";
  const struct {
    const char* kindAndKey;
    std::string input;
    Lines alarms;   // after the record's number (E1, E2, ...)
    Lines remarks;  // the rows that are still printed
  } cases[] = {
      {"6:矩形板", "DX@=C10@0,DY@=C10@150", {" 钢筋DX@=C10@0的间距为0或负数"}, {"Y向底筋"}},
      {"6:矩形板", "DX@=C10@-150,DY@=C10@150", {" 钢筋DX@=C10@-150的间距为0或负数"}, {"Y向底筋"}},
      {"4:矩形柱", column + "C10@0", {" 钢筋GJ@=C10@0的间距为0或负数"}, {"角筋"}},
      {"4:矩形柱", column + "L6@100", {" 钢筋L6(外箍)在钢筋比重表中没有比重,没有计算"}, {"角筋"}},
      {"4:矩形柱", "LG=3300,JJ@=-4C25,BJ@=,HJ@=,GJ@=", {" 钢筋JJ@=-4C25的根数为负数"}, {}},
      {"4:矩形柱", "LG=3300,JJ@=4C2222222,BJ@=,HJ@=,GJ@=", {" 钢筋JJ@=4C2222222的直径超出范围(0至100mm),没有计算"}, {}},
      {"5:剪力墙", "SX@=C12@-200,SP@=,LJ@=", {" 钢筋SX@=C12@-200的间距为0或负数"}, {}},
      {"0:001", "@=2C25,_L=-3000", {" 图形001的参数_L=-3000为负数,按0计算"}, {}},
      {"4:矩形柱", "B=abc,JJ@=4C25,BJ@=,HJ@=,GJ@=", {" 计算矩形柱出错: 参数B的值\"abc\"不是数字"}, {}},
  };
  int number = 0;
  for (const auto& c : cases) {
    context_.alarms.clear();
    node_ = RecordingNode();
    CalculateAnyRecord(c.kindAndKey, c.input);
    const std::string record = "E" + std::to_string(++number);
    Lines alarms;
    for (const std::string& text : c.alarms) alarms.push_back(record + text);
    EXPECT_EQ(AlarmTexts(), alarms) << c.kindAndKey << " " << c.input;
    EXPECT_EQ(Remarks(node_), c.remarks) << c.kindAndKey << " " << c.input;
  }
}

}  // namespace
}  // namespace vornak::test
