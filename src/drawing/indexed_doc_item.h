// TCustomIndexedDocItem: the base of records kept in a TDataList; its index
// fields (named by the list) give its place in the index tree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drawing/doc_item.h"

namespace vornak {

class TDataList;
class TNodeDocItem;

class TCustomIndexedDocItem : public TDocItem {
  VORNAK_CLASS(TCustomIndexedDocItem)
 public:
  using TDocItem::TDocItem;

  // The index fields of the owning data list (or of the document's list
  // while the record is not yet in one); empty without either.
  std::vector<std::string> IndexFieldNames() const;
  // One entry per index field: caption the field's tree key (integers as
  // sortable keys, so the tree sorts them as numbers), description the
  // field's value text.
  void FillFieldDefs(TIndexDefList& list, const std::vector<std::string>* fields) const override;
  // Assigns the values to the index fields, in order.
  void SetFieldValues(const std::vector<std::string>& values) override;
  // Inserts the record below a root node: one level per index field but the
  // last, the record's own node (Data = the record) captioned by the last.
  void FillTreeNode(TCustomNodeItem& root) override;
  // The node of the record itself, before FillTreeNode gives it caption,
  // description and Data: a plain TNodeDocItem here.
  virtual std::unique_ptr<TNodeDocItem> NewLeafNode();
  // The tree keys of the index fields, the path of the record's node.
  std::vector<std::string> IndexKeyList(const std::vector<std::string>& fields) const override;

 private:
  const std::vector<std::string>& FieldsOrOwn(const std::vector<std::string>* fields,
                                              std::vector<std::string>& own) const;
};

// The tree key of one field of a record: the value text, or for integer
// fields the sortable key of the value.
std::string FieldTreeKey(const TPersistent& record, const std::string& field);

}  // namespace vornak
