// Names, calls of user routines and native functions, and host reads.
#include "script/script_parser.h"

#include "script/gbk_case.h"

namespace vornak {
namespace {

constexpr int kMaxAncestorSteps = 64;  // a class chain longer than this is taken as a loop

}  // namespace

// name -> ident {"." ident}
// A first part that is a host object, or a variable typed with a host class,
// qualifies the name: the object becomes the call's context and the class
// name takes the first part's place.
ScriptParser::QualifiedName ScriptParser::ReadName(const Token& first) {
  QualifiedName result;
  result.name = first.text;
  if (!PeekIs('.')) return result;
  result.dotted = true;
  if (auto object = links_.findHostObject ? links_.findHostObject(first.text) : std::nullopt) {
    result.context = QualifiedName::Context::Object;
    result.contextValue = object->id;
    result.name = AnsiUpperCaseGbk(object->className);
  } else if (const TIdentListItem* variable = LookupVariable(first.text);
             variable && links_.classAncestor && links_.classAncestor(AnsiUpperCaseGbk(variable->TypeName))) {
    result.context = QualifiedName::Context::Slot;
    result.contextValue = variable->Slot;
    result.name = AnsiUpperCaseGbk(variable->TypeName);
  }
  while (PeekIs('.')) {
    Next();
    result.name += '.';
    result.name += ExpectIdent().text;
  }
  return result;
}

const TIdentListItem* ScriptParser::LookupVariable(std::string_view name) const {
  const TIdentListItem* item = idents_.Lookup(scope_, name);
  return item && item->Kind == IdentKind::Variable ? item : nullptr;
}

// A Var argument: the name of a declared variable; its own slot is passed.
int ScriptParser::DeclaredVariableArgument() {
  const TIdentListItem* variable = LookupVariable(ExpectIdent().text);
  if (!variable) Fail();
  return variable->Slot;
}

// call -> name [arguments]: a user routine, else a native function, else a
// read of the host name.  Returns the slot of the value.
int ScriptParser::Call(const QualifiedName& name, bool asStatement) {
  if (const TIdentListItem* routine = idents_.Lookup(scope_, name.name);
      routine && routine->Kind == IdentKind::Routine)
    return UserCall(*routine, asStatement);
  std::optional<NativeSignature> native;
  if (asStatement) native = FindNative(name.name + "_VET");
  if (!native) native = FindNative(name.name);
  if (!native || (!native->params.empty() && !PeekIs('(') && !PeekIs('['))) return HostRead(name.name);
  if (native->kind == NativeKind::Procedure && !asStatement) Fail();
  return NativeCall(name, *native);
}

// The name is left for the host: t := host value of the name (held in t+1).
int ScriptParser::HostRead(const std::string& name) {
  const int value = code_.NewSlot();
  const int text = LoadConst(name);
  code_.Emit(opGetByName, text, value);
  return value;
}

void ScriptParser::OpenBracket() {
  const int32_t code = Next().code;
  if (code != '(' && code != '[') Fail();
}

void ScriptParser::CloseBracket() {
  const int32_t code = Next().code;
  if (code != ')' && code != ']') Fail();
}

// A routine without parameters may still be written with "()".
void ScriptParser::OptionalEmptyBrackets() {
  if (!PeekIs('(')) return;
  Next();
  Expect(')');
}

// usercall -> name ["(" argument {"," argument} ")"]: each argument moved
// into its parameter slot, opCall, then Var parameters copied back.
int ScriptParser::UserCall(const TIdentListItem& routine, bool asStatement) {
  std::vector<int> paramSlots;
  for (const std::string& param : routine.ParamNames) {
    const TIdentListItem* slot = idents_.Find(routine.key + "." + param);
    if (!slot) Fail();
    paramSlots.push_back(slot->Slot);
  }
  const TIdentListItem* result = idents_.Find(routine.key + ".RESULT");
  if (!result) Fail();
  const int resultSlot = result->Slot;
  const int entry = routine.Slot;
  const std::vector<UserParamKind> kinds = routine.ParamKinds;  // the table may grow below
  std::vector<int> varArguments(kinds.size(), -1);
  if (kinds.empty()) {
    OptionalEmptyBrackets();
  } else {
    OpenBracket();
    for (size_t i = 0; i < kinds.size(); ++i) {
      if (i > 0) Expect(',');
      const bool byVar = kinds[i] == UserParamKind::Var;
      const int argument = byVar ? DeclaredVariableArgument() : Expression();
      if (byVar) varArguments[i] = argument;
      code_.Emit(opMove, paramSlots[i], argument);
    }
    CloseBracket();
  }
  code_.ReferenceLabel(entry);
  code_.Emit(opCall, entry);
  for (size_t i = 0; i < kinds.size(); ++i)
    if (varArguments[i] >= 0) code_.Emit(opMove, varArguments[i], paramSlots[i]);
  if (asStatement) return resultSlot;
  const int value = code_.NewSlot();
  code_.Emit(opMove, value, resultSlot);
  return value;
}

// nativecall -> name ["(" argument {"," argument} ")" [":" "=" expression]]
int ScriptParser::NativeCall(const QualifiedName& name, const NativeSignature& native) {
  const size_t count = native.params.size();
  if (count > static_cast<size_t>(kMaxNativeParams)) Fail();
  const int base = code_.NextFree();
  std::vector<int> arguments;
  if (count == 0) {
    OptionalEmptyBrackets();
  } else {
    OpenBracket();
    bool closed = false;
    for (size_t i = 0; i < count; ++i) {
      const ParamKind kind = native.params[i];
      if (kind == ParamKind::Assigned) {
        if (!closed) CloseBracket();
        closed = true;
        Expect(':');
        Expect('=');
        arguments.push_back(Expression());
        continue;
      }
      if (i > 0) Expect(',');
      arguments.push_back(NativeArgument(kind, count));
    }
    if (!closed) CloseBracket();
  }
  code_.SetNextFree(base);  // the argument temporaries are free again
  const int result = code_.NewSlot();
  EmitContext(name);
  code_.Emit(opCallNative, result, native.number);
  EmitArgRecords(arguments);
  return result;
}

// argument -> expression | variable | "[" elements "]" | elements   (by parameter kind)
int ScriptParser::NativeArgument(ParamKind kind, size_t paramCount) {
  switch (kind) {
    case ParamKind::Value: return Expression();
    case ParamKind::Var: return DeclaredVariableArgument();
    case ParamKind::OpenArray:
      if (paramCount > 1 || PeekIs('[')) {
        Expect('[');
        return ArrayElements(true);
      }
      return ArrayElements(false);
    default: Fail();
  }
}

void ScriptParser::EmitContext(const QualifiedName& name) {
  if (name.context == QualifiedName::Context::Object) code_.Emit(opContext, name.contextValue);
  if (name.context == QualifiedName::Context::Slot) code_.Emit(opContextSlot, name.contextValue);
}

// Argument slots packed three to a record, in the fields Op, A, B.
void ScriptParser::EmitArgRecords(const std::vector<int>& slots) {
  for (size_t i = 0; i < slots.size(); i += 3) {
    const int32_t a = i + 1 < slots.size() ? slots[i + 1] : 0;
    const int32_t b = i + 2 < slots.size() ? slots[i + 2] : 0;
    code_.EmitRecord(slots[i], a, b);
  }
}

// The native function of a name; for "PREFIX.REST" with a host class PREFIX
// the search goes on with PREFIX's ancestors.
std::optional<NativeSignature> ScriptParser::FindNative(std::string name) const {
  if (!links_.findNative) return std::nullopt;
  for (int step = 0; step < kMaxAncestorSteps; ++step) {
    if (auto native = links_.findNative(name)) return native;
    const size_t dot = name.find('.');
    if (dot == std::string::npos || !links_.classAncestor) return std::nullopt;
    auto ancestor = links_.classAncestor(std::string_view(name).substr(0, dot));
    if (!ancestor || ancestor->empty()) return std::nullopt;
    name = AnsiUpperCaseGbk(*ancestor) + name.substr(dot);
  }
  return std::nullopt;
}

std::optional<DynaRef> ScriptParser::FindDyna(std::string_view name) const {
  if (!links_.findDyna) return std::nullopt;
  return links_.findDyna(name);
}

}  // namespace vornak
