// What the object inspector shows and does, without widgets: the selection
// stack, the rows of the current selection, and edits.  An edit is applied
// to every selected object under one undo snapshot of the document, only
// when the text differs from the cell's; a text the property refuses shows
// its error (CurrentPrompt) and changes nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/inspector/property_row.h"
#include "drawing/inspector/selection_stack.h"

namespace vornak {

enum class EditResult : uint8_t {
  Unchanged,  // the text was the cell's: nothing written, no snapshot
  Written,    // every selected object took the value
  Refused,    // an object refused the text: nothing written, error shown
};

struct EditOutcome {
  EditResult result = EditResult::Unchanged;
  std::string error;  // for Refused
};

class InspectorSession {
 public:
  InspectorSession();
  InspectorSession(const InspectorSession&) = delete;
  InspectorSession& operator=(const InspectorSession&) = delete;

  // Hands over a selection (see SelectionStack::Push).
  void SetSelection(TDocument* doc, std::vector<TPersistent*> objects, const TDocView* view = nullptr);
  // The view's document and selection, as the view's entry.
  void ShowSelectionOf(const TDocView& view);
  // The view's window closes: its entries go, the previous selection shows.
  void ReleaseView(const TDocView* view) { stack_.DropView(view); }
  const SelectionStack& Selections() const { return stack_; }
  // The objects shown (empty for none).
  std::vector<TPersistent*> Objects() const;

  const PropertyRows& Rows() const { return rows_; }
  // The row of a path of property names ("Font", "Size"); nullptr when none.
  const PropertyRow* FindRow(const std::vector<std::string>& path) const;

  // Gives the row's property of every shown object the value of the text.
  EditOutcome SetText(const PropertyRow& row, std::string_view text);
  // Copies value into the object every shown object holds under the row
  // (a font from the font dialog), under one undo snapshot.
  EditOutcome AssignObject(const PropertyRow& row, const TPersistent& value);

  // The dictionary changed: the rows are built again with their labels.
  void Relabel() { Rebuild(); }

  // Around a rebuild of the rows (the rows before are freed).
  std::function<void()> OnRowsAboutToChange;
  std::function<void()> OnRowsChanged;
  // A value may have changed: texts must be read again.
  std::function<void()> OnValuesChanged;

 private:
  void Rebuild();
  // Takes the snapshot, runs the write, then tells the document and views.
  void Commit(const std::function<void()>& write);

  SelectionStack stack_;
  PropertyRows rows_;
};

}  // namespace vornak
