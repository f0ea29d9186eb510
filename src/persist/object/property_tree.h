// The property tree that the object inspector shows: under a parent node,
// one node per published property of an object (simple values as leaves,
// persistent objects with their own properties below them) and, for lists,
// one node per item.  Node captions are property or class names; the
// descriptions come from the translation hook (translate.h).
#pragma once

#include <memory>

namespace vornak {

class TCustomNodeItem;
class TRvPersistent;

// The node of a list item: captioned with the item's class name, Data the
// item, NodeKind 60 (+64 for an undo-save list, +2 for a same list), with
// the item's own property nodes below it.
std::unique_ptr<TCustomNodeItem> MakeListItemNode(TRvPersistent& item);

}  // namespace vornak
