// The model tests' project.
#include "model_fixture.h"

#include "persist/stream/value_stream.h"

namespace vornak::test {

void PrepareProject(TGjCustomProject& project) {
  RegisterProjectClasses();
  project.SysData().LoadFromIni(std::string(VORNAK_SOURCE_DIR) + "/data/sysdata.ini");
  project.BuildGlobalsScript();
}

TGjsjkItem& AddRecord(TGjCustomProject& project, const std::vector<std::string>& values) {
  TDocItem* item = project.ZGjsjk().CreateItem(values);
  return dynamic_cast<TGjsjkItem&>(*item);
}

std::string Snapshot(const TRvPersistent& obj) {
  std::string bytes;
  ValueWriter writer(bytes);
  obj.WriteData(writer);
  return bytes;
}

}  // namespace vornak::test
