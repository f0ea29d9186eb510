// Index definitions.
#include "drawing/index_def_list.h"

namespace vornak {

// Built once, on first call; it registers the class under TCapPersistent with the caption and
// description properties that index entries store.
const ClassInfo& TIndexCapPersistent::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TIndexCapPersistent, TCapPersistent>(
      "TIndexCapPersistent",
      {TCapPersistent::CaptionProperty(), TCapPersistent::DescriptionProperty()});
  return info;
}

const ClassInfo& TIndexDefList::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TIndexDefList, TRvSameClassList>("TIndexDefList");
  return info;
}

// Setting the item class makes AddNew create TIndexCapPersistent entries, which the static_cast in
// AddDefinition depends on.
TIndexDefList::TIndexDefList(TRvPersistent* owner) : TRvSameClassList(owner) {
  SetItemClass(TIndexCapPersistent::StaticClassInfo());
}

TIndexCapPersistent& TIndexDefList::AddDefinition(const std::string& caption,
                                                  const std::string& description) {
  auto& entry = static_cast<TIndexCapPersistent&>(*AddNew());
  entry.SetCaption(caption);
  entry.SetDescription(description);
  return entry;
}

// ItemCaption fills an out-parameter; this wraps it as a returned string.
std::string TIndexDefList::CaptionAt(int i) const {
  std::string caption;
  ItemCaption(i, caption);
  return caption;
}

}  // namespace vornak
