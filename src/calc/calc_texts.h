// The calculation's own texts: kind names, alarm texts, the alarm settings
// of "sysdata.ini", the keys of the built-in templates and the messages of a
// component that could not be calculated.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vornak::calc_texts {

// ---- Element kinds (GetDescription)
inline constexpr std::string_view kKindUndefined = "未定义";
inline constexpr std::string_view kKindSingleBar = "单根输入";
inline constexpr std::string_view kKindStirrupInput = "箍筋输入";
inline constexpr std::string_view kKindColumn = "柱";
inline constexpr std::string_view kKindBeam = "单梁、连续梁";
inline constexpr std::string_view kKindRingBeam = "圈梁";
inline constexpr std::string_view kKindFlatBeam = "平法梁、连梁";
inline constexpr std::string_view kKindWall = "剪力墙";
inline constexpr std::string_view kKindSlab = "板";
inline constexpr std::string_view kKindFooting = "基础";
inline constexpr std::string_view kKindSump = "集水坑";
inline constexpr std::string_view kKindPile = "桩";
inline constexpr std::string_view kKindStair = "楼梯";
inline constexpr std::string_view kKindTapered = "缩尺配筋";
inline constexpr std::string_view kKindOther = "其他";
inline constexpr std::string_view kKindGraphicSlab = "板图形算法";
inline constexpr std::string_view kKindCustom = "自定义组件输入";
inline constexpr std::string_view kKindStirrupLayout = "箍筋配筋";
inline constexpr std::string_view kKindBeamSpan = "梁配筋";

// ---- Built-in templates (resource 102) and template markers
inline constexpr std::string_view kSingleBarTemplate = "单根输入";
inline constexpr std::string_view kStirrupInputTemplate = "箍筋输入";
inline constexpr std::string_view kStirrupLayoutTemplate = "箍筋配筋";
// A flat-method template ("平法" in its key) gets the component number as
// its parameter "LBH".
inline constexpr std::string_view kFlatMethodMark = "平法";
inline constexpr std::string_view kBeamNumberParam = "LBH";

// ---- Alarm bits, in the order their texts join a component's alarm line
struct AlarmBitText {
  uint16_t bit;
  std::string_view text;
};
inline constexpr uint16_t kAlarmParameter = 0x0001;  // a parameter above 最大参数值
inline constexpr uint16_t kAlarmGrade = 0x0002;      // grade above 最大钢号, or missing
inline constexpr uint16_t kAlarmDiameter = 0x0004;   // diameter above 最大直径, or missing
inline constexpr uint16_t kAlarmSpacing = 0x0008;    // spacing above 最大间距
inline constexpr uint16_t kAlarmHeavy = 0x0020;      // component above 最大重量
inline constexpr uint16_t kAlarmLight = 0x0040;      // component below 最小重量
inline constexpr uint16_t kAlarmBarData = 0x0080;    // a bar-data text that does not parse
inline constexpr std::array<AlarmBitText, 7> kAlarmBitTexts = {{
    {kAlarmParameter, " 参数超最大值！"},
    {kAlarmBarData, " 某钢筋参数有误！"},
    {kAlarmGrade, " 某钢筋钢号可能有误！"},
    {kAlarmDiameter, " 某钢筋直径可能有误！"},
    {kAlarmSpacing, " 某钢筋间距超标！"},
    {kAlarmHeavy, " 重量超标！"},
    {kAlarmLight, " 重量太小！"},
}};

// ---- Alarm limits: section and keys of "sysdata.ini", in AlarmLimits order
inline constexpr std::string_view kAlarmSection = "报警参数";
inline constexpr std::array<std::string_view, 6> kAlarmKeys = {
    "最大参数值", "最大钢号", "最大直径", "最大间距", "最大重量", "最小重量"};

// ---- A component that could not be calculated completely.  Each becomes
// an alarm line of the component (its number, its remark and this text).
inline constexpr std::string_view kFigureMissing = " 图形%s没找到";
inline constexpr std::string_view kStirrupFigureMissing = " 箍筋图形%s没找到";
inline constexpr std::string_view kTemplateMissing = " 组件图%s没找到";
inline constexpr std::string_view kLayoutMissing = " 箍筋配筋%s没找到";
inline constexpr std::string_view kKindMissing = " 构件类型%d未定义,没有计算";
// The name the common-parameter script goes by in alarms (its section of
// "sysdata.ini").
inline constexpr std::string_view kCommonParameters = "常用缺省值";
// The script of a template or figure failed: its key, the engine's message
// (a compiler message names the line).
inline constexpr std::string_view kScriptFailed = " 计算%s出错: %s";
// A bar whose count, length or weight leaves the range of the tables.
inline constexpr std::string_view kBarOutOfRange = "钢筋数据超出范围";
// Scripts running scripts deeper than the calculation allows.
inline constexpr std::string_view kNestedTooDeep = "图形计算嵌套太深";
// A bar group the record asks for that the calculation cannot give as asked:
// the group (its parameter and bar data, or its grade, diameter and remark)
// and what is wrong.  Each is an alarm line of the component.
inline constexpr std::string_view kSpacingNotPositive = " 钢筋%s的间距为0或负数";
inline constexpr std::string_view kCountNegative = " 钢筋%s的根数为负数";
inline constexpr std::string_view kDiameterOutOfRange = " 钢筋%s的直径超出范围(0至100mm),没有计算";
inline constexpr std::string_view kNoUnitWeight = " 钢筋%s在钢筋比重表中没有比重,没有计算";
inline constexpr std::string_view kNegativeBar = " 钢筋%s的根数或长度为负数,没有计算";
inline constexpr std::string_view kNegativeFigureValue = " 图形%s的参数%s=%s为负数,按0计算";
// The largest diameter a bar can have, mm; above it a diameter is a typing
// error, not a bar (the product standards end at 50 mm).
inline constexpr long double kMaxBarDiameter = 100;
// The bars one component may save before its calculation ends: a script
// saving without end stops in seconds instead of filling the memory.
inline constexpr uint64_t kMaxSavedBars = 200'000;
inline constexpr std::string_view kTooManyBars = "构件保存的钢筋超过%d次,计算中止";
// 计算梁配筋 called from a span's own script: it is not run again.
inline constexpr std::string_view kBeamSpansRecursed = " 梁跨的计算中又调用了计算梁配筋,没有执行";
// Through bars of beams: the remark of a bar joined over several spans, and
// the bars that cannot be saved (the figure's key), each an alarm line.
inline constexpr std::string_view kThroughBarRemark = "(通长)";
inline constexpr std::string_view kThroughBarNoLength = " 通长钢筋%s的长度_L不是数值,没有保存";
inline constexpr std::string_view kThroughBarNoEnd = " 通长钢筋%s缺少端部参数_H1或_H2,没有保存";
inline constexpr std::string_view kThroughBarIgnored = " 通长钢筋%s没有长度_L,没有计入";
inline constexpr std::string_view kThroughBarsLeft = " 构件计算出错,%d组未保存的通长钢筋已放弃";
inline constexpr std::string_view kThroughBarDuringClose = " 保存通长钢筋时又有%d组通长钢筋,已放弃";
// The user cancelled the calculation.
inline constexpr std::string_view kCalculationCancelled = "计算已取消";

}  // namespace vornak::calc_texts
