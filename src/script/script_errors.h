// The errors of the script engine.  Each carries the system's message (UTF-8).
#pragma once

#include <string>

#include "persist/text/errors.h"
#include "persist/text/number_texts.h"  // EConvertError, shared with the number texts

namespace vornak {

// A script that does not compile ("在(行N)处语法出错: 请检查!."), a compiled
// form that cannot be loaded ("读方法错") or an op outside the instruction set
// ("Invalid opcode").
class ECompilerError : public Error {
 public:
  using Error::Error;
  // A syntax error at a place of the script: its line and column from 1
  // (the column counts the bytes of the GBK text the compiler reads).
  ECompilerError(const std::string& message, int line, int column) : Error(message), line_(line), column_(column) {}
  // 0 when the error has no place.
  int Line() const { return line_; }
  int Column() const { return column_; }

 private:
  int line_ = 0;
  int column_ = 0;
};

// An error that stops a running script program (beyond the value errors),
// among them a run that spent its budget (run_budget.h).
class EScriptRunError : public Error {
 public:
  using Error::Error;
};

// A run that its host cancelled through the budget ("脚本运行已取消"): not a
// fault of the script.
class EScriptCancelled : public EScriptRunError {
 public:
  using EScriptRunError::EScriptRunError;
};

// An operation the operand kinds do not allow, a value that can not take the
// kind asked for, an array index out of range: "Invalid variant operation",
// "Could not convert variant of type (String) into type (Double)".
class EVariantError : public Error {
 public:
  using Error::Error;
};

// Division by zero, overflow and invalid floating-point operations.
class EMathError : public Error {
 public:
  using Error::Error;
};

}  // namespace vornak
