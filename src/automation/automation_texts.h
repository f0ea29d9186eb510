// The messages of the automation operations, as their callers see them.
#pragma once

#include <string_view>

namespace vornak::automation_texts {

// The %s and %d slots are filled in order by Format with the arguments the throwing code passes;
// this one gets the name as the caller gave it, even an empty one.
inline constexpr std::string_view kFileNotFound = "文件%s不存在";
inline constexpr std::string_view kNotAProjectFile = "%s不是工程文件(只能打开扩展名为.GJW或.~JW的文件)";
// Takes the file and then the header loader's error text.
inline constexpr std::string_view kUnreadableHeader = "%s不是工程文件: %s";
inline constexpr std::string_view kPasswordProtected = "工程%s有口令,请在程序中打开它";
inline constexpr std::string_view kNewerVersion = "工程%s的数据版本%s比本程序新,请在程序中打开它";
inline constexpr std::string_view kPendingBackup = "工程%s有自动备份文件%s,请先在程序中打开它决定是否恢复";
inline constexpr std::string_view kOpenFailed = "打开工程%s失败: %s";
// Gets the count of files still open that calls opened; since a file is recorded only while fewer
// than kMaxOpenedProjects are open, this is 32 when it fires.
inline constexpr std::string_view kTooManyWindows = "自动化调用已打开%d个工程窗口,请先关闭一些";
// The limit in whole megabytes: kMaxDataBytes divided by 2^20 gives 4, and kResultTooLarge gets 64
// the same way.
inline constexpr std::string_view kDataTooLarge = "数据超过%d MB";
inline constexpr std::string_view kResultTooLarge = "结果超过%d MB";
inline constexpr std::string_view kWrongClass = "数据的根对象是%s,应为TSysIniData";
inline constexpr std::string_view kNoRootObject = "数据不是对象的文本形式";
inline constexpr std::string_view kBadData = "数据不能完整读入: %s";
// Gets the first floor number found a second time, in table order.
inline constexpr std::string_view kRepeatedFloor = "楼层定义中层号%d重复";
inline constexpr std::string_view kNothingToCalculate = "工程%s没有可计算的构件";
inline constexpr std::string_view kBusy = "程序忙: 已有%d个自动化调用在等待";
inline constexpr std::string_view kAccessDenied = "只接受本用户的程序调用";
inline constexpr std::string_view kNoAutomation = "自动化接口未启动: %s";
inline constexpr std::string_view kNameTaken = "总线名%s已被另一个程序占用";

}  // namespace vornak::automation_texts
