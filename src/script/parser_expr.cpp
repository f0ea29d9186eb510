// Expressions: relations, simple expressions, terms and factors.  Every
// level leaves its value in a fresh temporary slot and returns that slot.
#include "script/script_parser.h"

#include <charconv>

#include "script/res_consts.h"

namespace vornak {
namespace {

// Parses hexadecimal digits into 32 bits; nullopt for anything else.
std::optional<int32_t> ParseHex(std::string_view digits) {
  while (digits.size() > 1 && digits[0] == '0') digits.remove_prefix(1);
  uint32_t value = 0;
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<OpCode> AddingOp(int32_t code) {
  switch (code) {
    case '+': return opAdd;
    case '-': return opSub;
    case kwOr: return opOr;
    case kwXor: return opXor;
    default: return std::nullopt;
  }
}

std::optional<OpCode> MultiplyingOp(int32_t code) {
  switch (code) {
    case '*': return opMul;
    case '/': return opDivide;
    case kwDiv: return opIntDiv;
    case kwMod: return opMod;
    case kwAnd: return opAnd;
    case kwShl: return opShl;
    case kwShr: return opShr;
    default: return std::nullopt;
  }
}

}  // namespace

// expression -> simple [relop simple]        (one relation at most)
// relop      -> "=" | "<" ">" | "<" | "<" "=" | ">" | ">" "="
int ScriptParser::Expression() {
  const int left = SimpleExpression();
  OpCode op;
  if (PeekIs('=')) {
    op = opEq;
  } else if (PeekIs('<')) {
    op = opLt;
  } else if (PeekIs('>')) {
    op = opGt;
  } else {
    return left;
  }
  Next();
  if (op == opLt && PeekIs('>')) {
    Next();
    op = opNe;
  } else if (op != opEq && PeekIs('=')) {
    Next();
    op = op == opLt ? opLe : opGe;
  }
  code_.Emit(op, left, SimpleExpression());
  return left;
}

// simple -> term {("+" | "-" | OR | XOR) term}
int ScriptParser::SimpleExpression() {
  const int left = Term();
  while (auto op = AddingOp(lexer_.Peek().code)) {
    Next();
    code_.Emit(*op, left, Term());
  }
  return left;
}

// term -> factor {("*" | "/" | DIV | MOD | AND | SHL | SHR) factor}
int ScriptParser::Term() {
  const int left = Factor();
  while (auto op = MultiplyingOp(lexer_.Peek().code)) {
    Next();
    code_.Emit(*op, left, Factor());
  }
  return left;
}

// factor -> ("+" | "-" | NOT) factor | "(" expression ")" | string {string | bytepiece}
//         | bytepiece | "$" digits | hexliteral | digits ["." digits] | resconst
//         | TRUE | FALSE | NIL | "[" [expression {"," expression}] "]" | name ...
int ScriptParser::Factor() {
  DepthGuard guard(*this);
  Token t = Next();
  switch (t.code) {
    case '+': return Factor();
    case '-': {
      const int value = Factor();
      code_.Emit(opNeg, value);
      return value;
    }
    case kwNot: {
      const int value = Factor();
      code_.Emit(opNot, value);
      return value;
    }
    case '(': {
      const int value = Expression();
      Expect(')');
      return value;
    }
    case tkString: return StringFactor(std::move(t.text));
    case '#': return BytePiece();
    case '$': return HexFactor();
    case tkHexLiteral: return LoadConst(ParseHex(t.text).value_or(0));
    case tkDigits: return NumberFactor(t);
    case tkResConst: return LoadConst(FindResConst(t.text).value_or(int32_t{0}));
    case kwTrue: return LoadConst(true);
    case kwFalse: return LoadConst(false);
    case kwNil: return LoadConst(int32_t{0});
    case '[': return ArrayElements(true);
    case tkIdent: return NameFactor(t);
    default: Fail();  // no factor starts here (as the ";" of "X := ;")
  }
}

// The string and every string and byte piece that follows, as one constant.
int ScriptParser::StringFactor(std::string text) {
  for (;;) {
    if (PeekIs(tkString)) {
      text += Next().text;
    } else if (PeekIs('#')) {
      Next();
      text += BytePieceByte();
    } else {
      break;
    }
    if (text.size() > kMaxStringConst) Fail();
  }
  return LoadConst(std::move(text));
}

// bytepiece -> "#" digits        ("#" already consumed): one byte 0..255
char ScriptParser::BytePieceByte() {
  const Token digits = Next();
  unsigned value = 0;
  const char* last = digits.text.data() + digits.text.size();
  auto [end, error] = std::from_chars(digits.text.data(), last, value);
  if (digits.code != tkDigits || error != std::errc() || end != last || value > 255) Fail();
  return static_cast<char>(value);
}

int ScriptParser::BytePiece() { return LoadConst(std::string(1, BytePieceByte())); }

// "$" digits   (digits may hold A-F after "$", but start with a digit)
int ScriptParser::HexFactor() {
  const Token digits = Next();
  if (digits.code != tkDigits) Fail();
  auto value = ParseHex(digits.text);
  if (!value) Fail();
  return LoadConst(*value);
}

// digits ["." digits]: a 32-bit integer or a real; no exponent form.
int ScriptParser::NumberFactor(const Token& digits) {
  const std::string& text = digits.text;
  if (PeekIs('.')) {
    Next();
    const Token fraction = Next();
    if (fraction.code != tkDigits) Fail();
    const std::string real = text + "." + fraction.text;
    double value = 0;
    auto [end, error] = std::from_chars(real.data(), real.data() + real.size(), value);
    if (error != std::errc() || end != real.data() + real.size()) Fail();
    return LoadConst(value);
  }
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) Fail();
  return LoadConst(value);
}

// The elements of an array constructor ("[" already consumed when bracketed;
// otherwise they run up to the closing bracket, which is left for the call).
// Element 0 holds the count, elements 1..n the values.
int ScriptParser::ArrayElements(bool bracketed) {
  const int array = code_.NewSlot();
  std::vector<int> elements;
  const auto atClose = [&] { return bracketed ? PeekIs(']') : (PeekIs(')') || PeekIs(']')); };
  if (!atClose()) {
    for (;;) {
      elements.push_back(Expression());
      if (!PeekIs(',')) break;
      Next();
    }
  }
  if (bracketed) Expect(']');
  const auto count = static_cast<int32_t>(elements.size());
  code_.Emit(opNewArray, array, count);
  const int countSlot = LoadConst(count);
  code_.Emit(opArrayPut, 0, countSlot);
  code_.EmitRecord(0, array, 0);
  for (int32_t k = 1; k <= count; ++k) {
    code_.Emit(opArrayPut, k, elements[k - 1]);
    code_.EmitRecord(0, array, 0);
  }
  return array;
}

int ScriptParser::LoadConst(ConstValue value) {
  const int slot = code_.NewSlot();
  code_.Emit(opLoadConst, slot, code_.AddConst(std::move(value)));
  return slot;
}

// A name in a factor: a call when brackets follow; else a host object, a
// declared variable, a dyna-variable, or else a call (or a host read).
int ScriptParser::NameFactor(const Token& first) {
  const QualifiedName name = ReadName(first);
  if (PeekIs('(') || PeekIs('[')) return Call(name, false);
  if (!name.dotted && links_.findHostObject) {
    if (auto object = links_.findHostObject(name.name)) return LoadConst(object->id);
  }
  if (const TIdentListItem* item = idents_.Lookup(scope_, name.name)) {
    if (item->Kind == IdentKind::Routine) Fail();  // user routines need brackets here
    const int slot = code_.NewSlot();
    code_.Emit(opMove, slot, item->Slot);
    return slot;
  }
  if (auto dyna = FindDyna(name.name)) {
    const int slot = code_.NewSlot();
    code_.Emit(opGetDyna, dyna->id, dyna->provider);
    code_.EmitRecord(opArg, slot, 0);
    return slot;
  }
  return Call(name, false);
}

}  // namespace vornak
