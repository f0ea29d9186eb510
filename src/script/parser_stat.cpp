// Statements and the code shapes they compile to.
#include "script/script_parser.h"

namespace vornak {

// block -> BEGIN statementlist END
void ScriptParser::Block() {
  Expect(kwBegin);
  StatementList(kwEnd);
  Expect(kwEnd);
}

// statementlist -> { statement (";" | <after a label placement>) }   up to the terminator;
//                  the ";" may be left out before the terminator
void ScriptParser::StatementList(int32_t terminator) {
  for (;;) {
    if (PeekIs(terminator)) return;
    if (Statement()) continue;  // a label placement needs no ";"
    if (PeekIs(terminator)) return;
    Expect(';');
  }
}

// statement -> <empty> | namestatement | block | ifstat | whilestat | repeatstat
//            | forstat | gotostat
// Returns true for a label placement.  Temporaries are released at the end.
bool ScriptParser::Statement() {
  DepthGuard guard(*this);
  const int mark = code_.NextFree();
  bool placement = false;
  switch (lexer_.Peek().code) {
    case ';':
    case kwEnd:
    case kwUntil:
    case kwElse: break;  // the empty statement
    case tkIdent: placement = NameStatement(Next()); break;
    case kwBegin: Block(); break;
    case kwIf: IfStatement(); break;
    case kwWhile: WhileStatement(); break;
    case kwRepeat: RepeatStatement(); break;
    case kwFor: ForStatement(); break;
    case kwGoto: GotoStatement(); break;
    default:
      Next();
      Fail();
  }
  code_.SetNextFree(mark);
  return placement;
}

// namestatement -> name ":" "=" expression | name ":" | name [arguments]
bool ScriptParser::NameStatement(const Token& first) {
  QualifiedName target = ReadName(first);
  if (!PeekIs(':')) {
    Call(target, true);
    return false;
  }
  Next();
  if (PeekIs('=')) {
    Next();
    Assignment(target);
    return false;
  }
  auto label = labelNames_.find(target.name);
  if (label == labelNames_.end()) Fail();
  code_.PlaceLabel(label->second);
  return true;
}

// ifstat -> IF expression THEN statement [ELSE statement]   (then ";", END or ELSE follows)
void ScriptParser::IfStatement() {
  Next();
  const int condition = Expression();
  Expect(kwThen);
  const int skipThen = code_.NewLabel(true);
  code_.Emit(opJumpIfFalse, condition, skipThen);
  Statement();
  if (PeekIs(kwElse)) {
    Next();
    const int skipElse = code_.NewLabel(true);
    code_.Emit(opJump, skipElse);
    code_.PlaceLabel(skipThen);
    Statement();
    code_.PlaceLabel(skipElse);
    return;
  }
  if (!PeekIs(';') && !PeekIs(kwEnd)) {
    Next();
    Fail();
  }
  code_.PlaceLabel(skipThen);
}

// whilestat -> WHILE expression DO statement
void ScriptParser::WhileStatement() {
  Next();
  const int top = code_.NewLabel(true);
  code_.PlaceLabel(top);
  const int condition = Expression();
  Expect(kwDo);
  const int exit = code_.NewLabel(true);
  code_.Emit(opJumpIfFalse, condition, exit);
  Statement();
  code_.Emit(opJump, top);
  code_.PlaceLabel(exit);
}

// repeatstat -> REPEAT statementlist UNTIL expression
void ScriptParser::RepeatStatement() {
  Next();
  const int top = code_.NewLabel(true);
  code_.PlaceLabel(top);
  StatementList(kwUntil);
  Expect(kwUntil);
  const int condition = Expression();
  code_.Emit(opJumpIfFalse, condition, top);
}

// forstat -> FOR variable ":" "=" expression (TO | DOWNTO) expression DO statement
// The end value is evaluated before every iteration.
void ScriptParser::ForStatement() {
  Next();
  const TIdentListItem* variable = LookupVariable(ExpectIdent().text);
  if (!variable) Fail();
  const int v = variable->Slot;
  Expect(':');
  Expect('=');
  code_.Emit(opMove, v, Expression());
  const int top = code_.NewLabel(true);
  code_.PlaceLabel(top);
  const int32_t direction = Next().code;
  if (direction != kwTo && direction != kwDownTo) Fail();
  const bool up = direction == kwTo;
  const int end = Expression();
  Expect(kwDo);
  const int test = code_.NewSlot();
  code_.Emit(opMove, test, v);
  code_.Emit(up ? opLe : opGe, test, end);
  const int exit = code_.NewLabel(true);
  code_.Emit(opJumpIfFalse, test, exit);
  Statement();
  code_.Emit(up ? opInc : opDec, v);
  code_.Emit(opJump, top);
  code_.PlaceLabel(exit);
}

// gotostat -> GOTO label
void ScriptParser::GotoStatement() {
  Next();
  auto label = labelNames_.find(ExpectIdent().text);
  if (label == labelNames_.end()) Fail();
  code_.ReferenceLabel(label->second);
  code_.Emit(opJump, label->second);
}

// assignment -> name ":" "=" expression; the target is, in this order, a
// declared variable, a dyna-variable, a NAME_SET native or a host name.
void ScriptParser::Assignment(const QualifiedName& target) {
  if (const TIdentListItem* variable = LookupVariable(target.name)) {
    code_.Emit(opMove, variable->Slot, Expression());
    return;
  }
  if (auto dyna = FindDyna(target.name)) {
    const int value = Expression();
    code_.Emit(opSetDyna, dyna->id, dyna->provider);
    code_.EmitRecord(opArg, value, 0);
    return;
  }
  if (target.dotted) {
    if (auto setter = FindNative(target.name + "_SET"); setter && setter->params.size() == 1) {
      EmitContext(target);
      const int value = Expression();
      code_.Emit(opCallNative, code_.NewSlot(), setter->number);
      EmitArgRecords({value});
      return;
    }
  }
  const int name = LoadConst(target.name);
  code_.Emit(opSetByName, name, Expression());
}

}  // namespace vornak
