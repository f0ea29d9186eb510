// Feeds arbitrary bytes to the object reader as a project file, then walks
// what was read: the system tables (every item of its table's class), the
// project tree, every record's index texts, and the snapshot of the
// component database, which must read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/calc_classes.h"
#include "persist/text/errors.h"
#include "persist/object/node_item.h"
#include "persist/object/tx_reader.h"
#include "persist/stream/value_stream.h"
#include "project/gj_project.h"

namespace {

// A typed table holds only items of its class, whatever the stream said.
template <class Table>
void CheckEntries(const Table& table) {
  for (int i = 0; i < table.Count(); ++i)
    if (!table.Entry(i)) std::abort();
}

std::string Snapshot(const vornak::TRvPersistent& obj) {
  std::string bytes;
  vornak::ValueWriter writer(bytes);
  obj.WriteData(writer);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = (vornak::RegisterCalcClasses(), true);
  (void)registered;
  vornak::TGjProjectFile file;
  try {
    vornak::TTxReader(std::string_view(reinterpret_cast<const char*>(data), size)).ReadRoot(file);
  } catch (const vornak::Error&) {
    // What was read before the error stays and is walked below.
  }
  vornak::TGjProject& project = file.GjProject();
  const vornak::TSysIniData& tables = project.SysData();
  CheckEntries(tables.Csbhk());
  CheckEntries(tables.Fxgck());
  CheckEntries(tables.FxgcBak());
  CheckEntries(tables.Gjbzbk());
  CheckEntries(tables.NGjbzbk());
  CheckEntries(tables.Djlxk());
  project.ZGjsjk().BuildTree();
  const vornak::TGjsjCollect& records = project.ZGjsjk().Records();
  for (int i = 0; i < records.Count(); ++i) {
    if (!records.Record(i)) std::abort();
    std::string key, description;
    for (const char* field : {"Csh", "Fxgcdh", "Gjbh", "Srsm", "Lx"}) {
      records.Record(i)->GetFieldText(field, key, description);
    }
  }
  // The whole project's snapshot is taken and read too (no crash, no
  // unbounded memory); the records' must come back byte for byte.
  std::string bytes = Snapshot(file);
  vornak::TGjProjectFile again;
  vornak::ValueReader reader(bytes);
  again.ReadData(reader);
  if (Snapshot(again.GjProject().ZGjsjk()) != Snapshot(project.ZGjsjk())) std::abort();
  return 0;
}
