// The snapshot form: an object's own fields in its WriteData order, used in
// memory for undo, list copies and the clipboard, never in files.
//
//   object snapshot := the object's WriteData
//   list snapshot   := List ( String:className  object-snapshot )* Null
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vornak {

class TRvPersistent;
class ValueReader;
class ValueWriter;

// A plain list of persistent objects that owns them.
using PersistentList = std::vector<std::unique_ptr<TRvPersistent>>;

std::string TakeSnapshot(const TRvPersistent& obj);
std::string TakeSnapshot(const PersistentList& list);

// obj.ReadData from the snapshot.
void RestoreSnapshot(std::string_view snapshot, TRvPersistent& obj);
// Replaces the list's objects by those of the snapshot, each created by
// class name with no owner, filled by ReadData, then Loaded.  When the
// snapshot cannot be read the list is left as it was.
void RestoreSnapshot(std::string_view snapshot, PersistentList& list);

// Counts how deeply snapshot reads nest (lists in lists, nodes in nodes) for
// the scope of one level; past kMaxNesting a forged snapshot is
// EReadError("Stream nesting too deep") instead of a stack overflow.
class SnapshotNesting {
 public:
  static constexpr int kMaxNesting = 500;
  SnapshotNesting();
  ~SnapshotNesting();
  SnapshotNesting(const SnapshotNesting&) = delete;
  SnapshotNesting& operator=(const SnapshotNesting&) = delete;
};

// The list form on a writer / reader, for classes that embed it.
void WriteObjectList(ValueWriter& writer, const std::vector<const TRvPersistent*>& objects);
// Reads a list written by WriteObjectList; owner becomes each object's Owner.
PersistentList ReadObjectList(ValueReader& reader, TRvPersistent* owner);

}  // namespace vornak
