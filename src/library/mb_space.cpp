// The template spaces: text, parameter list, script host.
#include "library/mb_space.h"

#include "library/library_texts.h"
#include "library/template_script.h"
#include "library/template_text.h"
#include "persist/object/class_registry.h"
#include "persist/stream/value_stream.h"
#include "script/hal_comp.h"

namespace vornak {
namespace {

namespace t = library_texts;

void WriteLines(ValueWriter& writer, const std::vector<std::string>& lines) {
  writer.WriteInteger(static_cast<int32_t>(lines.size()));
  for (const std::string& line : lines) writer.WriteString(line);
}

std::vector<std::string> ReadLines(ValueReader& reader) {
  const int32_t count = reader.ReadInteger();
  std::vector<std::string> lines;
  for (int32_t i = 0; i < count; ++i) lines.push_back(reader.ReadString());
  return lines;
}

}  // namespace

// ---- TCustomMbSpace

const ClassInfo& TCustomMbSpace::StaticClassInfo() {
  using S = TCustomMbSpace;
  static const ClassInfo info = ClassInfo::Of<S, TDocItem>(
      "TCustomMbSpace",
      {Property::String("Caption", &S::Caption, &S::SetCaption),
       Property::Object<S>("GjJsGs", [](const S& s) { return &s.GjJsGs(); }, &S::SetGjJsGs)});
  return info;
}

TCustomMbSpace::TCustomMbSpace(TRvPersistent* owner)
    : TCustomMbSpace(owner, {std::string(t::kParamSection), "", std::string(t::kCalcSection), "",
                             std::string(t::kEndLine)}) {}

TCustomMbSpace::TCustomMbSpace(TRvPersistent* owner, std::vector<std::string> text)
    : TDocItem(owner), host_(std::make_unique<THalComp>()) {
  GjJsGs_.SetLines(std::move(text));
}

TCustomMbSpace::~TCustomMbSpace() = default;

void TCustomMbSpace::SetCaption(const std::string& value) {
  if (value == Caption_) return;
  Changing();
  Caption_ = value;
  Changed();
}

void TCustomMbSpace::SetGjJsGs(TRvStringList* value) {
  if (value) SetText(value->Lines());
}

void TCustomMbSpace::SetText(std::vector<std::string> lines) {
  Changing();
  GjJsGs_.SetLines(std::move(lines));
  Changed();
}

void TCustomMbSpace::RefreshParamList() const {
  if (listRead_ && listFrom_ == GjJsGs_.Lines()) return;
  paramList_ = ReadParameterList(GjJsGs_.Lines());
  listFrom_ = GjJsGs_.Lines();
  listRead_ = true;
}

const std::vector<std::string>& TCustomMbSpace::ParamList() const {
  RefreshParamList();
  return paramList_;
}

std::vector<std::string> TCustomMbSpace::ParamListWith(const std::vector<std::string>& lines) const {
  std::vector<std::string> list = ParamList();
  for (const std::string& line : lines) {
    const int at = FindLineOfName(list, LineName(line));
    if (at >= 0) list[at] = LineName(list[at]) + "=" + LineValue(line);
  }
  return list;
}

// The text stays as it is: a record's values shown on a template must not
// become the template's declared values.  So the change is announced as a
// figure set announces one, without synchronising the text.
void TCustomMbSpace::ApplyValues(const std::vector<std::string>& lines) {
  paramList_ = ParamListWith(lines);
  ApplyValuesToFigures(lines);
  for (TCustomMbSpace* nested : NestedSpaces()) nested->ApplyValues(lines);
  TDocItem::NotifyChanged();
}

std::vector<std::string> TCustomMbSpace::Defaults(const TemplateProjectValues* project) const {
  return ParameterDefaults(GjJsGs_.Lines(), project);
}

void TCustomMbSpace::ResetValues() { ApplyValues(Defaults()); }

std::vector<std::string> TCustomMbSpace::Extract(const TemplateProjectValues* project) const {
  return ExtractParameterSection(GjJsGs_.Lines(), project);
}

TemplateValueState TCustomMbSpace::SaveValueState() const {
  return {ParamList(), GjJsGs_.Lines(), ParameterBoxes()};
}

void TCustomMbSpace::RestoreValueState(const TemplateValueState& state) {
  if (GjJsGs_.Lines() != state.text) GjJsGs_.SetLines(state.text);
  SetParameterBoxes(state.boxes);
  RefreshParamList();
  paramList_ = state.paramList;
}

std::vector<std::string> TCustomMbSpace::ScriptLines() const {
  return GenerateScript(GjJsGs_.Lines(), [this](std::string_view line) { return TransformLine(line); });
}

THalComp& TCustomMbSpace::Host() {
  if (scriptFrom_ != GjJsGs_.Lines() || !scriptMade_) {
    std::vector<std::string> script = ScriptLines();
    if (host_->Script() != script) host_->SetScript(std::move(script));
    scriptFrom_ = GjJsGs_.Lines();
    scriptMade_ = true;
  }
  return *host_;
}

std::string TCustomMbSpace::TransformLine(std::string_view line) const { return std::string(line); }

std::vector<std::string> TCustomMbSpace::CollectEntries() const {
  std::vector<std::string> entries = CollectBoxValues(ParameterBoxes());
  for (const TCustomMbSpace* nested : NestedSpaces()) MergeEntries(entries, nested->CollectEntries());
  return entries;
}

void TCustomMbSpace::NotifyChanged() {
  std::vector<std::string> lines = GjJsGs_.Lines();
  paramList_ = SynchronizeText(lines, CollectEntries());
  GjJsGs_.SetLines(std::move(lines));
  listFrom_ = GjJsGs_.Lines();
  listRead_ = true;
  TDocItem::NotifyChanged();
}

void TCustomMbSpace::AssignTo(TPersistent& dest) const {
  TDocItem::AssignTo(dest);
  auto* target = dynamic_cast<TCustomMbSpace*>(&dest);
  if (!target) return;
  target->Caption_ = Caption_;
  target->GjJsGs_.SetLines(GjJsGs_.Lines());
  target->paramList_ = ParamList();
  target->listFrom_ = GjJsGs_.Lines();
  target->listRead_ = true;
}

void TCustomMbSpace::WriteData(ValueWriter& writer) const {
  TDocItem::WriteData(writer);
  WriteLines(writer, GjJsGs_.Lines());
  WriteLines(writer, ParamList());
}

void TCustomMbSpace::ReadData(ValueReader& reader) {
  TDocItem::ReadData(reader);
  std::vector<std::string> text = ReadLines(reader);
  std::vector<std::string> list = ReadLines(reader);
  GjJsGs_.SetLines(std::move(text));
  paramList_ = std::move(list);
  listFrom_ = GjJsGs_.Lines();
  listRead_ = true;
}

// ---- The space classes

const ClassInfo& TMbSpace::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TMbSpace, TCustomMbSpace>("TMbSpace");
  return info;
}

const ClassInfo& TCustomGjSpace::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomGjSpace, TCustomMbSpace>("TCustomGjSpace");
  return info;
}

std::string TCustomGjSpace::TransformLine(std::string_view line) const { return AssignmentLine(line); }

SpaceSheet TCustomGjSpace::DefaultSheet() const { return {500, 150, 10, 0xFFFFFF, false}; }

const ClassInfo& TGjSpace::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjSpace, TCustomGjSpace>("TGjSpace");
  return info;
}

const ClassInfo& TGgSpace::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGgSpace, TCustomMbSpace>("TGgSpace");
  return info;
}

SpaceSheet TGgSpace::DefaultSheet() const {
  SpaceSheet sheet;
  sheet.TXWidth = 400;
  sheet.TXHeight = 300;
  return sheet;
}

std::unique_ptr<TDocItem> TGgSpace::Clone() const {
  auto copy = std::make_unique<TGjSpace>(Owner());
  copy->Assign(*this);
  return copy;
}

}  // namespace vornak
