// ElementGridAdapter: rows whose items each hold an element of a template
// (component records, stirrup layouts, beam spans).  Their parameter
// columns follow one rule: one text column per parameter name entered in any
// row's element, in first-met order, a name that already is a column not
// added again; a cell is the element's value of that name.  The table input
// asks such an adapter for a row's element (the preview, "限定类型") and for
// the same list's adapter over some of its rows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grid/grid_adapter.h"

namespace vornak {

class TRecordElement;

class ElementGridAdapter : public GridAdapter {
 public:
  // The element of the row's item (a pending inserted row's too).
  virtual TRecordElement& Element(int row) const = 0;
  // Whether the preview draws the row's element.
  virtual bool Previews(int row) const = 0;
  // An adapter over the same list showing the given rows, in that order.
  virtual std::unique_ptr<ElementGridAdapter> Subset(const std::vector<int>& rows) const = 0;

 protected:
  // Adds the parameter columns of the elements, in order.
  void AddParameterColumns(const std::vector<const TRecordElement*>& elements);
  // The element's entered value of name (letter case ignored), if entered.
  static std::optional<std::string> EnteredValue(const TRecordElement& element, std::string_view name);
  // A parameter the element has takes text; one it does not have takes only
  // an empty text.  False when the value is not stored.
  static bool WriteParameter(TRecordElement& element, const std::string& name, const std::string& text);
  // A new template: the element re-reads its parameters and keeps the
  // values entered under the same names.
  static void ChangeTemplate(TRecordElement& element, const std::string& mbbh);
};

// The text columns a parameter name gets: width 8, 20 characters.
DataColumn ParameterColumn(const std::string& name);

}  // namespace vornak
