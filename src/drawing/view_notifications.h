// What a document tells the views that show it, in place of window messages:
// refresh, item added, item deleted, item changed and reset after undo/redo.
#pragma once

namespace vornak {

class TDocItem;
class TDocView;

class ViewNotifications {
 public:
  virtual ~ViewNotifications() = default;
  // An editor asks every view to show the document anew.
  virtual void DocumentRefreshed() = 0;
  // An item was added to the document.
  virtual void ItemAdded(TDocItem* item) = 0;
  // An item is about to be deleted; sender is the view that deletes it (or
  // null).  Other views drop it from their selection.
  virtual void ItemDeleted(TDocItem* item, TDocView* sender) = 0;
  virtual void ItemChanged(TDocItem* item) = 0;
  // The content was replaced (undo, redo, clear): forget every item.
  virtual void DocumentReset() = 0;
};

}  // namespace vornak
