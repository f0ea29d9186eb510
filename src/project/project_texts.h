// The system-data subsystem's user-visible texts: table titles, the section
// headers of "sysdata.ini", its option keys and the captions the system data
// dialog shows, in one place.
#pragma once

#include <string_view>

namespace vornak::project_texts {

// ---- Titles of the tables.
inline constexpr std::string_view kCsbhkTitle = "楼层定义";
inline constexpr std::string_view kFxgckTitle = "分项工程定义";
inline constexpr std::string_view kGjbzbkTitle = "钢筋比重表";
inline constexpr std::string_view kDjlxkTitle = "搭接类型定义";

// ---- "sysdata.ini": file name, section headers (whole lines) and sections.
inline constexpr std::string_view kSysDataIni = "sysdata.ini";
inline constexpr std::string_view kHeaderCysz = "[常用缺省值]";
inline constexpr std::string_view kHeaderMbInit = "[组件缺省值]";
inline constexpr std::string_view kHeaderFxgck = "[构件分类表(分类代号;分类名称)]";
inline constexpr std::string_view kHeaderCsbhk = "[楼层定义表(层号;层高;楼层说明;相同层数)]";
// Each floor's multiples and concrete grade, beside the floor lines that
// older versions read (see sysdata_lines.h).
inline constexpr std::string_view kHeaderFloorMultiples =
    "[楼层锚固搭接表(层号=A锚固,A搭接,B锚固,B搭接,L锚固,L搭接,C锚固,C搭接,D锚固,D搭接,砼标号)]";
inline constexpr std::string_view kHeaderDjlxk = "[接头类型表(类型;名称)]";
inline constexpr std::string_view kHeaderGjbzbk = "[钢筋比重表(直径;比重)]";
inline constexpr std::string_view kHeaderNGjbzbk = "[扭钢筋比重表(直径;比重)]";
inline constexpr std::string_view kHeaderCyGjSm = "[常用钢筋说明]";
inline constexpr std::string_view kHeaderCyGhZj = "[常用钢号直径间距]";
inline constexpr std::string_view kHeaderGjbhDyb = "[钢筋编号转换表(编号代码=新编号)]";
inline constexpr std::string_view kHeaderFxgcBak = "[构件分类总表]";
inline constexpr std::string_view kHeaderFxZtjgk = "[构件分类表(主体结构)]";
inline constexpr std::string_view kHeaderFxLxgjk = "[构件分类表(零星构件)]";
inline constexpr std::string_view kHeaderFxZdyk = "[构件分类表(自定义)]";
inline constexpr std::string_view kSectionOptions = "系统参数";

// ---- Option keys of "系统参数".
inline constexpr std::string_view kKeySaveJsjg = "保存计算结果";
inline constexpr std::string_view kKeyGjTjType = "箍筋分开统计";
inline constexpr std::string_view kKeyCalcType = "计算方式";
inline constexpr std::string_view kKeyGjylbType = "板钢筋表合并方式";
inline constexpr std::string_view kKeyMakeIntType = "小数取整方式";
inline constexpr std::string_view kKeyPFLIniType = "平法梁初始值";
inline constexpr std::string_view kKeyPFLFjCsType = "平法梁负筋长度不含支座";
inline constexpr std::string_view kKeyPFLDjTcType = "平法梁底筋连通";
inline constexpr std::string_view kKeyJlqJjJsType = "剪力墙水平筋扣加筋";
inline constexpr std::string_view kKeyJSKIniType = "集水坑初始值";
inline constexpr std::string_view kKeyFpDjIniType = "分批搭接初始值";
inline constexpr std::string_view kKeyBanJmgJsType = "板筋深入梁内";

// ---- Captions of the system data dialog, kept here for it.
inline constexpr std::string_view kDialogCaption = "定义系统数据";
inline constexpr std::string_view kGradeLegend =
    "A 代表一级钢； B 代表二级钢； C 代表三级钢； D 代表带肋钢； L 代表扭钢筋";
inline constexpr std::string_view kNoSpliceTypeHint = "不定义接头类型，则软件自动判断";
inline constexpr std::string_view kStockLengthLabel = "钢筋定尺：";
inline constexpr std::string_view kStockLengthHint = "5000 <= 定尺长度 <= 14000";
inline constexpr std::string_view kLossFactorLabel = "损耗系数：";
// SHXSL10 applies to diameters up to and including 10, SHXSG10 above 10.
inline constexpr std::string_view kLossFactorL10Label = "d<=10钢筋:";
inline constexpr std::string_view kLossFactorG10Label = "d>10钢筋:";
inline constexpr std::string_view kCarryLabel = "进位";
inline constexpr std::string_view kReplaceCyszQuestion =
    "将采用当前系统的缺省计算参数值覆盖本工程的计算参数值，这通常用在数据升级的场合。是否确定？";
inline constexpr std::string_view kAddAllClassesQuestion = "是否全部加入当前工程的分类表？";
inline constexpr std::string_view kClearClassesQuestion = "将清空当前工程的分类表，是否确定？";

}  // namespace vornak::project_texts
