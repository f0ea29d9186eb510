// The working state of the parameter-table manager ("钢筋图库参数表格管理"):
// the definition of the selected template, its selected scheme and the check
// list of that scheme's columns, with the preview of the record grid.  The
// window shows it; this class keeps its rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/grid_definitions.h"

namespace vornak {

class GridSchemeEditor {
 public:
  // One line of the check list: shown as CsName "[" CsCName "]".
  struct CheckLine {
    std::string name;
    std::string caption;
    bool checked = false;
    std::string Text() const { return name + "[" + caption + "]"; }
  };

  // Works on definitions (the copy the window edits; not owned).
  explicit GridSchemeEditor(TGjTkGridFieldDefList& definitions) : definitions_(definitions) {}

  // Keeps the current scheme's checks, then makes the template's definition
  // current and its first scheme the current scheme; false (nothing
  // current) when the template has no definition.
  bool SelectTemplate(std::string_view templateKey);
  TGjTkGridFieldDef* Current() const { return current_; }
  // Keeps the current scheme's changed checks, then rebuilds the list from
  // the scheme: one unchecked line per name definition; each view definition
  // of the scheme, in order, brings its line to the next position and checks
  // it as it is visible (a view without a name definition is skipped).
  bool SelectScheme(int index);
  int SchemeIndex() const { return schemeIndex_; }

  const std::vector<CheckLine>& Lines() const { return lines_; }
  void SetChecked(int line, bool checked);
  // Moves a line by one (not past either end); returns its new position.
  int MoveUp(int line);
  int MoveDown(int line);
  // The current scheme's view list becomes the lines in order, each visible
  // as checked ("保存").
  void Save();
  bool Modified() const { return modified_; }

  // The preview grid: one column per line, captioned CsCName, shown when
  // checked; as many columns as the template has parameters.
  std::vector<GridColumn> SampleColumns() const;

 private:
  TGjTkCsDef* CurrentScheme() const;
  void SaveIfModified();

  TGjTkGridFieldDefList& definitions_;
  TGjTkGridFieldDef* current_ = nullptr;  // in definitions_
  int schemeIndex_ = -1;
  std::vector<CheckLine> lines_;
  bool modified_ = false;
};

}  // namespace vornak
