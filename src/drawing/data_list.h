// TDataList: a same-class list of records with a title and its index fields
// (the field names that order the index tree).
#pragma once

#include <string>
#include <vector>

#include "persist/object/same_class_list.h"
#include "persist/object/string_list.h"

namespace vornak {

class TDataList : public TRvSameClassList {
  VORNAK_CLASS(TDataList)
 public:
  explicit TDataList(TRvPersistent* owner = nullptr);

  // Shown as the description of tree roots.
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  const TRvStringList& IndexFields() const { return indexFields_; }
  TRvStringList& IndexFields() { return indexFields_; }
  void SetIndexFields(std::vector<std::string> fields) { indexFields_.SetLines(std::move(fields)); }

  // The published integer, enumeration, floating-point and string properties
  // of the item class, each as its name, followed by "{" + translation + "}"
  // when the dictionary translates the name to something else.
  std::vector<std::string> ListFieldNames() const;
  // Record i's values of those fields, as texts.
  std::vector<std::string> ListFieldValues(int i) const;

  // Copies the records and the index fields.
  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the same-class list data: the number of index fields,
  // then each name.
  void ReadData(ValueReader& reader) override;
  void WriteData(ValueWriter& writer) const override;

 private:
  std::string title_;
  TRvStringList indexFields_;
};

}  // namespace vornak
