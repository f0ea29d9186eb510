// The element's entered values and its template: starting the values from
// the template, showing them on it, and the parameter section's text.
#include "calc/calc_texts.h"
#include "calc/comma_text.h"
#include "calc/gjsj_element.h"
#include "library/mb_space.h"
#include "library/template_sync.h"
#include "library/template_text.h"
#include "persist/text/text_codec.h"
#include "project/gjsjk_item.h"

namespace vornak {

namespace t = calc_texts;

// ParamText_ is cleared first, so an element whose template is not found ends with an empty
// parameter text. The before snapshot reads Data_, so InputChanged fires only when the copied
// parameter list differs from the previous entered values.
void TCustomGjsjElement::InitInput() {
  FindTemplate();
  ParamText_.Clear();
  if (!Template_) return;
  LoadParamText();
  Template_->ResetValues();
  const std::string before = GetInputText();
  const TGjsjkItem* record = Record();
  // The beam number is written onto the template before its parameter list is copied, so it
  // appears among the entered values.
  if (record && Mbbh_.find(t::kFlatMethodMark) != std::string::npos) {
    Template_->ApplyValues({std::string(t::kBeamNumberParam) + "=" + record->GjBh()});
  }
  Data_->AssignLines(Template_->ParamList());
  if (GetInputText() != before) InputChanged();
}

void TCustomGjsjElement::LoadParamText() {
  if (Template_) ParamText_.SetLines(Template_->Extract());
}

// The parameter text is rewritten before the template and figure take the values. Both then
// receive the same lines from Data_.
void TCustomGjsjElement::ApplyInput() {
  WriteInputToParamText();
  PushInputToTemplate();
}

void TCustomGjsjElement::PushInputToTemplate() {
  FindTemplate();
  if (Template_) Template_->ApplyValues(Data_->Lines());
  if (Figure_) Figure_->ApplyValues(Data_->Lines());
}

void TCustomGjsjElement::WriteInputToParamText() {
  std::vector<std::string> lines = ParamText_.Lines();
  std::vector<std::string> entries = Data_->Lines();
  WriteParameterValues(lines, entries);
  ParamText_.SetLines(std::move(lines));
}

std::string TCustomGjsjElement::GetInputText() const { return Data_->GetCommaText(); }

// The template's list replaces the entered values and the figure's list is appended. Unlike
// InitInput, no InputChanged is raised here.
void TCustomGjsjElement::ResetInputFromTemplate() {
  FindTemplate();
  if (Template_) {
    Template_->ResetValues();
    Data_->AssignLines(Template_->ParamList());
  }
  if (Figure_) {
    Figure_->ResetValues();
    Data_->AddLines(Figure_->ParamList());
  }
}

// Only names already present in Data_ are set, and names not there are ignored. An empty declared
// value falls back to the declared default.
void TCustomGjsjElement::ReadInputFromText(const std::vector<std::string>& lines) {
  for (const ParameterStatement& declared : ReadParameterSection(lines)) {
    const Parameter& p = declared.parameter;
    if (Data_->FindValue(p.name)) Data_->SetValue(p.name, p.value.empty() ? p.defaultValue : p.value);
  }
}

// Merges rather than replaces. InputChanged is raised at most once, after both the text and the
// template have been updated.
void TCustomGjsjElement::SetInputText(const std::string& text) {
  const std::string before = GetInputText();
  Data_->MergeCommaText(text);
  WriteInputToParamText();
  PushInputToTemplate();
  if (GetInputText() != before) InputChanged();
}

// Later statements first, so that a cut never moves the place of one still
// to come on the same line.
void TCustomGjsjElement::StripParamComments() {
  std::vector<std::string> lines = ParamText_.Lines();
  std::vector<ParameterStatement> declared = ReadParameterSection(lines);
  for (auto it = declared.rbegin(); it != declared.rend(); ++it) {
    const Statement& s = it->statement;
    std::string& line = lines[static_cast<size_t>(s.lastLine)];
    // The search starts where the statement starts on its last line.
    size_t from = s.lastLine == s.firstLine ? s.firstBegin : s.lastBegin;
    // The match is case-insensitive and counts only inside the statement. Skipping past the name
    // keeps a brace before it from being taken.
    const size_t name = UpperCaseAscii(line).find(UpperCaseAscii(it->parameter.name), from);
    if (name != std::string::npos && name < s.lastEnd) from = name + it->parameter.name.size();
    const size_t open = line.find('{', from);
    if (open == std::string::npos || open >= s.lastEnd) continue;
    const size_t close = line.find('}', open);
    if (close == std::string::npos || close >= s.lastEnd) continue;
    // Only the first brace pair after the name is cut. For example, "A=10{len}" becomes "A=10".
    line.erase(open, close - open + 1);
  }
  ParamText_.SetLines(std::move(lines));
}

// Unlike SetInputText, this changes neither the parameter text nor the template.
void TCustomGjsjElement::SetInputValue(const std::string& name, const std::string& value) {
  const std::string before = GetInputText();
  Data_->MergeCommaText(JoinCommaText({name + "=" + value}));
  if (GetInputText() != before) InputChanged();
}

void TCustomGjsjElement::RenameInInput(const std::string& oldWord, const std::string& newWord) {
  const std::string before = GetInputText();
  Data_->ReplaceWord(oldWord, newWord);
  if (GetInputText() != before) InputChanged();
}

}  // namespace vornak
