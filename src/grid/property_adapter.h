// PropertyGridAdapter: any list of persistent objects of one item class as
// a grid, one column per published property (declaration order, base
// classes first); an object-valued property gives no column of its own but
// its properties become columns "prop.sub" (recursively).  Cells read and
// write the properties as text: integers in decimal, chars as small
// numbers, booleans "True"/"False", enumerations by member name, sets as
// "[a,b]", floats by FloatToStr.  A cell that does not convert, a
// read-only property or a setter's error is refused, and the other cells
// of the row are still written.
#pragma once

#include <memory>
#include <vector>

#include "grid/grid_adapter.h"

namespace vornak {

class PropertyInfo;
class TPersistent;
class TRvPersistent;
class TRvUndoSavePersistentList;
class ClassInfo;

class PropertyGridAdapter : public GridAdapter {
 public:
  // The nesting of object-valued properties followed at most.
  static constexpr int kMaxDepth = 4;

  // list: keeps the rows' items (not owned; it outlives the adapter);
  // itemClass: the class whose properties are the columns and of which new
  // rows are made (a temporary item is created to enumerate them).
  PropertyGridAdapter(TRvUndoSavePersistentList& list, const ClassInfo& itemClass);
  ~PropertyGridAdapter() override;

 protected:
  std::string ReadCell(int row, int column) const override;
  std::vector<int> WriteCells(int row, const std::vector<vornak::CellText>& cells) override;
  void CreatePending(int row) override;
  void CommitPending(int row) override;
  void DropPending(int row) override;
  void DeleteItem(int row) override;

 private:
  using Path = std::vector<const PropertyInfo*>;
  void AddColumns(const TPersistent& obj, const std::string& prefix, Path path, int depth);
  // The object holding the column's last property; null when a step is nil.
  TPersistent* Holder(int row, int column) const;

  TRvUndoSavePersistentList& list_;    // the items; outlives the adapter
  const ClassInfo& itemClass_;
  std::vector<Path> paths_;            // per column: the properties from the item down
  std::vector<TRvPersistent*> rows_;   // the rows' items (not owned)
  std::unique_ptr<TRvPersistent> pending_;  // an inserted row's item until posted
};

// A property's value as the grid shows it.
std::string PropertyText(const TPersistent& obj, const PropertyInfo& prop);
// Sets a property from the grid's text; false when the text does not fit the
// property, the property is read-only or its setter raised an Error.
bool SetPropertyText(TPersistent& obj, const PropertyInfo& prop, const std::string& text);

}  // namespace vornak
