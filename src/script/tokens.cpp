// The keyword table: every reserved word of the script language and its code.
#include "script/tokens.h"

#include <map>

#include "persist/text/text_codec.h"
#include "script/gbk_case.h"

namespace vornak {
namespace {

struct KeywordWord {
  const char* word;  // UTF-8; the table holds the GBK upper-case bytes
  int32_t code;
};

constexpr KeywordWord kKeywordWords[] = {
    {"Program", kwProgram}, {"Label", kwLabel}, {"Goto", kwGoto},
    {"Var", kwVar}, {"临时变量定义", kwVar},
    {"Begin", kwBegin}, {"钢筋计算", kwBegin},
    {"End", kwEnd}, {"结束", kwEnd},
    {"And", kwAnd}, {"Or", kwOr}, {"Xor", kwXor}, {"Not", kwNot},
    {"Shl", kwShl}, {"Shr", kwShr}, {"Div", kwDiv}, {"Mod", kwMod},
    {"True", kwTrue}, {"False", kwFalse}, {"If", kwIf}, {"then", kwThen},
    {"else", kwElse}, {"While", kwWhile}, {"Repeat", kwRepeat},
    {"Until", kwUntil}, {"For", kwFor}, {"To", kwTo}, {"DownTo", kwDownTo},
    {"Do", kwDo}, {"Nil", kwNil}, {"initialization", kwInitialization},
    {"finalization", kwFinalization}, {"class", kwClass}, {"type", kwType},
    {"constructor", kwConstructor}, {"destructor", kwDestructor},
    {"uses", kwUses}, {"unit", kwUnit}, {"interface", kwInterface},
    {"implementation", kwImplementation}, {"procedure", kwProcedure},
    {"private", kwPrivate}, {"public", kwPublic}, {"protected", kwProtected},
    {"published", kwPublished}, {"function", kwFunction}, {"const", kwConst},
    {"property", kwProperty}, {"virtual", kwVirtual}, {"override", kwOverride},
    {"dynamic", kwDynamic}, {"record", kwRecord}, {"forward", kwForward},
    {"index", kwIndex}, {"read", kwRead}, {"write", kwWrite},
    {"stored", kwStored}, {"default", kwDefault}, {"abstract", kwAbstract},
    {"stdcall", kwStdcall},
};

#define VORNAK_KEYWORD_COUNT(name, number) +1
constexpr size_t kKeywordCodeCount = 0 VORNAK_SCRIPT_KEYWORDS(VORNAK_KEYWORD_COUNT);
#undef VORNAK_KEYWORD_COUNT
// One word per code, and three codes that have a second (Chinese) word.
static_assert(std::size(kKeywordWords) == kKeywordCodeCount + 3,
              "every keyword code has its word in the table");

const std::map<std::string, int32_t, std::less<>>& KeywordTable() {
  static const auto* table = [] {
    auto* map = new std::map<std::string, int32_t, std::less<>>;
    for (const KeywordWord& k : kKeywordWords) (*map)[AnsiUpperCaseGbk(Utf8ToGbk(k.word))] = k.code;
    return map;
  }();
  return *table;
}

}  // namespace

std::optional<int32_t> FindKeyword(std::string_view upperWord) {
  const auto& table = KeywordTable();
  auto it = table.find(upperWord);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

}  // namespace vornak
