// Printing result lists.
#include "cli/result_print.h"

#include <cstdio>
#include <map>
#include <utility>

#include "calc/djtjb_list.h"
#include "calc/gj_tdeb_list.h"
#include "calc/gjtjb_list.h"
#include "calc/gjylb_list.h"
#include "calc/result_texts.h"
#include "persist/text/float_text.h"
#include "persist/text/format.h"
#include "persist/text/format_float.h"

namespace vornak::cli {
namespace {

// A quota quantity in the unit its row names: the list keeps thousandths
// (kg of a weight in t, a joint count times 1000 in 只), as the quota table
// shows it.
std::string QuotaQuantity(Extended thousandths) { return FormatFloat("0.###", thousandths * 0.001L); }

}  // namespace

std::string Weight(Extended kg) { return Format("%.3f", {kg}); }

std::string GradeDiameter(int32_t grade, int32_t zj10) {
  const std::string_view letters = result_texts::kGradeLetters;
  std::string text = grade >= 1 && grade <= static_cast<int32_t>(letters.size())
                         ? std::string(1, letters[grade - 1])
                         : std::to_string(grade);
  return text + FloatToStr(zj10 * 0.1L);
}

void PrintRows(const TGjylbList& rows) {
  std::puts("层号\t分项\t构件编号\t图号\t钢号直径\t根数\t个数\t断料长度\t重量\t接头数\t搭接\t备注");
  for (int i = 0; i < rows.Count(); ++i) {
    const TGjylbEntry* r = rows.Row(i);
    if (!r) continue;
    std::printf("%d\t%s\t%s\t%s\t%s\t%d\t%d\t%d\t%s\t%d\t%d\t%s\n", r->Csh(), r->FxSm().c_str(), r->Gjbh().c_str(),
                r->Gjtbh().c_str(), GradeDiameter(r->Gh(), r->Zj10()).c_str(), r->Gs(), r->Gsxs(), r->Dlcd(),
                Weight(r->ZL()).c_str(), r->DjGs(), r->Djcd(), r->Bz().c_str());
  }
}

void PrintStats(const TGjtjbList& bars, const TDjtjbList& joints, const TGjTdebList& quota) {
  std::puts("钢筋统计");
  std::puts("类型\t用途\t钢号直径\t长度\t比重\t重量\t损耗系数\t损耗重量");
  for (int i = 0; i < bars.Count(); ++i) {
    const TGjtjbEntry* e = bars.Entry(i);
    std::printf("%d\t%d\t%s\t%s\t%s\t%s\t%s\t%s\n", e->Lx(), e->Yt(), GradeDiameter(e->Gh(), e->Zj()).c_str(),
                Weight(e->Cd()).c_str(), Weight(e->GjBz()).c_str(), Weight(e->ZL()).c_str(),
                Weight(e->ShXs()).c_str(), Weight(e->ShZL()).c_str());
  }
  std::puts("搭接统计");
  std::puts("钢号直径\t搭接方式\t接头类型\t搭接\t接头名称\t个数\t重量");
  for (int i = 0; i < joints.Count(); ++i) {
    const TDjtjbEntry* e = joints.Entry(i);
    std::printf("%s\t%d\t%d\t%d\t%s\t%d\t%s\n", GradeDiameter(e->Gh(), e->Zj()).c_str(), e->Djfs(), e->Djlx(),
                e->Djcd(), e->DjMc().c_str(), e->Gs(), Weight(e->ZL()).c_str());
  }
  std::puts("套定额");
  std::puts("定额编号\t定额名称\t单位\t数量");
  for (int i = 0; i < quota.Count(); ++i) {
    const TGjTdeEntry* e = quota.Entry(i);
    std::printf("%s\t%s\t%s\t%s\n", e->Dedh().c_str(), e->DeMc().c_str(), e->Dedw().c_str(),
                QuotaQuantity(e->ZL()).c_str());
  }
}

void PrintWeightsByGrade(const TGjtjbList& bars) {
  std::map<std::pair<int32_t, int32_t>, Extended> byGrade;  // (grade, diameter) -> kg
  for (int i = 0; i < bars.Count(); ++i) {
    if (const TGjtjbEntry* e = bars.Entry(i)) byGrade[{e->Gh(), e->Zj()}] += e->ZL();
  }
  for (const auto& [key, kg] : byGrade) {
    std::printf("%s\t%s\n", GradeDiameter(key.first, key.second).c_str(), Weight(kg).c_str());
  }
}

}  // namespace vornak::cli
