// "定义数据项参数": lists, kind panels, marks and the checked read-back.
#include "shell/component_input_form.h"

#include <algorithm>

#include "persist/text/format.h"
#include "persist/text/integer_text.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"
#include "project/gj_project.h"
#include "shell/shell_texts.h"

namespace vornak {
namespace {

namespace t = shell_texts;

// Panel() maps these two kind codes to the beam panel and the slab label; every other kind code
// shows figure tiles.
constexpr int32_t kBeamKind = 3;
constexpr int32_t kSlabKind = 12;
// These upper bounds are what Read checks the count and the cover against, and they are also put
// into the range error texts.
constexpr int32_t kMaxCount = 100000;  // identical components of one record
constexpr int32_t kMaxCover = 200;     // mm

// Builds list entries such as "3: 第三层" from Entry(3, "第三层"); LeadingNumber reads the 3 back when
// matching or reading the entry.
std::string Entry(int32_t code, const std::string& text) { return IntToStr(code) + ": " + text; }

// Indexes kFieldNames by the enum's numeric value, so that table must list names in InputField's
// declared order.
std::string FieldName(InputField field) { return std::string(t::kFieldNames[static_cast<size_t>(field)]); }

// Searches every entry of the splice table; callers treat code 0 (the class's own type) separately
// and never ask for it here.
bool SpliceKnown(const TDjlxk& types, int32_t code) {
  for (int i = 0; i < types.Count(); ++i) {
    if (types.Entry(i)->lx() == code) return true;
  }
  return false;
}

// The message names the field and quotes the text exactly as typed, untrimmed.
FieldError NotANumber(InputField field, const std::string& text) {
  return {field, Format(t::kNotANumber, {FieldName(field), text})};
}

}  // namespace

// opened_ is initialised after values_ and before the body runs, so it keeps the values exactly as
// passed in; Mark compares typed texts against it.
ComponentInputForm::ComponentInputForm(const TGjCustomProject* project, std::vector<KindChoice> kinds,
                                       ComponentInfo values, std::optional<ComponentInfo> remembered,
                                       TemplateKeys keys)
    : project_(project),
      kinds_(std::move(kinds)),
      values_(std::move(values)),
      opened_(values_),
      remembered_(std::move(remembered)),
      keys_(std::move(keys)) {
  // A record always counts at least one component; the tile size then follows the opening kind.
  values_.xtgs = std::max<int32_t>(values_.xtgs, 1);
  ApplyKindSize();
}

ComponentInputForm::~ComponentInputForm() = default;

// Only the part before the first colon is parsed, after trimming blanks, so "12: 梁" and " 12 "
// both give 12; text without a colon is parsed whole.
std::optional<int32_t> ComponentInputForm::LeadingNumber(const std::string& text) {
  std::string_view head = text;
  if (size_t colon = head.find(':'); colon != std::string_view::npos) head = head.substr(0, colon);
  return ParseInt32(TrimBlanks(head));
}

// ---- lists

std::vector<std::string> ComponentInputForm::FloorEntries() const {
  std::vector<std::string> entries;
  if (!project_) return entries;
  const TCsbhk& floors = project_->SysData().Csbhk();
  // Entries keep the table's order, so FloorIndex positions match these entries one for one.
  for (int i = 0; i < floors.Count(); ++i) entries.push_back(Entry(floors.Entry(i)->Csh(), floors.Entry(i)->Chsm()));
  return entries;
}

// Returns -1 only when there is no project or the floor table is empty.
int ComponentInputForm::FloorIndex() const {
  if (!project_ || project_->SysData().Csbhk().Count() == 0) return -1;
  const TCsbhk& floors = project_->SysData().Csbhk();
  for (int i = 0; i < floors.Count(); ++i) {
    if (floors.Entry(i)->Csh() == values_.csh) return i;
  }
  return 0;  // a floor the table lacks: the first one is offered
}

// The project's classes come first, then those picked in the class chooser, so a chosen class
// shows at the end before OK adds it.
std::vector<std::string> ComponentInputForm::ClassEntries() const {
  std::vector<std::string> entries;
  if (project_) {
    const TFxgck& classes = project_->SysData().Fxgck();
    for (int i = 0; i < classes.Count(); ++i) {
      entries.push_back(Entry(classes.Entry(i)->Fxgcdh(), classes.Entry(i)->Fxgcmc()));
    }
  }
  for (const auto& chosen : chosen_) entries.push_back(Entry(chosen->Fxgcdh(), chosen->Fxgcmc()));
  return entries;
}

// The entries are rebuilt and matched by their leading code; the first match wins, and an
// unmatched code selects entry 0 unless the list is empty.
int ComponentInputForm::ClassIndex() const {
  std::vector<std::string> entries = ClassEntries();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (LeadingNumber(entries[i]) == values_.fxgcdh) return static_cast<int>(i);
  }
  return entries.empty() ? -1 : 0;
}

// Each entry reads "code: Name(Dedh)", so LeadingNumber recovers the splice code.
std::vector<std::string> ComponentInputForm::SpliceEntries() const {
  std::vector<std::string> entries;
  if (!project_) return entries;
  const TDjlxk& types = project_->SysData().Djlxk();
  for (int i = 0; i < types.Count(); ++i) {
    const TDjlxEntry& type = *types.Entry(i);
    entries.push_back(Entry(type.lx(), type.Name() + "(" + type.Dedh() + ")"));
  }
  return entries;
}

// Unlike floors and classes there is no fallback to entry 0, because djlx 0 is a valid value that
// no entry carries.
int ComponentInputForm::SpliceIndex() const {
  std::vector<std::string> entries = SpliceEntries();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (LeadingNumber(entries[i]) == values_.djlx) return static_cast<int>(i);
  }
  return -1;  // 0: the class's splice type, shown as the number alone
}

std::vector<std::string> ComponentInputForm::Descriptions() const {
  if (!project_) return {};
  return project_->SysData().CyGjSm().Lines();
}

std::vector<std::string> ComponentInputForm::KindNames() const {
  std::vector<std::string> names;
  for (const KindChoice& kind : kinds_) names.push_back(kind.name);
  return names;
}

// -1 when the current kind code is not among the registry's entries; WhyNotAccepted then reports
// the Kind field.
int ComponentInputForm::KindIndex() const {
  for (size_t i = 0; i < kinds_.size(); ++i) {
    if (kinds_[i].code == values_.kind) return static_cast<int>(i);
  }
  return -1;
}

// ---- the kind

void ComponentInputForm::SelectKind(int index) {
  // An index outside the list is ignored. The code is stored first because ApplyKindSize and Panel
  // both read values_.kind.
  if (index < 0 || static_cast<size_t>(index) >= kinds_.size()) return;
  values_.kind = kinds_[static_cast<size_t>(index)].code;
  ApplyKindSize();
  // Beam and slab force their fixed template key; for figures the old key survives only if the new
  // kind offers it, compared with SameText.
  switch (Panel()) {
    case InputPanel::Beam: values_.templateId = std::string(t::kBeamTemplate); break;
    case InputPanel::Slab: values_.templateId = std::string(t::kSlabTemplate); break;
    case InputPanel::Figures: {
      std::vector<std::string> offered = TemplateKeysOfKind();
      auto same = [&](const std::string& key) { return SameText(key, values_.templateId); };
      if (std::none_of(offered.begin(), offered.end(), same)) values_.templateId.clear();
      break;
    }
  }
}

InputPanel ComponentInputForm::Panel() const {
  if (values_.kind == kBeamKind) return InputPanel::Beam;
  if (values_.kind == kSlabKind) return InputPanel::Slab;
  return InputPanel::Figures;
}

std::vector<std::string> ComponentInputForm::TemplateKeysOfKind() const {
  // Empty for beam and slab, and also when no key callback was given.
  if (Panel() != InputPanel::Figures || !keys_) return {};
  return keys_(values_.kind);
}

bool ComponentInputForm::CanAccept() const { return WhyNotAccepted().empty(); }

// Checks run in order: an unknown kind, then a kind without a calculation, then a figure kind with
// a blank key; an empty result means OK may be pressed.
std::string ComponentInputForm::WhyNotAccepted() const {
  int index = KindIndex();
  if (index < 0) return FieldName(InputField::Kind);
  const KindChoice& kind = kinds_[static_cast<size_t>(index)];
  if (!kind.available) {
    return Panel() == InputPanel::Slab ? std::string(t::kSlabNotYet) : Format(t::kKindNotYet, {kind.name});
  }
  if (Panel() == InputPanel::Figures && TrimBlanks(values_.templateId).empty()) return std::string(t::kChooseFigure);
  return {};
}

// Kind 0 gets 400x150 tiles, kind 1 200x160, all others 300x250; SelectKind calls this, so
// changing kind also discards any zoom.
void ComponentInputForm::ApplyKindSize() {
  switch (values_.kind) {
    case 0: tileWidth_ = 400, tileHeight_ = 150; break;
    case 1: tileWidth_ = 200, tileHeight_ = 160; break;
    default: tileWidth_ = 300, tileHeight_ = 250; break;
  }
}

// Doubling stops at 3200 and halving at 25, with integer division: 300x250 zoomed out twice gives
// 150x125 and then 75x62.
void ComponentInputForm::ZoomTiles(bool in) {
  if (in) {
    tileWidth_ = std::min(tileWidth_ * 2, 3200);
    tileHeight_ = std::min(tileHeight_ * 2, 3200);
  } else {
    tileWidth_ = std::max(tileWidth_ / 2, 25);
    tileHeight_ = std::max(tileHeight_ / 2, 25);
  }
}

// ---- the class chooser

std::string ComponentInputForm::ChooseClass(const TFXGCKEntry& chosen, int32_t spliceType,
                                            double thresholdDiameter) {
  // The class is selected even when it is already known; only an unknown code is copied into
  // chosen_, so picking it again adds nothing and ignores the new splice and diameter.
  values_.fxgcdh = chosen.Fxgcdh();
  std::string text = Entry(chosen.Fxgcdh(), chosen.Fxgcmc());
  if (ClassKnown(chosen.Fxgcdh())) return text;
  auto entry = std::make_unique<TFXGCKEntry>();
  chosen.AssignTo(*entry);
  // Overrides apply only when given: splice type when non-zero, threshold diameter when positive;
  // otherwise the catalogue entry's values stay.
  if (spliceType != 0) entry->SetDjlx(spliceType);
  if (thresholdDiameter > 0) entry->SetDjZj(static_cast<Extended>(thresholdDiameter));
  chosen_.push_back(std::move(entry));
  return text;
}

bool ComponentInputForm::ClassKnown(int32_t code) const {
  // A code counts as known if the project's class table has it or it was picked in this dialog.
  if (project_ && project_->SysData().Fxgck().FindClass(code)) return true;
  return std::any_of(chosen_.begin(), chosen_.end(), [&](const auto& c) { return c->Fxgcdh() == code; });
}

// ---- marks

std::string ComponentInputForm::FieldValue(InputField field, const ComponentInfo& values) {
  // The texts here are what Mark compares with, so numbers go through IntToStr the same way Mark
  // normalises typed numbers.
  switch (field) {
    case InputField::Floor: return IntToStr(values.csh);
    case InputField::Class: return IntToStr(values.fxgcdh);
    case InputField::Number: return values.gjbh;
    case InputField::Count: return IntToStr(values.xtgs);
    case InputField::Cover: return IntToStr(values.bhchd);
    case InputField::Splice: return IntToStr(values.djlx);
    case InputField::Description: return values.srsm;
    case InputField::Kind: return IntToStr(values.kind);
    case InputField::Figure: return values.templateId;
  }
  return {};
}

FieldMark ComponentInputForm::Mark(InputField field, const std::string& text) const {
  // Lists hold "3: 第三层"; their value is the number.
  const bool listed = field == InputField::Floor || field == InputField::Class || field == InputField::Splice;
  std::string value = text;
  if (listed) {
    std::optional<int32_t> number = LeadingNumber(text);
    value = number ? IntToStr(*number) : text;
  } else if (field != InputField::Description) {
    value = std::string(TrimBlanks(text));
  }
  bool changed = value != FieldValue(field, opened_);
  if (remembered_) changed = changed || value != FieldValue(field, *remembered_);
  return changed ? FieldMark::Changed : FieldMark::Plain;
}

// ---- reading back

std::variant<ComponentInfo, FieldError> ComponentInputForm::Read(const InputTexts& texts) const {
  // Starting from values_ carries over what the texts do not hold, such as the kind and, for beam
  // and slab, the key SelectKind set; checks stop at the first failing field in dialog order.
  ComponentInfo read = values_;
  std::optional<int32_t> floor = LeadingNumber(texts.floor);
  if (!floor) return NotANumber(InputField::Floor, texts.floor);
  // Floor and class are looked up only when a project is present; without one any number is
  // accepted.
  if (project_ && !project_->SysData().Csbhk().FindFloor(*floor)) {
    return FieldError{InputField::Floor, Format(t::kNoSuchFloor, {*floor})};
  }
  read.csh = *floor;

  std::optional<int32_t> klass = LeadingNumber(texts.klass);
  if (!klass) return NotANumber(InputField::Class, texts.klass);
  // Classes picked in the chooser count as known, so a class added in this dialog passes before it
  // exists in the project.
  if (project_ && !ClassKnown(*klass)) return FieldError{InputField::Class, Format(t::kNoSuchClass, {*klass})};
  read.fxgcdh = *klass;

  read.gjbh = std::string(TrimBlanks(texts.number));
  if (read.gjbh.empty()) return FieldError{InputField::Number, Format(t::kEmptyField, {FieldName(InputField::Number)})};
  // ComponentInfo requires that a component number never holds a comma.
  if (read.gjbh.find(',') != std::string::npos) return FieldError{InputField::Number, std::string(t::kCommaInNumber)};

  // The count is parsed whole rather than by LeadingNumber, so text like "3: x" is rejected here.
  std::optional<int32_t> count = ParseInt32(TrimBlanks(texts.count));
  if (!count) return NotANumber(InputField::Count, texts.count);
  if (*count < 1 || *count > kMaxCount) return FieldError{InputField::Count, Format(t::kCountRange, {kMaxCount})};
  read.xtgs = *count;

  // An empty cover or splice type means 0: the class's own.
  std::string_view cover = TrimBlanks(texts.cover);
  // A blank cover reads as 0, the class's own; otherwise it must lie in 0..kMaxCover mm.
  std::optional<int32_t> coverValue = cover.empty() ? std::optional<int32_t>(0) : ParseInt32(cover);
  if (!coverValue) return NotANumber(InputField::Cover, texts.cover);
  if (*coverValue < 0 || *coverValue > kMaxCover) return FieldError{InputField::Cover, Format(t::kCoverRange, {kMaxCover})};
  read.bhchd = *coverValue;

  // The splice field may hold a list entry, hence LeadingNumber; 0 skips the table lookup since it
  // means the class's own type.
  std::optional<int32_t> splice = TrimBlanks(texts.splice).empty() ? std::optional<int32_t>(0) : LeadingNumber(texts.splice);
  if (!splice) return NotANumber(InputField::Splice, texts.splice);
  if (*splice != 0 && project_ && !SpliceKnown(project_->SysData().Djlxk(), *splice)) {
    return FieldError{InputField::Splice, Format(t::kNoSuchSplice, {*splice})};
  }
  read.djlx = *splice;

  // Out-of-range seismic types are pulled to the nearest valid one: 5 becomes 2, -1 becomes 0.
  read.kzlx = std::clamp<int32_t>(texts.kzlx, 0, 2);
  read.srsm = texts.description;
  read.beam = texts.beam;
  // Only the figure panel reads a typed key; beam and slab keep the fixed key already in values_.
  if (Panel() == InputPanel::Figures) {
    read.templateId = std::string(TrimBlanks(texts.templateId));
    if (read.templateId.empty()) return FieldError{InputField::Figure, std::string(t::kChooseFigure)};
  }
  // For beam and slab, a missing or unavailable kind is reported against the Kind field.
  if (std::string why = WhyNotAccepted(); !why.empty() && Panel() != InputPanel::Figures) {
    return FieldError{InputField::Kind, why};
  }
  return read;
}

}  // namespace vornak
