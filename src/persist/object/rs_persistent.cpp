// TRsPersistent: change notifications and caption checks through the Owner.
#include "persist/object/rs_persistent.h"

#include "persist/object/loading.h"

namespace vornak {

const ClassInfo& TRsPersistent::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TRsPersistent, TRvPersistent>("TRsPersistent");
  return info;
}

void TRsPersistent::Changing() {
  if (Owner()) Owner()->Changing();
}

void TRsPersistent::Changed() {
  // A locked object, or one that is still loading, sends nothing on.
  if (Lock() != 0 || IsLoading()) return;
  // Holding the Lock makes any Changed call that comes back to this object while the Owner reacts
  // return at once.
  LockScope lock(*this);
  if (!Owner()) {
    ChangedWithoutOwner();
  } else if (Owner()->Lock() == 0) {
    // When the Owner is locked itself, the notification is dropped.
    Owner()->Changed();
  }
}

bool TRsPersistent::CanSetCaption(std::string& caption) {
  // The Owner can veto the caption or normalise it; a same class list does this for duplicates.
  return Owner() ? Owner()->CanSetCaption(caption) : true;
}

}  // namespace vornak
