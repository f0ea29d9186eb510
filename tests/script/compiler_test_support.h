// Helpers of the compiler tests: compile UTF-8 script text, read the result
// back, and a small table of native functions.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "persist/text/text_codec.h"
#include "script/compiled_form.h"
#include "script/hal_compiler.h"
#include "script/script_errors.h"

namespace vornak::test {

inline CompiledForm CompileText(std::string_view utf8, const CompileLinks& links = {}) {
  THalCompiler compiler(Utf8ToGbk(utf8), links);
  return ReadCompiledForm(compiler.Compile());
}

// The message of the compile error, or "" when the text compiles.
inline std::string CompileError(std::string_view utf8, const CompileLinks& links = {}) {
  try {
    THalCompiler compiler(Utf8ToGbk(utf8), links);
    compiler.Compile();
  } catch (const ECompilerError& e) {
    return e.what();
  }
  return "";
}

inline std::string LineMessage(int line) {
  return "在(行" + std::to_string(line) + ")处语法出错: 请检查!.";
}

// Natives by upper-case name; numbers are given by the test.
inline CompileLinks NativeLinks(std::map<std::string, NativeSignature> natives) {
  CompileLinks links;
  links.findNative = [natives = std::move(natives)](std::string_view name) -> std::optional<NativeSignature> {
    auto it = natives.find(std::string(name));
    if (it == natives.end()) return std::nullopt;
    return it->second;
  };
  return links;
}

}  // namespace vornak::test
