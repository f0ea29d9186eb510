// Feeds arbitrary bytes to the snapshot readers: the first byte picks the
// object that reads the rest (an undo-save list, a same list, a same-class
// list, a tree node, a plain list of objects).  Every input must end in an
// error or a read, never a crash, a hang or unbounded memory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "persist/text/errors.h"
#include "persist/object/node_item.h"
#include "persist/object/rv_list.h"
#include "persist/object/same_class_list.h"
#include "persist/object/snapshot.h"
#include "persist/stream/value_stream.h"

namespace {

void Restore(uint8_t kind, std::string_view bytes) {
  using namespace vornak;
  switch (kind % 5) {
    case 0: {
      TRvUndoSavePersistentList list;
      RestoreSnapshot(bytes, list);
      TakeSnapshot(list);
      break;
    }
    case 1: {
      TRvSamePersistentList list;
      RestoreSnapshot(bytes, list);
      break;
    }
    case 2: {
      TRvSameClassList list;
      list.SetSorted(true);
      RestoreSnapshot(bytes, list);
      TRvSameClassList copy;
      list.AssignTo(copy);
      break;
    }
    case 3: {
      TCustomNodeItem node;
      RestoreSnapshot(bytes, node);
      TCustomNodeItem copy;
      copy.Assign(node);
      break;
    }
    default: {
      PersistentList objects;
      RestoreSnapshot(bytes, objects);
      TRvList list;
      ValueReader reader(bytes);
      list.ReadData(reader);
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    Restore(data[0], bytes);
  } catch (const vornak::Error&) {
    // A clear error is the expected end of bad input.
  }
  return 0;
}
