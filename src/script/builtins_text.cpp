// Text built-ins.  Texts are GBK bytes: lengths and positions count bytes
// (「Length('钢筋')」 is 4) and positions are 1-based.
#include <algorithm>
#include <cstdint>

#include "persist/text/text_codec.h"
#include "script/builtins.h"
#include "script/gbk_case.h"
#include "script/script_errors.h"
#include "script/script_texts.h"

namespace vornak {
namespace {

constexpr auto kFunction = NativeKind::Function;
constexpr auto kProcedure = NativeKind::Procedure;

// The part of `text` from 1-based `index` on, at most `count` bytes, with
// the index and count clipped to the text as the platform's Copy does.
std::string_view Slice(std::string_view text, int64_t index, int64_t count) {
  if (index < 1) index = 1;
  if (index > static_cast<int64_t>(text.size()) || count <= 0) return {};
  size_t start = static_cast<size_t>(index - 1);
  size_t length = static_cast<size_t>(std::min<int64_t>(count, static_cast<int64_t>(text.size() - start)));
  return text.substr(start, length);
}

// SetLength(V s, n): s cut to n bytes, or extended with zero bytes.
void SetLengthFn(NativeCall& call) {
  std::string text = call.ArgText(0);
  int32_t length = std::max(call.ArgInteger(1), 0);
  if (static_cast<size_t>(length) > Variant::kMaxTextLength)
    throw EVariantError(script_texts::kOutOfMemory);
  text.resize(static_cast<size_t>(length), '\0');
  call.SetArg(0, Variant::Text(text));
}

void LengthFn(NativeCall& call) {
  const Variant& text = call.Arg(0);
  call.result = static_cast<int32_t>(text.IsString() ? text.Gbk().size() : text.ToText().size());
}

// Insert(source, V s, index): the result is the new s as well.
void InsertFn(NativeCall& call) {
  std::string source = call.ArgText(0);
  std::string text = call.ArgText(1);
  int64_t index = std::clamp<int64_t>(call.ArgInteger(2), 1, static_cast<int64_t>(text.size()) + 1);
  if (source.size() > Variant::kMaxTextLength - text.size())
    throw EVariantError(script_texts::kOutOfMemory);
  text.insert(static_cast<size_t>(index - 1), source);
  Variant inserted = Variant::Text(text);
  call.SetArg(1, inserted);
  call.result = std::move(inserted);
}

void PosFn(NativeCall& call) {
  std::string sub = call.ArgText(0);
  std::string text = call.ArgText(1);
  size_t at = sub.empty() ? std::string::npos : text.find(sub);
  call.result = at == std::string::npos ? 0 : static_cast<int32_t>(at + 1);
}

void CopyFn(NativeCall& call) {
  const Variant& source = call.Arg(0);
  const std::string converted = source.IsString() ? std::string() : source.ToText();
  const std::string_view text = source.IsString() ? source.Gbk() : std::string_view(converted);
  call.result = Variant::Text(Slice(text, call.ArgInteger(1), call.ArgInteger(2)));
}

// Delete(V s, index, count): nothing happens outside the text.
void DeleteFn(NativeCall& call) {
  std::string text = call.ArgText(0);
  int64_t index = call.ArgInteger(1);
  int64_t count = call.ArgInteger(2);
  if (index < 1 || index > static_cast<int64_t>(text.size()) || count <= 0) {
    call.SetArg(0, Variant::Text(text));
    return;
  }
  text.erase(static_cast<size_t>(index - 1), static_cast<size_t>(std::min<int64_t>(count, static_cast<int64_t>(text.size()) - index + 1)));
  call.SetArg(0, Variant::Text(text));
}

// UPCASE(s): the first byte upper-cased; the empty text gives the empty text.
void UpCaseFn(NativeCall& call) {
  std::string text = call.ArgText(0);
  if (text.empty()) {
    call.result = Variant::Text("");
    return;
  }
  char first = UpperAscii(text[0]);
  call.result = Variant::Text(std::string_view(&first, 1));
}

void AnsiUpperCaseFn(NativeCall& call) { call.result = Variant::Text(AnsiUpperCaseGbk(call.ArgText(0))); }
void AnsiLowerCaseFn(NativeCall& call) { call.result = Variant::Text(AnsiLowerCaseGbk(call.ArgText(0))); }

// Case-sensitive: the case-blind order first, then lower case before upper
// case at the first letter that differs only in case.
void AnsiCompareStrFn(NativeCall& call) {
  std::string a = call.ArgText(0), b = call.ArgText(1);
  int order = CompareGbkText(a, b);
  if (order == 0) {
    auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (mismatch.first != a.end()) order = (*mismatch.first >= 'a' && *mismatch.first <= 'z') ? -1 : 1;
  }
  call.result = order < 0 ? -1 : (order > 0 ? 1 : 0);
}

void AnsiCompareTextFn(NativeCall& call) {
  int order = CompareGbkText(call.ArgText(0), call.ArgText(1));
  call.result = order < 0 ? -1 : (order > 0 ? 1 : 0);
}

bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= ' '; }

void TrimFn(NativeCall& call) { call.result = Variant::Text(TrimBlanks(call.ArgText(0))); }

void TrimLeftFn(NativeCall& call) {
  std::string text = call.ArgText(0);
  size_t start = 0;
  while (start < text.size() && IsBlankByte(text[start])) ++start;
  call.result = Variant::Text(std::string_view(text).substr(start));
}

void TrimRightFn(NativeCall& call) {
  std::string text = call.ArgText(0);
  size_t end = text.size();
  while (end > 0 && IsBlankByte(text[end - 1])) --end;
  call.result = Variant::Text(std::string_view(text).substr(0, end));
}

constexpr BuiltinEntry kTextBuiltins[] = {
    {"SetLength", kProcedure, "Vx", SetLengthFn},
    {"Length", kFunction, "x", LengthFn},
    {"Insert", kProcedure, "xVx", InsertFn},
    {"Pos", kFunction, "xx", PosFn},
    {"Copy", kFunction, "xxx", CopyFn},
    {"Delete", kProcedure, "Vxx", DeleteFn},
    {"UPCASE", kFunction, "x", UpCaseFn},
    {"AnsiUpperCase", kFunction, "x", AnsiUpperCaseFn},
    {"AnsiLowerCase", kFunction, "x", AnsiLowerCaseFn},
    {"AnsiCompareStr", kFunction, "xx", AnsiCompareStrFn},
    {"AnsiCompareText", kFunction, "xx", AnsiCompareTextFn},
    {"Trim", kFunction, "x", TrimFn},
    {"TrimLeft", kFunction, "x", TrimLeftFn},
    {"TrimRight", kFunction, "x", TrimRightFn},
};

}  // namespace

void RegisterTextBuiltins(TFunList& list) { RegisterBuiltinTable(list, kTextBuiltins); }

}  // namespace vornak
