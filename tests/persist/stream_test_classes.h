// A small class tree for the object stream tests: a document with a nested
// point, a sorted same list of floors, an undo-save list of figures, inline
// font, pen, brush, string list and picture.
#pragma once

#include <string>
#include <vector>

#include "persist/object/cap_persistent.h"
#include "persist/object/class_registry.h"
#include "persist/object/graphic_objects.h"
#include "persist/object/loading.h"
#include "persist/object/picture.h"
#include "persist/object/same_class_list.h"
#include "persist/object/string_list.h"

namespace vornak::test {

class TTestPoint : public TRvPersistent {
  VORNAK_CLASS(TTestPoint)
 public:
  using TRvPersistent::TRvPersistent;
  Extended x = 0, y = 0;
  void AssignTo(TPersistent& dest) const override {
    if (auto* p = dynamic_cast<TTestPoint*>(&dest)) p->x = x, p->y = y;
  }
};

// 层 floor: Caption, Csh 层号 floor number, Chsm 层说明 floor name, Cg 层高 storey height (mm).
class TTestFloor : public TCapPersistent {
  VORNAK_CLASS(TTestFloor)
 public:
  using TCapPersistent::TCapPersistent;
  int32_t Csh = 0;
  std::string Chsm;
  Extended Cg = 0;
  // Records the Lock and Loading state seen by the Chsm setter.
  void SetChsm(std::string s) {
    Chsm = std::move(s);
    lockedWhenSet = Lock() != 0;
    loadingWhenSet = IsLoading();
  }
  bool lockedWhenSet = false, loadingWhenSet = false;
};

class TTestFloorList : public TRvSameClassList {
  VORNAK_CLASS(TTestFloorList)
 public:
  explicit TTestFloorList(TRvPersistent* owner = nullptr) : TRvSameClassList(owner) {
    SetItemClass(TTestFloor::StaticClassInfo());
    SetSorted(true);
  }
};

class TTestText : public TCapPersistent {
  VORNAK_CLASS(TTestText)
 public:
  using TCapPersistent::TCapPersistent;
  std::string Text;
  TRvFont Font;
  TRvPen PPen;
  TRvBrush PBrush;
};

class TTestLine : public TCapPersistent {
  VORNAK_CLASS(TTestLine)
 public:
  using TCapPersistent::TCapPersistent;
  TTestPoint Qd;  // 起点 start point
};

class TTestFigures : public TRvUndoSavePersistentList {
  VORNAK_CLASS(TTestFigures)
 public:
  using TRvUndoSavePersistentList::TRvUndoSavePersistentList;
};

enum TTestKind : uint8_t { tkPlain, tkBeam, tkSlab };

class TTestDoc : public TCapPersistent {
  VORNAK_CLASS(TTestDoc)
 public:
  explicit TTestDoc(TRvPersistent* owner = nullptr)
      : TCapPersistent(owner), Floors(this), Figures(this), Origin(this) {}
  int32_t Version = 1;
  bool Active = true;           // published with default true
  Extended Ratio = 1.5;         // a fresh document's ratio is not 0
  std::string Title = "无标题";  // nor is its title empty
  Extended Zero = 0;
  std::string Note;
  int64_t Kind = tkPlain;
  int64_t Options = 0;          // set of {opA, opB, opC}
  int32_t Color = 0;            // TColor
  int32_t Cursor = 0;           // TCursor
  int64_t Mark = 'A';           // char
  TTestFloorList Floors;
  TTestFigures Figures;
  TTestPoint Origin;
  TRvStringList Cysz;
  TRvPicture Pic;
};

// Registers the classes once; returns true.
bool RegisterTestClasses();

}  // namespace vornak::test
