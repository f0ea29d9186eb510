// Feeds arbitrary bytes to the script compiler as GBK text: it must end in a
// compile error or a program, and the program's compiled form must read back
// to the same bytes.  The same bytes, taken as a compiled form, must load
// into a program or be refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "script/bin_prog.h"
#include "script/compiled_form.h"
#include "script/hal_compiler.h"
#include "script/script_errors.h"

namespace {

// A few natives of every parameter kind, so that calls are reached too.
std::optional<vornak::NativeSignature> FindNative(std::string_view name) {
  using vornak::NativeKind;
  using vornak::ParamKind;
  if (name == "F") return vornak::NativeSignature{0, NativeKind::Function, {ParamKind::Value, ParamKind::Value}};
  if (name == "P") return vornak::NativeSignature{1, NativeKind::Procedure, {ParamKind::Var}};
  if (name == "A") return vornak::NativeSignature{2, NativeKind::Function, {ParamKind::OpenArray}};
  if (name == "FMT") return vornak::NativeSignature{3, NativeKind::Function, {ParamKind::Value, ParamKind::OpenArray}};
  if (name == "S") return vornak::NativeSignature{4, NativeKind::Procedure, {ParamKind::Value, ParamKind::Assigned}};
  if (name == "NOW") return vornak::NativeSignature{5, NativeKind::Function, {}};
  if (name == "O.X_SET") return vornak::NativeSignature{6, NativeKind::Procedure, {ParamKind::Value}};
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vornak::CompileLinks links;
  links.findNative = FindNative;
  links.findDyna = [](std::string_view name) -> std::optional<vornak::DynaRef> {
    if (name == "RESULT") return vornak::DynaRef{0, 0};
    return std::nullopt;
  };
  try {
    vornak::TBinProg loaded(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const vornak::ECompilerError&) {
  }
  vornak::THalCompiler compiler(std::string_view(reinterpret_cast<const char*>(data), size), links);
  std::string bytes;
  try {
    bytes = compiler.Compile();
  } catch (const vornak::ECompilerError&) {
    return 0;
  }
  if (vornak::WriteCompiledForm(vornak::ReadCompiledForm(bytes)) != bytes) std::abort();
  // The compiled program loads and translates for the run, with the
  // compiler's variables and with every slot taken as one.
  std::vector<int32_t> variables;
  for (const auto& [key, item] : compiler.Idents().Items())
    if (item.Kind == vornak::IdentKind::Variable) variables.push_back(item.Slot);
  try {
    vornak::TBinProg program(bytes, variables);
    vornak::TBinProg everySlot(bytes);
  } catch (const vornak::ECompilerError&) {  // a native number beyond the built-ins
  }
  return 0;
}
