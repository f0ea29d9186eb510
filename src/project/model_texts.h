// The project model's user-visible texts: the component database, its tree,
// renaming, library choices, the beam wizard's records and record transfer.
#pragma once

#include <string_view>

namespace vornak::model_texts {

// ---- Element kinds
// A program that creates records before it registered the element kinds.
inline constexpr std::string_view kNoElementKinds = "没有注册构件计算类型";

// ---- Component database
inline constexpr std::string_view kGjsjCollectTitle = "工程数据库";
inline constexpr std::string_view kGjsjIndexFields = "Csh,Fxgcdh,Gjbh,Srsm,Lx";
inline constexpr std::string_view kFloorMissing = "楼层号%d没找到";
inline constexpr std::string_view kClassMissing = "分项号%d没找到";
inline constexpr std::string_view kGjbhLong = "(个数=%1d,保护层=%s,接头=%s)";
inline constexpr std::string_view kGjbhExists = "构件编号%s已存在,是否继续?";
// A floor or class code the tree key cannot hold.
inline constexpr std::string_view kFloorOutOfRange = "层号%d超出范围(-99999..9999999)";
inline constexpr std::string_view kClassOutOfRange = "分项号%d超出范围(-99999..9999999)";

// ---- Names in a renamed component-number caption "(个数=...)"
inline constexpr std::string_view kPairXtgs = "个数";
inline constexpr std::string_view kPairBhchd = "保护层";
inline constexpr std::string_view kPairDjlx = "接头";
inline constexpr std::string_view kPairKzLx = "抗震";
inline constexpr std::string_view kPairDjcd = "搭接";

// ---- Library choices
inline constexpr std::string_view kGjtkTitle = "钢筋图库";
inline constexpr std::string_view kGgtkTitle = "箍筋图库";
inline constexpr std::string_view kMbtkTitle = "组件图库";
inline constexpr std::string_view kKindLibrarySuffix = "配筋图库";
inline constexpr std::string_view kLLiaLibraryTitle = "平法梁,连梁配筋图库";

// ---- Records from the new-component dialog
inline constexpr std::string_view kStirrupSrsm = "箍筋";
inline constexpr std::string_view kSingleSpan = "单跨梁";
inline constexpr std::string_view kCantilever = "悬臂梁";
inline constexpr std::string_view kContinuousBeam = "连续梁";
inline constexpr std::string_view kSpansSuffix = "跨梁";
inline constexpr std::string_view kLeftEndSpan = "左边跨";
inline constexpr std::string_view kMiddleSpan = "中跨";
inline constexpr std::string_view kRightEndSpan = "右边跨";
inline constexpr std::string_view kSecondaryBeam = "次梁及腰筋";
inline constexpr std::string_view kCantilever03 = "悬臂梁03";
inline constexpr std::string_view kBadSpanCount = "梁跨数\"%s\"不对,应为1..50";
inline constexpr std::string_view kTwoCantileversNeedThreeSpans = "两端都是悬臂时梁跨数至少为3(跨数含悬臂)";
inline constexpr std::string_view kFieldLeftLevel = "悬臂和后一跨梁顶面标高";
inline constexpr std::string_view kFieldRightLevel = "悬臂和前一跨梁顶面标高";
// A span the flat-method span copy does not have.
inline constexpr std::string_view kBadFlatBeamSpan = "跨号%s不对,应为1..%s";
// The span parameters that tell whether an end is anchored at its support.
inline constexpr std::string_view kLeftAnchoredName = "BZdWz";
inline constexpr std::string_view kRightAnchoredName = "BYdWz";

// ---- Stirrup layouts
inline constexpr std::string_view kGjPjCollectTitle = "箍筋配筋库";
inline constexpr std::string_view kLayoutNumber = "配筋编号";
inline constexpr std::string_view kInputLayoutCaption = "输入";
inline constexpr std::string_view kAskLayoutNumber = "请输入配筋编号:";
inline constexpr std::string_view kEmptyLayoutNumber = "编号不能为空";
inline constexpr std::string_view kLayoutNumberRefused = "编号重复,请重新输入";
inline constexpr std::string_view kLayoutRenameRefused = "编号重复,修改无效!!";
inline constexpr std::string_view kLayoutWindowCaption = "箍筋配筋管理";
inline constexpr std::string_view kChooseTemplateCaption = "选择输入组件";

// ---- A beam's spans
inline constexpr std::string_view kLiaPjCollectTitle = "梁配筋";
inline constexpr std::string_view kFirstSpan = "第一跨";
// A span item whose name holds this belongs to the span before it.
inline constexpr std::string_view kWaistBars = "腰筋";

// ---- Export and import of records
inline constexpr std::string_view kProjectFileFilter = "工程文件(*.GJW)|*.GJW|所有文件(*.*)|*.*";
inline constexpr std::string_view kProjectFileExt = "GJW";
inline constexpr std::string_view kOverwriteFile = "文件名%s已存在,确实要覆盖?";

// ---- Batch commands of the project window
inline constexpr std::string_view kFigureReplaceCaption = "快速图形替换";
inline constexpr std::string_view kParameterCopyCaption = "整图拷贝参数";
inline constexpr std::string_view kChangeByNameCaption = "参数按名称统一修改";
inline constexpr std::string_view kReplaceByValueCaption = "参数按值统一替换";
inline constexpr std::string_view kByNameFormat = "格式：参数名=参数值（可复制参数表中的内容）";
inline constexpr std::string_view kByValueFormat = "格式：原参数值=替换参数值";
// One message for all bad lines: the command, the lines, the format.
inline constexpr std::string_view kBadLines = "%s: 下列行格式不对，没有执行:\n%s\n%s";
// A figure replacement without a figure.
inline constexpr std::string_view kNoFigure = "请选择替换后的图";

// ---- Clone and component numbers
inline constexpr std::string_view kCannotCloneClass = "项目不能克隆！";
inline constexpr std::string_view kInputCaption = "请输入";
inline constexpr std::string_view kNewGjbhPrompt = "新构件编号";
inline constexpr std::string_view kCountPrompt = "个数";
inline constexpr std::string_view kChooseFloorCaption = "选择楼层";
inline constexpr std::string_view kCommaInGjbh = "构件编号\"%s\"不能含逗号\",\"";
inline constexpr std::string_view kEmptyGjbh = "构件编号不能为空";
inline constexpr std::string_view kBadCount = "个数\"%s\"不对,应为正整数";

// ---- Records from the new-component dialog: a field that refuses its value
inline constexpr std::string_view kBadDialogField = "%s\"%s\"不对";
inline constexpr std::string_view kFieldCsh = "层号";
inline constexpr std::string_view kFieldFxgcdh = "分项号";
inline constexpr std::string_view kFieldBhchd = "保护层";
inline constexpr std::string_view kFieldDjlx = "接头";
inline constexpr std::string_view kFieldKzLx = "抗震";
inline constexpr std::string_view kFieldKind = "类型";

}  // namespace vornak::model_texts
