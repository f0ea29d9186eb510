// TRvList: a plain list of persistent objects that it does not own (a
// selection, the clipboard's content), streamed as the property "P" holding
// its snapshot.
#pragma once

#include <functional>
#include <vector>

#include "persist/object/class_info.h"
#include "persist/object/snapshot.h"

namespace vornak {

class TRvList : public TPersistent {
  VORNAK_CLASS(TRvList)

 public:
  TRvList();
  ~TRvList() override;

  int Count() const { return static_cast<int>(items_.size()); }
  TRvPersistent* Items(int i) const;
  const std::vector<TRvPersistent*>& List() const { return items_; }

  // Snapshot: List ( String:className object-snapshot )* Null.  Reading
  // appends objects created with no owner, filled by ReadData, then Loaded;
  // the list keeps them alive until ReleaseOwned hands them over.
  virtual void ReadData(ValueReader& reader);
  virtual void WriteData(ValueWriter& writer) const;
  virtual int Add(TRvPersistent* obj);
  // Empties the list; the objects are not freed.
  virtual void Clear();
  virtual void Delete(int i);
  virtual void Exchange(int i, int j);
  virtual TRvPersistent* First() const { return Items(0); }
  virtual int IndexOf(const TRvPersistent* obj) const;
  virtual void Insert(int i, TRvPersistent* obj);
  virtual TRvPersistent* Last() const { return Items(Count() - 1); }
  virtual void Move(int from, int to);
  virtual int Remove(const TRvPersistent* obj);
  // Drops null entries.
  virtual void Pack();
  // compare(a, b) < 0 when a goes before b.
  virtual void Sort(const std::function<int(const TRvPersistent*, const TRvPersistent*)>& compare);

  // Hands over the objects that ReadData created (they stay listed).
  PersistentList ReleaseOwned();

  // Another TRvList gets the same objects (shared, not copied).
  void AssignTo(TPersistent& dest) const override;
  // "P": the snapshot, always present.
  void DefineProperties(TFiler& filer) override;

 private:
  void CheckIndex(int i) const;

  std::vector<TRvPersistent*> items_;  // not owned
  PersistentList owned_;               // objects created by ReadData
};

}  // namespace vornak
