// The parameter columns shared by records and layouts.
#include "grid/element_adapter.h"

#include "persist/text/text_codec.h"
#include "project/record_element.h"

namespace vornak {
namespace {

// The name and value of an entered line name=value.
std::pair<std::string_view, std::string_view> SplitLine(std::string_view line) {
  // Only the first '=' splits the line, so a value may itself hold '=': "L=a=b" gives the name "L"
  // and the value "a=b". A line without '=' is all name, with an empty value.
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {line, {}};
  return {line.substr(0, equals), line.substr(equals + 1)};
}

}  // namespace

DataColumn ParameterColumn(const std::string& name) { return {name, ColumnType::Text, 20, name, 8, false, {}}; }

void ElementGridAdapter::AddParameterColumns(const std::vector<const TRecordElement*>& elements) {
  for (const TRecordElement* element : elements) {
    for (const std::string& line : element->InputLines()) {
      const std::string name(TrimBlanks(SplitLine(line).first));
      // Blank names are skipped, and so are names already a column (ColumnOf ignores letter case).
      // A parameter entered in several rows, or one matching a fixed field, therefore gets a
      // single column.
      if (name.empty() || ColumnOf(name)) continue;
      columns_.push_back(ParameterColumn(name));
    }
  }
}

std::optional<std::string> ElementGridAdapter::EnteredValue(const TRecordElement& element, std::string_view name) {
  for (const std::string& line : element.InputLines()) {
    auto [entered, value] = SplitLine(line);
    // The first matching line wins, and its value is returned untrimmed.
    if (SameText(TrimBlanks(entered), name)) return std::string(value);
  }
  return std::nullopt;
}

bool ElementGridAdapter::WriteParameter(TRecordElement& element, const std::string& name, const std::string& text) {
  const std::optional<std::string> entered = EnteredValue(element, name);
  if (!entered) return TrimBlanks(text).empty();
  // The element is written only when the text differs. The value is then read back, and the result
  // is true only when it equals the text with both trimmed. An element that alters or ignores the
  // value therefore reports a refusal.
  if (*entered != text) element.SetInputValue(name, text);
  return TrimBlanks(EnteredValue(element, name).value_or("")) == TrimBlanks(text);
}

void ElementGridAdapter::ChangeTemplate(TRecordElement& element, const std::string& mbbh) {
  // The same template (letter case ignored) leaves the element and its values untouched.
  if (SameText(element.Mbbh(), mbbh)) return;
  // The entered text is saved before SetMbbh and InitInput, so it can be put back after the
  // parameters are re-read.
  const std::string entered = element.GetInputText();
  element.SetMbbh(mbbh);
  element.InitInput();
  element.SetInputText(entered);
}

}  // namespace vornak
