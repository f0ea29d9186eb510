// The recursive-descent parser of the script language; it emits code as it
// goes.  Internal to the compiler (THalCompiler is its face): one parser per
// compilation.  Every error is the lexer's Fail(): ECompilerError with the line.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "script/code_builder.h"
#include "script/compile_links.h"
#include "script/ident_table.h"
#include "script/lexer.h"

namespace vornak {

class ScriptParser {
 public:
  ScriptParser(std::string_view gbkText, const CompileLinks& links);

  // Compiles the whole program; returns it after the link check.
  const CompiledForm& CompileProgram();

  const TIdentList& Idents() const { return idents_; }
  const std::string& AncestorName() const { return ancestor_; }
  // Of each instruction of the program, its script line.
  const std::vector<int32_t>& InstructionLines() const { return code_.Lines(); }

 private:
  // A possibly dotted name and the host object that qualifies it, if any.
  struct QualifiedName {
    std::string name;
    bool dotted = false;
    enum class Context { None, Object, Slot } context = Context::None;
    int32_t contextValue = 0;  // the object id or the slot holding the object
  };

  // Declarations (parser_decl.cpp).
  void Declarations();
  void LabelSection();
  void VarSection();
  void VarGroup();
  void TypeSection();
  void ClassBody(const std::string& name);
  void UsesList();
  struct RoutineParams {
    std::vector<std::string> names;  // upper case, in order
    std::vector<UserParamKind> kinds;
    std::vector<std::string> types;
  };
  const TIdentListItem* RoutineHeader(bool isFunction);
  void ParameterList(RoutineParams& params);
  void RoutineDeclaration(bool isFunction);
  void DeclareVariable(const std::string& name, const std::string& typeName);
  void DeclareRoutine(const std::string& key, RoutineParams params, const std::string& resultType);

  // Statements (parser_stat.cpp).
  void Block();
  void StatementList(int32_t terminator);
  bool Statement();
  bool NameStatement(const Token& first);
  void IfStatement();
  void WhileStatement();
  void RepeatStatement();
  void ForStatement();
  void GotoStatement();
  void Assignment(const QualifiedName& target);

  // Expressions (parser_expr.cpp).
  int Expression();
  int SimpleExpression();
  int Term();
  int Factor();
  int NameFactor(const Token& first);
  int StringFactor(std::string text);
  int BytePiece();
  char BytePieceByte();
  int NumberFactor(const Token& digits);
  int HexFactor();
  int ArrayElements(bool bracketed);
  int LoadConst(ConstValue value);

  // Names and calls (parser_call.cpp).
  QualifiedName ReadName(const Token& first);
  const TIdentListItem* LookupVariable(std::string_view name) const;
  int DeclaredVariableArgument();
  int Call(const QualifiedName& name, bool asStatement);
  int HostRead(const std::string& name);
  int UserCall(const TIdentListItem& routine, bool asStatement);
  int NativeCall(const QualifiedName& name, const NativeSignature& native);
  int NativeArgument(ParamKind kind, size_t paramCount);
  void EmitContext(const QualifiedName& name);
  void EmitArgRecords(const std::vector<int>& slots);
  std::optional<NativeSignature> FindNative(std::string name) const;
  std::optional<DynaRef> FindDyna(std::string_view name) const;
  void OpenBracket();
  void CloseBracket();
  void OptionalEmptyBrackets();

  // Tokens.
  Token Next() { return lexer_.Next(); }
  bool PeekIs(int32_t code) { return lexer_.PeekIs(code); }
  void Expect(int32_t code);
  Token ExpectIdent();
  [[noreturn]] void Fail() const { lexer_.Fail(); }

  // Bounds the recursion of statements, factors and routines.
  class DepthGuard {
   public:
    explicit DepthGuard(ScriptParser& parser);
    ~DepthGuard() { --parser_.depth_; }
   private:
    ScriptParser& parser_;
  };

  const CompileLinks& links_;
  Lexer lexer_;
  CodeBuilder code_;
  TIdentList idents_;
  std::map<std::string, int, std::less<>> labelNames_;  // user label -> label number
  std::string scope_;     // "" at top level, "NAME." inside a routine or class
  std::string ancestor_;  // of the last class declaration
  int depth_ = 0;
};

}  // namespace vornak
