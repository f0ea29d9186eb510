// Library items: fields by name, numbers and keys, tree paths, snapshots.
#include "library/tk_items.h"

#include <charconv>

#include "drawing/index_def_list.h"
#include "library/library_texts.h"
#include "library/tk_nodes.h"
#include "persist/text/format.h"
#include "persist/text/text_codec.h"
#include "persist/object/undo_save_list.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

namespace t = library_texts;

// A decimal integer: optional sign and digits, blanks around; nothing else.
std::optional<int32_t> ParseDecimal(std::string_view text) {
  // Example: " +42 " trims to "+42", loses the plus and parses to 42. "4x", "+", "" and
  // out-of-range values all give nothing.
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters that from_chars would otherwise leave unread.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// ---- TCustomTxSpaceItem

const ClassInfo& TCustomTxSpaceItem::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomTxSpaceItem, TCustomIndexedDocItem>("TCustomTxSpaceItem");
  return info;
}

TCustomTxSpaceItem::TCustomTxSpaceItem(TRvPersistent* owner, std::unique_ptr<TCustomMbSpace> space)
    : TCustomIndexedDocItem(owner), TxSpace_(std::move(space)) {
  // The subclass constructors create the space without an owner, and it is attached here. space
  // must not be null, since it is dereferenced.
  TxSpace_->SetOwner(this);
}

TCustomTxSpaceItem::~TCustomTxSpaceItem() = default;

void TCustomTxSpaceItem::SetTxSpace(TCustomMbSpace* value) {
  // Copies contents into the held space. The held pointer never changes, so references taken from
  // TxSpace() stay valid; a null value or the held space itself is ignored.
  if (value && value != TxSpace_.get()) TxSpace_->Assign(*value);
}

bool TCustomTxSpaceItem::CanSetCaption(std::string& caption) {
  // Outside a collection any caption is accepted.
  return Owner() ? Owner()->CanSetCaption(caption) : true;
}

void TCustomTxSpaceItem::StoreNumber(std::string& field, const std::string& value) {
  if (field == value) return;
  // While locked, the value still changes and the collection still re-keys, but Changing and
  // Changed are not sent. AssignTo relies on this to copy without notifying.
  const bool notify = Lock() == 0;
  if (notify) Changing();
  field = value;
  // The owning list is told of the new caption after the field changes, so it can re-key the item
  // under its new number.
  if (auto* list = dynamic_cast<TRvUndoSavePersistentList*>(Owner())) list->ItemCaptionChanged(*this);
  if (notify) Changed();
}

void TCustomTxSpaceItem::StoreField(std::string& field, const std::string& value) {
  if (field == value) return;
  const bool notify = Lock() == 0;
  if (notify) Changing();
  field = value;
  if (notify) Changed();
}

TCustomNodeItem& TCustomTxSpaceItem::FillTreePath(TCustomNodeItem& root, const std::vector<std::string>& fields) {
  std::vector<std::string> levels;
  for (const std::string& field : fields) {
    // Fields the item has no tree level for are dropped. If none remain, the number's field is the
    // only level, so the item sits directly under root.
    if (HasLevel(field)) levels.push_back(field);
  }
  if (levels.empty()) levels.emplace_back(KeyField());
  TCustomNodeItem* node = &root;
  for (size_t i = 0; i < levels.size(); ++i) {
    const std::optional<TkFieldValue> field = FieldValue(levels[i]);
    // A field the item does not answer takes the number as its caption.
    const std::string value = field ? field->value : Number();
    const bool last = i + 1 == levels.size();
    TCustomNodeList* children = node->GetChildren();
    // Above the last level, an existing node with the same caption is shared. At the last level a
    // new node is always made, so two items with one number get two leaves. Example: for levels
    // {"GjtYt","Gjtbh"}, use "A" and number "7", an existing "A" node is reused, then a new "7"
    // node is added under it.
    if (const int at = children->IndexOfCaption(value); at >= 0 && !last) {
      node = children->Nodes(at);
      continue;
    }
    std::unique_ptr<TCustomNodeItem> level = CreateLevelNode(levels[i]);
    level->SetCaption(value);
    level->SetDescription(field ? field->display : value);
    node = node->AddChild(std::move(level));
  }
  // The leaf node points back at this item.
  node->SetData(this);
  return *node;
}

std::vector<std::string> TCustomTxSpaceItem::FieldsOrOwn(const std::vector<std::string>* fields) const {
  // A null list means the item's own index fields.
  return fields ? *fields : IndexFieldNames();
}

void TCustomTxSpaceItem::FillFieldDefs(TIndexDefList& list, const std::vector<std::string>* fields) const {
  for (const std::string& name : FieldsOrOwn(fields)) {
    const std::optional<TkFieldValue> field = FieldValue(name);
    // A name the item does not answer still adds a definition, with empty texts, so the
    // definitions line up with the field list.
    list.AddDefinition(field ? field->value : "", field ? field->display : "");
  }
}

std::vector<std::string> TCustomTxSpaceItem::IndexKeyList(const std::vector<std::string>& fields) const {
  std::vector<std::string> keys;
  // An empty field list also means the item's own index fields.
  for (const std::string& name : FieldsOrOwn(fields.empty() ? nullptr : &fields)) {
    const std::optional<TkFieldValue> field = FieldValue(name);
    keys.push_back(field ? field->value : "");
  }
  return keys;
}

void TCustomTxSpaceItem::SetFieldValues(const std::vector<std::string>& values) {
  const std::vector<std::string> fields = IndexFieldNames();
  // Values pair with index fields by position, up to the shorter list. Refused fields, the number
  // among them, are left unchanged.
  for (size_t i = 0; i < fields.size() && i < values.size(); ++i) SetFieldValue(fields[i], values[i]);
}

void TCustomTxSpaceItem::AssignTo(TPersistent& dest) const {
  TCustomIndexedDocItem::AssignTo(dest);
  // The space is copied only when the target is also a space item; the target keeps its own space
  // object.
  if (auto* target = dynamic_cast<TCustomTxSpaceItem*>(&dest)) target->TxSpace_->Assign(*TxSpace_);
}

void TCustomTxSpaceItem::WriteData(ValueWriter& writer) const {
  TCustomIndexedDocItem::WriteData(writer);
  // ReadData must read in this same order: base data first, then the space.
  TxSpace_->WriteData(writer);
}

void TCustomTxSpaceItem::ReadData(ValueReader& reader) {
  TCustomIndexedDocItem::ReadData(reader);
  TxSpace_->ReadData(reader);
}

// ---- TMbtkItem

const ClassInfo& TMbtkItem::StaticClassInfo() {
  using I = TMbtkItem;
  static const ClassInfo info = ClassInfo::Of<I, TCustomTxSpaceItem>(
      "TMbtkItem",
      {Property::String("Mbtbh", &I::Mbtbh, &I::SetMbtbh), Property::String("MbtLx", &I::MbtLx, &I::SetMbtLx),
       Property::Object<I>("TxSpace", [](const I& i) { return &i.TxSpace(); }, &I::SetTxSpace)});
  return info;
}

// The default item gets a TMbSpace; the protected constructor lets TGgtkItem supply a TGgSpace
// instead.
TMbtkItem::TMbtkItem(TRvPersistent* owner) : TMbtkItem(owner, std::make_unique<TMbSpace>()) {}

TMbtkItem::TMbtkItem(TRvPersistent* owner, std::unique_ptr<TCustomMbSpace> space)
    : TCustomTxSpaceItem(owner, std::move(space)), Mbtbh_(t::kNewMbtNumber), MbtLx_(t::kUndefined) {}

std::string_view TMbtkItem::KeyField() const { return t::kFieldMbtbh; }

std::unique_ptr<TCustomMbSpace> TMbtkItem::CreateSpace() { return std::make_unique<TMbSpace>(this); }

std::optional<TkFieldValue> TMbtkItem::FieldValue(std::string_view name) const {
  // Only the number is flagged as the key; the type is an ordinary field.
  if (SameText(name, t::kFieldMbtLx)) return TkFieldValue{MbtLx_, MbtLx_, false};
  if (SameText(name, t::kFieldMbtbh)) return TkFieldValue{Mbtbh_, Mbtbh_, true};
  return std::nullopt;
}

bool TMbtkItem::SetFieldValue(std::string_view name, const std::string& text) {
  // Only the type can be set here; the number goes through SetNumber so that it re-keys.
  if (!SameText(name, t::kFieldMbtLx)) return false;
  SetMbtLx(text);
  return true;
}

std::unique_ptr<TCustomNodeItem> TMbtkItem::CreateLevelNode(std::string_view field) const {
  if (SameText(field, t::kFieldMbtbh)) return std::make_unique<TNodeMbtkMbbh>();
  // Any field other than the number, unknown names included, becomes a type node.
  return std::make_unique<TNodeMbtkMbLx>();
}

void TMbtkItem::AssignTo(TPersistent& dest) const {
  TCustomTxSpaceItem::AssignTo(dest);
  auto* target = dynamic_cast<TMbtkItem*>(&dest);
  if (!target) return;
  // The lock silences Changing and Changed while the fields are copied; SetMbtbh still re-keys the
  // target in its collection.
  LockScope lock(*target);
  target->SetMbtbh(Mbtbh_);
  target->SetMbtLx(MbtLx_);
}

void TMbtkItem::WriteData(ValueWriter& writer) const {
  TCustomTxSpaceItem::WriteData(writer);
  // Written after the base and space data; ReadData reads the two strings back in this order.
  writer.WriteString(Mbtbh_);
  writer.WriteString(MbtLx_);
}

void TMbtkItem::ReadData(ValueReader& reader) {
  TCustomTxSpaceItem::ReadData(reader);
  Mbtbh_ = reader.ReadString();
  MbtLx_ = reader.ReadString();
}

// ---- TGgtkItem

const ClassInfo& TGgtkItem::StaticClassInfo() {
  // Registered as a TMbtkItem subclass, so InheritsFrom(TMbtkItem) holds for stirrup figures.
  static const ClassInfo info = ClassInfo::Of<TGgtkItem, TMbtkItem>("TGgtkItem");
  return info;
}

// Only the space differs from TMbtkItem.
TGgtkItem::TGgtkItem(TRvPersistent* owner) : TMbtkItem(owner, std::make_unique<TGgSpace>()) {}

std::unique_ptr<TCustomMbSpace> TGgtkItem::CreateSpace() { return std::make_unique<TGgSpace>(this); }

// ---- TGjTkItem

const ClassInfo& TGjTkItem::StaticClassInfo() {
  using I = TGjTkItem;
  static const ClassInfo info = ClassInfo::Of<I, TCustomTxSpaceItem>(
      "TGjTkItem",
      {Property::Integer("GjtZs", &I::GjtZs, &I::SetGjtZs), Property::String("GjTYt", &I::GjTYt, &I::SetGjTYt),
       Property::String("GjTBh", &I::GjTBh, &I::SetGjTBh), Property::String("GjTSm", &I::GjTSm, &I::SetGjTSm),
       Property::Object<I>("TxSpace", [](const I& i) { return &i.TxSpace(); }, &I::SetTxSpace)});
  return info;
}

TGjTkItem::TGjTkItem(TRvPersistent* owner)
    : TCustomTxSpaceItem(owner, std::make_unique<TGjSpace>()), GjTYt_(t::kUndefined), GjTBh_(t::kNewGjtNumber) {}

std::string_view TGjTkItem::KeyField() const { return t::kFieldGjtbh; }

std::unique_ptr<TCustomMbSpace> TGjTkItem::CreateSpace() { return std::make_unique<TGjSpace>(this); }

void TGjTkItem::SetGjtZs(int32_t value) {
  // Same pattern as StoreField, applied to the integer bend count: no change means no
  // notification.
  if (value == GjtZs_) return;
  const bool notify = Lock() == 0;
  if (notify) Changing();
  GjtZs_ = value;
  if (notify) Changed();
}

std::optional<TkFieldValue> TGjTkItem::FieldValue(std::string_view name) const {
  if (SameText(name, t::kFieldGjtZs)) {
    // The value is plain decimal text, so SetFieldValue can parse it back; only the display uses
    // the bends format.
    return TkFieldValue{std::to_string(GjtZs_), Format(t::kBendsDisplay, {GjtZs_}), false};
  }
  if (SameText(name, t::kFieldGjtYt)) return TkFieldValue{GjTYt_, GjTYt_, false};
  if (SameText(name, t::kFieldGjtbh)) return TkFieldValue{GjTBh_, GjTBh_, true};
  return std::nullopt;
}

bool TGjTkItem::SetFieldValue(std::string_view name, const std::string& text) {
  if (SameText(name, t::kFieldGjtZs)) {
    // Text that is not a whole decimal integer leaves the count unchanged and reports false.
    const std::optional<int32_t> bends = ParseDecimal(text);
    if (!bends) return false;
    SetGjtZs(*bends);
    return true;
  }
  if (SameText(name, t::kFieldGjtYt)) {
    SetGjTYt(text);
    return true;
  }
  return false;
}

bool TGjTkItem::HasLevel(std::string_view field) const {
  // GjtZs and GjTSm have no tree level, so FillTreePath leaves them out.
  return SameText(field, t::kFieldGjtYt) || SameText(field, t::kFieldGjtbh);
}

std::unique_ptr<TCustomNodeItem> TGjTkItem::CreateLevelNode(std::string_view field) const {
  if (SameText(field, t::kFieldGjtbh)) return std::make_unique<TNodeGjtkGjbh>();
  if (SameText(field, t::kFieldGjtYt)) return std::make_unique<TNodeGjtkGjYt>();
  return std::make_unique<TNodeDocItem>();
}

void TGjTkItem::AssignTo(TPersistent& dest) const {
  TCustomTxSpaceItem::AssignTo(dest);
  auto* target = dynamic_cast<TGjTkItem*>(&dest);
  if (!target) return;
  // The lock silences Changing and Changed while the fields are copied; SetGjTBh still re-keys the
  // target.
  LockScope lock(*target);
  target->SetGjtZs(GjtZs_);
  target->SetGjTYt(GjTYt_);
  target->SetGjTBh(GjTBh_);
  target->SetGjTSm(GjTSm_);
}

void TGjTkItem::WriteData(ValueWriter& writer) const {
  TCustomTxSpaceItem::WriteData(writer);
  // Field order here must match ReadData.
  writer.WriteInteger(GjtZs_);
  writer.WriteString(GjTYt_);
  writer.WriteString(GjTBh_);
  writer.WriteString(GjTSm_);
}

void TGjTkItem::ReadData(ValueReader& reader) {
  TCustomTxSpaceItem::ReadData(reader);
  GjtZs_ = reader.ReadInteger();
  GjTYt_ = reader.ReadString();
  GjTBh_ = reader.ReadString();
  GjTSm_ = reader.ReadString();
}

}  // namespace vornak
