// The parameter-table manager's rules.
#include "library/grid_scheme_editor.h"

#include <algorithm>

#include "persist/text/text_codec.h"

namespace vornak {

TGjTkCsDef* GridSchemeEditor::CurrentScheme() const {
  // Null when no definition is current or the index is out of range, as after SelectTemplate finds
  // no definition.
  if (!current_ || schemeIndex_ < 0 || schemeIndex_ >= current_->TkDefs().Count()) return nullptr;
  return current_->TkDefs().Def(schemeIndex_);
}

void GridSchemeEditor::SaveIfModified() {
  if (modified_) Save();
}

bool GridSchemeEditor::SelectTemplate(std::string_view templateKey) {
  // The old scheme's changes are kept before current_ is replaced.
  SaveIfModified();
  current_ = definitions_.Find(templateKey);
  schemeIndex_ = -1;
  lines_.clear();
  if (!current_) return false;
  // A definition without schemes stays current with scheme index -1 and an empty list.
  if (current_->TkDefs().Count() > 0) SelectScheme(0);
  return true;
}

bool GridSchemeEditor::SelectScheme(int index) {
  // An invalid index changes nothing and saves nothing.
  if (!current_ || index < 0 || index >= current_->TkDefs().Count()) return false;
  SaveIfModified();
  schemeIndex_ = index;
  lines_.clear();
  const TGjTkFieldNameList& names = current_->CsFields();
  for (int i = 0; i < names.Count(); ++i) {
    if (const TGjTkFieldNameDef* def = names.Def(i)) lines_.push_back({def->CsName(), def->CsCName(), false});
  }
  // position is the next slot for a viewed line; searching from it means a line already placed is
  // not matched twice.
  size_t position = 0;
  const TGjTkFieldViewList& views = CurrentScheme()->CsFields();
  for (int i = 0; i < views.Count(); ++i) {
    const TGjTkFieldViewDef* view = views.Def(i);
    if (!view) continue;
    // Names A, B, C with views C visible and A hidden give C checked, A unchecked, B unchecked, in
    // that order.
    auto found = std::find_if(lines_.begin() + static_cast<std::ptrdiff_t>(position), lines_.end(),
                              [&](const CheckLine& line) { return SameText(line.name, view->CsName()); });
    if (found == lines_.end()) continue;
    CheckLine line = *found;
    line.checked = view->Visible();
    lines_.erase(found);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(position++), std::move(line));
  }
  // Rebuilding from the scheme is not an edit.
  modified_ = false;
  return true;
}

void GridSchemeEditor::SetChecked(int line, bool checked) {
  // Setting a line to the check it already has does not mark the editor modified.
  if (line < 0 || line >= static_cast<int>(lines_.size()) || lines_[line].checked == checked) return;
  lines_[line].checked = checked;
  modified_ = true;
}

int GridSchemeEditor::MoveUp(int line) {
  // When no move is possible the same index comes back.
  if (line <= 0 || line >= static_cast<int>(lines_.size())) return line;
  std::swap(lines_[line], lines_[line - 1]);
  modified_ = true;
  return line - 1;
}

int GridSchemeEditor::MoveDown(int line) {
  if (line < 0 || line + 1 >= static_cast<int>(lines_.size())) return line;
  std::swap(lines_[line], lines_[line + 1]);
  modified_ = true;
  return line + 1;
}

void GridSchemeEditor::Save() {
  TGjTkCsDef* scheme = CurrentScheme();
  if (!scheme) return;
  // The view list is rebuilt from nothing, in line order.
  scheme->CsFields().Clear();
  for (const CheckLine& line : lines_) scheme->CsFields().AddView(line.name, line.checked);
  modified_ = false;
}

std::vector<GridColumn> GridSchemeEditor::SampleColumns() const {
  std::vector<GridColumn> columns;
  for (const CheckLine& line : lines_) columns.push_back({line.name, line.caption, line.checked});
  return columns;
}

}  // namespace vornak
