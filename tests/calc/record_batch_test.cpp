// The project window's batch commands over records: what each changes, the
// lines it refuses (one message for all), the records it outdates, and one
// undo restoring everything.
#include "calc_fixture.h"

#include <functional>

#include "persist/object/scripted_prompt.h"
#include "persist/object/snapshot.h"
#include "project/gjsjk_doc.h"
#include "project/gjsjk_item.h"
#include "project/record_batch.h"

namespace vornak::test {
namespace {

class RecordBatch : public CalcTest {
 protected:
  RecordBatch() {
    AddTemplate("TA", {"构件参数", "B=400{缺省值:400};", "H=500{缺省值:500};", "N=4{缺省值:4};", "钢筋计算", "结束;"});
    AddTemplate("TB", {"构件参数", "B=300{缺省值:300};", "C=9{缺省值:9};", "钢筋计算", "结束;"});
    for (const char* figure : {"TA", "TA", "TB"}) {
      TGjsjkItem& record = AddRecord({"1", "1", "L" + std::to_string(records_.size() + 1), "", std::string("2:") + figure});
      record.ZElement().InitInput();
      record.SetCalculated();
      records_.push_back(&record);
    }
  }

  std::vector<std::string> Inputs() const {
    std::vector<std::string> texts;
    for (const TGjsjkItem* record : records_) texts.push_back(record->ZElement().Mbbh() + ":" + record->ZElement().GetInputText());
    return texts;
  }

  std::vector<bool> Pending() const {
    std::vector<bool> pending;
    for (const TGjsjkItem* record : records_) pending.push_back(record->NeedsCalculation());
    return pending;
  }

  // One undo brings the document back to before.
  void ExpectOneUndoRestores(const std::string& before) {
    project_.ZGjsjk().Undo(nullptr);
    EXPECT_EQ(TakeSnapshot(project_.ZGjsjk().Records()), before);
    EXPECT_EQ(project_.ZGjsjk().UndoStack().UndoCount(), 0u);
  }

  std::vector<TGjsjkItem*> records_;
  ScriptedPrompt prompt_;
  PromptScope scope_{prompt_};
};

TEST_F(RecordBatch, EachCommandChangesWhatItShould) {
  const struct {
    const char* what;
    std::function<BatchResult(TGjsjkDoc&, const std::vector<TGjsjkItem*>&)> run;
    int changed;
    std::vector<std::string> inputs;
  } cases[] = {
      {"figure replacement keeps the values of the same names",
       [](TGjsjkDoc& doc, const auto& records) { return ReplaceFigure(doc, {records[0], records[2]}, "TB"); },
       1,
       {"TB:B=400,C=9", "TA:B=400,H=500,N=4", "TB:B=300,C=9"}},
      {"parameter copy to the records of the chosen figures",
       [](TGjsjkDoc& doc, const auto& records) { return CopyParameters(doc, records, {"ta"}, {"B=450", "N = 6"}); },
       2,
       {"TA:B=450,H=500,N=6", "TA:B=450,H=500,N=6", "TB:B=300,C=9"}},
      {"change by name where the name is entered",
       [](TGjsjkDoc& doc, const auto& records) { return ChangeParametersByName(doc, records, {"C=12", "", "X=1"}); },
       1,
       {"TA:B=400,H=500,N=4", "TA:B=400,H=500,N=4", "TB:B=300,C=12"}},
      {"replace by value, each value once",
       [](TGjsjkDoc& doc, const auto& records) { return ReplaceParameterValues(doc, records, {"400=300", "300=250"}); },
       3,
       {"TA:B=300,H=500,N=4", "TA:B=300,H=500,N=4", "TB:B=250,C=9"}},
  };
  const std::vector<std::string> original = Inputs();
  for (const auto& c : cases) {
    const std::string before = TakeSnapshot(project_.ZGjsjk().Records());
    const BatchResult result = c.run(project_.ZGjsjk(), records_);
    EXPECT_EQ(result.changed, c.changed) << c.what;
    EXPECT_TRUE(result.badLines.empty()) << c.what;
    EXPECT_EQ(Inputs(), c.inputs) << c.what;
    std::vector<bool> changed;
    for (size_t i = 0; i < c.inputs.size(); ++i) changed.push_back(c.inputs[i] != original[i]);
    EXPECT_EQ(Pending(), changed) << c.what << ": exactly the changed records need calculation";
    ExpectOneUndoRestores(before);
    const TGjsjCollect& list = project_.ZGjsjk().Records();
    records_ = {list.Record(0), list.Record(1), list.Record(2)};
    EXPECT_EQ(Inputs(), original) << c.what;
  }
  EXPECT_TRUE(prompt_.Shown().empty());
}

TEST_F(RecordBatch, FigureReplacementLeavesSlabsAndContinuousBeamsAlone) {
  records_[1]->SetLx(12);
  records_[2]->SetLx(3);
  EXPECT_FALSE(TakesFigureReplacement(*records_[1]));
  EXPECT_FALSE(TakesFigureReplacement(*records_[2]));
  const BatchResult result = ReplaceFigure(project_.ZGjsjk(), records_, "TB");
  EXPECT_EQ(result.changed, 1);
  EXPECT_EQ(records_[0]->ZElement().Mbbh(), "TB");
  EXPECT_NE(records_[1]->ZElement().Mbbh(), "TB");
  EXPECT_NE(records_[2]->ZElement().Mbbh(), "TB");
}

TEST_F(RecordBatch, BadLinesAreReportedInOneMessageAndTheGoodOnesApply) {
  std::vector<std::string> lines = {"B=410"};
  for (int i = 0; i < 100; ++i) lines.push_back("bad" + std::to_string(i));
  lines.push_back("=5");
  const BatchResult result = ChangeParametersByName(project_.ZGjsjk(), records_, lines);
  EXPECT_EQ(result.badLines.size(), 101u);
  ASSERT_EQ(prompt_.Shown().size(), 1u);
  EXPECT_NE(prompt_.Shown()[0].find("bad99"), std::string::npos);
  EXPECT_NE(prompt_.Shown()[0].find("参数按名称统一修改"), std::string::npos);
  EXPECT_NE(prompt_.Shown()[0].find("格式：参数名=参数值"), std::string::npos);
  EXPECT_EQ(result.changed, 3);
  EXPECT_EQ(records_[2]->ZElement().GetInputText(), "B=410,C=9");
}

TEST_F(RecordBatch, NothingToApplyTakesNoSnapshot) {
  EXPECT_EQ(ReplaceParameterValues(project_.ZGjsjk(), records_, {"nonsense"}).changed, 0);
  EXPECT_EQ(ReplaceFigure(project_.ZGjsjk(), records_, " ").changed, 0);
  EXPECT_EQ(CopyParameters(project_.ZGjsjk(), records_, {"TA"}, {}).changed, 0);
  EXPECT_EQ(project_.ZGjsjk().UndoStack().UndoCount(), 0u);
  EXPECT_EQ(prompt_.Shown(), (std::vector<std::string>{
                                 "参数按值统一替换: 下列行格式不对，没有执行:\nnonsense\n格式：原参数值=替换参数值",
                                 "请选择替换后的图"}));
  EXPECT_EQ(Pending(), (std::vector<bool>{false, false, false}));
}

}  // namespace
}  // namespace vornak::test
