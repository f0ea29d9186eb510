// The template spaces: text, parameter list, script host.
#include "library/mb_space.h"

#include "library/color_config.h"
#include "persist/text/number_parse.h"
#include "library/figure_items/bar_line.h"
#include "library/figure_items/input_box.h"
#include "library/figure_items/parameter_boxes.h"
#include "library/library_texts.h"
#include "library/template_script.h"
#include "library/template_text.h"
#include "persist/object/class_registry.h"
#include "persist/stream/value_stream.h"
#include "script/hal_comp.h"

namespace vornak {
namespace {

namespace t = library_texts;

// What a run of a template's script outside the calculation may spend (a
// figure tried in the editor); the calculation puts its own budget in place
// for its runs.  An endless loop ends with "脚本运行步数超过限制(N步)".
constexpr uint64_t kOwnRunSteps = 10'000'000;
constexpr uint64_t kOwnRunBytes = uint64_t{256} << 20;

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
  static const ClassInfo info = ClassInfo::Of<S, TFigureSetSpace>(
      "TCustomMbSpace",
      {Property::Object("Figures", &S::Figures), CaptionProperty(), BrushProperty(),
       Property::Object<S>("GjJsGs", [](const S& s) { return &s.GjJsGs(); }, &S::SetGjJsGs)});
  return info;
}

TCustomMbSpace::TCustomMbSpace(TRvPersistent* owner)
    : TCustomMbSpace(owner, {std::string(t::kParamSection), "", std::string(t::kCalcSection), "",
                             std::string(t::kEndLine)}) {}

TCustomMbSpace::TCustomMbSpace(TRvPersistent* owner, std::vector<std::string> text)
    : TFigureSetSpace(owner), host_(std::make_unique<THalComp>()) {
  host_->SetBudget(RunBudget{.maxSteps = kOwnRunSteps, .maxBytes = kOwnRunBytes});
  GjJsGs_.SetLines(std::move(text));
  ApplySheet(TCustomMbSpace::DefaultSheet());
}

TCustomMbSpace::~TCustomMbSpace() = default;

void TCustomMbSpace::ApplySheet(const SpaceSheet& sheet) {
  LockScope quiet(*this);
  SetTXWidth(sheet.TXWidth);
  SetTXHeight(sheet.TXHeight);
  SetAbsGap(sheet.AbsGap);
  PBrush().SetColor(static_cast<int32_t>(sheet.BrushColor));
  SetTransparent(sheet.Transparent);
}

std::vector<TCustomGjInput*> TCustomMbSpace::InputBoxes() const {
  std::vector<TCustomGjInput*> boxes;
  for (int i = 0; i < Figures().Count(); ++i) {
    if (auto* box = dynamic_cast<TCustomGjInput*>(&Figures().Figure(i))) boxes.push_back(box);
  }
  return boxes;
}

std::vector<ParameterBoxState> TCustomMbSpace::ParameterBoxes() const {
  std::vector<ParameterBoxState> states;
  for (const TCustomGjInput* box : InputBoxes()) states.push_back(box->BoxState());
  return states;
}

void TCustomMbSpace::SetParameterBoxes(const std::vector<ParameterBoxState>& states) {
  std::vector<TCustomGjInput*> boxes = InputBoxes();
  for (size_t i = 0; i < boxes.size() && i < states.size(); ++i) boxes[i]->SetBoxState(states[i]);
}

std::vector<TCustomMbSpace*> TCustomMbSpace::NestedSpaces() const {
  std::vector<TCustomMbSpace*> spaces;
  for (int i = 0; i < Figures().Count(); ++i) {
    if (auto* space = dynamic_cast<TCustomMbSpace*>(&Figures().Figure(i))) spaces.push_back(space);
  }
  return spaces;
}

void TCustomMbSpace::ApplyValuesToFigures(const std::vector<std::string>& list) {
  for (TCustomGjInput* box : InputBoxes()) {
    const int at = FindLineOfName(list, box->Caption());
    if (at < 0) continue;
    {
      LockScope quiet(*box);
      box->SetInputValue(LineValue(list[at]));
      if (box->Text().empty()) box->SetText(box->Caption());
      box->PBrush().SetColor(static_cast<int32_t>(box->Filled() ? ParameterColors().CsHasData()
                                                                  : ParameterColors().CsNoData()));
    }
    box->NotifyChanged();
  }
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
  struct ApplyingScope {
    bool& flag;
    bool previous;
    ~ApplyingScope() { flag = previous; }
  } scope{applying_, applying_};
  applying_ = true;
  ApplyValuesToFigures(lines);
  for (TCustomMbSpace* nested : NestedSpaces()) nested->ApplyValues(lines);
  TFigureSetSpace::NotifyChanged();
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

void TCustomMbSpace::RefreshFigures() {
  LockScope quiet(*this);
  Figures().NotifyChanged();
  UpdateBounds();
}

void TCustomMbSpace::NotifyChanged() {
  if (applying_) return TFigureSetSpace::NotifyChanged();
  std::vector<std::string> lines = GjJsGs_.Lines();
  paramList_ = SynchronizeText(lines, CollectEntries());
  GjJsGs_.SetLines(std::move(lines));
  listFrom_ = GjJsGs_.Lines();
  listRead_ = true;
  OrderBoxesByList();
  // The nested spaces show the list; their changes must not come back here.
  const std::vector<TCustomMbSpace*> nested = NestedSpaces();
  if (!nested.empty()) {
    const bool previous = applying_;
    applying_ = true;
    for (TCustomMbSpace* space : nested) space->ApplyValues(paramList_);
    applying_ = previous;
  }
  TFigureSetSpace::NotifyChanged();
}

// The input order follows the text: each box (but a radio group) takes the
// position of its caption's entry in the list; a box without one keeps its
// place.
void TCustomMbSpace::OrderBoxesByList() {
  for (TCustomGjInput* box : InputBoxes()) {
    if (dynamic_cast<TGjRadio*>(box)) continue;
    const int at = FindLineOfName(paramList_, box->Caption());
    if (at >= 0) box->SetIndex(at);
  }
}

void TCustomMbSpace::AssignTo(TPersistent& dest) const {
  TFigureSetSpace::AssignTo(dest);
  auto* target = dynamic_cast<TCustomMbSpace*>(&dest);
  if (!target) return;
  target->GjJsGs_.SetLines(GjJsGs_.Lines());
  target->paramList_ = ParamList();
  target->listFrom_ = GjJsGs_.Lines();
  target->listRead_ = true;
}

void TCustomMbSpace::WriteData(ValueWriter& writer) const {
  TFigureSetSpace::WriteData(writer);
  WriteLines(writer, GjJsGs_.Lines());
  WriteLines(writer, ParamList());
}

void TCustomMbSpace::ReadData(ValueReader& reader) {
  TFigureSetSpace::ReadData(reader);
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

TCustomGjSpace::TCustomGjSpace(TRvPersistent* owner) : TCustomMbSpace(owner) { ApplySheet(DefaultSheet()); }

namespace {

// The look of a bar figure for one painting, put back on leaving (also when
// painting throws).  Nothing is notified: the space does not change.
class PaintingLook {
 public:
  PaintingLook(TCustomGjSpace& space, PaintPurpose purpose)
      : space_(space), transparent_(space.Transparent()), frame_(space.ShowFrame()) {
    if (purpose != PaintPurpose::Printing && purpose != PaintPurpose::CaptionsAsIs) return;
    const bool printing = purpose == PaintPurpose::Printing;
    LockScope quiet(space_);
    space_.SetTransparent(printing);
    space_.SetShowFrame(!printing);
    if (!printing) return;
    for (int i = 0; i < space_.Figures().Count(); ++i) {
      if (auto* line = dynamic_cast<TCustomGjLine*>(&space_.Figures().Figure(i))) {
        lines_.push_back({line, line->PrintFlag()});
        LockScope quietLine(*line);
        line->SetPrintFlag(true);
      }
    }
  }
  ~PaintingLook() {
    LockScope quiet(space_);
    space_.SetTransparent(transparent_);
    space_.SetShowFrame(frame_);
    for (auto& [line, flag] : lines_) {
      LockScope quietLine(*line);
      line->SetPrintFlag(flag);
    }
  }
  PaintingLook(const PaintingLook&) = delete;
  PaintingLook& operator=(const PaintingLook&) = delete;

 private:
  TCustomGjSpace& space_;
  bool transparent_;
  bool frame_;
  std::vector<std::pair<TCustomGjLine*, bool>> lines_;
};

}  // namespace

void TCustomGjSpace::Draw(PaintRecord& record) {
  PaintingLook look(*this, record.purpose);
  TCustomMbSpace::Draw(record);
}

void TCustomGjSpace::ApplyValuesToFigures(const std::vector<std::string>& list) {
  TCustomMbSpace::ApplyValuesToFigures(list);
  const int gh = FindLineOfName(list, "Gh");
  for (int i = 0; i < Figures().Count(); ++i) {
    auto* line = dynamic_cast<TCustomGjLine*>(&Figures().Figure(i));
    if (!line) continue;
    if (gh >= 0) {
      if (std::optional<int32_t> grade = ParseInt32(LineValue(list[gh]))) line->SetGh(*grade);
    }
    for (int v = 0; v + 1 < line->DDList().Count(); ++v) {
      TTxGjBxdy* label = line->Label(v);
      const int at = label ? FindLineOfName(list, label->Caption()) : -1;
      if (at < 0) continue;
      if (std::optional<Extended> length = ParseExtended(LineValue(list[at]))) label->SetLength(*length);
    }
  }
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

TGgSpace::TGgSpace(TRvPersistent* owner) : TCustomMbSpace(owner) { ApplySheet(DefaultSheet()); }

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
