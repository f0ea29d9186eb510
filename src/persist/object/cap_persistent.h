// TCapPersistent: a data object with a Caption (its key in lists) and a
// Description.
#pragma once

#include <string>

#include "persist/object/rs_persistent.h"

namespace vornak {

class TCapPersistent : public TRsPersistent {
  VORNAK_CLASS(TCapPersistent)

 public:
  // A new object's Caption is "编号", its Description empty.
  explicit TCapPersistent(TRvPersistent* owner = nullptr);

  const std::string& Caption() const { return caption_; }
  // Under Lock: stores s as it is.  Otherwise normalises s, ignores a change
  // of letter case only, asks CanSetCaption, signals Changing, stores s and
  // lets an owning list re-key the item.
  void SetCaption(std::string s);

  std::string GetCaption() const override { return caption_; }
  std::string GetDescription() const override { return description_; }
  void SetDescription(const std::string& s) override { description_ = s; }
  // Copies Caption and Description into another TCapPersistent (under its Lock).
  void AssignTo(TPersistent& dest) const override;
  // Snapshot: Caption (string), Description (string).
  void ReadData(ValueReader& reader) override;
  void WriteData(ValueWriter& writer) const override;

  // Trims leading and trailing blanks.
  virtual void NormalizeCaption(std::string& s);

  // The published properties `Caption` and `Description` for descendants
  // that publish them.
  static PropertyInfo CaptionProperty();
  static PropertyInfo DescriptionProperty();

 private:
  std::string caption_;
  std::string description_;
};

}  // namespace vornak
