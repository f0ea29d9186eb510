// THalCompiler: compiles the text of one script into the compiled form.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "script/compile_links.h"
#include "script/ident_table.h"

namespace vornak {

class ScriptParser;

class THalCompiler {
 public:
  // gbkText: the whole script, GBK bytes (a host holding UTF-8 text converts
  // it with Utf8ToGbk first).  links: what the compiler may look up; both are
  // copied.
  THalCompiler(std::string_view gbkText, CompileLinks links);
  virtual ~THalCompiler();

  // Compiles the whole text, checks the labels and returns the bytes of the
  // compiled form.  Throws ECompilerError on the first error, and when called
  // again while it is compiling (from the message hook); nothing is returned
  // then.
  virtual std::string Compile();

  // After a successful Compile: the identifier table and the ancestor name of
  // the last class declaration.
  const TIdentList& Idents() const { return idents_; }
  const std::string& AncestorName() const { return ancestor_; }
  // Of each instruction of the compiled form, the script line (1-based).
  const std::vector<int32_t>& InstructionLines() const { return lines_; }

 private:
  std::string text_;
  std::vector<int32_t> lines_;
  CompileLinks links_;
  TIdentList idents_;
  std::string ancestor_;
  bool compiling_ = false;
};

}  // namespace vornak
