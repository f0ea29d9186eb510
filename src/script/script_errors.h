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
