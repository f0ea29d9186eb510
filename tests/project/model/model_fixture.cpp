// The model tests' project.
#include "model_fixture.h"

#include "calc/calc_classes.h"
#include "calc/gjsj_element.h"
#include "persist/stream/value_stream.h"

namespace vornak::test {

// The calculation classes are registered before "sysdata.ini" is read, and the globals script is
// built only once that data has been loaded.
void PrepareProject(TGjCustomProject& project) {
  RegisterCalcClasses();
  project.SysData().LoadFromIni(std::string(VORNAK_SOURCE_DIR) + "/data/sysdata.ini");
  project.BuildGlobalsScript();
}

// CreateItem hands back a TDocItem, so the reference cast throws std::bad_cast if the database
// creates any other item type.
TGjsjkItem& AddRecord(TGjCustomProject& project, const std::vector<std::string>& values) {
  TDocItem* item = project.ZGjsjk().CreateItem(values);
  return dynamic_cast<TGjsjkItem&>(*item);
}

TCustomGjInputData& EnteredValues(const TGjsjkItem& record) {
  // The reference cast throws std::bad_cast unless the record's element is a TCustomGjsjElement.
  return dynamic_cast<TCustomGjsjElement&>(record.ZElement()).Data();
}

// The object's data is written into a byte string, so tests can compare two objects by their
// bytes.
std::string Snapshot(const TRvPersistent& obj) {
  std::string bytes;
  ValueWriter writer(bytes);
  obj.WriteData(writer);
  return bytes;
}

}  // namespace vornak::test
