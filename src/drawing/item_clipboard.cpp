// Copying items to and reading them from the clipboard.
#include "drawing/item_clipboard.h"

#include "drawing/doc_item.h"
#include "persist/text/errors.h"
#include "persist/object/loading.h"
#include "persist/object/snapshot.h"
#include "persist/stream/value_stream.h"

namespace vornak {

// CopyItemsToClipboard stores the items under kComponentFormat. TDocItem* is upcast to const
// TRvPersistent* to suit WriteObjectList. The finished bytes are moved into the clipboard only
// after the whole list has been written.
void CopyItemsToClipboard(Clipboard& clipboard, const std::vector<TDocItem*>& items) {
  clipboard.Clear();
  std::string bytes;
  ValueWriter writer(bytes);
  WriteObjectList(writer, std::vector<const TRvPersistent*>(items.begin(), items.end()));
  clipboard.SetData(kComponentFormat, std::move(bytes));
}

std::vector<std::unique_ptr<TDocItem>> ReadItemsFromClipboard(const Clipboard& clipboard) {
  std::optional<std::string> bytes = clipboard.GetData(kComponentFormat);
  if (!bytes) return {};
  std::vector<std::unique_ptr<TDocItem>> items;
  // Only Error and its subclasses are caught below; any other exception passes to the caller.
  try {
    LoadingScope loading;
    ValueReader reader(*bytes);
    PersistentList objects = ReadObjectList(reader, nullptr);
    for (auto& obj : objects) {
      // Every object is checked before any is released. One object that is not a TDocItem makes
      // the whole paste empty, and the PersistentList then frees everything that was read.
      if (!dynamic_cast<TDocItem*>(obj.get())) return {};
    }
    for (auto& obj : objects) {
      // Loaded runs while the LoadingScope of the try block is still open. Each object then moves
      // from the list into the result. It has no owner, because ReadObjectList was given nullptr.
      obj->Loaded();
      items.emplace_back(static_cast<TDocItem*>(obj.release()));
    }
  } catch (const Error&) {
    return {};  // not a list of items: ignored
  }
  return items;
}

}  // namespace vornak
