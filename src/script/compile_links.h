// What the compiler asks of the world around it: native function signatures,
// dyna-variable providers, host objects and classes, and the hook that lets
// the user interface breathe.  The runner fills these from its tables; the
// compiler knows nothing else of them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornak {

// The parameter kinds of a native function; the numbers are those of the
// registration lists.
enum class ParamKind : uint8_t {
  Value = 0,      // an expression
  Var = 1,        // a declared variable, written back after the call
  NoParams = 2,   // only as the first kind given: the function has no parameters
  OpenArray = 3,  // an array constructor
  Assigned = 4,   // the value after ":=" that follows the closing bracket
};

enum class NativeKind : uint8_t { Function = 0, Procedure = 1 };

// A native function as the compiler sees it.
struct NativeSignature {
  int32_t number = 0;  // its number in the function table
  NativeKind kind = NativeKind::Function;
  std::vector<ParamKind> params;
};

// A dyna-variable: the provider's number and the id it gave the name.
struct DynaRef {
  int32_t provider = 0;
  int32_t id = 0;
};

// A host object registered with the runner.
struct HostObjectRef {
  int32_t id = 0;         // the object's id in opContext and as a value
  std::string className;  // upper case
};

// Every member may be empty: then nothing is found and nothing is called.
// Names are handed over upper-cased (GBK bytes).
struct CompileLinks {
  std::function<std::optional<NativeSignature>(std::string_view name)> findNative;
  std::function<std::optional<DynaRef>(std::string_view name)> findDyna;
  std::function<std::optional<HostObjectRef>(std::string_view name)> findHostObject;
  // The ancestor of a registered host class: nullopt when the class is not
  // registered, "" for a root class.
  std::function<std::optional<std::string>(std::string_view className)> classAncestor;
  // Called before every token (lets the user interface process messages).
  std::function<void()> processMessages;
};

}  // namespace vornak
