// Pile records generated from the pile list: one record per segment with
// its fields and values, failed rows reported together, one undo.
#include "calc_fixture.h"

#include "calc/pile_list.h"
#include "calc/pile_records.h"
#include "persist/object/scripted_prompt.h"
#include "persist/object/snapshot.h"
#include "project/gjsjk_doc.h"
#include "project/gjsjk_item.h"

namespace vornak::test {
namespace {

class PileRecords : public CalcTest {
 protected:
  PileRecords() {
    for (const char* figure : {"接桩(上段)JZHa-X40~X50-XXXX(P18)", "接桩(下段)JZHa-X40~X50-XXXX(P18)",
                               "整根桩ZH-25~50-XXX(P16)"}) {
      AddTemplate(figure, {"构件参数", "d=0;", "b=0;", "L=0;", "n=0;", "m=0;", "SfBz=0;", "N1=;", "N2=;", "N3=;",
                           "N4=;", "钢筋计算", "结束;"});
    }
  }

  std::vector<std::string> RecordTexts() const {
    std::vector<std::string> texts;
    const TGjsjCollect& records = project_.ZGjsjk().Records();
    for (int i = 0; i < records.Count(); ++i) {
      const TGjsjkItem& r = *records.Record(i);
      texts.push_back(std::to_string(r.Csh()) + "," + std::to_string(r.Fxgcdh()) + "," + r.GjBh() + "," +
                      std::to_string(r.Xtgs()) + "," + std::to_string(r.Lx()) + "," + r.Srsm() + "," +
                      r.ZElement().Mbbh() + "|" + r.ZElement().GetInputText());
    }
    return texts;
  }

  TZgLrk piles_;
  ScriptedPrompt prompt_;
  PromptScope scope_{prompt_};
};

TEST_F(PileRecords, OneRecordPerSegmentAndTheFailuresInOneMessage) {
  piles_.AddPile(" JZHa-240-98A ", 2);
  piles_.AddPile("XX-1-1A", 1);
  piles_.AddPile("ZH-35-11B", 0);
  piles_.AddPile("ZH-35-11B", 3);
  const std::string before = TakeSnapshot(project_.ZGjsjk().Records());
  const PileGenerationResult result =
      GeneratePileRecords(project_.ZGjsjk(), piles_, {2, -1, true}, BuiltInPileTables(), "PileBars.txt");
  EXPECT_EQ(result.records, 3);
  EXPECT_EQ(RecordTexts(),
            (std::vector<std::string>{
                "2,-1,JZHa-240-98A,2,8,接桩(上段)JZHa-X40~X50-XXXX(P18),接桩(上段)JZHa-X40~X50-XXXX(P18)|"
                "d=40,b=500,L=9,n=3,m=50,SfBz=0,N1=4B16,N2=4B14,N3=4B25,N4=4B18",
                "2,-1,JZHa-240-98A,2,8,接桩(下段)JZHa-X40~X50-XXXX(P18),接桩(下段)JZHa-X40~X50-XXXX(P18)|"
                "d=40,b=500,L=8,n=3,m=50,SfBz=0,N1=4B16,N2=4B14,N3=4B25,N4=4B18",
                "2,-1,ZH-35-11B,3,8,整根桩ZH-25~50-XXX(P16),整根桩ZH-25~50-XXX(P16)|"
                "d=35,b=400,L=11,n=0,m=0,SfBz=1,N1=4B16,N2=4B14,N3=,N4="}));
  EXPECT_EQ(prompt_.Shown(), (std::vector<std::string>{"以下桩编号没有生成数据：\n"
                                                       "编号<XX-1-1A>可能有错，没有对应的图标！\n"
                                                       "桩编号ZH-35-11B的个数0应为1~99999"}));
  project_.ZGjsjk().Undo(nullptr);
  EXPECT_EQ(TakeSnapshot(project_.ZGjsjk().Records()), before);
  EXPECT_EQ(project_.ZGjsjk().UndoStack().UndoCount(), 0u);
}

TEST_F(PileRecords, NothingToGenerateTakesNoSnapshot) {
  EXPECT_EQ(GeneratePileRecords(project_.ZGjsjk(), piles_, {1, 1, false}, BuiltInPileTables(), "").records, 0);
  EXPECT_EQ(prompt_.Shown(), std::vector<std::string>{});
  piles_.AddPile("ZH-35-11", 1);
  piles_.AddPile("ZH-35-11B", 100000);
  EXPECT_EQ(GeneratePileRecords(project_.ZGjsjk(), piles_, {1, 1, false}, BuiltInPileTables(), "").records, 0);
  EXPECT_EQ(project_.ZGjsjk().Records().Count(), 0);
  EXPECT_EQ(project_.ZGjsjk().UndoStack().UndoCount(), 0u);
  EXPECT_EQ(prompt_.Shown().size(), 1u);
}

}  // namespace
}  // namespace vornak::test
