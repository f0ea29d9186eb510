// Items on the clipboard: a copied selection is the snapshot of a TRvList of
// the items (list form: class name and snapshot per item), stored under
// kComponentFormat.
#pragma once

#include <memory>
#include <vector>

#include "drawing/clipboard.h"

namespace vornak {

class TDocItem;

// Clears the clipboard and stores the items.
void CopyItemsToClipboard(Clipboard& clipboard, const std::vector<TDocItem*>& items);

// New items (no owner) read from the clipboard with the Loading flag set.
// Empty when the clipboard holds no items, holds objects that are not items,
// or cannot be read: such content is ignored.
std::vector<std::unique_ptr<TDocItem>> ReadItemsFromClipboard(const Clipboard& clipboard);

}  // namespace vornak
