// Feeds arbitrary bytes to the object reader as a summary tree, then walks
// it: every child of a list is a summary item, the finished tables' columns
// are gathered, every group is rebuilt from its children (a sum out of the
// counts' range is an Error that leaves the group as it was), and the
// tree's snapshot must read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "persist/object/class_registry.h"
#include "persist/object/tx_reader.h"
#include "persist/stream/value_stream.h"
#include "persist/text/errors.h"
#include "reports/summary/gs_data_item.h"
#include "reports/summary/summary_merge.h"
#include "reports/summary/summary_tables.h"

namespace {

std::string Snapshot(const vornak::TRvPersistent& obj) {
  std::string bytes;
  vornak::ValueWriter writer(bytes);
  obj.WriteData(writer);
  return bytes;
}

void Walk(vornak::TCustomGsDataItemTj& item) {
  for (int i = 0; i < item.ChildCount(); ++i) {
    vornak::TCustomGsDataItemTj* child = item.Child(i);
    if (!child) std::abort();
    Walk(*child);
  }
  vornak::FinishedColumns(item.Gj2Db());
  vornak::FinishedColumns(item.Gj3Db());
  if (dynamic_cast<vornak::TCustomGsDataItemPrj*>(&item)) return;
  const std::string before = Snapshot(item);
  try {
    vornak::ReaggregateGroup(item);
  } catch (const vornak::Error&) {
    if (Snapshot(item) != before) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = (vornak::RegisterSummaryClasses(), true);
  (void)registered;
  std::unique_ptr<vornak::TPersistent> read;
  try {
    read = vornak::TTxReader(std::string_view(reinterpret_cast<const char*>(data), size)).ReadRoot();
  } catch (const vornak::Error&) {
    return 0;
  }
  auto* root = dynamic_cast<vornak::TCustomGsDataItemTj*>(read.get());
  if (!root) return 0;
  Walk(*root);
  const std::string bytes = Snapshot(*root);
  std::unique_ptr<vornak::TRvPersistent> again = vornak::CreatePersistent(root->GetClassInfo(), nullptr);
  vornak::ValueReader reader(bytes);
  again->ReadData(reader);
  if (Snapshot(*again) != bytes) std::abort();
  return 0;
}
