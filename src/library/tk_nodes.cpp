// Renaming in library trees.
#include "library/tk_nodes.h"

#include "library/library_texts.h"
#include "library/tk_items.h"
#include "persist/text/text_codec.h"
#include "persist/object/user_prompt.h"

namespace vornak {

namespace t = library_texts;

// Built once on first call, then shared: it registers TTkNode under its name as a kind of
// TNodeDocItem.
const ClassInfo& TTkNode::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTkNode, TNodeDocItem>("TTkNode");
  return info;
}

// Asks CollectData for the data matching TCustomTxSpaceItem's class info, then keeps only the
// entries whose dynamic_cast succeeds, so a null or differently typed entry never reaches the
// caller.
std::vector<TCustomTxSpaceItem*> TTkNode::Items() const {
  std::vector<TPersistent*> found;
  CollectData(found, TCustomTxSpaceItem::StaticClassInfo());
  std::vector<TCustomTxSpaceItem*> items;
  for (TPersistent* data : found) {
    if (auto* item = dynamic_cast<TCustomTxSpaceItem*>(data)) items.push_back(item);
  }
  return items;
}

// Trimming comes first, so "  HRB400 " is applied as "HRB400". The empty check returns before any
// item is touched, so a blank edit leaves fields and caption as they were. Caption and description
// both take the same trimmed value.
bool TTkNode::RenameGroup(const std::string& text, std::string_view field) {
  const std::string value(TrimBlanks(text));
  if (value.empty()) return false;
  for (TCustomTxSpaceItem* item : Items()) item->SetFieldValue(field, value);
  SetCaption(value);
  SetDescription(value);
  return true;
}

// Only a node whose Data is an item can be renamed; any other node returns false without a
// message.
bool TTkNode::RenameNumber(const std::string& text) {
  auto* item = dynamic_cast<TCustomTxSpaceItem*>(Data());
  if (!item) return false;
  std::string number(TrimBlanks(text));
  if (number.empty()) {
    CurrentPrompt().ShowMessage(std::string(t::kEmptyNumber));
    return false;
  }
  // Keeping the item's current number skips CanSetCaption, so the item is not refused as a
  // duplicate of itself.
  if (!SameText(number, item->Number()) && !item->CanSetCaption(number)) {
    CurrentPrompt().ShowMessage(std::string(t::kRenameRefused));
    return false;
  }
  // The item takes the number before the node's caption does, so the tree never shows a number the
  // item lacks.
  item->SetNumber(number);
  SetCaption(number);
  SetDescription(number);
  return true;
}

const ClassInfo& TNodeGjtkGjYt::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TNodeGjtkGjYt, TTkNode>("TNodeGjtkGjYt");
  return info;
}

// The use level renames the rebar figures' use field through RenameGroup.
bool TNodeGjtkGjYt::EditCaption(const std::string& text) {
  return RenameGroup(text, t::kFieldGjtYt);
}

const ClassInfo& TNodeGjtkGjbh::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TNodeGjtkGjbh, TTkNode>("TNodeGjtkGjbh");
  return info;
}

const ClassInfo& TNodeMbtkMbLx::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TNodeMbtkMbLx, TTkNode>("TNodeMbtkMbLx");
  return info;
}

// The type level renames the templates' type field through RenameGroup.
bool TNodeMbtkMbLx::EditCaption(const std::string& text) {
  return RenameGroup(text, t::kFieldMbtLx);
}

const ClassInfo& TNodeMbtkMbbh::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TNodeMbtkMbbh, TTkNode>("TNodeMbtkMbbh");
  return info;
}

}  // namespace vornak
