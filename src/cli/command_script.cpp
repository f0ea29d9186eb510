// vornak-cli script FILE [NAME=VALUE ...]: runs a script in a small parameter
// environment and prints the environment afterwards.
// vornak-cli script --expr EXPRESSION [NAME=VALUE ...]: prints one value.
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/object_files.h"
#include "persist/errors.h"
#include "persist/text_codec.h"
#include "script/dyna_vars.h"
#include "script/gbk_case.h"
#include "script/hal_comp.h"
#include "script/out_vars.h"

namespace vornak::cli {
namespace {

// Far more than any script; a guard against reading a wrong file whole.
constexpr uint64_t kMaxScriptBytes = 16u << 20;

// The names a script reads and writes through the host hooks, in the order
// they were first set.  Names compare upper-cased (GBK).
class ParameterEnvironment {
 public:
  ParameterEnvironment() {
    OutVars().SetHooks([this](std::string_view name) { return Get(name); },
                       [this](std::string_view name, const Variant& value) { Set(name, GbkToUtf8(name), value); });
  }
  ~ParameterEnvironment() { OutVars().ClearHooks(); }

  // An unknown name reads as integer 0 and stays unknown.
  Variant Get(std::string_view gbkName) const {
    auto it = values_.find(AnsiUpperCaseGbk(gbkName));
    return it == values_.end() ? Variant(int32_t{0}) : it->second;
  }
  void Set(std::string_view gbkName, std::string utf8Name, const Variant& value) {
    const std::string key = AnsiUpperCaseGbk(gbkName);
    if (values_.find(key) == values_.end()) order_.push_back({key, std::move(utf8Name)});
    values_[key] = value;
  }
  // NAME=VALUE from the command line (UTF-8).
  void SetFromArgument(std::string_view argument);
  void Print() const;

 private:
  std::vector<std::pair<std::string, std::string>> order_;  // key, name as first set
  std::map<std::string, Variant> values_;
};

// A text that reads as a number is a number: an integer when it is one and
// fits 32 bits, else a real.
Variant ParseValue(std::string_view text) {
  const char* end = text.data() + text.size();
  if (text.find_first_not_of("0123456789+-.eE") == std::string_view::npos && !text.empty()) {
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    int32_t integer = 0;
    if (auto r = std::from_chars(begin, end, integer); r.ec == std::errc() && r.ptr == end) return Variant(integer);
    double real = 0;
    if (auto r = std::from_chars(begin, end, real); r.ec == std::errc() && r.ptr == end) return Variant(real);
  }
  return Variant::FromUtf8(text);
}

void ParameterEnvironment::SetFromArgument(std::string_view argument) {
  const size_t equals = argument.find('=');
  if (equals == 0 || equals == std::string_view::npos)
    throw Error("Invalid parameter " + std::string(argument) + ": NAME=VALUE expected");
  const std::string_view name = argument.substr(0, equals);
  Set(Utf8ToGbk(name), std::string(name), ParseValue(argument.substr(equals + 1)));
}

// The text of a value (UTF-8); an array as its elements in brackets.
std::string ValueText(const Variant& value) {
  if (!value.IsArray()) return value.ToUtf8();
  std::string text = "[";
  for (int32_t i = 0; i <= value.ArrayHigh(); ++i) text += (i ? ", " : "") + ValueText(value.ArrayItem(i));
  return text + "]";
}

void ParameterEnvironment::Print() const {
  for (const auto& [key, name] : order_) std::printf("%s=%s\n", name.c_str(), ValueText(values_.at(key)).c_str());
}

// The lines of a script file: UTF-8 (a byte-order mark dropped) when the
// bytes are valid UTF-8, else GBK.
std::vector<std::string> ScriptLines(std::string_view bytes) {
  std::string text = IsValidUtf8(bytes) ? std::string(bytes) : GbkToUtf8(bytes);
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
    lines.push_back(text.substr(start, nl - start));
    if (!lines.back().empty() && lines.back().back() == '\r') lines.back().pop_back();
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

int CommandScript(Arguments args) {
  if (args.empty() || (args[0] == "--expr" && args.size() < 2)) {
    std::fputs("usage: vornak-cli script FILE [NAME=VALUE ...] | --expr EXPRESSION\n", stderr);
    return 2;
  }
  const bool expression = args[0] == "--expr";
  ParameterEnvironment environment;
  for (size_t i = expression ? 2 : 1; i < args.size(); ++i) environment.SetFromArgument(args[i]);
  THalComp host;
  if (expression)
    host.SetExpression(args[1]);
  else
    host.SetScript(ScriptLines(ReadInputFile(std::string(args[0]), kMaxScriptBytes)));
  host.Compile();
  host.Run();
  if (expression)
    std::printf("%s\n", ValueText(InternalVar().Result()).c_str());
  else
    environment.Print();
  return 0;
}

}  // namespace vornak::cli
