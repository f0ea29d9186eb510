// The native function table and the argument helpers of a native call.
#include "script/fun_list.h"

#include <algorithm>

#include "persist/text/text_codec.h"
#include "script/builtins.h"
#include "script/gbk_case.h"
#include "script/script_errors.h"
#include "script/script_texts.h"

namespace vornak {
namespace {

namespace msg = script_texts;

// NoParams is not accepted here; Register has already stripped it when it is the leading entry.
bool IsKnownKind(ParamKind kind) {
  return kind == ParamKind::Value || kind == ParamKind::Var || kind == ParamKind::OpenArray ||
         kind == ParamKind::Assigned;
}

std::string MethodName(const std::string& name) {
  // For example, "Math.Sin" gives "Sin", and a name without a dot is kept whole. '.' (0x2E) is
  // below the GBK trail range 0x40-0xFE, so the search cannot hit the second byte of a double-byte
  // character.
  size_t dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace

const Variant& NativeCall::Arg(int i) const {
  // The bound is argCount, the entry's parameter count, not the size of the argument area.
  if (i < 0 || i >= argCount) throw EVariantError(msg::kArrayBounds);
  return args[i];
}

std::string NativeCall::ArgText(int i) const { return Arg(i).ToText(); }
double NativeCall::ArgReal(int i) const { return Arg(i).ToReal(); }
int32_t NativeCall::ArgInteger(int i) const { return Arg(i).ToInteger(); }

void NativeCall::SetArg(int i, Variant value) {
  // Arg is called only for its range check, so an out-of-range index throws before anything is
  // written.
  Arg(i);  // range check
  args[i] = std::move(value);
}

void TFunList::RegisterFunction(std::string_view utf8Name, NativeFunction function,
                                std::initializer_list<ParamKind> kinds,
                                std::string_view description) {
  Register(utf8Name, NativeKind::Function, std::move(function), kinds, description);
}

void TFunList::RegisterProcedure(std::string_view utf8Name, NativeFunction function,
                                 std::initializer_list<ParamKind> kinds,
                                 std::string_view description) {
  Register(utf8Name, NativeKind::Procedure, std::move(function), kinds, description);
}

void TFunList::Register(std::string_view utf8Name, NativeKind kind, NativeFunction function,
                        const std::vector<ParamKind>& kinds, std::string_view description) {
  std::vector<ParamKind> params = kinds;
  // A leading NoParams clears the whole list, including any kinds that follow it.
  if (!params.empty() && params.front() == ParamKind::NoParams) params.clear();
  // An empty name, too many kinds, an empty function and an unknown kind all throw the same
  // "already defined" message.
  bool valid = !utf8Name.empty() && params.size() <= static_cast<size_t>(kMaxNativeParams) && function &&
               std::all_of(params.begin(), params.end(), IsKnownKind);
  if (!valid) throw Error(ScriptMessage(msg::kFunctionDefined, utf8Name));

  TFunListItem item;
  item.name = Utf8ToGbk(utf8Name);
  item.key = AnsiUpperCaseGbk(item.name);
  item.methodName = MethodName(item.name);
  item.function = std::move(function);
  item.paramCount = static_cast<int>(params.size());
  item.kind = kind;
  item.paramKinds = std::move(params);
  item.description = description;

  // lower_bound keeps items_ sorted by key. A matching key is replaced in place and keeps its
  // number. A new key is inserted, which shifts the number of every later entry up by one, so
  // programs compiled before the insertion point at the wrong entries.
  auto at = std::lower_bound(items_.begin(), items_.end(), item.key,
                             [](const TFunListItem& e, const std::string& k) { return e.key < k; });
  if (at != items_.end() && at->key == item.key)
    *at = std::move(item);
  else
    items_.insert(at, std::move(item));
}

void TFunList::Unregister(std::string_view utf8Name) {
  // Erasing shifts every later entry's number down by one.
  if (std::optional<int> index = IndexOfUtf8(utf8Name))
    items_.erase(items_.begin() + *index);
}

std::optional<int> TFunList::IndexOf(std::string_view gbkName) const {
  // This is a binary search on the upper-cased key, so "sin" and "SIN" find the same entry.
  std::string key = AnsiUpperCaseGbk(gbkName);
  auto at = std::lower_bound(items_.begin(), items_.end(), key,
                             [](const TFunListItem& e, const std::string& k) { return e.key < k; });
  if (at == items_.end() || at->key != key) return std::nullopt;
  return static_cast<int>(at - items_.begin());
}

std::optional<int> TFunList::IndexOfUtf8(std::string_view utf8Name) const {
  return IndexOf(Utf8ToGbk(utf8Name));
}

std::optional<NativeSignature> TFunList::Signature(std::string_view gbkName) const {
  std::optional<int> index = IndexOf(gbkName);
  if (!index) return std::nullopt;
  const TFunListItem& item = Item(*index);
  return NativeSignature{*index, item.kind, item.paramKinds};
}

Variant TFunList::Call(int index, void* context, Variant* args) const {
  const TFunListItem& item = Item(index);
  NativeCall call;
  call.context = context;
  // call.method is a view into the table entry's methodName. It stays valid only while that entry
  // is neither replaced nor moved, which is why functions must not register or unregister during a
  // call.
  call.method = item.methodName;
  call.args = args;
  call.argCount = item.paramCount;
  item.function(call);
  // The function leaves its answer in call.result, which starts empty when the function sets
  // nothing.
  return std::move(call.result);
}

TFunList& FunList() {
  // The table is built once, on the first call, with all four built-in groups registered.
  static TFunList list = [] {
    TFunList builtins;
    RegisterBuiltins(builtins);
    return builtins;
  }();
  return list;
}

void RegisterBuiltins(TFunList& list) {
  RegisterTextBuiltins(list);
  RegisterConvertBuiltins(list);
  RegisterDateBuiltins(list);
  RegisterMathBuiltins(list);
}

}  // namespace vornak

namespace vornak {

void RegisterBuiltinTable(TFunList& list, std::span<const BuiltinEntry> table) {
  for (const BuiltinEntry& entry : table) {
    std::vector<ParamKind> kinds;
    // Each character of params gives one parameter: 'V' Var, 'A' OpenArray, '=' Assigned, and any
    // other character Value. For example, "VxA" gives Var, Value, OpenArray. An empty string gives
    // no parameters, and the description is left empty.
    for (const char* p = entry.params; *p != '\0'; ++p) {
      switch (*p) {
        case 'V': kinds.push_back(ParamKind::Var); break;
        case 'A': kinds.push_back(ParamKind::OpenArray); break;
        case '=': kinds.push_back(ParamKind::Assigned); break;
        default: kinds.push_back(ParamKind::Value); break;
      }
    }
    list.Register(entry.name, entry.kind, entry.function, kinds);
  }
}

}  // namespace vornak
