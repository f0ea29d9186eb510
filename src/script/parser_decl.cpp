// The program and its declarations: labels, variables, types, uses lists and
// user routines.
#include "script/script_parser.h"

namespace vornak {
namespace {

constexpr int kMaxDepth = 200;  // nesting of statements, factors and routines
constexpr size_t kMaxUserParams = 100;

bool IsDirective(int32_t code) {
  return code == kwVirtual || code == kwOverride || code == kwDynamic || code == kwAbstract ||
         code == kwStdcall;
}

}  // namespace

ScriptParser::DepthGuard::DepthGuard(ScriptParser& parser) : parser_(parser) {
  if (++parser_.depth_ > kMaxDepth) {
    --parser_.depth_;
    parser_.Fail();
  }
}

ScriptParser::ScriptParser(std::string_view gbkText, const CompileLinks& links)
    : links_(links), lexer_(gbkText, links.processMessages), code_(lexer_) {}

void ScriptParser::Expect(int32_t code) {
  if (Next().code != code) Fail();
}

Token ScriptParser::ExpectIdent() {
  Token t = Next();
  if (t.code != tkIdent) Fail();
  return t;
}

// program -> [(PROGRAM | UNIT) ident ";"] declarations block any-token
const CompiledForm& ScriptParser::CompileProgram() {
  const int start = code_.NewLabel(true);
  code_.Emit(opJump, start);
  if (PeekIs(kwProgram) || PeekIs(kwUnit)) {
    Next();
    ExpectIdent();
    Expect(';');
  }
  Declarations();
  code_.PlaceLabel(start);
  Block();
  Next();  // the final "." or ";", not examined; the rest is not read
  code_.Emit(opHalt);
  code_.CheckLinks();
  return code_.Form();
}

// declarations -> { labelsection | varsection | typesection | useslist
//                 | INTERFACE | IMPLEMENTATION | routine }   up to BEGIN or END
void ScriptParser::Declarations() {
  while (!PeekIs(kwBegin) && !PeekIs(kwEnd)) {
    switch (Next().code) {
      case kwLabel: LabelSection(); break;
      case kwVar: VarSection(); break;
      case kwType: TypeSection(); break;
      case kwUses: UsesList(); break;
      case kwInterface:
      case kwImplementation: break;
      case kwProcedure: RoutineDeclaration(false); break;
      case kwFunction: RoutineDeclaration(true); break;
      default: Fail();
    }
  }
}

// labelsection -> LABEL ident {"," ident} ";"
void ScriptParser::LabelSection() {
  for (;;) {
    Token name = ExpectIdent();
    if (labelNames_.count(name.text)) Fail();
    labelNames_[name.text] = code_.NewLabel(false);
    const int32_t separator = Next().code;
    if (separator == ';') return;
    if (separator != ',') Fail();
  }
}

// varsection -> VAR vargroup {vargroup}      (groups follow while no keyword does)
void ScriptParser::VarSection() {
  do {
    VarGroup();
  } while (lexer_.Peek().code < kFirstKeyword);
}

// vargroup -> ident {"," ident} ":" any-token ";"
void ScriptParser::VarGroup() {
  std::vector<std::string> names;
  for (;;) {
    names.push_back(ExpectIdent().text);
    if (!PeekIs(',')) break;
    Next();
  }
  Expect(':');
  Token type = Next();
  const std::string typeName = type.text.empty() ? std::string(1, static_cast<char>(type.code)) : type.text;
  Expect(';');
  for (const std::string& name : names) DeclareVariable(name, typeName);
}

void ScriptParser::DeclareVariable(const std::string& name, const std::string& typeName) {
  if (idents_.Lookup(scope_, name)) Fail();
  if (links_.findHostObject && links_.findHostObject(name)) return;  // the host's own
  TIdentListItem item;
  item.key = scope_ + name;
  item.Slot = code_.NewSlot();
  item.TypeName = typeName;
  idents_.Add(std::move(item));
}

// typesection -> TYPE { ident "=" (CLASS | RECORD) classbody }
void ScriptParser::TypeSection() {
  while (PeekIs(tkIdent)) {
    const std::string name = Next().text;
    Expect('=');
    const int32_t kind = Next().code;
    if (kind != kwClass && kind != kwRecord) Fail();
    ClassBody(name);
  }
}

// classbody -> ["(" ident ")"] ( ";" | { [visibility] (vargroup | routineheader) } END ";" )
void ScriptParser::ClassBody(const std::string& name) {
  if (PeekIs('(')) {
    Next();
    ancestor_ = ExpectIdent().text;
    Expect(')');
  }
  if (PeekIs(';')) {
    Next();
    return;
  }
  const std::string outer = scope_;
  scope_ += name + ".";
  for (;;) {
    const int32_t code = lexer_.Peek().code;
    if (code == kwEnd) break;
    if (code == kwPrivate || code == kwPublic || code == kwProtected || code == kwPublished) {
      Next();
    } else if (code == kwProcedure || code == kwFunction) {
      Next();
      RoutineHeader(code == kwFunction);
    } else if (code == tkIdent) {
      VarGroup();
    } else {
      Next();
      Fail();  // property, or anything else
    }
  }
  Next();
  Expect(';');
  scope_ = outer;
}

// useslist -> USES any-token {"," any-token} any-token
void ScriptParser::UsesList() {
  Next();
  while (PeekIs(',')) {
    Next();
    Next();
  }
  Next();
}

// routineheader -> ident {"." ident} [paramlist] [":" any-token] ";"
//                  [directive ";" [directive ";"]]
const TIdentListItem* ScriptParser::RoutineHeader(bool isFunction) {
  std::string name = ExpectIdent().text;
  while (PeekIs('.')) {
    Next();
    name += '.';
    name += ExpectIdent().text;
  }
  RoutineParams params;
  if (PeekIs('(')) ParameterList(params);
  std::string resultType;
  if (isFunction) {
    Expect(':');
    resultType = Next().text;
  }
  Expect(';');
  for (int i = 0; i < 2 && IsDirective(lexer_.Peek().code); ++i) {
    Next();
    Expect(';');
  }
  const std::string key = scope_ + name;
  if (const TIdentListItem* known = idents_.Find(key)) {
    if (known->Kind != IdentKind::Routine) Fail();
    return known;  // a forward or class header: nothing is entered again
  }
  if (params.names.size() > kMaxUserParams) Fail();
  DeclareRoutine(key, std::move(params), resultType);
  return idents_.Find(key);
}

// paramlist -> "(" [group {";" group}] ")"
// group     -> [VAR | CONST] ident {"," ident} ":" any-token
void ScriptParser::ParameterList(RoutineParams& params) {
  Expect('(');
  while (!PeekIs(')')) {
    UserParamKind kind = UserParamKind::Value;
    if (PeekIs(kwVar) || PeekIs(kwConst)) kind = Next().code == kwVar ? UserParamKind::Var : kind;
    for (;;) {
      params.names.push_back(ExpectIdent().text);
      params.kinds.push_back(kind);
      if (!PeekIs(',')) break;
      Next();
    }
    Expect(':');
    params.types.resize(params.names.size(), Next().text);
    if (!PeekIs(';')) break;
    Next();
  }
  Expect(')');
}

void ScriptParser::DeclareRoutine(const std::string& key, RoutineParams params, const std::string& resultType) {
  TIdentListItem routine;
  routine.key = key;
  routine.Kind = IdentKind::Routine;
  routine.Slot = code_.NewLabel(false);
  routine.TypeName = resultType;
  routine.ParamKinds = params.kinds;
  routine.ParamNames = params.names;
  idents_.Add(std::move(routine));
  params.names.push_back("RESULT");
  params.types.push_back(resultType);
  for (size_t i = 0; i < params.names.size(); ++i) {
    TIdentListItem variable;
    variable.key = key + "." + params.names[i];
    variable.Slot = code_.NewSlot();
    variable.TypeName = params.types[i];
    if (!idents_.Add(std::move(variable))) Fail();  // a parameter named twice
  }
}

// routine -> (PROCEDURE | FUNCTION) routineheader
//            ( FORWARD ";" | declarations block ";" )
void ScriptParser::RoutineDeclaration(bool isFunction) {
  DepthGuard guard(*this);
  const TIdentListItem* routine = RoutineHeader(isFunction);
  if (PeekIs(kwForward)) {
    Next();
    Expect(';');
    return;
  }
  const std::string key = routine->key;
  const int entry = routine->Slot;
  const std::string outer = scope_;
  scope_ = key + ".";
  Declarations();
  code_.ReferenceLabel(entry);
  code_.PlaceLabel(entry);
  Block();
  Expect(';');
  scope_ = outer;
  code_.Emit(opReturn);
  // Later variables and temporaries start above this body's temporaries, so
  // calling the routine in the middle of an expression overwrites nothing live.
  code_.SetNextFree(code_.HighWater());
}

}  // namespace vornak
