// The rebar tables' test result.
#include "tables_fixture.h"

#include <fstream>
#include <sstream>

#include "reports/report_page.h"

namespace vornak::test {

// Each BarRow becomes a new entry constructed with the list, field by field, and is then moved
// into the list. Fields a row leaves out keep BarRow's defaults.
void AddBarRows(TGjylbList& list, const std::vector<BarRow>& rows) {
  for (const BarRow& row : rows) {
    auto entry = std::make_unique<TGjylbEntry>(&list);
    entry->SetChSm(row.floor);
    entry->SetFxSm(row.cls);
    entry->SetGjbh(row.component);
    entry->SetGsxs(row.componentCount);
    entry->SetGh(row.gh);
    entry->SetZj10(row.zj10);
    entry->SetDlcd(row.dlcd);
    entry->SetGs(row.gs);
    entry->SetZL(row.zl);
    entry->SetBz(row.remark);
    entry->SetDjGs(row.djgs);
    entry->SetDjcd(row.djcd);
    list.Add(std::move(entry));
  }
}

// In summary1 the 2层 row has no A8 line, so that value is absent. In summary2 the 梁 value of that
// row is the text 未算.
TablesFixture::TablesFixture()
    : summary1({"层号", "B20", "A8", "总计"},
               {{"层号=1层", "B20=120.5", "A8=30.25", "总计=150.75"},
                {"层号=2层", "B20=60", "总计=60"},
                {"层号=总计", "B20=180.5", "A8=30.25", "总计=210.75"}}),
      summary2({"层号", "柱", "梁", "总计"},
               {{"层号=1层", "柱=100.125", "梁=50.625", "总计=150.75"},
                {"层号=2层", "柱=60", "梁=未算", "总计=60"},
                {"层号=总计", "柱=160.125", "梁=50.625", "总计=210.75"}}) {
  TProjectDescription& description = project.SysData().Gcsm();
  description.SetGcMc("示例大厦");
  description.SetJsdw("建设单位甲");
  description.SetSgdw("李工");
  // The second row leaves remark and joint fields at their defaults. The last two rows differ only
  // in floor.
  AddBarRows(bars, {
                       {"1层", "柱", "KZ1", 2, 2, 200, 3600, 8, 71.04, "角筋", 8, 35},
                       {"1层", "柱", "KZ1", 2, 1, 80, 1234, 10, 4.87},
                       {"1层", "梁", "L1", 1, 3, 250, 6250, 4, 96.25},
                       {"2层", "梁", "L1", 1, 3, 250, 6250, 4, 96.25},
                   });
  // Each with-loss weight is the net weight times the factor, for example 71.04 × 1.02 = 72.4608.
  // Together they give 268.41 net and 273.8269 with losses.
  weights.Add(0, 0, 2, 20, 28.8, 2.466, 71.04, 1.02, 72.4608);
  weights.Add(0, 1, 1, 8, 12.34, 0.395, 4.87, 1.03, 5.0161);
  weights.Add(0, 0, 3, 25, 50, 3.85, 192.5, 1.02, 196.35);
  joints.Add(2, 1, 20, 0, 35, "绑扎", 8, 11.2);
  joints.Add(3, 0, 25, 0, 0, "电渣压力焊", 4, 0);
  quota.Add("4-4-43", "电渣压力焊", 4000, "只");
  // This quantity equals the weights' with-loss total in kg, and the quota table shows it as 0.27
  // t.
  quota.Add("4-1-12", "现浇构件钢筋", 273.8269, "t");
}

// An empty cell leaves nothing between its bars, as in "  总计:||||268.41||273.83".
std::vector<std::string> RowTexts(const ReportPage& page) {
  std::vector<std::string> texts;
  for (const ReportRow& row : page.rows) {
    std::string text;
    for (size_t c = 0; c < row.cells.size(); ++c) text += (c ? "|" : "") + row.cells[c].text;
    texts.push_back(text);
  }
  return texts;
}

// The file is read in binary, so CR LF bytes compare as they are. A missing file yields an empty
// string.
std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace vornak::test
