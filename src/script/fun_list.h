// TFunList: the process-wide table of native functions that scripts call by
// name (the built-ins and the calculation library), and the call record a
// native function receives.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/compile_links.h"  // ParamKind, NativeKind
#include "script/opcodes.h"        // kMaxNativeParams, kArgAreaSize
#include "script/variant.h"

namespace vornak {

// One call of a native function.  The runner fills args[0..argCount) from
// the argument slots, calls the function, copies `result` into the result
// slot and copies the `Var` parameters' elements back into their variables.
// A native function reports failure by throwing; the run ends there.
struct NativeCall {
  void* context = nullptr;  // object context of the call; nullptr for plain functions
  std::string_view method;  // the entry's method name (GBK)
  Variant* args = nullptr;  // the argument area: args[i] is argument i
  int argCount = 0;         // the entry's parameter count
  Variant result;           // starts empty

  // Argument i (EVariantError when i is not below argCount).
  const Variant& Arg(int i) const;
  // Argument i as text (GBK), real or integer by the conversion rules.
  std::string ArgText(int i) const;
  double ArgReal(int i) const;
  int32_t ArgInteger(int i) const;
  // Writes argument i back (for Var parameters).
  void SetArg(int i, Variant value);
};

using NativeFunction = std::function<void(NativeCall&)>;

// One native function.
struct TFunListItem {
  std::string name;        // as registered (GBK)
  std::string key;         // the upper-case name the table is sorted by
  std::string methodName;  // the text after the first "." of name, or all of it
  NativeFunction function;
  int paramCount = 0;  // 0..100
  NativeKind kind = NativeKind::Function;
  std::vector<ParamKind> paramKinds;  // paramCount entries; OpenArray arguments arrive
                                      // as an array whose element 0 holds the count n
                                      // and elements 1..n the values
  std::string description;
};

// Sorted by upper-case name; an entry's number is its index, so programs
// must be compiled after every registration they use.  Names are registered
// in UTF-8 (the C++ sources) and held and looked up in GBK (the compiler's
// identifiers), upper-cased with AnsiUpperCaseGbk.
class TFunList {
 public:
  // Adds the entry, or replaces an entry of the same name (function,
  // description, kind and parameter kinds alike).  `kinds` {ParamKind::NoParams}
  // or {} means no parameters.  More than 100 kinds, an unknown kind or an
  // empty name throws Error "函数 %s 已经定义".
  void RegisterFunction(std::string_view utf8Name, NativeFunction function,
                        std::initializer_list<ParamKind> kinds, std::string_view description = {});
  void RegisterProcedure(std::string_view utf8Name, NativeFunction function,
                         std::initializer_list<ParamKind> kinds, std::string_view description = {});
  void Register(std::string_view utf8Name, NativeKind kind, NativeFunction function,
                const std::vector<ParamKind>& kinds, std::string_view description = {});
  // Removes the entry of the name if there is one.
  void Unregister(std::string_view utf8Name);

  // The number of the entry of a name (any case).
  std::optional<int> IndexOf(std::string_view gbkName) const;
  std::optional<int> IndexOfUtf8(std::string_view utf8Name) const;
  // What the compiler needs of the entry of a name (CompileLinks::findNative).
  std::optional<NativeSignature> Signature(std::string_view gbkName) const;
  int Count() const { return static_cast<int>(items_.size()); }
  const TFunListItem& Item(int index) const { return items_.at(static_cast<size_t>(index)); }

  // Calls entry `index` on an argument area of at least its paramCount
  // values and returns its result; the Var elements of `args` hold the
  // values to copy back.  A native function must not register or
  // unregister entries while it runs.
  Variant Call(int index, void* context, Variant* args) const;

 private:
  std::vector<TFunListItem> items_;
};

// The process-wide table, holding the built-in functions from its first use.
TFunList& FunList();

// The value the built-in library gives the resource constant "pi": the
// platform's extended-precision pi rounded to double.  The resource
// constant table starts with it, so that it is known before any function.
inline constexpr double kScriptPi = 3.141592653589793238462643383279502884;

}  // namespace vornak
