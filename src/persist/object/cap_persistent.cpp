// TCapPersistent: captions, their normalisation and the caption snapshot.
#include "persist/object/cap_persistent.h"

#include "persist/text/persist_texts.h"
#include "persist/text/text_codec.h"
#include "persist/object/undo_save_list.h"
#include "persist/stream/value_stream.h"

namespace vornak {

const ClassInfo& TCapPersistent::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCapPersistent, TRsPersistent>("TCapPersistent");
  return info;
}

PropertyInfo TCapPersistent::CaptionProperty() {
  return Property::String("Caption", &TCapPersistent::Caption, &TCapPersistent::SetCaption);
}

PropertyInfo TCapPersistent::DescriptionProperty() {
  return Property::String("Description", &TCapPersistent::GetDescription,
                          &TCapPersistent::SetDescription);
}

// A new object starts with the default caption text from texts::kNewCaption.
TCapPersistent::TCapPersistent(TRvPersistent* owner)
    : TRsPersistent(owner), caption_(texts::kNewCaption) {}

// Under a lock the text is stored as given, with no normalising, veto, Changing or list
// notification. AssignTo relies on this.
void TCapPersistent::SetCaption(std::string s) {
  if (Lock() != 0) {
    caption_ = std::move(s);
    return;
  }
  NormalizeCaption(s);
  // A change of letter case alone is dropped: with the caption "abc", SetCaption("ABC") keeps
  // "abc".
  if (SameText(s, caption_)) return;
  if (!CanSetCaption(s)) return;
  Changing();
  caption_ = std::move(s);
  // The owning list is told only after the new caption is stored.
  if (auto* list = dynamic_cast<TRvUndoSavePersistentList*>(Owner())) list->ItemCaptionChanged(*this);
}

void TCapPersistent::NormalizeCaption(std::string& s) { s = std::string(TrimBlanks(s)); }

// A destination that is not a TCapPersistent is left untouched; the base AssignTo is not called.
// The lock makes the target's SetCaption store the text raw.
void TCapPersistent::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TCapPersistent*>(&dest);
  if (!target) return;
  LockScope lock(*target);
  target->SetCaption(caption_);
  target->SetDescription(GetDescription());
}

// Fields are read directly, skipping normalisation. The order must match WriteData.
void TCapPersistent::ReadData(ValueReader& reader) {
  TRsPersistent::ReadData(reader);
  caption_ = reader.ReadString();
  description_ = reader.ReadString();
}

void TCapPersistent::WriteData(ValueWriter& writer) const {
  TRsPersistent::WriteData(writer);
  writer.WriteString(caption_);
  writer.WriteString(description_);
}

}  // namespace vornak
