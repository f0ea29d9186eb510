// The compiler: exact code shapes, literal values, syntax errors with their
// lines, the link check and the limits of the compiled form.
#include <gtest/gtest.h>

#include "compiler_test_support.h"
#include "script/opcodes.h"

namespace vornak {
namespace {

using test::CompileError;
using test::CompileText;
using test::LineMessage;

using Code = std::vector<Instruction>;

// 4 bytes for zero constants, 8 for one label, 4 for the instruction count and 24 for two
// instructions make 40. Label 0 marks instruction 1, where the main block starts, and the leading
// opJump's first field names that label.
TEST(Compiler, EmptyCalculationScriptIsFortyBytes) {
  THalCompiler compiler(Utf8ToGbk("钢筋计算 结束;"), {});
  const std::string bytes = compiler.Compile();
  ASSERT_EQ(bytes.size(), 40u);
  const CompiledForm form = ReadCompiledForm(bytes);
  EXPECT_TRUE(form.constants.empty());
  EXPECT_EQ(form.labels, std::vector<int32_t>{1});
  EXPECT_EQ(form.instructions, (Code{{0, 0, opJump}, {0, 0, opHalt}}));
}

// Slots follow declaration order, and type names are stored uppercased.
TEST(Compiler, DeclaredVariablesTakeSlotsFromZero) {
  THalCompiler compiler(Utf8ToGbk("临时变量定义 I,J,K:Integer;\n钢筋计算\n结束;"), {});
  compiler.Compile();
  EXPECT_EQ(compiler.Idents().Find("I")->Slot, 0);
  EXPECT_EQ(compiler.Idents().Find("J")->Slot, 1);
  EXPECT_EQ(compiler.Idents().Find("K")->Slot, 2);
  EXPECT_EQ(compiler.Idents().Find("K")->TypeName, "INTEGER");
}

// An undeclared name is stored uppercased as a text constant. opLoadConst puts it in slot 2,
// opGetByName reads the host value into slot 1, and opMove copies it into X, slot 0.
TEST(Compiler, UndeclaredNameIsReadFromTheHost) {
  const CompiledForm form = CompileText("Var X:Integer; 钢筋计算 X:=Ln; 结束;");
  EXPECT_EQ(form.constants, std::vector<ConstValue>{std::string("LN")});
  EXPECT_EQ(form.instructions, (Code{{0, 0, opJump},
                                     {2, 0, opLoadConst},
                                     {2, 1, opGetByName},
                                     {0, 1, opMove},
                                     {0, 0, opHalt}}));
}

// With no declared variables, the target name takes slot 0 first. Constants are pooled in order of
// first use. opSetByName takes the name's slot first and the value's slot second.
TEST(Compiler, UndeclaredNameIsWrittenToTheHost) {
  const CompiledForm form = CompileText("钢筋计算 _L:=Ln+1; 结束;");
  EXPECT_EQ(form.constants, (std::vector<ConstValue>{std::string("_L"), std::string("LN"), int32_t{1}}));
  EXPECT_EQ(form.instructions, (Code{{0, 0, opJump},
                                     {0, 0, opLoadConst},  // slot 0 := "_L"
                                     {2, 1, opLoadConst},  // slot 2 := "LN"
                                     {2, 1, opGetByName},  // slot 1 := host LN
                                     {3, 2, opLoadConst},  // slot 3 := 1
                                     {1, 3, opAdd},
                                     {0, 1, opSetByName},
                                     {0, 0, opHalt}}));
}

// Labels are the main start (1), the loop test (3) and the exit (9). The bound is reloaded at
// every pass because its opLoadConst sits after L1, and the test uses temporary slot 3.
TEST(Compiler, ForLoopShape) {
  const CompiledForm form = CompileText("Var I:Integer; 钢筋计算 For I:=1 to 3 do ; 结束;");
  EXPECT_EQ(form.instructions, (Code{{0, 0, opJump},
                                     {1, 0, opLoadConst},     // 1: a
                                     {0, 1, opMove},          //    I := a
                                     {2, 1, opLoadConst},     // 3: L1, b
                                     {3, 0, opMove},          //    t := I
                                     {3, 2, opLe},            //    t := t <= b
                                     {3, 2, opJumpIfFalse},   //    to L2
                                     {0, 0, opInc},
                                     {1, 0, opJump},          //    to L1
                                     {0, 0, opHalt}}));       // 9: L2
  EXPECT_EQ(form.labels, (std::vector<int32_t>{1, 3, 9}));
}

// Elements are evaluated into slots 2 and 3 first. After opNewArray, the count (slot 4) and the
// two elements are put at positions 0, 1 and 2. Each put is followed by an extra record whose
// first field is 1, the array's slot.
TEST(Compiler, ArrayConstructorShape) {
  const CompiledForm form = CompileText("Var A:Variant; 钢筋计算 A:=[7,'x']; 结束;");
  EXPECT_EQ(form.instructions, (Code{{0, 0, opJump},
                                     {2, 0, opLoadConst},  // e1 = 7
                                     {3, 1, opLoadConst},  // e2 = 'x'
                                     {1, 2, opNewArray},   // r = slot 1
                                     {4, 2, opLoadConst},  // count 2
                                     {0, 4, opArrayPut},
                                     {1, 0, 0},
                                     {1, 2, opArrayPut},
                                     {1, 0, 0},
                                     {2, 3, opArrayPut},
                                     {1, 0, 0},
                                     {0, 1, opMove},
                                     {0, 0, opHalt}}));
}

// A function's opCallNative carries its first argument slot and the entry index, and its result
// lands in that slot. The records after it list every argument slot in Op, A, B order, three to a
// record. Four arguments therefore take two records, the second holding slot 5 in Op. Var
// arguments pass the variables' own slots, so nothing is copied back.
TEST(Compiler, NativeCallPacksArgumentSlotsThreeToARecord) {
  CompileLinks links = test::NativeLinks({
      {"F4", {7, NativeKind::Function, std::vector<ParamKind>(4, ParamKind::Value)}},
      {"SWAP", {3, NativeKind::Procedure, {ParamKind::Var, ParamKind::Var}}},
  });
  const CompiledForm form = CompileText("Var A,B:Integer; 钢筋计算 A:=F4(1,2,3,4); SWAP(A,B); 结束;", links);
  EXPECT_EQ(form.instructions, (Code{{0, 0, opJump},
                                     {2, 0, opLoadConst},
                                     {3, 1, opLoadConst},
                                     {4, 2, opLoadConst},
                                     {5, 3, opLoadConst},
                                     {2, 7, opCallNative},  // result in the first argument's slot
                                     {3, 4, 2},             // Op, A, B = slots 2, 3, 4
                                     {0, 0, 5},
                                     {0, 2, opMove},
                                     {2, 3, opCallNative},
                                     {1, 0, 0},             // A and B by their own slots
                                     {0, 0, opHalt}}));
}

// CompileError returns "" when the script compiles. A procedure used as a value fails on its own
// line, yet the same call is accepted as a statement.
TEST(Compiler, NativeProcedureInAnExpressionFails) {
  CompileLinks links = test::NativeLinks({{"P", {0, NativeKind::Procedure, {ParamKind::Value}}}});
  EXPECT_EQ(CompileError("钢筋计算\nX:=P(1);\n结束;", links), LineMessage(2));
  EXPECT_EQ(CompileError("钢筋计算\nP(1);\n结束;", links), "");
}

// A bare statement call resolves to G_VET, index 2, before G. The expression form resolves to the
// function G, index 1.
TEST(Compiler, StatementCallTriesTheVetNameFirst) {
  CompileLinks links = test::NativeLinks({
      {"G", {1, NativeKind::Function, {}}},
      {"G_VET", {2, NativeKind::Procedure, {}}},
  });
  const CompiledForm form = CompileText("钢筋计算 G; X:=G; 结束;", links);
  EXPECT_EQ(form.instructions[1], (Instruction{0, 2, opCallNative}));
  EXPECT_EQ(form.instructions[3], (Instruction{1, 1, opCallNative}));  // X is the host's
}

// The limit is checked against the entry's 101 declared parameters even though the call passes one
// argument.
TEST(Compiler, MoreThanAHundredNativeParametersFail) {
  CompileLinks links =
      test::NativeLinks({{"BIG", {0, NativeKind::Function, std::vector<ParamKind>(101, ParamKind::Value)}}});
  EXPECT_EQ(CompileError("钢筋计算\nX:=BIG(1);\n结束;", links), LineMessage(2));
}

// One row: the expression text and the single constant it must compile to.
struct LiteralCase {
  const char* name;
  const char* expression;
  ConstValue value;
};

class CompilerLiteral : public testing::TestWithParam<LiteralCase> {};

// Exactly one constant is expected, so a literal that splits into several constants fails.
TEST_P(CompilerLiteral, CompilesToOneConstant) {
  const std::string text = std::string("Var X:Integer; 钢筋计算 X:=") + GetParam().expression + "; 结束;";
  const CompiledForm form = CompileText(text);
  ASSERT_EQ(form.constants.size(), 1u);
  EXPECT_EQ(form.constants[0], GetParam().value);
}

// Hex literals take only their low 32 bits, so $0FFFFFFFF is -1. Bad hex digits give 0, and a byte
// before x is not examined. Blanks may sit inside a real. Quoted pieces and #n byte pieces join
// into one text, and Chinese text is stored as GBK bytes. nil is 0, and resource constants such as
// ssDouble become Integer constants.
INSTANTIATE_TEST_SUITE_P(
    Table, CompilerLiteral,
    testing::Values(LiteralCase{"DollarHex", "$1F", int32_t{31}},
                    LiteralCase{"ZeroXHex", "0x1F", int32_t{31}},
                    LiteralCase{"FirstByteOfHexNotExamined", "9x1F", int32_t{31}},
                    LiteralCase{"BadHexIsZero", "0xZZ", int32_t{0}},
                    LiteralCase{"DollarHexAllBits", "$0FFFFFFFF", int32_t{-1}},
                    LiteralCase{"Real", "1.5", 1.5},
                    LiteralCase{"BlanksInsideReal", "2 . 25", 2.25},
                    LiteralCase{"Integer", "2147483647", int32_t{2147483647}},
                    LiteralCase{"DoubledQuoteJoins", "'ab''cd'", std::string("abcd")},
                    LiteralCase{"BytePieces", "'ab'#13#10", std::string("ab\r\n")},
                    LiteralCase{"LoneBytePiece", "#65", std::string("A")},
                    LiteralCase{"DoubleQuotes", "\"it's\"", std::string("it's")},
                    LiteralCase{"ChineseString", "'钢筋'", std::string("\xB8\xD6\xBD\xEE")},
                    LiteralCase{"True", "True", true},
                    LiteralCase{"Nil", "nil", int32_t{0}},
                    LiteralCase{"ResourceConstant", "ssDouble", int32_t{6}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
  const char* name;
  const char* script;
  int line;  // 0: the script compiles
};

class CompilerSyntax : public testing::TestWithParam<ErrorCase> {};

// A nonzero line expects LineMessage for that line; 0 expects success.
TEST_P(CompilerSyntax, ReportsTheLine) {
  const ErrorCase& c = GetParam();
  EXPECT_EQ(CompileError(c.script), c.line ? LineMessage(c.line) : "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, CompilerSyntax,
    testing::Values(
        ErrorCase{"MissingSemicolonOnNextStatementsLine", "钢筋计算\nX:=1\nY:=2;\n结束;", 3},
        ErrorCase{"DoubleMinusIsAComment", "钢筋计算\nX:=5--3;\nY:=1;\n结束;", 3},
        ErrorCase{"FactorWithoutStart", "钢筋计算\nX := ;\n结束;", 2},
        ErrorCase{"DollarFFIsAnIdentifier", "钢筋计算\nX:=$FF;\n结束;", 2},
        ErrorCase{"DollarWithoutDigits", "钢筋计算\nX:=$;\n结束;", 2},
        ErrorCase{"TwoRelations", "钢筋计算\nIf A>0 And B>0 then X:=1;\n结束;", 2},
        ErrorCase{"ExponentForm", "钢筋计算\nX:=1.5E3;\n结束;", 2},
        ErrorCase{"DotWithoutFraction", "钢筋计算\nX:=1.;\n结束;", 2},
        ErrorCase{"IntegerTooBig", "钢筋计算\nX:=2147483648;\n结束;", 2},
        ErrorCase{"HashWithoutDigits", "钢筋计算\nX:='a'#;\n结束;", 2},
        ErrorCase{"BytePieceOver255", "钢筋计算\nX:=#256;\n结束;", 2},
        ErrorCase{"BadByteInName", "钢筋计算\nX!:=1;\n结束;", 2},
        ErrorCase{"DigitWordWithLetters", "钢筋计算\nX:=12AB;\n结束;", 2},
        ErrorCase{"UnclosedString", "钢筋计算\nX:='abc;\n结束;", 3},
        ErrorCase{"UnclosedBraceComment", "钢筋计算\n{ X:=1;\n结束;", 3},
        ErrorCase{"LoneClosingBrace", "钢筋计算\n}\n结束;", 2},
        ErrorCase{"IfWithoutElseBeforeUntil", "钢筋计算\nRepeat\nIf A then B\nUntil C;\n结束;", 4},
        ErrorCase{"MissingThen", "钢筋计算\nIf A X:=1;\n结束;", 2},
        ErrorCase{"MissingDo", "钢筋计算\nWhile A X:=1;\n结束;", 2},
        ErrorCase{"ForOverUndeclared", "钢筋计算\nFor I:=1 to 3 do ;\n结束;", 2},
        ErrorCase{"GotoUndeclaredLabel", "钢筋计算\nGoto L1;\n结束;", 2},
        ErrorCase{"LabelPlacedNeverUsed", "Label L1;\n钢筋计算\nL1:\nX:=1;\n结束;", 5},
        ErrorCase{"LabelUsedNeverPlaced", "Label L1;\n钢筋计算\nGoto L1;\n结束;", 4},
        ErrorCase{"VarDeclaredTwice", "Var I:Integer;\nVar I:Integer;\n钢筋计算 结束;", 2},
        ErrorCase{"KeywordAsName", "Var Index:Integer;\n钢筋计算 结束;", 1},
        ErrorCase{"MissingEnd", "钢筋计算\nX:=1;\n", 3},
        ErrorCase{"MissingBegin", "Var I:Integer;\nX:=1;", 2},
        ErrorCase{"PropertyInClass", "type T = class\nproperty P;\nend;\n钢筋计算 结束;", 2},
        ErrorCase{"RoutineWithoutBrackets", "function F:Integer; begin Result:=1; end;\n钢筋计算\nX:=F;\n结束;", 3},
        // These compile.
        ErrorCase{"BlanksInAssignment", "钢筋计算 X : = 1; 结束;", 0},
        ErrorCase{"BlanksInRelation", "钢筋计算 If A < = B then X:=1; 结束;", 0},
        ErrorCase{"TabEndsLineComment", "钢筋计算 // note\tX:=1;\n结束;", 0},
        ErrorCase{"BlockComments", "钢筋计算 (* a *) /* b */ { c } X:=1; 结束;", 0},
        ErrorCase{"EmptyStatements", "钢筋计算 ;; If A then else ; Repeat Until B; 结束;", 0},
        ErrorCase{"IfBeforeUntilWithSemicolon", "钢筋计算 Repeat If A then B; Until C; 结束;", 0},
        ErrorCase{"LabelDeclaredNeverUsed", "Label L1; 钢筋计算 结束;", 0},
        ErrorCase{"GotoBackwards", "Label L1; 钢筋计算 L1: X:=X+1; If X<3 then Goto L1; 结束;", 0},
        ErrorCase{"ProgramHeader", "Program P; uses A, B; Var I:Integer; Begin I:=1 End.", 0},
        ErrorCase{"ChineseNames", "临时变量定义 长度:Integer; 钢筋计算 长度:=Ln+1; 结束;", 0},
        ErrorCase{"ClassAndMethods",
                  "type TA = class(TObject) private F:Integer; procedure M; end;\n"
                  "procedure TA.M; begin end;\n钢筋计算 结束;", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Compiler, LimitsOfTheCompiledFormAreCompileErrors) {
  EXPECT_EQ(CompileError("钢筋计算\nX:='" + std::string(256, 'a') + "';\n结束;"), LineMessage(2));
  EXPECT_EQ(CompileError("钢筋计算\nX:='" + std::string(200, 'a') + "'\n'" + std::string(56, 'b') + "';\n结束;"),
            LineMessage(3));
  EXPECT_EQ(CompileError("钢筋计算\nX:='" + std::string(255, 'a') + "';\n结束;"), "");
  std::string names = "V0";
  for (int i = 1; i < 1001; ++i) names += ",V" + std::to_string(i);
  EXPECT_EQ(CompileError("Var " + names + ":Integer;\n钢筋计算 结束;"), "");
  EXPECT_EQ(CompileError("Var " + names + ",VX:Integer;\n钢筋计算 结束;"), LineMessage(1));
}

// 100000 nested brackets and 50000 unclosed Begins must each give a line error rather than exhaust
// the stack.
TEST(Compiler, DeepNestingIsAnErrorNotACrash) {
  const std::string deep = "钢筋计算 X:=" + std::string(100000, '(') + "1" + std::string(100000, ')') + "; 结束;";
  EXPECT_EQ(CompileError(deep), LineMessage(1));
  EXPECT_EQ(CompileError("钢筋计算 X:=" + std::string(100000, '-') + "1; 结束;"), LineMessage(1));
  std::string begins;
  for (int i = 0; i < 50000; ++i) begins += "Begin ";
  EXPECT_EQ(CompileError("钢筋计算 " + begins), LineMessage(1));
}

// Parameters and Result get names qualified by the routine, such as P.X and P.RESULT.
TEST(Compiler, UserRoutineCallMovesArgumentsAndCopiesVarBack) {
  THalCompiler compiler(Utf8ToGbk("Var A:Integer;\n"
                                  "procedure P(Var X:Integer; Y:Integer); begin X:=Y; end;\n"
                                  "钢筋计算 P(A, 5); 结束;"),
                        {});
  const CompiledForm form = ReadCompiledForm(compiler.Compile());
  const TIdentList& idents = compiler.Idents();
  // The parameter slots are read back from the identifier list instead of assumed.
  const int x = idents.Find("P.X")->Slot, y = idents.Find("P.Y")->Slot;
  EXPECT_EQ(idents.Find("P")->Kind, IdentKind::Routine);
  EXPECT_EQ(idents.Find("P.RESULT")->Slot, 3);
  const Code& code = form.instructions;
  // Body: X := Y (through a temporary), return.
  EXPECT_EQ(code[1], (Instruction{4, y, opMove}));
  EXPECT_EQ(code[2], (Instruction{x, 4, opMove}));
  EXPECT_EQ(code[3], (Instruction{0, 0, opReturn}));
  // Main: the call, starting at label 0.
  EXPECT_EQ(form.labels[0], 4);
  EXPECT_EQ(code[4], (Instruction{x, 0, opMove}));
  EXPECT_EQ(code[6], (Instruction{y, 5, opMove}));
  // opCall names label 1. After it the Var parameter X is copied back into A, slot 0, while the
  // value parameter Y is not.
  EXPECT_EQ(code[7], (Instruction{1, 0, opCall}));
  EXPECT_EQ(code[8], (Instruction{0, x, opMove}));
}

TEST(Compiler, GbkTrailBytesAreNotUpperCasedOrTakenForSymbols) {
  // 乇 is 0x81 0x7C in GBK ("|" as trail byte); 亍 has trail byte 0x61 ("a").
  THalCompiler compiler(Utf8ToGbk("Var 乇亍x:Integer; 钢筋计算 乇亍x:=1; 结束;"), {});
  compiler.Compile();
  // Only the ASCII x is uppercased; the trail bytes 0x7C and 0x61 are neither taken for '|' nor
  // changed as letters.
  std::string expected = Utf8ToGbk("乇亍X");
  EXPECT_NE(compiler.Idents().Find(expected), nullptr);
}

TEST(Compiler, MessageHookRunsPerTokenAndCannotReenter) {
  // calls counts every invocation of the hook; reentry records the message of the nested Compile's
  // error.
  int calls = 0;
  std::string reentry;
  CompileLinks links;
  // The hook captures self by reference because the compiler does not exist yet when the hook is
  // built; it is set before Compile runs.
  THalCompiler* self = nullptr;
  links.processMessages = [&] {
    if (++calls == 2) {
      try {
        self->Compile();
      } catch (const ECompilerError& e) {
        reentry = e.what();
      }
    }
  };
  THalCompiler compiler(Utf8ToGbk("钢筋计算 结束;"), links);
  self = &compiler;
  compiler.Compile();
  // The two words and the semicolon are three tokens, so the hook must run at least three times.
  EXPECT_GE(calls, 3);
  EXPECT_EQ(reentry, "脚本正在编译或运行, 不能重入");
  EXPECT_NO_THROW(compiler.Compile());  // the guard is released afterwards
}

}  // namespace
}  // namespace vornak

namespace vornak {
namespace {

// The Assigned kind takes the value after ":=" as its last argument, so 2 goes to slot 1 after 1
// in slot 0. "=" in place of ":=" is a syntax error on that line.
TEST(Compiler, AssignedValueParameterFollowsTheClosingBracket) {
  CompileLinks links = test::NativeLinks({{"CELL", {4, NativeKind::Procedure, {ParamKind::Value, ParamKind::Assigned}}}});
  const CompiledForm form = test::CompileText("钢筋计算 CELL(1) := 2; 结束;", links);
  EXPECT_EQ(form.instructions, (Code{{0, 0, opJump},
                                     {0, 0, opLoadConst},
                                     {1, 1, opLoadConst},
                                     {0, 4, opCallNative},
                                     {1, 0, 0},
                                     {0, 0, opHalt}}));
  EXPECT_EQ(test::CompileError("钢筋计算\nCELL(1) = 2;\n结束;", links), test::LineMessage(2));
}

TEST(Compiler, HostObjectQualifiesNamesAndSearchesAncestors) {
  // Property names are qualified by class, with _SET marking the setter, index 9, and the getter
  // WIDTH, index 8.
  CompileLinks links = test::NativeLinks({{"TBASE.WIDTH_SET", {9, NativeKind::Procedure, {ParamKind::Value}}},
                                          {"TBASE.WIDTH", {8, NativeKind::Function, {}}}});
  // Names arrive uppercased. PANEL maps to host id 3 with class TPANEL.
  links.findHostObject = [](std::string_view name) -> std::optional<HostObjectRef> {
    if (name == "PANEL") return HostObjectRef{3, "TPANEL"};
    return std::nullopt;
  };
  // The ancestor chain is TPANEL, then TBASE, then an empty name that stops the search, so Width
  // resolves on TBASE.
  links.classAncestor = [](std::string_view name) -> std::optional<std::string> {
    if (name == "TPANEL") return "TBASE";
    if (name == "TBASE") return "";
    return std::nullopt;
  };
  const CompiledForm form =
      test::CompileText("Var P:TPanel; 钢筋计算 Panel.Width := 5; P := Panel; P.Width := P.Width; 结束;", links);
  // A host object named directly is selected by opContext with its id. A variable declared TPanel
  // is selected by opContextSlot with its slot and holds the id, stored as constant 1.
  EXPECT_EQ(form.instructions, (Code{{0, 0, opJump},
                                     {3, 0, opContext},        // Panel.Width := 5
                                     {1, 0, opLoadConst},
                                     {2, 9, opCallNative},
                                     {0, 0, 1},  // the value's slot in the Op field
                                     {1, 1, opLoadConst},      // P := Panel (its id)
                                     {0, 1, opMove},
                                     {0, 0, opContextSlot},    // P.Width := P.Width
                                     {0, 0, opContextSlot},
                                     {1, 8, opCallNative},
                                     {2, 9, opCallNative},
                                     {0, 0, 1},  // the value's slot in the Op field
                                     {0, 0, opHalt}}));
  EXPECT_EQ(form.constants[1], ConstValue(int32_t{3}));
}

}  // namespace
}  // namespace vornak
