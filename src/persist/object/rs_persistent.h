// TRsPersistent: a data object that passes change notifications and caption
// checks on to its Owner.
#pragma once

#include "persist/object/rv_persistent.h"

namespace vornak {

class TRsPersistent : public TRvPersistent {
  VORNAK_CLASS(TRsPersistent)

 public:
  using TRvPersistent::TRvPersistent;

  // The Owner's Changing, if there is an Owner.
  void Changing() override;
  // Unless locked or loading: with the Lock set for the moment, the Owner's
  // Changed (when the Owner is not locked itself), or NotifyChanged without
  // an Owner.
  void Changed() override;
  // The Owner's answer; true without an Owner.
  bool CanSetCaption(std::string& caption) override;

 protected:
  // Step 3 of Changed for an object without Owner (lists override it).
  virtual void ChangedWithoutOwner() { NotifyChanged(); }
};

}  // namespace vornak
