// THalCompiler: one compilation through the parser, guarded against re-entry.
#include "script/hal_compiler.h"

#include "script/compiled_form.h"
#include "script/script_errors.h"
#include "script/script_parser.h"
#include "script/script_texts.h"

namespace vornak {

THalCompiler::THalCompiler(std::string_view gbkText, CompileLinks links)
    : text_(gbkText), links_(std::move(links)) {}

THalCompiler::~THalCompiler() = default;

std::string THalCompiler::Compile() {
  if (compiling_) throw ECompilerError(script_texts::kReentered);
  compiling_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{compiling_};
  ScriptParser parser(text_, links_);
  std::string bytes = WriteCompiledForm(parser.CompileProgram());
  idents_ = parser.Idents();
  ancestor_ = parser.AncestorName();
  lines_ = parser.InstructionLines();
  return bytes;
}

}  // namespace vornak
