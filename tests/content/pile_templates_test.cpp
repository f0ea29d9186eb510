// Pile records generated from codes calculate through the shipped pile
// templates: main bars N1 and N2 over the segment less the class's cover
// (桩, 70 mm): L x 1000 - 140, a bar beyond the stock length with its lap
// of 46d (10860 + 46 x 16 = 11596); counts include the identical piles.
#include "shipped_calc_fixture.h"

#include "calc/pile_list.h"
#include "calc/pile_records.h"
#include "persist/object/scripted_prompt.h"
#include "project/gjsjk_doc.h"
#include "project/gjsjk_item.h"

namespace vornak::test {
namespace {

class PileTemplates : public ShippedCalcTest {
 protected:
  // The bars of every generated record, "figure count cut-length remark".
  Lines Generate(const std::vector<std::pair<std::string, int32_t>>& piles, bool crack) {
    TZgLrk list;
    for (const auto& [code, count] : piles) list.AddPile(code, count);
    // class -1 桩: cover 70
    GeneratePileRecords(project_.ZGjsjk(), list, {1, -1, crack}, BuiltInPileTables(), "PileBars.txt");
    Lines bars;
    const TGjsjCollect& records = project_.ZGjsjk().Records();
    for (int i = 0; i < records.Count(); ++i) {
      node_.bars.clear();
      ElementOf(*records.Record(i)).Calculate(&node_);
      for (const GjylbRowValues& row : node_.bars) {
        bars.push_back(records.Record(i)->Srsm() + " " + row.Gjtbh + " " + std::to_string(row.Gs) + "B" +
                       std::to_string(static_cast<int>(row.Zj)) + " " + std::to_string(row.Dlcd) + " " + row.Bz);
      }
    }
    return bars;
  }

  ScriptedPrompt prompt_;
  PromptScope scope_{prompt_};
};

TEST_F(PileTemplates, GeneratedRecordsCalculate) {
  EXPECT_EQ(Generate({{"ZH-35-11B", 2}, {"JZHa-240-98A", 1}, {"JZHb-335-1110B", 1}}, false),
            (Lines{"整根桩ZH-25~50-XXX(P16) 001 8B16 11596 主筋N1",
                   "整根桩ZH-25~50-XXX(P16) 001 8B14 11504 主筋N2",
                   "接桩(上段)JZHa-X40~X50-XXXX(P18) 001 4B18 8860 主筋N1",
                   "接桩(上段)JZHa-X40~X50-XXXX(P18) 001 4B16 8860 主筋N2",
                   "接桩(下段)JZHa-X40~X50-XXXX(P18) 001 4B18 7860 主筋N1",
                   "接桩(下段)JZHa-X40~X50-XXXX(P18) 001 4B16 7860 主筋N2"}));
  EXPECT_EQ(AlarmTexts(), Lines{});
  // JZHb-335 has no shipped row: reported, nothing made.
  ASSERT_EQ(prompt_.Shown().size(), 1u);
  EXPECT_NE(prompt_.Shown()[0].find("JZHb-335 B 长11m"), std::string::npos) << prompt_.Shown()[0];
}

TEST_F(PileTemplates, CrackWidthTakesTheAlternativeBars) {
  EXPECT_EQ(Generate({{"ZH-35-15B", 1}}, true), (Lines{"整根桩ZH-25~50-XXX(P16) 001 4B16 15596 主筋N1",
                                                     "整根桩ZH-25~50-XXX(P16) 001 4B14 15504 主筋N2"}));
}

}  // namespace
}  // namespace vornak::test
