// TDocument: data with a page setup, the tools registered for it and the
// views that show it.  Concrete documents (figure documents, list documents,
// report documents) store the items; the base only notifies.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/doc_tool.h"
#include "drawing/logical_geometry.h"
#include "drawing/page_setup.h"
#include "persist/object/rv_persistent.h"

namespace vornak {

class Canvas;
class TCustomNodeList;
class TDocItem;
class TDocument;
class TDocView;

// A callback of the document: the document, the item (or null), the view (or null).
using DocumentEvent = std::function<void(TDocument&, TDocItem*, TDocView*)>;

// What UpdateViews asks of each view.
enum class ViewUpdate : uint8_t {
  Whole = 0,          // repaint the whole view
  OneItem = 1,        // repaint one item
  Items = 2,          // repaint each listed item (the view's selection when none)
  DropItems = 3,      // repaint and unselect each listed item (not in the list's own view)
};

// One registered tool: "name=caption" and the tool, owned by the document.
struct ToolEntry {
  std::string name;
  std::string caption;
  std::unique_ptr<TDocTool> tool;
};

class TDocument : public TRvPersistent {
  VORNAK_CLASS(TDocument)
 public:
  explicit TDocument(TRvPersistent* owner = nullptr);
  // Detaches every view first, then frees the tools.
  ~TDocument() override;

  // ---- page setup (0.1 mm); every setter ignores an unchanged value,
  // recomputes the page extent and notifies change.
  virtual uint8_t GetOrientation() const { return static_cast<uint8_t>(page_.Orientation()); }
  virtual void SetOrientation(uint8_t orientation);
  uint8_t PaperKind() const { return page_.PaperKind(); }
  void SetPaperKind(uint8_t kind);
  Extended PageWidth() const { return page_.PageWidth(); }
  Extended PageHeight() const { return page_.PageHeight(); }
  void SetPageWidth(Extended v);
  void SetPageHeight(Extended v);
  Extended MarginTop() const { return page_.MarginTop(); }
  Extended MarginBottom() const { return page_.MarginBottom(); }
  Extended MarginLeft() const { return page_.MarginLeft(); }
  Extended MarginRight() const { return page_.MarginRight(); }
  void SetMarginTop(Extended v);
  void SetMarginBottom(Extended v);
  void SetMarginLeft(Extended v);
  void SetMarginRight(Extended v);
  const PageSetup& Page() const { return page_; }
  // The current printer's paper in 0.1 mm (portrait), or nothing without
  // a printer (drawing_services.h).
  virtual std::optional<PaperSize> PrinterPaper() const;
  void RecomputePage() { page_.Recompute(PrinterPaper()); }

  // ---- tools and views
  // Registers a tool under a name (the text before "=" of the registry).
  void RegisterTool(std::string name, std::string caption, std::unique_ptr<TDocTool> tool);
  const std::vector<ToolEntry>& Tools() const { return tools_; }
  virtual TDocTool* FindTool(std::string_view name);
  const std::vector<TDocView*>& Views() const { return views_; }
  // Called by TDocView::SetDocument only.
  void AttachView(TDocView* view);
  void DetachView(TDocView* view);
  // Asks every view that is not printing to repaint (see ViewUpdate).
  void UpdateViews(ViewUpdate kind, const std::vector<TDocItem*>* items = nullptr,
                   TDocItem* item = nullptr);
  // Tells every view to show the document anew (refresh notification).
  void RefreshViews();

  // ---- pages and printing
  virtual int GetPageCount() const { return 1; }
  virtual int GetCurrentPage() const { return 1; }
  virtual void PageHook(int) {}
  virtual void SelectPage(int page);
  virtual void ResetHook() {}
  virtual Extended GetPrintScale(const TDocView* view) const;
  virtual void PrintHook(int, int, int) {}
  virtual void ExportToFile() {}

  // ---- pointer, status and geometry
  virtual bool CanAddItem() const { return true; }
  virtual ModelPoint GetMousePoint() const;
  virtual std::string GetStatusText() const;
  virtual ModelPoint GetSnappedPoint();
  // The format of the delete question; "%d" takes the number of items.
  virtual std::string GetDeleteQuestion() const;
  virtual ExtentSize GetExtent(const TDocView* view) const;
  virtual int GetGridStep() const { return 8; }
  virtual uint32_t GetBackColor() const { return 0xFFFFFF; }
  virtual void PaintHook() {}
  virtual LogicalPoint GetOrigin() const { return {}; }
  // The item at a logical point, of the class (any class when null).
  virtual TDocItem* ItemAt(LogicalPoint p, const TDocView* view, const ClassInfo* cls = nullptr);
  virtual void PaintBackground(Canvas& canvas);
  virtual void Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip);
  virtual Extended ToModelLength(Extended x) const { return x; }
  virtual Extended ToLogicalLength(Extended x) const { return x; }
  virtual void SetMousePos(LogicalPoint p) { mousePos_ = p; }
  LogicalPoint MousePos() const { return mousePos_; }
  virtual ModelPoint LogicalToModel(LogicalPoint p) const;
  virtual LogicalPoint ModelToLogical(ModelPoint q) const;
  virtual void ZoomChanged() {}

  // ---- items
  // Takes the item, stores it (appended, or before `before`), places it at a
  // logical point unless that is (0, 0), and tells the views.  Returns the
  // stored item, or null when the document refuses it (it is then freed).
  TDocItem* AddItem(std::unique_ptr<TDocItem> item, LogicalPoint at, TDocView* view);
  // As AddItem without placement, inserted before `before` (appended when
  // `before` is not found).
  TDocItem* InsertItem(std::unique_ptr<TDocItem> item, TDocItem* before, TDocView* view);
  // Detaches the item without freeing it; null when the document does not hold it.
  virtual std::unique_ptr<TDocItem> RemoveItem(TDocItem* item);
  virtual void Modified() {}
  void SelectInViews(TDocItem* item);
  virtual void GetAllItems(std::vector<TDocItem*>& list) const;
  // Adds the items that meet the rectangle: of the class when one is given.
  virtual void GetItemsInRect(const TDocView* view, const LogicalRect& rect,
                              std::vector<TDocItem*>& list, int mode,
                              const ClassInfo* cls = nullptr) const;
  // Tells the views, fires OnDeleteItem, removes and frees the item.
  virtual void DeleteItem(TDocItem* item, TDocView* view);
  virtual void ItemChanged(TDocItem* item, TDocView* view);
  virtual void Clear();
  // Z-order: position 0 is drawn last, on top.
  virtual void MoveBackward(TDocItem*) {}
  virtual void MoveForward(TDocItem*) {}
  virtual void SendToBack(TDocItem*) {}
  virtual void BringToFront(TDocItem*) {}
  virtual TDocItem* NextItem(int32_t) const { return nullptr; }
  virtual TDocItem* PreviousItem(int32_t) const { return nullptr; }

  // ---- undo
  virtual void SaveUndo() {}
  // Restores the content (in descendants; see ReplaceContent), then fires
  // OnUndoRedo.
  virtual void Undo(TDocView* view);
  virtual void Redo(TDocView* view);

  // ---- records (list documents)
  using FieldValues = std::vector<std::string>;
  virtual TDocItem* CreateItem(const FieldValues&) { return nullptr; }
  virtual TDocItem* InsertNewItem(const FieldValues&, TDocItem*) { return nullptr; }
  virtual TDocItem* AddCopyOf(const FieldValues&, const TDocItem&) { return nullptr; }
  virtual TDocItem* InsertCopyOf(const FieldValues&, const TDocItem&, TDocItem*) { return nullptr; }
  virtual void UpdateItem(const FieldValues& values, TDocItem* item);
  // A new node list for the tree views, or null (the caller owns it).
  virtual std::unique_ptr<TCustomNodeList> BuildTree();
  virtual std::unique_ptr<TCustomNodeList> BuildClassTree();

  // ---- snapshot form: Orientation, PaperKind (integers), then PageWidth,
  // PageHeight, MarginTop, MarginBottom, MarginLeft, MarginRight (Extended).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

  DocumentEvent OnAddItem;
  DocumentEvent OnDeleteItem;
  DocumentEvent OnUndoRedo;

 protected:
  // Storage of concrete documents: keeps the item (before `before`, or
  // appended) and returns it; the base keeps nothing.
  virtual TDocItem* StoreItem(std::unique_ptr<TDocItem> item, TDocItem* before);
  // Places a stored item at a logical point (figure documents).
  virtual void PlaceItem(TDocItem*, LogicalPoint, TDocView*) {}
  // The add notification: every view, then OnAddItem.
  void NotifyItemAdded(TDocItem* item, TDocView* view);
  // Fires OnUndoRedo; the views were reset before.
  void NotifyUndoRedo(TDocView* view);
  // Replaces the content (undo, redo, clear, a snapshot read or copy): every
  // view cancels its tool first, while the old items still exist; then
  // `replace` runs; then, also when it throws, every view resets.
  void ReplaceContent(const std::function<void()>& replace);
  // Runs a page setter: nothing when unchanged, else store, recompute, notify.
  template <class Store>
  void ChangePage(bool unchanged, Store store);

  LogicalPoint mousePos_;

 private:
  PageSetup page_;
  std::vector<ToolEntry> tools_;
  std::vector<TDocView*> views_;  // not owned
};

}  // namespace vornak
