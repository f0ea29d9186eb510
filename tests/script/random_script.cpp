// The generator behind MakeRandomScript, one small function per construct of
// the grammar.  Expressions aim at a kind (integer, real, text, boolean) so
// that many runs finish, with a few operands of a wrong kind mixed in so that
// others end in errors.  Every script terminates: For bounds are small values
// the body can not change, While and Repeat count a counter the body only
// ever sets to its limit, Goto only jumps forward at the top level, and a
// routine calls only the routines declared before it.
#include "random_script.h"

#include <initializer_list>
#include <random>
#include <vector>

namespace vornak::test {
namespace {

enum class Kind { Integer, Real, Text, Boolean };
constexpr Kind kKinds[] = {Kind::Integer, Kind::Real, Kind::Text, Kind::Boolean};
const char* TypeName(Kind kind) {
  constexpr const char* kNames[] = {"Integer", "Real", "String", "Boolean"};
  return kNames[static_cast<int>(kind)];
}

constexpr int kMaxExpressionDepth = 2;
constexpr int kMaxStatementDepth = 4;
constexpr int kMaxRoutines = 3;
constexpr double kWrongKindChance = 0.015;  // an operand of another kind

const std::vector<std::string> kGlobalNames = {"A", "B", "C", "D", "E", "S", "T"};
const std::vector<std::string> kParamNames = {"X", "Y", "Z"};

struct Variable {
  std::string name;
  Kind kind;
};

// Host names and dyna-variables by the kind of value the host starts them
// with; HW is only written, HZ never written (the host answers 0), HX
// refused.
const std::vector<Variable> kHostNames = {
    {kRandomScriptHostNames[0], Kind::Integer}, {kRandomScriptHostNames[1], Kind::Real},
    {kRandomScriptHostNames[2], Kind::Text},    {kRandomScriptHostNames[3], Kind::Boolean},
    {kRandomScriptHostNames[4], Kind::Real},    {kRandomScriptDynaNames[0], Kind::Integer},
    {kRandomScriptDynaNames[1], Kind::Text}};

const std::vector<std::string> kIntegers = {
    "0", "1", "2", "3", "7", "100", "2147483647", "(0-1)", "-1", "(-2147483647-1)", "(0-2147483647-1)",
    "$7FFFFFFF", "$80000000", "$0FFFFFFFF", "Nil"};
const std::vector<std::string> kReals = {"0.5", "2.5", "0.0", "1.5", "3.0", "0.1", "2147483648.0",
                                         "1" + std::string(300, '0') + ".0"};  // 1e300
const std::vector<std::string> kTexts = {"'3'", "''", "'abc'", "'2.5'", "' 7 '", "'True'", "'0'", "'钢筋'",
                                         "'-4'"};
const std::vector<std::string> kBooleans = {"True", "False"};

// Divisions are rarer: a zero divisor ends the run.
const std::vector<std::string> kIntegerOps = {"+",   "+",   "-",   "-",   "*",   "*",  "Div",
                                              "Mod", "Shl", "Shr", "And", "Or",  "Xor"};
const std::vector<std::string> kRealOps = {"+", "+", "-", "-", "*", "*", "/"};
const std::vector<std::string> kLogicalOps = {"And", "Or", "Xor"};
const std::vector<std::string> kRelations = {"=", "<>", "<", "<=", ">", ">="};

// Binding strength of an expression's outermost operator.
enum Level { kRelation = 0, kAdding = 1, kMultiplying = 2, kFactor = 3 };

int OpLevel(const std::string& op) {
  for (const char* adding : {"+", "-", "Or", "Xor"})
    if (op == adding) return kAdding;
  for (const std::string& relation : kRelations)
    if (op == relation) return kRelation;
  return kMultiplying;
}

struct Expr {
  std::string text;
  int level = kFactor;
};

std::string Wrapped(const Expr& e, int atLeast) { return e.level >= atLeast ? e.text : "(" + e.text + ")"; }

// left op right, with the brackets the operators' binding needs (the
// operators of one level group to the left; one relation at most).
Expr Binary(const Expr& left, const std::string& op, const Expr& right) {
  const int level = OpLevel(op);
  const int leftNeeds = level == kRelation ? kAdding : level;
  return {Wrapped(left, leftNeeds) + " " + op + " " + Wrapped(right, level + 1), level};
}

struct Routine {
  std::string name;
  bool isFunction = false;
  Kind result = Kind::Integer;
  std::vector<Variable> params;
  std::vector<bool> byVar;  // of each parameter
};

// What the statements being generated may name.
struct Scope {
  std::vector<Variable> writable;     // assigned, and passed to Var parameters
  std::vector<std::string> readOnly;  // loop counters and the bound variable (integers)
  std::string counterPrefix[3];       // of For, While and Repeat counters
  size_t callable = 0;                // routines_[0, callable) may be called
  bool inRoutine = false;
  int maxLoopDepth = 2;
};

class ScriptGenerator {
 public:
  explicit ScriptGenerator(std::seed_seq& seeds) : rng_(seeds) {}
  RandomScript Program();

 private:
  // Declarations.
  std::string GlobalVariables();
  std::string RoutineDeclaration(size_t index);
  std::string MainBlock();
  std::string Initialisers();
  // Statements.
  std::string StatementList(int count, int depth);
  std::string Statement(int depth);
  std::string Assignment();
  std::string HostAssignment();
  std::string SelfUpdate();
  std::string IfStatement(int depth);
  std::string ForStatement(int depth);
  std::string WhileStatement(int depth);
  std::string RepeatStatement(int depth);
  std::string LoopBody(const std::string& counter, int depth);
  std::string Compound(int depth);
  std::string RoutineCallStatement();
  std::string NativeVarProcedure();
  std::string NativeVarFunction();
  std::string ObjectStatement();
  // Expressions.
  Expr Expression(Kind kind, int depth);
  Expr IntegerExpression(int depth);
  Expr RealExpression(int depth);
  Expr TextExpression(int depth);
  Expr BooleanExpression(int depth);
  Expr Leaf(Kind kind);
  Expr Constant(Kind kind);
  Expr Unary(Kind kind, int depth);
  Expr Call(const std::string& name, std::initializer_list<Kind> params, int depth);
  Expr UserFunctionCall(Kind kind, int depth);
  Expr MethodCall(int depth);
  std::string CallArguments(const Routine& routine, int depth);
  Expr ArrayConstructor(int depth);
  std::string Bound();

  std::string Value(Kind kind) { return Expression(kind, Uniform(0, kMaxExpressionDepth)).text; }
  std::string SmallInteger() { return std::to_string(Uniform(-1, 4)); }
  Kind AnyKind() { return kKinds[Uniform(0, 3)]; }
  const Variable& AnyWritable() { return scope_.writable[Index(scope_.writable.size())]; }
  const Variable& WritableOf(Kind kind);

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  size_t Index(size_t size) { return static_cast<size_t>(Uniform(0, static_cast<int>(size) - 1)); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  const std::string& Pick(const std::vector<std::string>& items) { return items[Index(items.size())]; }
  // An index drawn with the given weights.
  size_t Weighted(std::initializer_list<int> weights) {
    const std::vector<double> w(weights.begin(), weights.end());
    return std::discrete_distribution<size_t>(w.begin(), w.end())(rng_);
  }
  bool CanLoop() const { return loopDepth_ < scope_.maxLoopDepth; }
  std::vector<size_t> FunctionsOf(Kind kind) const;

  std::mt19937 rng_;
  std::vector<Variable> globals_;
  std::vector<Routine> routines_;
  Scope scope_;
  int loopDepth_ = 0;
  std::vector<std::string> activeCounters_;  // of the enclosing loops
  bool gotoAllowed_ = false;                 // before the label, at the top level
  int gotos_ = 0;
  int statements_ = 0;
};

// program -> VAR globals {routine} [LABEL L1;] BEGIN statements END "."
RandomScript ScriptGenerator::Program() {
  std::string text = GlobalVariables();
  const int routineCount = Uniform(0, kMaxRoutines);
  for (int i = 0; i < routineCount; ++i) text += RoutineDeclaration(static_cast<size_t>(i));
  text += MainBlock();
  return {text, statements_};
}

std::string ScriptGenerator::GlobalVariables() {
  std::string text = "Var ";
  for (const std::string& name : kGlobalNames) {
    if (!Chance(0.7)) continue;
    globals_.push_back({name, AnyKind()});
    text += name + ": " + TypeName(globals_.back().kind) + "; ";
  }
  if (globals_.empty()) {
    globals_.push_back({"A", Kind::Integer});
    text += "A: Integer; ";
  }
  return text + "\n  I0, I1, W0, W1, R0, R1, N: Integer;\n  O: " + kRandomScriptObjectClass + ";\n";
}

// routine -> (FUNCTION | PROCEDURE) name [(params)] [: type]; VAR locals; BEGIN statements END;
// Locals may not hide globals: the routine's counters are K0, V0 and Q0.
std::string ScriptGenerator::RoutineDeclaration(size_t index) {
  Routine routine;
  routine.isFunction = Chance(0.7);
  routine.result = AnyKind();
  routine.name = (routine.isFunction ? "F" : "P") + std::to_string(index);
  std::string params;
  for (int i = Uniform(0, 3), k = 0; k < i; ++k) {
    routine.params.push_back({kParamNames[static_cast<size_t>(k)], AnyKind()});
    routine.byVar.push_back(Chance(0.35));
    params += (k > 0 ? "; " : "") + std::string(routine.byVar.back() ? "Var " : "") + routine.params.back().name +
              ": " + TypeName(routine.params.back().kind);
  }
  std::string text = (routine.isFunction ? "function " : "procedure ") + routine.name;
  if (!params.empty()) text += "(" + params + ")";
  text += routine.isFunction ? std::string(": ") + TypeName(routine.result) + ";\n" : ";\n";
  text += "Var K0, V0, Q0, U: Integer;\n";
  scope_ = Scope{routine.params, {"K0", "V0", "Q0", "I0", "I1", "W0", "W1", "R0", "R1", "N"}, {"K", "V", "Q"},
                 index, true, 1};
  scope_.writable.push_back({"U", Kind::Integer});
  if (routine.isFunction) scope_.writable.push_back({"Result", routine.result});
  scope_.writable.insert(scope_.writable.end(), globals_.begin(), globals_.end());
  std::string body = StatementList(Uniform(1, 5), 1);
  if (routine.isFunction && Chance(0.8)) body += ";\n  Result := " + Value(routine.result);
  routines_.push_back(routine);
  return text + "begin\n  " + body + "\nend;\n";
}

// The main block: initialisers, then the statements, one of them maybe
// carrying the label L1 that earlier top-level statements jump to.
std::string ScriptGenerator::MainBlock() {
  scope_ = Scope{globals_, {"I0", "I1", "W0", "W1", "R0", "R1", "N"}, {"I", "W", "R"}, routines_.size(), false, 2};
  const int count = Uniform(5, 30);
  const int labelAt = Chance(0.2) ? Uniform(1, count - 1) : -1;
  std::string text = Initialisers();
  std::string labelled;  // from the label on
  for (int i = 0; i < count; ++i) {
    gotoAllowed_ = i < labelAt;
    (i < labelAt ? text : labelled) += "  " + Statement(0) + ";\n";
  }
  // A label must be jumped to: without a Goto there is none.
  if (gotos_ == 0) return "begin\n" + text + labelled + "end.\n";
  return "Label L1;\nbegin\n" + text + "  L1: " + labelled.substr(2) + "end.\n";
}

std::string ScriptGenerator::Initialisers() {
  std::string text;
  for (const Variable& v : globals_)
    if (Chance(0.85)) {
      ++statements_;
      text += "  " + v.name + " := " + Constant(v.kind).text + ";\n";
    }
  return text;
}

std::string ScriptGenerator::StatementList(int count, int depth) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i > 0 ? ";\n  " : "") + Statement(depth);
  return text;
}

// statement -> assignment | hostassignment | selfupdate | if | for | while
//            | repeat | compound | call | nativecall | objectstatement | N := bound
//            | GOTO L1 | nativevarfunction
std::string ScriptGenerator::Statement(int depth) {
  ++statements_;
  const bool nest = depth < kMaxStatementDepth;
  const bool loop = nest && CanLoop();
  const bool topLevel = !scope_.inRoutine && loopDepth_ == 0;
  switch (Weighted({30, 8, 8,                                            // assignments
                    nest ? 10 : 0, loop ? 6 : 0, loop ? 3 : 0, loop ? 3 : 0,  // if, for, while, repeat
                    nest ? 3 : 0, scope_.callable > 0 ? 6 : 0, 4, 2,        // compound, calls
                    topLevel ? 3 : 0, gotoAllowed_ ? 2 : 0, 3})) {
    case 0: return Assignment();
    case 1: return HostAssignment();
    case 2: return SelfUpdate();
    case 3: return IfStatement(depth);
    case 4: return ForStatement(depth);
    case 5: return WhileStatement(depth);
    case 6: return RepeatStatement(depth);
    case 7: return Compound(depth);
    case 8: return RoutineCallStatement();
    case 9: return NativeVarProcedure();
    case 10: return ObjectStatement();
    case 11: return "N := " + SmallInteger();
    case 12: ++gotos_; return "Goto L1";
    default: return NativeVarFunction();
  }
}

// assignment -> variable ":=" (expression | arrayconstructor)
std::string ScriptGenerator::Assignment() {
  const Variable& target = AnyWritable();
  if (Chance(0.01)) return target.name + " := " + ArrayConstructor(1).text;
  return target.name + " := " + Value(target.kind);
}

// hostassignment -> hostname ":=" expression
std::string ScriptGenerator::HostAssignment() {
  if (Chance(0.01)) return std::string(kRandomScriptRefusedName) + " := " + Value(AnyKind());
  if (Chance(0.2)) return "HW := " + Value(AnyKind());
  const Variable& host = kHostNames[Index(kHostNames.size())];
  return host.name + " := " + Value(host.kind);
}

// The variable read on the right of its own assignment.
std::string ScriptGenerator::SelfUpdate() {
  const Variable& v = AnyWritable();
  const Variable& w = WritableOf(v.kind);
  const Expr self{v.name}, other{w.name};
  switch (v.kind) {
    case Kind::Integer:
    case Kind::Real:
      if (Chance(0.5)) return v.name + " := " + Binary(self, "+", Binary(self, "*", other)).text;
      {
        const std::string& op = Pick(v.kind == Kind::Integer ? kIntegerOps : kRealOps);
        return v.name + " := " + Binary(self, op, Expression(v.kind, 1)).text;
      }
    case Kind::Text: return v.name + " := " + Binary(Expression(Kind::Text, 1), "+", self).text;
    case Kind::Boolean: return v.name + " := " + (Chance(0.5) ? "Not " + v.name : v.name + " Xor " + w.name);
  }
  return "";
}

// if -> IF expression THEN statement [ELSE statement]
std::string ScriptGenerator::IfStatement(int depth) {
  // Mostly a boolean; a number or a text is tested against False.
  const Kind kinds[] = {Kind::Boolean, Kind::Integer, Kind::Real, Kind::Text};
  std::string text = "If " + Value(kinds[Weighted({80, 10, 6, 4})]);
  std::string then = Statement(depth + 1);
  if (!Chance(0.5)) return text + " then " + then;
  // An If (maybe inside a For) ending the then-branch would take the else.
  if (then.starts_with("If ") || then.starts_with("For ")) then = "begin " + then + " end";
  return text + " then " + then + " else " + Statement(depth + 1);
}

// for -> FOR counter := bound (TO | DOWNTO) bound DO statement
// The bounds are small values; the end bound is read before every test.
std::string ScriptGenerator::ForStatement(int depth) {
  const std::string counter = scope_.counterPrefix[0] + std::to_string(loopDepth_);
  const std::string start = Bound();
  const std::string direction = Chance(0.5) ? " To " : " DownTo ";
  const std::string end = Bound();
  return "For " + counter + " := " + start + direction + end + " do " + LoopBody(counter, depth);
}

// while -> counter := 0; WHILE counter < k DO BEGIN statements; counter := counter + 1 END
std::string ScriptGenerator::WhileStatement(int depth) {
  const std::string counter = scope_.counterPrefix[1] + std::to_string(loopDepth_);
  const std::string limit = std::to_string(Uniform(0, 3));
  const std::string condition = Chance(0.5) ? counter + " < " + limit : "Not (" + counter + " >= " + limit + ")";
  const std::string body = LoopBody(counter, depth);
  // Sometimes the loop ends early: the counter jumps to its limit.
  const std::string early =
      Chance(0.2) ? "If " + Value(Kind::Boolean) + " then " + counter + " := " + limit + " else " : "";
  return "begin " + counter + " := 0; While " + condition + " do begin\n    " + body + ";\n    " + early +
         counter + " := " + counter + " + 1 end end";
}

// repeat -> counter := 0; REPEAT statements; counter := counter + 1 UNTIL counter >= k
std::string ScriptGenerator::RepeatStatement(int depth) {
  const std::string counter = scope_.counterPrefix[2] + std::to_string(loopDepth_);
  const std::string limit = std::to_string(Uniform(1, 3));
  const std::string body = LoopBody(counter, depth);
  return "begin " + counter + " := 0; Repeat\n    " + body + ";\n    " + counter + " := " + counter +
         " + 1 Until " + counter + " >= " + limit + " end";
}

// The body of a loop one level deeper, with the counter readable as a bound.
std::string ScriptGenerator::LoopBody(const std::string& counter, int depth) {
  ++loopDepth_;
  activeCounters_.push_back(counter);
  std::string body = Chance(0.6) ? Compound(depth) : Statement(depth + 1);
  activeCounters_.pop_back();
  --loopDepth_;
  return body;
}

std::string ScriptGenerator::Compound(int depth) {
  return "begin\n    " + StatementList(Uniform(1, 3), depth + 1) + "\n  end";
}

// call -> routine [(arguments)]
std::string ScriptGenerator::RoutineCallStatement() {
  const Routine& routine = routines_[Index(scope_.callable)];
  if (routine.params.empty()) return routine.name + (Chance(0.5) ? "()" : "");
  return routine.name + "(" + CallArguments(routine, 1) + ")";
}

// The built-in procedures with Var parameters.
std::string ScriptGenerator::NativeVarProcedure() {
  switch (Uniform(0, 3)) {
    case 0: {
      const std::string value = Value(Kind::Real);
      return "Str(" + value + ", " + WritableOf(Kind::Text).name + ")";
    }
    case 1: {
      const std::string text = Value(Kind::Text);
      const std::string& number = WritableOf(Kind::Real).name;
      return "Val(" + text + ", " + number + ", " + WritableOf(Kind::Integer).name + ")";
    }
    case 2: {
      const std::string& text = WritableOf(Kind::Text).name;
      const std::string index = Value(Kind::Integer);
      return "Delete(" + text + ", " + index + ", " + Value(Kind::Integer) + ")";
    }
    default: {
      const std::string piece = Value(Kind::Text);
      const std::string& text = WritableOf(Kind::Text).name;
      return "Insert(" + piece + ", " + text + ", " + Value(Kind::Integer) + ")";
    }
  }
}

// nativevarfunction -> variable ":=" EqSwap "(" variable ")" [op expression]
//                    | EqSwap "(" variable ")"
// Mostly the variable is its own argument: the result and the value written
// back then go to one variable, and the result must win.
std::string ScriptGenerator::NativeVarFunction() {
  const Variable& target = AnyWritable();
  const std::string& argument = Chance(0.7) ? target.name : WritableOf(target.kind).name;
  const std::string call = std::string(kRandomScriptVarFunction) + "(" + argument + ")";
  switch (Weighted({6, 2, 1})) {
    case 0: return target.name + " := " + call;
    case 1: return target.name + " := " + Binary({call}, target.kind == Kind::Text ? "+" : "-", {argument}).text;
    default: return call;
  }
}

// objectstatement -> O := HO | method call | variable := method call
std::string ScriptGenerator::ObjectStatement() {
  switch (Uniform(0, 2)) {
    case 0: return std::string("O := ") + kRandomScriptObjectHostName;
    case 1: return MethodCall(1).text;
    default: {
      const std::string& target = WritableOf(Kind::Integer).name;
      return target + " := " + MethodCall(1).text;
    }
  }
}

// methodcall -> (OBJECT | O) "." Next "(" integer ")"
Expr ScriptGenerator::MethodCall(int depth) {
  const std::string object = Chance(0.5) ? kRandomScriptObject : "O";
  return {object + ".Next(" + IntegerExpression(depth - 1).text + ")"};
}

// An expression of the kind; now and then one of any kind.
Expr ScriptGenerator::Expression(Kind kind, int depth) {
  if (Chance(kWrongKindChance)) kind = AnyKind();
  switch (kind) {
    case Kind::Integer: return IntegerExpression(depth);
    case Kind::Real: return RealExpression(depth);
    case Kind::Text: return TextExpression(depth);
    case Kind::Boolean: return BooleanExpression(depth);
  }
  return {};
}

// integer -> leaf | integer op integer | -integer | ROUND(real) | TRUNC(real) | Length(text)
//          | Abs | Max | Min | Pos | StrToInt | function
Expr ScriptGenerator::IntegerExpression(int depth) {
  if (depth <= 0) return Leaf(Kind::Integer);
  switch (Weighted({8, 12, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, FunctionsOf(Kind::Integer).empty() ? 0 : 2})) {
    case 0: return Leaf(Kind::Integer);
    case 1: {
      const Expr left = IntegerExpression(depth - 1);
      const std::string& op = Pick(kIntegerOps);
      return Binary(left, op, IntegerExpression(depth - 1));
    }
    case 2: return Unary(Kind::Integer, depth);
    case 3: return Call("ROUND", {Kind::Real}, depth);
    case 4: return Call("TRUNC", {Kind::Real}, depth);
    case 5: return Call("Length", {Kind::Text}, depth);
    case 6: return Call("Abs", {Kind::Integer}, depth);
    case 7: return Call(Chance(0.5) ? "Max" : "Min", {Kind::Integer, Kind::Integer}, depth);
    case 8: return Call("Pos", {Kind::Text, Kind::Text}, depth);
    case 9: return Call("StrToInt", {Kind::Text}, depth);
    case 10: return Call("Int", {Kind::Real}, depth);
    case 11: return MethodCall(depth);
    default: return UserFunctionCall(Kind::Integer, depth);
  }
}

// real -> leaf | number op number | -real | SQRT | Abs | FRAC | SQR | POWER | StrToFloat | function
Expr ScriptGenerator::RealExpression(int depth) {
  if (depth <= 0) return Leaf(Chance(0.3) ? Kind::Integer : Kind::Real);
  switch (Weighted({8, 12, 2, 2, 1, 1, 1, 1, 1, FunctionsOf(Kind::Real).empty() ? 0 : 2})) {
    case 0: return Leaf(Kind::Real);
    case 1: {
      const Expr left = RealExpression(depth - 1);
      const std::string& op = Pick(kRealOps);
      return Binary(left, op, RealExpression(depth - 1));
    }
    case 2: return Unary(Kind::Real, depth);
    case 3: return Call("SQRT", {Kind::Real}, depth);
    case 4: return Call("Abs", {Kind::Real}, depth);
    case 5: return Call("FRAC", {Kind::Real}, depth);
    case 6: return Call("SQR", {Kind::Real}, depth);
    case 7: return Call("POWER", {Kind::Real, Kind::Integer}, depth);
    case 8: return Call("StrToFloat", {Kind::Text}, depth);
    default: return UserFunctionCall(Kind::Real, depth);
  }
}

// text -> leaf | text + text | Copy | IntToStr | FloatToStr | UPCASE | Trim | AnsiUpperCase
//       | Format | FormatFloat | function
Expr ScriptGenerator::TextExpression(int depth) {
  if (depth <= 0) return Leaf(Kind::Text);
  switch (Weighted({8, 10, 2, 2, 1, 1, 1, 1, 1, 1, FunctionsOf(Kind::Text).empty() ? 0 : 2})) {
    case 0: return Leaf(Kind::Text);
    case 1: {
      const Expr left = TextExpression(depth - 1);
      return Binary(left, "+", TextExpression(depth - 1));
    }
    case 2: return Call("Copy", {Kind::Text, Kind::Integer, Kind::Integer}, depth);
    case 3: return Call("IntToStr", {Kind::Integer}, depth);
    case 4: return Call("FloatToStr", {Kind::Real}, depth);
    case 5: return Call("UPCASE", {Kind::Text}, depth);
    case 6: return Call("Trim", {Kind::Text}, depth);
    case 7: return Call("AnsiUpperCase", {Kind::Text}, depth);
    case 8: {
      const Expr first = Expression(AnyKind(), depth - 1);
      return {"Format('%s|%s', [" + first.text + ", " + Expression(AnyKind(), depth - 1).text + "])"};
    }
    case 9: return {"FormatFloat('0.00', " + RealExpression(depth - 1).text + ")"};
    default: return UserFunctionCall(Kind::Text, depth);
  }
}

// boolean -> leaf | value relation value | boolean (AND | OR | XOR) boolean | NOT boolean | function
Expr ScriptGenerator::BooleanExpression(int depth) {
  if (depth <= 0) return Leaf(Kind::Boolean);
  switch (Weighted({5, 12, 5, 3, FunctionsOf(Kind::Boolean).empty() ? 0 : 2})) {
    case 0: return Leaf(Kind::Boolean);
    case 1: {
      const Kind kind = Chance(0.9) ? (Chance(0.5) ? Kind::Integer : Kind::Real) : AnyKind();
      const Expr left = Expression(kind, depth - 1);
      const std::string& op = Pick(kRelations);
      return Binary(left, op, Expression(kind, depth - 1));
    }
    case 2: {
      const Expr left = BooleanExpression(depth - 1);
      const std::string& op = Pick(kLogicalOps);
      return Binary(left, op, BooleanExpression(depth - 1));
    }
    case 3: return Unary(Kind::Boolean, depth);
    default: return UserFunctionCall(Kind::Boolean, depth);
  }
}

// leaf -> constant | variable | hostname (| counter for integers)
Expr ScriptGenerator::Leaf(Kind kind) {
  std::vector<std::string> names, hosts;
  for (const Variable& v : scope_.writable)
    if (v.kind == kind) names.push_back(v.name);
  for (const Variable& v : kHostNames)
    if (v.kind == kind) hosts.push_back(v.name);
  if (kind == Kind::Integer) {
    names.insert(names.end(), scope_.readOnly.begin(), scope_.readOnly.end());
    hosts.insert(hosts.end(), {kRandomScriptBoundName, "HZ"});
    if (Chance(0.05)) hosts = {kRandomScriptRefusedName};
  }
  switch (Weighted({4, names.empty() ? 0 : 5, 2})) {
    case 0: return Constant(kind);
    case 1: return {Pick(names)};
    default: return {Pick(hosts)};
  }
}

Expr ScriptGenerator::Constant(Kind kind) {
  switch (kind) {
    case Kind::Integer: return {Pick(kIntegers)};
    case Kind::Real: return {Pick(kReals)};
    case Kind::Text: return {Pick(kTexts)};
    case Kind::Boolean: return {Pick(kBooleans)};
  }
  return {};
}

// unary -> ("-" | "+" | NOT) factor
Expr ScriptGenerator::Unary(Kind kind, int depth) {
  const bool logical = kind == Kind::Boolean || (kind == Kind::Integer && Chance(0.3));
  const std::string op = logical ? "Not " : Chance(0.8) ? "-" : "+";
  const std::string operand = Wrapped(Expression(kind, depth - 1), kFactor);
  // "--" would start a line comment.
  return {op + (operand[0] == '-' || operand[0] == '+' ? " " : "") + operand};
}

Expr ScriptGenerator::Call(const std::string& name, std::initializer_list<Kind> params, int depth) {
  std::string text = name + "(";
  bool first = true;
  for (Kind kind : params) {
    text += (first ? "" : ", ") + Expression(kind, depth - 1).text;
    first = false;
  }
  return {text + ")"};
}

std::vector<size_t> ScriptGenerator::FunctionsOf(Kind kind) const {
  std::vector<size_t> functions;
  for (size_t i = 0; i < scope_.callable; ++i)
    if (routines_[i].isFunction && routines_[i].result == kind) functions.push_back(i);
  return functions;
}

Expr ScriptGenerator::UserFunctionCall(Kind kind, int depth) {
  const std::vector<size_t> functions = FunctionsOf(kind);
  const Routine& routine = routines_[functions[Index(functions.size())]];
  return {routine.name + "(" + CallArguments(routine, depth) + ")"};
}

// Var parameters take a variable the scope may assign; value parameters an
// expression of the parameter's kind.
std::string ScriptGenerator::CallArguments(const Routine& routine, int depth) {
  std::string text;
  for (size_t i = 0; i < routine.params.size(); ++i) {
    const Kind kind = routine.params[i].kind;
    text += (i > 0 ? ", " : "") + (routine.byVar[i] ? WritableOf(kind).name : Expression(kind, depth - 1).text);
  }
  return text;
}

// A variable of the kind if the scope has one, else any.
const Variable& ScriptGenerator::WritableOf(Kind kind) {
  std::vector<size_t> matching;
  for (size_t i = 0; i < scope_.writable.size(); ++i)
    if (scope_.writable[i].kind == kind) matching.push_back(i);
  if (matching.empty() || Chance(kWrongKindChance)) return AnyWritable();
  return scope_.writable[matching[Index(matching.size())]];
}

Expr ScriptGenerator::ArrayConstructor(int depth) {
  std::string text = "[";
  for (int i = Uniform(0, 3); i > 0; --i) text += Expression(AnyKind(), depth - 1).text + (i > 1 ? ", " : "");
  return {text + "]"};
}

// A loop bound: a small value of any kind that no statement can change
// while the loop runs (N is only set outside loops, HN is never written).
std::string ScriptGenerator::Bound() {
  switch (Weighted({6, 3, 2, 1, 1, 1, 1, activeCounters_.empty() ? 0 : 2})) {
    case 0: return SmallInteger();
    case 1: return "N";
    case 2: return kRandomScriptBoundName;
    case 3: return "N + 1";
    case 4: return "'2'";
    case 5: return "2.5";
    case 6: return "True";
    default: return activeCounters_.back();
  }
}

}  // namespace

RandomScript MakeRandomScript(uint32_t seed, uint32_t index) {
  std::seed_seq seeds{seed, index};
  return ScriptGenerator(seeds).Program();
}

}  // namespace vornak::test
