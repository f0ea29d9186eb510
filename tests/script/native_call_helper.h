// Calls a native function through the process-wide table by name, the way
// the runner does: arguments in an argument area, the result and the Var
// arguments handed back.
#pragma once

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "persist/text/errors.h"
#include "persist/text/text_codec.h"
#include "script/fun_list.h"

namespace vornak::test {

struct CallOutcome {
  Variant result;
  std::vector<Variant> args;  // the argument area after the call
};

inline CallOutcome CallNative(std::string_view utf8Name, std::vector<Variant> args) {
  std::optional<int> index = FunList().IndexOf(Utf8ToGbk(utf8Name));
  if (!index) throw std::runtime_error("no native function " + std::string(utf8Name));
  const TFunListItem& item = FunList().Item(*index);
  std::vector<Variant> area(kArgAreaSize);
  for (size_t i = 0; i < args.size() && i < area.size(); ++i) area[i] = args[i];
  CallOutcome outcome;
  outcome.result = FunList().Call(*index, nullptr, area.data());
  area.resize(static_cast<size_t>(item.paramCount));
  outcome.args = std::move(area);
  return outcome;
}

inline Variant Call(std::string_view utf8Name, std::vector<Variant> args) {
  return CallNative(utf8Name, std::move(args)).result;
}

inline Variant T(std::string_view utf8) { return Variant::FromUtf8(utf8); }

// An open-array argument as the compiler builds it: element 0 the count.
inline Variant OpenArray(std::vector<Variant> items) {
  Variant array = Variant::NewArray(static_cast<int32_t>(items.size()));
  array.SetArrayItem(0, static_cast<int32_t>(items.size()));
  for (size_t i = 0; i < items.size(); ++i) array.SetArrayItem(static_cast<int32_t>(i + 1), items[i]);
  return array;
}

// "kind:text" of a value, to compare results in one expectation.
inline std::string Describe(const Variant& v) {
  if (v.IsArray()) return "Array";
  return std::string(v.KindName()) + ":" + v.ToUtf8();
}

// The described result of a call by name, or "error: " and the message.
inline std::string Outcome(const char* name, std::vector<Variant> args) {
  try {
    return Describe(Call(name, std::move(args)));
  } catch (const Error& e) {
    return std::string("error: ") + e.what();
  }
}

}  // namespace vornak::test
