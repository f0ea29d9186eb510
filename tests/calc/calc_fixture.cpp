// The calculation tests' setting.
#include "calc_fixture.h"

#include "calc/calc_classes.h"
#include "library/tk_items.h"
#include "project/gjsjk_item.h"

namespace vornak::test {

namespace {
// The globals script is built after the system data is loaded, and SetCommonParameter rebuilds it
// for the same reason. The system data comes from the source tree's shipped sysdata.ini.
TGjProject& Prepared(TGjProject& project) {
  RegisterCalcClasses();
  project.SysData().LoadFromIni(std::string(VORNAK_SOURCE_DIR) + "/data/sysdata.ini");
  project.BuildGlobalsScript();
  return project;
}

// Assumes the list's AddNew makes a TCustomTxSpaceItem. The pointer cast is not checked before
// use.
void AddSpaceItem(TCustomTkCollect& list, const std::string& key, const Lines& text) {
  auto* item = dynamic_cast<TCustomTxSpaceItem*>(list.AddNew());
  item->SetNumber(key);
  item->TxSpace().SetText(text);
}
}  // namespace

// The body runs after every member is built, so the project is made current and the calculation
// scope is open while the project is prepared.
CalcTest::CalcTest() { Prepared(project_); }

CalcTest::~CalcTest() = default;

TGjsjkItem& CalcTest::AddRecord(const Lines& values) {
  return dynamic_cast<TGjsjkItem&>(*project_.ZGjsjk().CreateItem(values));
}

TCustomGjsjElement& CalcTest::ElementOf(const TGjsjkItem& record) {
  return dynamic_cast<TCustomGjsjElement&>(record.ZElement());
}

void CalcTest::AddFigure(const std::string& key, const Lines& text) { AddSpaceItem(project_.Gjtk(), key, text); }
void CalcTest::AddStirrupFigure(const std::string& key, const Lines& text) {
  AddSpaceItem(project_.Ggtk(), key, text);
}
void CalcTest::AddTemplate(const std::string& key, const Lines& text) { AddSpaceItem(project_.Mbtk(), key, text); }

// Each call adds a new template T1, T2, … and a record of kind 2 that uses it. Its bars and alarms
// add to node_ and context_ on top of earlier calls.
TCustomGjsjElement& CalcTest::CalculateScript(const Lines& statements, Lines fields) {
  const std::string key = "T" + std::to_string(++templates_);
  Lines text = {"构件参数", "钢筋计算"};
  text.insert(text.end(), statements.begin(), statements.end());
  text.push_back("结束;");
  AddTemplate(key, text);
  fields.push_back("2:" + key);
  TCustomGjsjElement& element = ElementOf(AddRecord(fields));
  element.Calculate(&node_);
  return element;
}

// The globals script is rebuilt so the added Cysz line takes effect in later calculations.
void CalcTest::SetCommonParameter(const std::string& line) {
  project_.SysData().Cysz().Add(line);
  project_.BuildGlobalsScript();
}

Lines CalcTest::AlarmTexts() const {
  Lines texts;
  for (const AlarmLine& line : context_.alarms) texts.push_back(line.text);
  return texts;
}

}  // namespace vornak::test
