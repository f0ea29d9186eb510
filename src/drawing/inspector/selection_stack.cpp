// The selection stack and the views it keeps on the documents.
#include "drawing/inspector/selection_stack.h"

#include <algorithm>

#include "drawing/doc_item.h"
#include "drawing/doc_view.h"
#include "drawing/document.h"

namespace vornak {

// A view without a window on one document: it hears of deletions, content
// replacement, changes, other views leaving and the document's end.
class SelectionStack::Watch : public TDocView {
 public:
  Watch(SelectionStack& stack, TDocument* doc) : stack_(stack), doc_(doc) {
    SetDocument(doc);  // resets the view: not a replaced content
    watching_ = true;
  }

  const TDocument* Watched() const { return doc_; }
  bool Attached() const { return Document() != nullptr; }

  // It never selects: its selection would only be one more list to keep.
  void Select(TDocItem*, bool) override {}
  void ItemDeleted(TDocItem* item, TDocView* sender) override {
    TDocView::ItemDeleted(item, sender);
    stack_.ItemDeleted(*doc_, item);
  }
  void ItemChanged(TDocItem*) override { stack_.ItemChanged(*doc_); }
  void DocumentRefreshed() override { stack_.ItemChanged(*doc_); }
  // A view that leaves the document is no longer among its views.
  bool Shows(const TDocView* view) const {
    const auto& views = Document()->Views();
    return std::find(views.begin(), views.end(), view) != views.end();
  }
  // Called for a replaced content, and with no document when it goes away.
  void Reset() override {
    TDocView::Reset();
    if (!watching_) return;
    if (Document()) {
      stack_.ContentReplaced(*doc_);
    } else if (doc_) {
      stack_.DocumentGone(*doc_);
    }
  }

 private:
  SelectionStack& stack_;
  const TDocument* doc_;
  bool watching_ = false;
};

namespace {

// True when obj is the item or an object the item holds (down its owners).
bool HeldBy(const TPersistent* obj, const TDocItem* item) {
  if (obj == item) return true;
  const auto* rv = dynamic_cast<const TRvPersistent*>(obj);
  for (const TRvPersistent* up = rv ? rv->Owner() : nullptr; up; up = up->Owner()) {
    if (up == item) return true;
  }
  return false;
}

}  // namespace

SelectionStack::SelectionStack() = default;
SelectionStack::~SelectionStack() = default;

template <class Edit>
void SelectionStack::Change(Edit edit) {
  if (OnAboutToChange) OnAboutToChange();
  edit();
  if (OnChanged) OnChanged();
}

void SelectionStack::Push(InspectorSelection selection) {
  DropLeftViews();
  WatchDocument(selection.document);
  Change([&] {
    std::erase_if(entries_, [&](const InspectorSelection& e) {
      return e.view == selection.view && e.document == selection.document;
    });
    entries_.push_back(std::move(selection));
  });
  FreeIdleWatches();
}

void SelectionStack::DropView(const TDocView* view) {
  if (view) ViewLeft(view);
  FreeIdleWatches();
}

void SelectionStack::DropLeftViews() {
  auto left = [&](const InspectorSelection& e) {
    if (!e.view || !e.document) return false;
    for (const auto& w : watches_) {
      if (w->Watched() == e.document && w->Attached()) return !w->Shows(e.view);
    }
    return false;
  };
  if (std::none_of(entries_.begin(), entries_.end(), left)) return;
  Change([&] { std::erase_if(entries_, left); });
}

void SelectionStack::ViewLeft(const TDocView* view) {
  if (std::none_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.view == view; })) return;
  Change([&] { std::erase_if(entries_, [&](const InspectorSelection& e) { return e.view == view; }); });
}

void SelectionStack::ItemDeleted(const TDocument& doc, TDocItem* item) {
  auto holds = [&](const InspectorSelection& e) {
    return e.document == &doc &&
           std::any_of(e.objects.begin(), e.objects.end(), [&](const TPersistent* o) { return HeldBy(o, item); });
  };
  if (std::none_of(entries_.begin(), entries_.end(), holds)) return;
  Change([&] {
    for (InspectorSelection& e : entries_) {
      if (e.document == &doc) std::erase_if(e.objects, [&](const TPersistent* o) { return HeldBy(o, item); });
    }
  });
}

void SelectionStack::ContentReplaced(const TDocument& doc) {
  auto of = [&](const InspectorSelection& e) { return e.document == &doc && !e.objects.empty(); };
  if (std::none_of(entries_.begin(), entries_.end(), of)) return;
  Change([&] {
    for (InspectorSelection& e : entries_) {
      if (e.document == &doc) e.objects.clear();
    }
  });
}

void SelectionStack::DocumentGone(const TDocument& doc) {
  auto of = [&](const InspectorSelection& e) { return e.document == &doc; };
  if (std::none_of(entries_.begin(), entries_.end(), of)) return;
  Change([&] { std::erase_if(entries_, of); });
}

void SelectionStack::ItemChanged(const TDocument& doc) {
  DropLeftViews();
  if (Current() && Current()->document == &doc && OnValuesChanged) OnValuesChanged();
}

void SelectionStack::WatchDocument(TDocument* doc) {
  if (!doc) return;
  for (const auto& w : watches_) {
    if (w->Watched() == doc && w->Attached()) return;
  }
  watches_.push_back(std::make_unique<Watch>(*this, doc));
}

void SelectionStack::FreeIdleWatches() {
  std::erase_if(watches_, [&](const std::unique_ptr<Watch>& w) {
    if (!w->Attached()) return true;
    return std::none_of(entries_.begin(), entries_.end(),
                        [&](const InspectorSelection& e) { return e.document == w->Watched(); });
  });
}

}  // namespace vornak
