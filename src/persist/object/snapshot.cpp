// Taking and restoring snapshots.
#include "persist/object/snapshot.h"

#include "persist/object/class_registry.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "persist/object/rv_persistent.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// One counter for all snapshot reads: each live SnapshotNesting adds one, so it counts
// ReadObjectList calls nested inside one another's ReadData.
int nesting = 0;

}  // namespace

SnapshotNesting::SnapshotNesting() {
  // The check comes before the increment, so at most kMaxNesting levels are open. A constructor
  // that throws never incremented, and its destructor does not run, so the count stays balanced.
  if (nesting >= kMaxNesting) throw EReadError(std::string(texts::kNestingTooDeep));
  ++nesting;
}

SnapshotNesting::~SnapshotNesting() { --nesting; }

std::string TakeSnapshot(const TRvPersistent& obj) {
  std::string bytes;
  ValueWriter writer(bytes);
  // An object snapshot holds only WriteData's output, with no class name. Restoring it needs an
  // existing object of the same class.
  obj.WriteData(writer);
  return bytes;
}

std::string TakeSnapshot(const PersistentList& list) {
  std::vector<const TRvPersistent*> objects;
  objects.reserve(list.size());
  for (const auto& obj : list) objects.push_back(obj.get());
  std::string bytes;
  ValueWriter writer(bytes);
  WriteObjectList(writer, objects);
  return bytes;
}

void RestoreSnapshot(std::string_view snapshot, TRvPersistent& obj) {
  ValueReader reader(snapshot);
  obj.ReadData(reader);
}

void RestoreSnapshot(std::string_view snapshot, PersistentList& list) {
  ValueReader reader(snapshot);
  // The objects are read into a separate list and assigned only at the end, so a throwing read
  // leaves list as it was. Loaded runs only after the whole snapshot has been read.
  PersistentList restored = ReadObjectList(reader, nullptr);
  for (auto& obj : restored) obj->Loaded();
  list = std::move(restored);
}

void WriteObjectList(ValueWriter& writer, const std::vector<const TRvPersistent*>& objects) {
  writer.WriteListBegin();
  for (const TRvPersistent* obj : objects) {
    writer.WriteString(obj->ClassName());
    obj->WriteData(writer);
  }
  writer.WriteListEnd();
}

PersistentList ReadObjectList(ValueReader& reader, TRvPersistent* owner) {
  SnapshotNesting nestingLevel;
  PersistentList objects;
  reader.ReadListBegin();
  while (!reader.EndOfList()) {
    // The class name read just before each object's data picks the class, in the same order
    // WriteObjectList wrote them.
    std::unique_ptr<TRvPersistent> obj = CreatePersistent(reader.ReadString(), owner);
    obj->ReadData(reader);
    objects.push_back(std::move(obj));
  }
  reader.ReadListEnd();
  return objects;
}

}  // namespace vornak
