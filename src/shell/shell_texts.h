// The texts of the program's window rules: the component dialog's captions,
// its messages and the names of its fields.
#pragma once

#include <array>
#include <string_view>

namespace vornak::shell_texts {

// ---- "箍筋配筋管理"
inline constexpr std::string_view kBadLayoutIndexOrder = "检索次序只能由%s组成";

// ---- "定义数据项参数"
inline constexpr std::string_view kInputCaption = "定义数据项参数";
inline constexpr std::string_view kFloorLabel = "楼层编号:";
inline constexpr std::string_view kClassLabel = "分类编号:";
inline constexpr std::string_view kNumberLabel = "构件编号:";
inline constexpr std::string_view kCountLabel = "相同构件数:";
inline constexpr std::string_view kCoverLabel = "保护层厚度:";
inline constexpr std::string_view kSpliceLabel = "接头类型:";
inline constexpr std::string_view kDescriptionLabel = "数据说明:";
inline constexpr std::array<std::string_view, 3> kSeismicTypes = {"抗震", "普通", "抗扭"};
inline constexpr std::string_view kDefaultsNote = "备注:接头类型不填或为0、保护层厚度为0时 ,取分类默认值";
inline constexpr std::string_view kZoomIn = "放大";
inline constexpr std::string_view kZoomOut = "缩小";
inline constexpr std::string_view kBeamTemplate = "单梁、连续梁";
inline constexpr std::string_view kSlabTemplate = "板图形算法";
inline constexpr std::string_view kSlabLabel = "板图形算法用于画图计算现浇板的钢筋";
// A kind whose calculation is still to come (its name), and the slab's.
inline constexpr std::string_view kKindNotYet = "%s的输入和计算尚未提供";
inline constexpr std::string_view kSlabNotYet = "板图形算法尚未提供";
inline constexpr std::string_view kChooseFigure = "请选择图形";

// The beam panel.
inline constexpr std::string_view kSpanCount = "梁跨数:";
inline constexpr std::string_view kNoSecondary = "不含次梁或腰筋";
inline constexpr std::string_view kSecondary = "含次梁或腰筋";
inline constexpr std::string_view kLeftNotCantilever = "左端不是悬臂";
inline constexpr std::string_view kLeftCantilever = "左端是悬臂";
inline constexpr std::string_view kRightNotCantilever = "右端不是悬臂";
inline constexpr std::string_view kRightCantilever = "右端是悬臂";
inline constexpr std::string_view kUnequal = "不等高悬臂";
inline constexpr std::string_view kEqual = "等高悬臂";
inline constexpr std::string_view kLeftLevelTitle = "悬臂和后一跨梁顶面标高:";
inline constexpr std::string_view kRightLevelTitle = "悬臂和前一跨梁顶面标高:";
inline constexpr std::array<std::string_view, 3> kLevels = {"相等", "低于", "高于"};

// "选择分项工程"
inline constexpr std::string_view kClassChooserCaption = "选择分项工程";
inline constexpr std::array<std::string_view, 4> kCataloguePages = {"主体结构", "零星构件", "2000定额", "自定义"};
inline constexpr std::string_view kThresholdBefore = "钢筋直径大于";
inline constexpr std::string_view kThresholdAfter = "时采用接头类型：";

// ---- the fields' names in messages, in the order of InputField
inline constexpr std::array<std::string_view, 9> kFieldNames = {
    "楼层编号", "分类编号", "构件编号", "相同构件数", "保护层厚度", "接头类型", "数据说明", "类型", "图形"};

// ---- what Read says
inline constexpr std::string_view kNotANumber = "%s“%s”不是整数";
inline constexpr std::string_view kEmptyField = "请填写%s";
inline constexpr std::string_view kNoSuchFloor = "楼层表中没有%d层";
inline constexpr std::string_view kNoSuchClass = "分项工程表中没有分类编号%d";
inline constexpr std::string_view kNoSuchSplice = "接头类型表中没有类型%d";
inline constexpr std::string_view kCountRange = "相同构件数必须在1到%d之间";
inline constexpr std::string_view kCoverRange = "保护层厚度必须在0到%d毫米之间(0取分类默认值)";
inline constexpr std::string_view kCommaInNumber = "构件编号中不能有\",\"";

// ---- the main window's view commands
// The zoom item: the zoom of the active page's view in percent.
inline constexpr std::string_view kZoomCaptionFormat = "当前比例: %1.0f%%";

// ---- the project tree's badges: the project, a floor, a class, a component
// number and a record of a kind the program does not know
inline constexpr std::string_view kProjectBadge = "工";
inline constexpr std::string_view kFloorBadge = "层";
inline constexpr std::string_view kClassBadge = "类";
inline constexpr std::string_view kNumberBadge = "号";
inline constexpr std::string_view kUnknownKindBadge = "?";

}  // namespace vornak::shell_texts
