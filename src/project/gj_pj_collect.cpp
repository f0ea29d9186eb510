// The project's stirrup layouts.
#include "project/gj_pj_collect.h"

#include "persist/stream/value_stream.h"
#include "project/layout_nodes.h"
#include "project/model_texts.h"

namespace vornak {

// ---- TGjPjkItem

const ClassInfo& TGjPjkItem::StaticClassInfo() {
  using I = TGjPjkItem;
  // PjData's getter returns the held element and its setter copies into it; the held element
  // itself is never swapped.
  static const ClassInfo info = ClassInfo::Of<I, TCustomIndexedDocItem>(
      "TGjPjkItem", {Property::String("PjBh", &I::PjBh, &I::SetPjBh),
                     Property::Object<I>("PjData", [](const I& i) { return &i.PjData(); }, &I::SetPjData)});
  return info;
}

// The default item holds a stirrup-layout element, numbered with the default layout number text.
TGjPjkItem::TGjPjkItem(TRvPersistent* owner)
    : TGjPjkItem(owner, ElementRole::StirrupLayout, model_texts::kLayoutNumber) {}

TGjPjkItem::TGjPjkItem(TRvPersistent* owner, ElementRole role, std::string_view pjbh)
    : TCustomIndexedDocItem(owner), PjBh_(pjbh), PjData_(CreateRecordElement(role)) {
  // The item owns the element through PjData_ and links itself as the element's owner.
  PjData_->SetOwner(this);
}

TGjPjkItem::~TGjPjkItem() = default;

void TGjPjkItem::SetPjBh(const std::string& value) {
  if (value == PjBh_) return;
  // Changing and Changed fire only when the item is not locked.
  const bool notify = Lock() == 0;
  if (notify) Changing();
  PjBh_ = value;
  // The re-key happens even while the item is locked, so the list's lookup by caption follows the
  // new number.
  if (auto* list = dynamic_cast<TRvUndoSavePersistentList*>(Owner())) list->ItemCaptionChanged(*this);
  if (notify) Changed();
}

void TGjPjkItem::SetPjData(TRecordElement* value) {
  // Null, or the held element itself, is ignored; otherwise value's data is copied into the
  // element already held.
  if (!value || value == PjData_.get()) return;
  Changing();
  value->AssignTo(*PjData_);
  Changed();
}

bool TGjPjkItem::CanSetCaption(std::string& caption) {
  // The owner decides whether a caption is allowed; with no owner any caption is accepted.
  return Owner() ? Owner()->CanSetCaption(caption) : true;
}

void TGjPjkItem::SetDocument(TDocument* doc) {
  TCustomIndexedDocItem::SetDocument(doc);
  // The element follows its item into the document.
  PjData_->SetDocument(doc);
}

void TGjPjkItem::NotifyChanged() {
  // The element is notified before the item.
  PjData_->NotifyChanged();
  TCustomIndexedDocItem::NotifyChanged();
}

std::unique_ptr<TNodeDocItem> TGjPjkItem::NewLeafNode() { return NewLayoutNode(*this); }

void TGjPjkItem::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TGjPjkItem*>(&dest);
  // A target of another class gets only the base copy.
  if (!target) return TCustomIndexedDocItem::AssignTo(dest);
  TCustomIndexedDocItem::AssignTo(dest);
  // Going through SetPjBh re-keys the target in its list and notifies the change.
  target->SetPjBh(PjBh_);
  PjData_->AssignTo(*target->PjData_);
}

void TGjPjkItem::WriteData(ValueWriter& writer) const {
  TCustomIndexedDocItem::WriteData(writer);
  writer.WriteString(PjBh_);
  // The element's data follows inline with no class name, so ReadData must find an element of the
  // same class, as fixed by the constructor's role.
  PjData_->WriteData(writer);
}

void TGjPjkItem::ReadData(ValueReader& reader) {
  TCustomIndexedDocItem::ReadData(reader);
  PjBh_ = reader.ReadString();
  PjData_->ReadData(reader);
}

// ---- TGjPjCollect

const ClassInfo& TGjPjCollect::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjPjCollect, TDataList>("TGjPjCollect");
  return info;
}

TGjPjCollect::TGjPjCollect(TRvPersistent* owner) : TDataList(owner) {
  SetItemClass(TGjPjkItem::StaticClassInfo());
  SetTitle(std::string(model_texts::kGjPjCollectTitle));
  SetIndexFields({"Pjbh"});
}

TGjPjkItem* TGjPjCollect::Find(std::string_view pjbh) const {
  // The lookup is by caption, which is PjBh.
  const int i = IndexOfCaption(pjbh);
  return i >= 0 ? ItemAs<TGjPjkItem>(i) : nullptr;
}

}  // namespace vornak
