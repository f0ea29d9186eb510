// The inspector's selection, rows and edits.
#include "drawing/inspector/inspector_session.h"

#include "drawing/doc_item.h"
#include "drawing/doc_view.h"
#include "drawing/document.h"
#include "persist/object/user_prompt.h"
#include "persist/text/format.h"
#include "persist/text/text_codec.h"

namespace vornak {

// The stack's callbacks drive the rows: before a change the listener is told and the rows are
// cleared, and after it they are rebuilt for the new top selection.
InspectorSession::InspectorSession() {
  stack_.OnAboutToChange = [this] {
    if (OnRowsAboutToChange) OnRowsAboutToChange();
    rows_.clear();  // before the objects they read can go
  };
  stack_.OnChanged = [this] { Rebuild(); };
  stack_.OnValuesChanged = [this] {
    if (OnValuesChanged) OnValuesChanged();
  };
}

void InspectorSession::SetSelection(TDocument* doc, std::vector<TPersistent*> objects, const TDocView* view) {
  stack_.Push({doc, view, std::move(objects)});
}

void InspectorSession::ShowSelectionOf(const TDocView& view) {
  // Copies the view's selection so the stack entry keeps its own list of pointers.
  std::vector<TPersistent*> objects(view.Selection().begin(), view.Selection().end());
  SetSelection(view.Document(), std::move(objects), &view);
}

std::vector<TPersistent*> InspectorSession::Objects() const {
  return stack_.Current() ? stack_.Current()->objects : std::vector<TPersistent*>{};
}

// Rows are built from the current top selection, which is empty when the stack has none;
// OnRowsChanged fires after rows_ holds the new rows.
void InspectorSession::Rebuild() {
  rows_ = BuildPropertyRows(Objects());
  if (OnRowsChanged) OnRowsChanged();
}

// Each name is matched case-insensitively among the current level's rows, with no break, so the
// last match wins. ("Font", "Size") finds Font at the top, then Size among its children; an empty
// path gives nullptr.
const PropertyRow* InspectorSession::FindRow(const std::vector<std::string>& path) const {
  const PropertyRows* rows = &rows_;
  const PropertyRow* found = nullptr;
  for (const std::string& name : path) {
    found = nullptr;
    for (const auto& row : *rows) {
      if (SameText(row->Name(), name)) found = row.get();
    }
    if (!found) return nullptr;
    rows = &found->Children();
  }
  return found;
}

EditOutcome InspectorSession::SetText(const PropertyRow& row, std::string_view text) {
  // Read-only rows and text equal to the cell's return Unchanged with no undo snapshot.
  if (row.IsReadOnly() || text == row.Text()) return {};
  std::vector<PropertyValue> values;
  // Every parsed value is checked before any write, so the first failure formats its error with
  // the row's label and the text, shows it and leaves all objects untouched.
  for (ParsedValue& parsed : row.Parse(text)) {
    if (!parsed.value) {
      EditOutcome refused{EditResult::Refused, Format(parsed.error, {row.Label(), std::string(text)})};
      CurrentPrompt().ShowError(refused.error);
      return refused;
    }
    values.push_back(std::move(*parsed.value));
  }
  Commit([&] { row.Write(values); });
  return {EditResult::Written, {}};
}

EditOutcome InspectorSession::AssignObject(const PropertyRow& row, const TPersistent& value) {
  // Only a class property that is not a set member takes an object; any other row returns
  // Unchanged. A target holding no object is skipped.
  if (row.Info().Kind() != PropertyKind::Class || row.SetMember() >= 0) return {};
  Commit([&] {
    for (const PropertyTarget& t : row.Targets()) {
      if (TPersistent* held = t.info->GetObject(*t.object)) held->Assign(value);
    }
  });
  return {EditResult::Written, {}};
}

// The snapshot is taken before the write so undo restores the old values. Each TRvPersistent is
// then told it changed, ItemChanged goes only to items of this same document, and the document is
// marked modified and all its views are redrawn; OnValuesChanged comes last.
void InspectorSession::Commit(const std::function<void()>& write) {
  const InspectorSelection* current = stack_.Current();
  TDocument* doc = current ? current->document : nullptr;
  std::vector<TPersistent*> objects = Objects();
  if (doc) doc->SaveUndo();
  write();
  for (TPersistent* obj : objects) {
    if (auto* rv = dynamic_cast<TRvPersistent*>(obj)) rv->Changed();
  }
  if (doc) {
    for (TPersistent* obj : objects) {
      if (auto* item = dynamic_cast<TDocItem*>(obj); item && item->Document() == doc) doc->ItemChanged(item, nullptr);
    }
    doc->Modified();
    doc->UpdateViews(ViewUpdate::Whole);
  }
  if (OnValuesChanged) OnValuesChanged();
}

}  // namespace vornak
