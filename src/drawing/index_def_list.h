// Index definitions: TIndexCapPersistent, a captioned entry whose caption is
// kept exactly as given, and TIndexDefList, the list of such entries that an
// item fills with its index fields (duplicates always accepted).
#pragma once

#include <string>

#include "persist/object/cap_persistent.h"
#include "persist/object/same_class_list.h"

namespace vornak {

class TIndexCapPersistent : public TCapPersistent {
  VORNAK_CLASS(TIndexCapPersistent)
 public:
  using TCapPersistent::TCapPersistent;
  // Index captions keep their blanks.
  void NormalizeCaption(std::string&) override {}
};

class TIndexDefList : public TRvSameClassList {
  VORNAK_CLASS(TIndexDefList)
 public:
  explicit TIndexDefList(TRvPersistent* owner = nullptr);
  // Duplicate numbers are accepted without asking.
  bool CanSetCaption(std::string&) override { return true; }
  // Appends an entry with the caption and description.
  TIndexCapPersistent& AddDefinition(const std::string& caption, const std::string& description = {});
  std::string CaptionAt(int i) const;
};

}  // namespace vornak
