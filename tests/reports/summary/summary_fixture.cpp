// Small results for the summary tests.
#include "summary_fixture.h"

#include "persist/text/errors.h"

namespace vornak::test {

GjylbRowValues Row(int32_t gh, Extended zj, int32_t gs, int32_t gsxs, Extended zl, int32_t djgs) {
  return {.Csh = 1, .Fxgcdh = 1, .Gjbh = "KZ1", .Lx = 0, .Gh = gh, .Zj = zj, .Gs = gs, .Gsxs = gsxs, .Djlx = 0, .Djcd = 0,
          .Dlcd = 3000, .Gjtbh = "1", .TxCs = {}, .GjBz = 1, .ZL = zl, .DjGs = djgs, .DjZL = 0, .Bz = {}};
}

std::unique_ptr<TGsDataItemPrj> ProjectItem(const std::string& dh, std::initializer_list<Bar> bars) {
  auto item = std::make_unique<TGsDataItemPrj>();
  item->SetDh(dh);
  for (const Bar& bar : bars) {
    item->Gjylb().AddRow(Row(bar.gh, bar.zj, 2, 1, bar.zl));
    item->Gjtjb().Add(0, 0, bar.gh, bar.zj, bar.zl / 2, 2, bar.zl, 1.02L, bar.zl * 1.02L);
    item->Djtjb().Add(bar.gh, 1, bar.zj, 0, 35, "绑扎", 1, 0.5L);
    item->GjTdeb().Add("5-1", "钢筋", bar.zl, "t");
  }
  return item;
}

std::unique_ptr<TGsDataItemPrj> TableSource::CalcDoc(const std::filesystem::path& file) {
  ++calls;
  auto found = answers.find(file);
  if (found == answers.end()) throw Error("不能打开");
  auto copy = std::make_unique<TGsDataItemPrj>();
  found->second->AssignTo(*copy);
  return copy;
}

const TGjProject& TableSource::GetPrjData(const std::filesystem::path& file) {
  auto found = projects.find(file);
  return found == projects.end() ? empty_ : *found->second;
}

}  // namespace vornak::test
