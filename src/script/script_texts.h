// Every text of the script engine that a user can see, in one place (UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace vornak::script_texts {

// A compile error: the line number, then kSyntaxCheck.
inline constexpr char kSyntaxError[] = "在(行%s)处语法出错: %s.";
inline constexpr char kSyntaxCheck[] = "请检查!";
// A constant tag or a record of a compiled program that cannot be read.
inline constexpr char kBadCompiledForm[] = "读方法错";
inline constexpr char kInvalidOpcode[] = "Invalid opcode";
// The host was asked to run before it was given a compiled program.
inline constexpr char kRunBeforeCompile[] = "运行前要编译";
// Script procedures nested deeper than the return stack holds.
inline constexpr char kReturnStackOverflow[] = "过程调用嵌套太深";
// A compiler or runner asked to compile or run again while it is busy.
inline constexpr char kReentered[] = "脚本正在编译或运行, 不能重入";
// A native function number that the function table does not hold (now).
inline constexpr char kUnknownNative[] = "函数表已改变, 请重新编译";
// A dyna-variable provider that was removed after the program was compiled.
inline constexpr char kUnknownProvider[] = "变量提供者已删除, 请重新编译";
// A run that spent its budget (the number of steps, seconds or bytes it was
// given), and a run that its host cancelled.
inline constexpr char kStepBudgetSpent[] = "脚本运行步数超过限制(%s步)";
inline constexpr char kTimeBudgetSpent[] = "脚本运行时间超过限制(%s秒)";
inline constexpr char kByteBudgetSpent[] = "脚本数据占用内存超过限制(%s字节)";
inline constexpr char kRunCancelled[] = "脚本运行已取消";

// The run-time errors of values and built-in functions ("%s": the text,
// kind name or value the message names).
inline constexpr char kInvalidVariantOp[] = "Invalid variant operation";
inline constexpr char kVariantTypeCast[] = "Could not convert variant of type (%s) into type (%s)";
inline constexpr char kVariantOverflow[] = "Variant overflow";
inline constexpr char kArrayBounds[] = "Variant or safe array index out of bounds";
inline constexpr char kDivByZero[] = "Division by zero";
inline constexpr char kZeroDivide[] = "Floating point division by zero";
inline constexpr char kFloatOverflow[] = "Floating point overflow";
inline constexpr char kInvalidFloatOp[] = "Invalid floating point operation";
inline constexpr char kOutOfMemory[] = "Out of memory";
inline constexpr char kInvalidDate[] = "'%s' is not a valid date";
inline constexpr char kInvalidDateEncode[] = "Invalid argument to date encode";
inline constexpr char kTooManyFormatArgs[] = "Too many arguments for format '%s'";
// A native function registration that can not be made.
inline constexpr char kFunctionDefined[] = "函数 %s 已经定义";

}  // namespace vornak::script_texts

namespace vornak {

// A text of the table with each "%s" replaced by the next of the given
// texts (UTF-8).
inline std::string ScriptMessage(std::string_view pattern, std::string_view first,
                                 std::string_view second = {}) {
  std::string out;
  std::string_view fill[2] = {first, second};
  int used = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && used < 2) {
      out += fill[used++];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace vornak
