// TRvSameClassList: a same list of captioned items that asks before it
// accepts a duplicate caption.
#pragma once

#include "persist/object/same_persistent_list.h"

namespace vornak {

class TRvSameClassList : public TRvSamePersistentList {
  VORNAK_CLASS(TRvSameClassList)

 public:
  // ItemClass is TCapPersistent.
  explicit TRvSameClassList(TRvPersistent* owner = nullptr);

  // When an item already has the caption, asks "编号:" + caption +
  // " 重复,是否确定?" with OK and Cancel; true only for OK.
  bool CanSetCaption(std::string& caption) override;
  // A TCapPersistent item shows Caption + " : " + Description.
  void ItemText(int i, std::string& s) const override;
};

}  // namespace vornak
