// Token codes of the script lexer and the keyword table: upper-case word to
// code, several words sharing a code (the three Chinese keywords).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vornak {

// Codes below 256 are single-character symbols: the code is the byte.
enum TokenCode : int32_t {
  tkEnd = 0,          // end of the text
  tkIdent = 256,      // identifier; text upper-cased
  tkString = 257,     // string literal; the bytes between the quotes
  tkDigits = 258,     // digit string (A-F allowed after "$")
  tkResConst = 261,   // resource constant; text is its upper-case name
  tkHexLiteral = 262, // 0x literal; text after the first two characters

  //  X(code name, number, words...)
#define VORNAK_SCRIPT_KEYWORDS(X)                                           \
  X(kwProgram, 1000) X(kwLabel, 1001) X(kwGoto, 1002) X(kwVar, 1003)         \
  X(kwBegin, 1004) X(kwEnd, 1005) X(kwAnd, 1006) X(kwOr, 1007)               \
  X(kwXor, 1008) X(kwNot, 1009) X(kwShl, 1010) X(kwShr, 1011)                \
  X(kwDiv, 1012) X(kwMod, 1013) X(kwTrue, 1014) X(kwFalse, 1015)             \
  X(kwIf, 1016) X(kwThen, 1017) X(kwElse, 1018) X(kwWhile, 1019)             \
  X(kwRepeat, 1020) X(kwUntil, 1021) X(kwFor, 1022) X(kwTo, 1023)            \
  X(kwDownTo, 1024) X(kwDo, 1025) X(kwNil, 1027)                             \
  X(kwInitialization, 1031) X(kwFinalization, 1032) X(kwClass, 1033)         \
  X(kwType, 1034) X(kwConstructor, 1035) X(kwDestructor, 1036)               \
  X(kwUses, 1037) X(kwUnit, 1038) X(kwInterface, 1039)                       \
  X(kwImplementation, 1040) X(kwProcedure, 1041) X(kwPrivate, 1042)          \
  X(kwPublic, 1043) X(kwProtected, 1044) X(kwPublished, 1045)                \
  X(kwFunction, 1046) X(kwConst, 1047) X(kwProperty, 1048)                   \
  X(kwVirtual, 1049) X(kwOverride, 1050) X(kwDynamic, 1051)                  \
  X(kwRecord, 1052) X(kwForward, 1053) X(kwIndex, 1054) X(kwRead, 1055)      \
  X(kwWrite, 1056) X(kwStored, 1057) X(kwDefault, 1058)                      \
  X(kwAbstract, 1059) X(kwStdcall, 1069)
#define VORNAK_KEYWORD_ENUM(name, number) name = number,
  VORNAK_SCRIPT_KEYWORDS(VORNAK_KEYWORD_ENUM)
#undef VORNAK_KEYWORD_ENUM
};

constexpr int32_t kFirstKeyword = kwProgram;

// The single-character symbols (their byte is their code).
constexpr std::string_view kSymbolBytes = "#$%&()*+,-./:;<=>[]^|~";

// The keyword code of an upper-cased word (GBK bytes), or nullopt.
std::optional<int32_t> FindKeyword(std::string_view upperWord);

struct Token {
  int32_t code = tkEnd;
  std::string text;  // see TokenCode; empty for symbols
};

}  // namespace vornak
