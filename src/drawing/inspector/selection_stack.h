// The inspector's stack of selections: each view (or window) that hands the
// inspector a selection gets one entry; the top one is shown.  Entries
// follow their documents: deleted items leave them, a replaced content
// (undo, redo, clear) empties them, and a document that goes away takes its
// entries with it.  A view that goes away takes its entries too: at once
// when its window says so (DropView), else at the next notification of its
// document or the next Push, as it is then no longer among the document's
// views.  So the previous selection shows again and no entry points at a
// freed object.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace vornak {

class TDocItem;
class TDocView;
class TDocument;
class TPersistent;

struct InspectorSelection {
  TDocument* document = nullptr;   // whose undo and views take the edits; may be null
  const TDocView* view = nullptr;  // the view that handed it over; may be null
  std::vector<TPersistent*> objects;  // not owned: items of the document or objects they hold
};

class SelectionStack {
 public:
  SelectionStack();
  ~SelectionStack();
  SelectionStack(const SelectionStack&) = delete;
  SelectionStack& operator=(const SelectionStack&) = delete;

  // Puts the selection on top, replacing the entry of the same view and
  // document (the entry of the same document without a view when none).
  void Push(InspectorSelection selection);
  // Drops the entries a view handed over (its window closes).
  void DropView(const TDocView* view);
  // The top entry; nullptr when the stack is empty.
  const InspectorSelection* Current() const { return entries_.empty() ? nullptr : &entries_.back(); }
  size_t Size() const { return entries_.size(); }

  // The top entry was replaced or its objects changed: rows must be rebuilt.
  // Called before (AboutToChange) and after (Changed) the stack changes.
  std::function<void()> OnAboutToChange;
  std::function<void()> OnChanged;
  // An item of the current document changed: texts must be read again.
  std::function<void()> OnValuesChanged;

 private:
  class Watch;
  friend class Watch;

  // What the watches report.
  void ItemDeleted(const TDocument& doc, TDocItem* item);
  void ContentReplaced(const TDocument& doc);
  void DocumentGone(const TDocument& doc);
  void ViewLeft(const TDocView* view);
  // Drops the entries of views their document no longer has.
  void DropLeftViews();
  void ItemChanged(const TDocument& doc);

  // Runs an edit of the entries, announcing it when the top entry may change.
  template <class Edit>
  void Change(Edit edit);
  void WatchDocument(TDocument* doc);
  // Frees the watches of documents no entry refers to (never from inside a
  // document's notification).
  void FreeIdleWatches();

  std::vector<InspectorSelection> entries_;
  std::vector<std::unique_ptr<Watch>> watches_;
};

}  // namespace vornak
