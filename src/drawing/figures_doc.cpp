// The figures document: content, coordinate conversions, z-order and undo.
// Snapping and the status text are in figures_doc_snap.cpp.
#include "drawing/figures_doc.h"

#include "drawing/canvas.h"
#include "drawing/deferred_calls.h"
#include "drawing/doc_item.h"
#include "drawing/doc_view.h"
#include "drawing/node_doc_item.h"
#include "persist/object/class_registry.h"
#include "persist/text/translate.h"
#include "persist/text/errors.h"
#include "persist/text/rounding.h"
#include "persist/stream/value_stream.h"

namespace vornak {

const ClassInfo& TCustomFiguresDoc::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomFiguresDoc, TDocument>("TCustomFiguresDoc");
  return info;
}

TCustomFiguresDoc::TCustomFiguresDoc(TRvPersistent* owner) : TDocument(owner) {
  // Undo recording is on from construction.
  undo_.SetEnabled(true);
}

TCustomFiguresDoc::~TCustomFiguresDoc() = default;

void TCustomFiguresDoc::EnsureFigureSet() {
  // The set is created on first need only.
  if (!figureSet_) AdoptFigureSet(CreateFigureSet());
}

void TCustomFiguresDoc::AdoptFigureSet(std::unique_ptr<TDocItem> set) {
  // A set without FigureSetInterface throws before any member changes, so the current set stays
  // and the rejected one is destroyed with its unique_ptr.
  auto* asSet = dynamic_cast<FigureSetInterface*>(set.get());
  if (!asSet) throw EFilerError("Invalid stream format");
  // figureSet_ owns the set and set_ views the same object through its interface. The two are
  // always replaced together.
  figureSet_ = std::move(set);
  set_ = asSet;
  figureSet_->SetOwner(this);
  LinkFigureSet();
}

void TCustomFiguresDoc::LinkFigureSet() {
  if (!figureSet_) return;
  // The document is linked and propagated to the members first; then the set is updated and its
  // bounds are computed.
  figureSet_->SetDocument(this);
  figureSet_->PropagateDocument();
  set_->UpdateSet();
  figureSet_->UpdateBounds();
}

void TCustomFiguresDoc::SetFigures(const TDocItem& set) {
  // There is nothing to do without a set or when the source is the document's own set.
  if (!figureSet_ || &set == figureSet_.get()) return;
  ReplaceContent([&] {
    figureSet_->Assign(set);
    LinkFigureSet();
  });
  Changed();
}

// Without a set, a default-constructed frame is used.
FigureSetFrame TCustomFiguresDoc::Frame() const { return set_ ? set_->Frame() : FigureSetFrame{}; }

// ---- coordinates

ExtentSize TCustomFiguresDoc::GetExtent(const TDocView*) const {
  // The extent is the width and height of the normalized bounds, or empty without a set.
  if (!figureSet_) return {};
  LogicalRect b = figureSet_->Bounds().Normalized();
  return {static_cast<Extended>(b.Width()), static_cast<Extended>(b.Height())};
}

LogicalPoint TCustomFiguresDoc::GetOrigin() const {
  FigureSetFrame f = Frame();
  // Example: with unitFactor 10, yd.x 5, absx 2 and scale 1, the origin x is Round(10 * (5 - 2 *
  // 1)) = 30.
  return {static_cast<int32_t>(Round(f.unitFactor * (f.yd.x - f.absx * f.scale))),
          static_cast<int32_t>(Round(f.unitFactor * (f.yd.y - f.absy * f.scale)))};
}

Extended TCustomFiguresDoc::ToLogicalLength(Extended x) const {
  FigureSetFrame f = Frame();
  // Example: with unitFactor 10 and scale 2, 3 model units give 60 logical units, and
  // ToModelLength(60) gives 3 back.
  return f.unitFactor * x * f.scale;
}

Extended TCustomFiguresDoc::ToModelLength(Extended x) const {
  FigureSetFrame f = Frame();
  return x / f.scale / f.unitFactor;
}

ModelPoint TCustomFiguresDoc::LogicalToModel(LogicalPoint p) const {
  FigureSetFrame f = Frame();
  // This is the unrounded inverse of ModelToLogical. With unitFactor 10, scale 2 and yd.x 5,
  // logical 110 gives (110 - 50) / 2 / 10 = 3, and ModelToLogical maps 3 back to 110.
  return {(p.x - f.unitFactor * f.yd.x) / f.scale / f.unitFactor,
          (p.y - f.unitFactor * f.yd.y) / f.scale / f.unitFactor};
}

LogicalPoint TCustomFiguresDoc::ModelToLogical(ModelPoint q) const {
  FigureSetFrame f = Frame();
  return {static_cast<int32_t>(Round(f.unitFactor * f.scale * q.x + f.unitFactor * f.yd.x)),
          static_cast<int32_t>(Round(f.unitFactor * f.scale * q.y + f.unitFactor * f.yd.y))};
}

TDocItem* TCustomFiguresDoc::ItemAt(LogicalPoint p, const TDocView* view, const ClassInfo* cls) {
  if (!set_) return nullptr;
  // The hit test runs in model units, with a tolerance converted from the view.
  return set_->FigureAtPoint(LogicalToModel(p), HitTolerance(view), cls);
}

Extended TCustomFiguresDoc::HitTolerance(const TDocView* view) const {
  // A missing view or a zoom of 0 or less counts as 1. Dividing by zoom keeps the tolerance the
  // same on screen; zoom 2 halves the logical tolerance.
  Extended zoom = view && view->Zoom() > 0 ? view->Zoom() : 1;
  return ToModelLength(kHitLogical / zoom);
}

void TCustomFiguresDoc::Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) {
  // The background is filled only on screen, not when printing.
  if (!view.Printing()) {
    canvas.SetBrush(Brush{static_cast<Color>(GetBackColor()), BrushStyle::Solid});
    canvas.FillRect(clip);
  }
  if (figureSet_) figureSet_->Paint(canvas, view, clip);
  PaintSnapMarker(canvas, view);
  // Broken figures are resolved later, outside painting. The weak_ptr makes the deferred call do
  // nothing if the document is gone by then. Each such paint posts another call.
  if (!broken_.empty()) {
    std::weak_ptr<bool> alive = alive_;
    PostDeferredCall([this, alive] {
      if (alive.lock()) ResolveBrokenFigures();
    });
  }
}

// ---- items

TDocItem* TCustomFiguresDoc::StoreItem(std::unique_ptr<TDocItem> item, TDocItem* before) {
  // Non-figures are rejected, and the item is destroyed with its unique_ptr.
  if (!set_ || !dynamic_cast<FigureInterface*>(item.get())) return nullptr;
  // The raw pointer is taken before ownership moves into the set.
  TDocItem* stored = item.get();
  set_->AddFigure(std::move(item));
  stored->SetDocument(this);
  stored->PropagateDocument();
  if (before) {
    // When before is not in the set, the new item stays where AddFigure put it.
    int target = set_->PositionOf(before);
    if (target >= 0) set_->MoveFigure(set_->PositionOf(stored), target - 1);
  }
  return stored;
}

void TCustomFiguresDoc::PlaceItem(TDocItem* item, LogicalPoint at, TDocView* view) {
  auto* figure = dynamic_cast<FigureInterface*>(item);
  if (!figure) return;
  // The current snapped point is used when snapping is on and a locating point is current.
  // Otherwise the click is converted and the offset mode applied.
  ModelPoint p = snapMode_ != 0 && currentLocating_ >= 0
                     ? GetSnappedPoint()
                     : ApplyOffsetMode(PickedPoint(LogicalToModel(at))).point;
  figure->PlaceAt(view, p);
  // Bounds are recomputed after placing, because placing can move the figure.
  item->UpdateBounds();
}

std::unique_ptr<TDocItem> TCustomFiguresDoc::RemoveItem(TDocItem* item) {
  if (!set_ || !item) return nullptr;
  // The detached item goes back to the caller with its document cleared, or nullptr when it was
  // not in the set.
  std::unique_ptr<TDocItem> removed = set_->RemoveFigure(item);
  if (removed) removed->SetDocument(nullptr);
  return removed;
}

void TCustomFiguresDoc::GetAllItems(std::vector<TDocItem*>& list) const {
  if (!set_) return;
  // Appends to the list without clearing it first.
  for (int i = 0; i < set_->FigureCount(); ++i) list.push_back(set_->Figure(i));
}

void TCustomFiguresDoc::GetItemsInRect(const TDocView*, const LogicalRect& rect,
                                       std::vector<TDocItem*>& list, int,
                                       const ClassInfo* cls) const {
  if (!set_) return;
  LogicalRect area = rect.Normalized();
  std::vector<TDocItem*> candidates;
  // With a class, only members of that class are candidates. A figure counts when its bounds touch
  // the rectangle, not only when they lie inside it.
  if (cls) {
    set_->MembersOfClass(*cls, candidates);
  } else {
    for (int i = 0; i < set_->FigureCount(); ++i) candidates.push_back(set_->Figure(i));
  }
  for (TDocItem* figure : candidates) {
    if (figure->Bounds().Normalized().Touches(area)) list.push_back(figure);
  }
}

void TCustomFiguresDoc::Clear() {
  ReplaceContent([this] {
    // The old set is dropped before a fresh one is adopted. The locating points go too, since they
    // came from the old set.
    figureSet_.reset();
    set_ = nullptr;
    AdoptFigureSet(CreateFigureSet());
    ForgetLocatingPoints();
  });
}

void TCustomFiguresDoc::ForgetLocatingPoints() {
  locatingPoints_.clear();
  cached_.clear();
  // -1 means no current locating point; PlaceItem then skips snapping.
  currentLocating_ = -1;
}

// ---- z-order: position 0 is on top

void TCustomFiguresDoc::MoveBackward(TDocItem* item) {
  int at = set_ ? set_->PositionOf(item) : -1;
  // Backward means toward the last position. An item already at the bottom stays.
  if (at >= 0 && at + 1 < set_->FigureCount()) set_->MoveFigure(at, at + 1);
}

void TCustomFiguresDoc::MoveForward(TDocItem* item) {
  int at = set_ ? set_->PositionOf(item) : -1;
  if (at > 0) set_->MoveFigure(at, at - 1);
}

void TCustomFiguresDoc::SendToBack(TDocItem* item) {
  int at = set_ ? set_->PositionOf(item) : -1;
  // The item is moved to the last position, the bottom.
  if (at >= 0 && at + 1 < set_->FigureCount()) set_->MoveFigure(at, set_->FigureCount() - 1);
}

void TCustomFiguresDoc::BringToFront(TDocItem* item) {
  int at = set_ ? set_->PositionOf(item) : -1;
  // The item is moved to position 0, the top.
  if (at > 0) set_->MoveFigure(at, 0);
}

TDocItem* TCustomFiguresDoc::NextItem(int32_t index) const {
  return set_ ? set_->NextFigure(index) : nullptr;
}

TDocItem* TCustomFiguresDoc::PreviousItem(int32_t index) const {
  return set_ ? set_->PreviousFigure(index) : nullptr;
}

// ---- undo

void TCustomFiguresDoc::SaveUndo() { undo_.SaveUndo(*this); }

// A restored snapshot replaces the set and resets the views (ReadData).
void TCustomFiguresDoc::Undo(TDocView* view) {
  undo_.Undo(*this);
  NotifyUndoRedo(view);
}

void TCustomFiguresDoc::Redo(TDocView* view) {
  undo_.Redo(*this);
  NotifyUndoRedo(view);
}

// ---- tree

std::unique_ptr<TCustomNodeList> TCustomFiguresDoc::BuildTree() {
  auto tree = std::make_unique<TCustomNodeList>();
  // Without a set, the tree is returned empty.
  if (!figureSet_) return tree;
  auto root = std::make_unique<TNodeDocItem>();
  root->SetCaption(figureSet_->ClassName());
  root->SetDescription(Translate(figureSet_->ClassName()));
  root->SetData(figureSet_.get());
  root->SetImageIndex(figureSet_->GetImageIndex());
  root->SetDocument(this);
  // The root's pointer is kept so property nodes can be added after the tree takes ownership.
  TNodeDocItem* rootNode = root.get();
  tree->Add(std::move(root));
  figureSet_->AddPropertyNodes(*rootNode);
  return tree;
}

// ---- snapshot

void TCustomFiguresDoc::WriteData(ValueWriter& writer) const {
  TDocument::WriteData(writer);
  // The class name comes first so ReadData can create the right class. It is empty when there is
  // no set, and no set data follows.
  writer.WriteString(figureSet_ ? figureSet_->ClassName() : std::string());
  if (figureSet_) figureSet_->WriteData(writer);
}

void TCustomFiguresDoc::ReadData(ValueReader& reader) {
  TDocument::ReadData(reader);
  std::string className = reader.ReadString();
  // The set is created with this document as owner.
  std::unique_ptr<TRvPersistent> created = CreatePersistent(className, this);
  auto* set = dynamic_cast<TDocItem*>(created.get());
  // The object must be both a document item and a figure set. Otherwise the read throws before the
  // current content is touched.
  if (!set || !dynamic_cast<FigureSetInterface*>(set)) throw EFilerError("Invalid stream format");
  // Ownership passes from the TRvPersistent pointer to a TDocItem pointer, released first so the
  // object never has two owners.
  created.release();
  std::unique_ptr<TDocItem> fresh(set);
  fresh->ReadData(reader);  // a failed read leaves the current set in place
  ReplaceContent([&] {
    // Adopting the read set destroys the previous one.
    AdoptFigureSet(std::move(fresh));
    ForgetLocatingPoints();
    if (snapMode_ != 0) CollectLocatingPoints();  // the old points went with the old set
  });
}

void TCustomFiguresDoc::AssignTo(TPersistent& dest) const {
  TDocument::AssignTo(dest);
  auto* doc = dynamic_cast<TCustomFiguresDoc*>(&dest);
  // The set is copied only when both documents have one; SetFigures ignores a destination without
  // a set.
  if (doc && figureSet_) doc->SetFigures(*figureSet_);
}

}  // namespace vornak
