// TDocItem: one element of a document (a figure, a record, a result row),
// with its bounds in logical units, running index and state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/doc_tool.h"
#include "drawing/logical_geometry.h"
#include "persist/object/rv_persistent.h"

namespace vornak {

class Canvas;
class TCustomNodeItem;
class TDocument;
class TDocView;
class TIndexDefList;

// Item options: items without kTransformable are skipped by mirror and
// offset commands.
using DocItemOptions = uint8_t;
inline constexpr DocItemOptions kTransformable = 1;

// The sizing cursor of a handle.
enum class HandleCursorKind : uint8_t { None, SizeNWSE, SizeNS, SizeNESW, SizeWE, UpArrow };

// The view's cursor for a handle's cursor (the arrow for none).
ToolCursor CursorOfHandle(HandleCursorKind kind);

class TDocItem : public TRvPersistent {
  VORNAK_CLASS(TDocItem)
 public:
  explicit TDocItem(TRvPersistent* owner = nullptr);

  const LogicalRect& Bounds() const { return bounds_; }
  // Bounds := CalcBounds.
  void UpdateBounds() { bounds_ = CalcBounds(); }
  TDocument* Document() const { return document_; }
  int32_t Index() const { return index_; }
  void SetIndex(int32_t index) { index_ = index; }
  uint8_t State() const { return state_; }
  void SetState(uint8_t state) { state_ = state; }
  DocItemOptions Options() const { return options_; }
  void SetOptions(DocItemOptions options) { options_ = options; }
  // A number that tells items apart, shown as "$" and 8 hex digits.
  uint32_t Identity() const { return identity_; }

  // The item's bounds in logical units; empty here.
  virtual LogicalRect CalcBounds() const { return {}; }
  virtual void SetDocument(TDocument* doc) { document_ = doc; }
  // Passes the document on to children (figure sets).
  virtual void PropagateDocument() {}
  virtual TDocItem* ItemAtPoint(LogicalPoint, int /*tolerance*/) { return nullptr; }
  virtual void Paint(Canvas&, TDocView&, const LogicalRect& /*clip*/) {}
  virtual bool HitTest(LogicalPoint, const TDocView&, bool /*handlesOnly*/) { return false; }
  virtual TRvPersistent* GetHandleObject(int) { return nullptr; }
  virtual void PaintOutline(Canvas&, TDocView&, const LogicalRect&) {}
  virtual void PaintHandles(Canvas&, int /*which*/, TDocView&) {}
  virtual HandleCursorKind HandleCursor(int index) const;
  // Drags handle `index` to a logical point, constrained by the view's move
  // mode (shapes implement it).
  virtual void MoveHandle(int /*index*/, LogicalPoint, TDocView*) {}
  virtual void ItemHook() {}
  // Becomes the single selection: notifies change.
  virtual void Selected(TDocView* view, LogicalPoint p);
  // Leaves a selection: the document's Modified.
  virtual void Deselected(TDocView* view);
  // Double-click entry: Invalidate.
  virtual void Activated(TDocView* view, LogicalPoint p);
  // A new item of the same class with the same owner, assigned from this one.
  virtual std::unique_ptr<TDocItem> Clone() const;
  // The view repaints the item's area; without a view, notify change.
  virtual void Invalidate(TDocView* view);
  virtual LogicalRect GetViewRect(const TDocView*) const { return bounds_; }
  // Translation by logical offsets (shapes implement it).
  virtual void MoveBy(TDocView*, Extended /*dx*/, Extended /*dy*/) {}
  // One entry captioned with the class name, one "$" + the identity.
  virtual void FillFieldDefs(TIndexDefList& list, const std::vector<std::string>* fields) const;

  // ---- record-side hooks (list documents and project records)
  virtual void FillTreeNode(TCustomNodeItem&) {}
  virtual void SetFieldValues(const std::vector<std::string>&) {}
  virtual bool ValidateValues(const std::vector<std::string>&) const { return true; }
  virtual bool IsKeyField(int) const { return false; }
  virtual bool IsValueField(int) const { return false; }
  virtual void FillClassNode(TCustomNodeItem&) {}
  virtual void FillSecondNode(TCustomNodeItem&) {}
  virtual std::vector<std::string> IndexKeyList(const std::vector<std::string>& fields) const;
  virtual void InitAfterCreate() {}
  virtual TRvPersistent* CurrentProject() const { return nullptr; }
  virtual std::string KeyText() const { return {}; }

  // Snapshot form: the TRvPersistent data, then Index as integer.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  LogicalRect bounds_;
  TDocument* document_ = nullptr;  // the owning document; not owned

 private:
  int32_t index_ = -1;
  uint8_t state_ = 0;
  DocItemOptions options_ = kTransformable;
  uint32_t identity_;
};

}  // namespace vornak
