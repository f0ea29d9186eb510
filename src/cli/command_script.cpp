// vornak-cli script [LIMITS] FILE [NAME=VALUE ...]: runs a script in a small
// parameter environment and prints the environment afterwards.
// vornak-cli script [LIMITS] --expr EXPRESSION [NAME=VALUE ...]: prints one value.
// LIMITS: --max-steps N, --max-seconds S, --max-memory MB (0: no limit).
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calc/script_error_text.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/object_files.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "persist/text/text_codec.h"
#include "script/dyna_vars.h"
#include "script/gbk_case.h"
#include "script/hal_comp.h"
#include "script/out_vars.h"
#include "script/run_budget.h"

namespace vornak::cli {
namespace {

// Far more than any script; a guard against reading a wrong file whole.
constexpr uint64_t kMaxScriptBytes = 16u << 20;
// The elements of one value that are printed at most.
constexpr size_t kMaxPrintedElements = 1'000'000;
// The budget of a run unless the command line says otherwise: far more than
// a calculation script takes (a component takes thousands of steps and a
// few kilobytes), far less than a runaway script would.
constexpr uint64_t kDefaultMaxSteps = 100'000'000;
constexpr double kDefaultMaxSeconds = 60;
constexpr uint64_t kDefaultMaxMegabytes = 1024;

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
    throw Error(FormatText(texts::kBadParameter, argument));
  const std::string_view name = argument.substr(0, equals);
  Set(Utf8ToGbk(name), std::string(name), ParseValue(argument.substr(equals + 1)));
}

// The text of a value (UTF-8); an array as its elements in brackets.  Nested
// arrays are walked with a stack of their own, so that any depth prints; a
// value that holds one array many times could print without end, so after
// kMaxPrintedElements elements the rest prints as "...".
std::string ValueText(const Variant& value) {
  if (!value.IsArray()) return value.ToUtf8();
  struct Level {
    const Variant* array;
    int32_t next;  // the element to print next
  };
  std::vector<Level> open{{&value, 0}};
  std::string text = "[";
  size_t printed = 0;
  while (!open.empty()) {
    Level& level = open.back();
    if (level.next > level.array->ArrayHigh()) {
      text += ']';
      open.pop_back();
      continue;
    }
    if (level.next > 0) text += ", ";
    const Variant& item = level.array->ArrayItem(level.next++);
    if (++printed > kMaxPrintedElements) {
      text += "..." + std::string(open.size(), ']');
      break;
    }
    if (item.IsArray()) {
      text += '[';
      open.push_back({&item, 0});
    } else {
      text += item.ToUtf8();
    }
  }
  return text;
}

void ParameterEnvironment::Print() const {
  for (const auto& [key, name] : order_) std::printf("%s=%s\n", name.c_str(), ValueText(values_.at(key)).c_str());
}

std::string LimitError(std::string_view option, std::string_view text) {
  return FormatMessage(texts::kBadLimit, std::string(option).c_str(), std::string(text).c_str());
}

// A limit's value: a count, or a number of seconds, 0 or more.
uint64_t CountValue(std::string_view option, std::string_view text) {
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw Error(LimitError(option, text));
  return value;
}

double SecondsValue(std::string_view option, std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !(value >= 0 && value < 1e9))
    throw Error(LimitError(option, text));
  return value;
}

// The limits the command line gives, over the defaults.
RunBudget ReadLimits(const ScriptOptions& options) {
  RunBudget budget{.maxSteps = kDefaultMaxSteps, .maxBytes = kDefaultMaxMegabytes << 20,
                   .maxSeconds = kDefaultMaxSeconds};
  if (options.maxSteps) budget.maxSteps = CountValue("--max-steps", *options.maxSteps);
  if (options.maxSeconds) budget.maxSeconds = SecondsValue("--max-seconds", *options.maxSeconds);
  if (options.maxMemory) {
    const uint64_t megabytes = CountValue("--max-memory", *options.maxMemory);
    if (megabytes > (UINT64_MAX >> 20)) throw Error(LimitError("--max-memory", *options.maxMemory));
    budget.maxBytes = megabytes << 20;
  }
  return budget;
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

int CommandScript(const ScriptOptions& options) {
  RunBudget budget = ReadLimits(options);
  const bool expression = options.expression.has_value();
  ParameterEnvironment environment;
  for (const std::string& parameter : options.parameters) environment.SetFromArgument(parameter);
  THalComp host;
  host.SetBudget(std::move(budget));
  if (expression)
    host.SetExpression(*options.expression);
  else
    host.SetScript(ScriptLines(ReadInputFile(options.file.value_or(""), kMaxScriptBytes)));
  try {
    host.Compile();
    host.Run();
  } catch (const Error& e) {
    // The engine's own run-time texts are the platform's (English): the user
    // reads them as the alarm list shows them.
    throw Error(ScriptErrorText(e.what(), {}, {}));
  }
  if (expression)
    std::printf("%s\n", ValueText(InternalVar().Result()).c_str());
  else
    environment.Print();
  return 0;
}

}  // namespace vornak::cli
