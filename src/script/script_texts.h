// Every text of the script engine that a user can see, in one place (UTF-8).
#pragma once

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

}  // namespace vornak::script_texts
