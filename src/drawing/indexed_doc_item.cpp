// Records with index fields.
#include "drawing/indexed_doc_item.h"

#include "drawing/data_list.h"
#include "drawing/index_def_list.h"
#include "drawing/list_doc.h"
#include "drawing/node_doc_item.h"
#include "drawing/record_fields.h"
#include "drawing/sortable_key.h"
#include "persist/object/class_info.h"

namespace vornak {

// Integer properties go through the sortable key so tree captions order numerically. A missing
// property or a non-integer one falls back to the field's text, and an absent text gives "".
std::string FieldTreeKey(const TPersistent& record, const std::string& field) {
  const PropertyInfo* prop = record.GetClassInfo().FindProperty(field);
  if (prop && prop->Kind() == PropertyKind::Integer) {
    return IntToSortableKey(static_cast<int32_t>(prop->GetOrdinal(record)));
  }
  return GetFieldText(record, field).value_or("");
}

const ClassInfo& TCustomIndexedDocItem::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TCustomIndexedDocItem, TDocItem>("TCustomIndexedDocItem");
  return info;
}

// The owning data list comes first; the document's data list is only consulted when the owner is
// not a TDataList.
std::vector<std::string> TCustomIndexedDocItem::IndexFieldNames() const {
  if (auto* list = dynamic_cast<const TDataList*>(Owner())) return list->IndexFields().Lines();
  if (auto* doc = dynamic_cast<const TCustomListDoc*>(Document()); doc && doc->DataList()) {
    return doc->DataList()->IndexFields().Lines();
  }
  return {};
}

// The returned reference points either into the caller's list or into own, so callers declare own
// before the loop that uses it.
const std::vector<std::string>& TCustomIndexedDocItem::FieldsOrOwn(
    const std::vector<std::string>* fields, std::vector<std::string>& own) const {
  if (fields) return *fields;
  own = IndexFieldNames();
  return own;
}

void TCustomIndexedDocItem::FillFieldDefs(TIndexDefList& list,
                                          const std::vector<std::string>* fields) const {
  std::vector<std::string> own;
  // With a null fields pointer the record's own index fields are used.
  for (const std::string& field : FieldsOrOwn(fields, own)) {
    list.AddDefinition(FieldTreeKey(*this, field), GetFieldText(*this, field).value_or(""));
  }
}

// Values may be tree keys (a node's caption path): a negative integer's
// sortable key ("0/99958") is turned back into its number.
void TCustomIndexedDocItem::SetFieldValues(const std::vector<std::string>& values) {
  // Pairs stop at the shorter of fields and values; surplus values are ignored, and missing ones
  // leave their fields untouched.
  std::vector<std::string> fields = IndexFieldNames();
  for (size_t i = 0; i < fields.size() && i < values.size(); ++i) {
    const PropertyInfo* prop = GetClassInfo().FindProperty(fields[i]);
    std::string text = values[i];
    // Only integer fields holding a '/' are decoded; when SortableKeyToInt fails, the text is
    // passed on unchanged for SetFieldText to take or refuse.
    if (prop && prop->Kind() == PropertyKind::Integer && text.find('/') != std::string::npos) {
      if (std::optional<int32_t> n = SortableKeyToInt(text)) text = std::to_string(*n);
    }
    SetFieldText(*this, fields[i], text);
  }
}

std::vector<std::string> TCustomIndexedDocItem::IndexKeyList(
    const std::vector<std::string>& fields) const {
  std::vector<std::string> own;
  std::vector<std::string> keys;
  // An empty fields vector means "the record's own index fields", the same as a null pointer to
  // FieldsOrOwn.
  for (const std::string& field : FieldsOrOwn(fields.empty() ? nullptr : &fields, own)) {
    keys.push_back(FieldTreeKey(*this, field));
  }
  return keys;
}

std::unique_ptr<TNodeDocItem> TCustomIndexedDocItem::NewLeafNode() { return std::make_unique<TNodeDocItem>(); }

// With keys A, B, C this finds or adds level A under root, then B under A, then adds the leaf C
// under B. Records sharing a prefix therefore share level nodes, while each record always gets a
// new leaf, even one captioned like an existing leaf.
void TCustomIndexedDocItem::FillTreeNode(TCustomNodeItem& root) {
  TIndexDefList defs;
  FillFieldDefs(defs, nullptr);
  TCustomNodeItem* parent = &root;
  // Every entry but the last becomes a level; IndexOfCaption reuses an existing child so that no
  // level appears twice.
  for (int i = 0; i + 1 < defs.Count(); ++i) {
    std::string key = defs.CaptionAt(i);
    TCustomNodeList* children = parent->GetChildren();
    int at = children->IndexOfCaption(key);
    if (at >= 0) {
      parent = children->Nodes(at);
      continue;
    }
    auto level = std::make_unique<TNodeDocItem>();
    level->SetCaption(key);
    level->SetDescription(defs.ItemAs<TCapPersistent>(i)->GetDescription());
    parent = parent->AddChild(std::move(level));
  }
  std::unique_ptr<TNodeDocItem> leaf = NewLeafNode();
  // Without index fields, the leaf hangs straight under root, captioned by KeyText().
  if (defs.Count() > 0) {
    leaf->SetCaption(defs.CaptionAt(defs.Count() - 1));
    leaf->SetDescription(defs.ItemAs<TCapPersistent>(defs.Count() - 1)->GetDescription());
  } else {
    leaf->SetCaption(KeyText());
  }
  // Data links the leaf back to this record.
  leaf->SetData(this);
  parent->AddChild(std::move(leaf));
}

}  // namespace vornak
