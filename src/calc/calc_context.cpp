// The calculation context and the process-wide calculation state.
#include "calc/calc_context.h"

#include "calc/calc_state.h"
#include "calc/calc_texts.h"
#include "calc/gjsj_element.h"
#include "library/mb_space.h"
#include "library/template_sync.h"
#include "persist/containers/ini_file.h"
#include "persist/text/format.h"
#include "persist/text/number_parse.h"
#include "project/current_project.h"
#include "project/gj_project.h"

namespace vornak {

namespace {
namespace t = calc_texts;

CalcContext*& ActiveSlot() {
  static CalcContext* active = nullptr;
  return active;
}

AlarmLimits& LimitsSlot() {
  static AlarmLimits limits;
  return limits;
}
}  // namespace

// ---- Settings and limits

CalcSettings CalcSettings::Of(const TSysIniData& data) {
  CalcSettings s;
  s.CalcType = data.CalcType();
  s.MakeIntType = data.MakeIntType();
  s.GjTjType = data.GjTjType();
  s.PFLFjCsType = data.PFLFjCsType();
  s.PFLDjTcType = data.PFLDjTcType();
  s.JlqJjJsType = data.JlqJjJsType();
  s.BanJmgJsType = data.BanJmgJsType();
  return s;
}

void AlarmLimits::Read(const IniFile& ini) {
  Extended* values[] = {&maxParameter, &maxGrade, &maxDiameter, &maxSpacing, &maxWeight, &minWeight};
  static_assert(std::size(values) == t::kAlarmKeys.size());
  for (size_t i = 0; i < t::kAlarmKeys.size(); ++i) {
    if (std::optional<std::string> text = ini.Value(t::kAlarmSection, t::kAlarmKeys[i])) {
      if (std::optional<Extended> value = ParseExtended(*text)) *values[i] = *value;
    }
  }
}

const AlarmLimits& ConfiguredAlarmLimits() { return LimitsSlot(); }
void SetConfiguredAlarmLimits(const AlarmLimits& limits) { LimitsSlot() = limits; }

ReportFormatSwitches& FormatSwitches() {
  static ReportFormatSwitches switches;
  return switches;
}

namespace {
int32_t& RegionalVariantSlot() {
  static int32_t variant = 0;
  return variant;
}
}  // namespace

int32_t RegionalVariant() { return RegionalVariantSlot(); }
void SetRegionalVariant(int32_t variant) { RegionalVariantSlot() = variant; }

CalcSettings CurrentCalcSettings() {
  if (const CalcContext* context = CalcContext::Active()) return context->settings;
  if (const TGjCustomProject* project = GetCurrentProject()) return CalcSettings::Of(project->SysData());
  return {};
}

// ---- The context

CalcContext::CalcContext(const TGjCustomProject* project) : limits(ConfiguredAlarmLimits()) {
  if (project) settings = CalcSettings::Of(project->SysData());
}

CalcContext* CalcContext::Active() { return ActiveSlot(); }

void CalcContext::BeginComponent() {
  alarmFlags = 0;
  savedBars = 0;
  lastTextName.clear();
  lastTextValue.clear();
  beam.Clear();
  componentAlarms_ = alarms.size();
}

void CalcContext::AddAlarm(const TGjsjkItem* record, std::string_view text) {
  std::string line = record ? record->GjBh() + record->Srsm() : std::string();
  line += text;
  for (size_t i = componentAlarms_; i < alarms.size(); ++i) {
    if (alarms[i].record == record && alarms[i].text == line) return;
  }
  alarms.push_back({std::move(line), record});
}

void CalcContext::AddCurrentAlarm(std::string_view text) {
  AddAlarm(currentElement ? currentElement->Record() : nullptr, text);
}

void CalcContext::CountSavedBar() {
  if (++savedBars > t::kMaxSavedBars) {
    throw ECalcLimit(Format(t::kTooManyBars, {static_cast<int64_t>(t::kMaxSavedBars)}));
  }
}

void CalcContext::AddFlagAlarms(const TGjsjkItem* record) {
  if (alarmFlags != 0) AddAlarm(record, AlarmBitsText(alarmFlags));
}

void CalcContext::CheckCancelled() const {
  if (cancelled && cancelled()) throw ECalcCancelled(std::string(t::kCalculationCancelled));
}

const std::vector<std::string>& CalcContext::DeclaredParameters(const TCustomMbSpace& space) {
  Declared& declared = declared_[&space];
  // A run that keeps its look-ups sees no text change.
  const bool current = !declared.text.empty() && (rememberLookups || declared.text == space.Text());
  if (!current) {
    declared.text = space.Text();
    declared.lines = ReadParameterList(declared.text);
  }
  return declared.lines;
}

std::string AlarmBitsText(uint16_t flags) {
  std::string text;
  for (const t::AlarmBitText& bit : t::kAlarmBitTexts) {
    if (flags & bit.bit) text += bit.text;
  }
  return text;
}

// ---- Activation

CalcRunScope::CalcRunScope(CalcContext& context) : context_(context) {
  context.previous_ = ActiveSlot();
  ActiveSlot() = &context;
}

CalcRunScope::~CalcRunScope() {
  context_.lastCalculated = nullptr;
  ActiveSlot() = context_.previous_;
}

}  // namespace vornak
