// The transcript of a script run: a host that logs, a dyna-variable
// provider, a host object with one method, and the comparison of the two
// loops' transcripts.
#include "script_transcript.h"

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>
#include <typeinfo>

#include <unistd.h>

#include "persist/text/text_codec.h"
#include "random_script.h"
#include "script/bin_prog.h"
#include "script/dyna_vars.h"
#include "script/fun_list.h"
#include "script/gbk_case.h"
#include "script/hal_compiler.h"
#include "script/out_vars.h"
#include "script/script_errors.h"

namespace vornak::test {
namespace {

// Serves host names and dyna-variables from `values` (a write changes what
// later reads see) and logs every read and write into `log`.  Installs the
// process-wide hooks for its lifetime; one at a time.
class Host {
 public:
  Host(HostValues values, std::vector<std::string>& log) : values_(std::move(values)), log_(log) {
    OutVars().SetHooks([this](std::string_view name) { return Get("get ", name); },
                       [this](std::string_view name, const Variant& value) { Set("set ", name, value); });
    active_ = this;
  }
  ~Host() {
    OutVars().ClearHooks();
    active_ = nullptr;
  }
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The provider of the dyna-variables, serving them through the host that
  // is alive.  Registered once for the process.
  static void RegisterDynaProvider() {
    static const bool registered = [] {
      DynaVars().Add("EquivalenceTestVars", false, nullptr, DynaId,
                     [](int32_t id) { return active_ ? active_->Get("dyna get ", DynaName(id)) : Variant(int32_t{0}); },
                     [](int32_t id, const Variant& value) {
                       if (active_) active_->Set("dyna set ", DynaName(id), value);
                     });
      return true;
    }();
    (void)registered;
  }

 private:
  static int32_t DynaId(std::string_view name) {
    for (size_t i = 0; i < std::size(test::kRandomScriptDynaNames); ++i)
      if (name == test::kRandomScriptDynaNames[i]) return static_cast<int32_t>(i);
    return -1;
  }
  static std::string_view DynaName(int32_t id) { return test::kRandomScriptDynaNames[id]; }

  Variant Get(const char* what, std::string_view name) {
    Refuse(what, name);
    auto it = values_.find(std::string(name));
    const Variant value = it == values_.end() ? Variant(int32_t{0}) : it->second;
    log_.push_back(what + std::string(name) + " -> " + DescribeExactly(value));
    return value;
  }
  void Set(const char* what, std::string_view name, const Variant& value) {
    Refuse(what, name);
    log_.push_back(what + std::string(name) + " := " + DescribeExactly(value));
    values_[std::string(name)] = value;
  }

  void Refuse(const char* what, std::string_view name) {
    if (name != test::kRandomScriptRefusedName) return;
    log_.push_back(what + std::string(name) + " refused");
    throw Error("the host refuses " + std::string(name));
  }

  static inline Host* active_ = nullptr;
  HostValues values_;
  std::vector<std::string>& log_;
};

// The host object of a transcript: its method counts its calls, so that
// both loops must call it alike.
struct ScriptObject {
  int32_t calls = 0;
};

// TEqObj.Next(x): x + 100 * (the object's calls so far, this one included);
// -1 without an object.
void RegisterObjectMethod() {
  static const bool registered = [] {
    FunList().RegisterFunction(
        std::string(test::kRandomScriptObjectClass) + ".Next",
        [](NativeCall& call) {
          auto* object = static_cast<ScriptObject*>(call.context);
          if (!object) {
            call.result = Variant(int32_t{-1});
            return;
          }
          ++object->calls;
          call.result = Arithmetic(VariantOp::Add, call.Arg(0), Variant(object->calls * 100));
        },
        {ParamKind::Value});
    return true;
  }();
  (void)registered;
}

// EqSwap(Var x): the x it was given; x becomes x + 1 for a number, x + "!"
// for a text, Not x for a boolean (other kinds stay).
void RegisterVarFunction() {
  static const bool registered = [] {
    FunList().RegisterFunction(
        test::kRandomScriptVarFunction,
        [](NativeCall& call) {
          const Variant given = call.Arg(0);
          call.result = given;
          if (given.IsInteger() || given.IsReal())
            call.SetArg(0, Arithmetic(VariantOp::Add, given, Variant(int32_t{1})));
          else if (given.IsString())
            call.SetArg(0, Variant::Text(given.Gbk(), "!"));
          else if (given.IsBoolean())
            call.SetArg(0, Variant(!given.BooleanValue()));
        },
        {ParamKind::Var});
    return true;
  }();
  (void)registered;
}

// The links of a runner holding the one host object: the native table, the
// dyna-variables and the host class, as THalRuner gives them to the compiler.
CompileLinks ScriptLinks() {
  RegisterObjectMethod();
  RegisterVarFunction();
  Host::RegisterDynaProvider();
  const std::string className = AnsiUpperCaseGbk(test::kRandomScriptObjectClass);
  CompileLinks links;
  links.findNative = [](std::string_view name) { return FunList().Signature(name); };
  links.findDyna = [](std::string_view name) { return DynaVars().Find(name, nullptr); };
  links.findHostObject = [className](std::string_view name) -> std::optional<HostObjectRef> {
    if (name != test::kRandomScriptObject) return std::nullopt;
    return HostObjectRef{1, className};
  };
  links.classAncestor = [className](std::string_view name) -> std::optional<std::string> {
    if (name != className) return std::nullopt;
    return std::string();
  };
  return links;
}




constexpr uint64_t kThirdRunSteps = 4;

std::string RunOutcome(TBinProg& program, Loop loop) {
  try {
    if (loop == Loop::Fast) program.Run(0);
    else program.RunStepwise(0);
    return "finished";
  } catch (const std::exception& e) {
    return std::string("error ") + typeid(e).name() + ": " + e.what();
  }
}



std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string Numbered(const std::string& text) {
  std::string numbered;
  int number = 1;
  for (const std::string& line : Lines(text)) numbered += std::to_string(number++) + "| " + line + "\n";
  return numbered;
}

// The script under comparison, for the crash handler.
std::atomic<const std::string*> scriptOnTrial{nullptr};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
struct sigaction previousActions[std::size(kCrashSignals)];

// Prints the script, then lets the previous handler (the sanitizer's, or
// the default) deal with the signal.
void OnCrash(int signal) {
  if (const std::string* script = scriptOnTrial.load()) {
    constexpr char kHeader[] = "\nThe script engine crashed on this script:\n";
    if (write(STDERR_FILENO, kHeader, sizeof kHeader - 1) < 0) {}
    if (write(STDERR_FILENO, script->data(), script->size()) < 0) {}
  }
  for (size_t i = 0; i < std::size(kCrashSignals); ++i)
    if (kCrashSignals[i] == signal) sigaction(signal, &previousActions[i], nullptr);
  raise(signal);
}

void InstallCrashHandler() {
  static const bool installed = [] {
    struct sigaction action {};
    action.sa_handler = OnCrash;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kCrashSignals); ++i) sigaction(kCrashSignals[i], &action, &previousActions[i]);
    return true;
  }();
  (void)installed;
}

// Ends the process, printing the script, when a script has been on trial
// far longer than any terminating script can run.  One thread for the
// process, looking once a second.
class Watchdog {
 public:
  static Watchdog& Instance() {
    static Watchdog watchdog;
    return watchdog;
  }
  void Arm(const std::string* script) {
    std::lock_guard lock(mutex_);
    script_ = script;
    armedAt_ = std::chrono::steady_clock::now();
  }

 private:
  static constexpr std::chrono::seconds kLimit{60};

  Watchdog() : thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  void Watch() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stop_; })) {
      if (!script_ || std::chrono::steady_clock::now() - armedAt_ < kLimit) continue;
      scriptOnTrial = nullptr;
      std::fprintf(stderr, "This script has run for %lld s without ending:\n%s\n",
                   static_cast<long long>(kLimit.count()), Numbered(*script_).c_str());
      std::abort();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  const std::string* script_ = nullptr;  // on trial, or nullptr
  std::chrono::steady_clock::time_point armedAt_;
  bool stop_ = false;
  std::thread thread_;  // last: starts when the rest is ready
};

// Names the script on trial when its runs crash the process or hang: a
// faulty Run would otherwise crash or hang the test without a word on the
// cause.
class ScriptGuard {
 public:
  explicit ScriptGuard(const std::string& script) {
    InstallCrashHandler();
    scriptOnTrial = &script;
    Watchdog::Instance().Arm(&script);
  }
  ~ScriptGuard() {
    Watchdog::Instance().Arm(nullptr);
    scriptOnTrial = nullptr;
  }
  ScriptGuard(const ScriptGuard&) = delete;
  ScriptGuard& operator=(const ScriptGuard&) = delete;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

bool LoopsDisagree(const std::string& utf8, const HostValues& hostValues) {
  CompiledScript script;
  try {
    script = CompileScript(utf8);
  } catch (const ECompilerError&) {
    return false;
  }
  return Transcript(script, Loop::Fast, hostValues) != Transcript(script, Loop::Stepwise, hostValues);
}

// The script with as many of its lines left out as can be while it still
// compiles and the loops still disagree: one line at a time, until no line
// can go.  A failure report shows it next to the whole script.
std::string Shrunk(const std::string& utf8, const HostValues& hostValues) {
  std::vector<std::string> lines = Lines(utf8);
  for (bool shrinking = true; shrinking;) {
    shrinking = false;
    size_t i = 0;
    while (i < lines.size()) {
      std::vector<std::string> fewer = lines;
      fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
      if (LoopsDisagree(Joined(fewer), hostValues)) {
        lines = std::move(fewer);
        shrinking = true;
      } else {
        ++i;
      }
    }
  }
  return Joined(lines);
}

}  // namespace

// A value exactly: integers and booleans by value, reals by their bits (any
// NaN alike), texts by length, leading bytes and a hash of all of them,
// arrays element by element.
std::string DescribeExactly(const Variant& v) {
  switch (v.Kind()) {
    case VariantKind::Integer: return "Integer " + std::to_string(v.IntegerValue());
    case VariantKind::Boolean: return v.BooleanValue() ? "Boolean True" : "Boolean False";
    case VariantKind::Real: {
      if (std::isnan(v.RealValue())) return "Real NaN";
      char text[64];
      std::snprintf(text, sizeof text, "Real %.17g (%016llx)", v.RealValue(),
                    static_cast<unsigned long long>(std::bit_cast<uint64_t>(v.RealValue())));
      return text;
    }
    case VariantKind::String: {
      const std::string_view bytes = v.Gbk();
      std::string text = "String " + std::to_string(bytes.size()) + " '" + GbkToUtf8(bytes.substr(0, 40)) + "'";
      if (bytes.size() > 40) text += "... #" + std::to_string(std::hash<std::string_view>{}(bytes));
      return text;
    }
    case VariantKind::Array: {
      std::string text = "Array [";
      for (int32_t i = 0; i <= v.ArrayHigh(); ++i) text += (i > 0 ? ", " : "") + DescribeExactly(v.ArrayItem(i));
      return text + "]";
    }
    default: return v.KindName();
  }
}

CompiledScript CompileScript(const std::string& utf8) {
  THalCompiler compiler(Utf8ToGbk(utf8), ScriptLinks());
  CompiledScript script{compiler.Compile(), {}, {}};
  for (const auto& [key, item] : compiler.Idents().Items()) {
    if (item.Kind != IdentKind::Variable) continue;
    script.variables.push_back(item.Slot);
    script.names[item.Slot] = GbkToUtf8(key);
  }
  return script;
}

// Three runs in a row of a fresh program on one loop: each run's outcome,
// the host traffic, and the variables after it.
std::vector<std::string> Transcript(const CompiledScript& script, Loop loop, const HostValues& hostValues) {
  std::vector<std::string> lines;
  TBinProg program(script.form, script.variables);
  ScriptObject object;
  program.SetObjects({&object});
  HostValues values = hostValues;
  values[test::kRandomScriptObjectHostName] = Variant::Object(&object);
  Host host(std::move(values), lines);
  for (int run = 1; run <= 3; ++run) {
    // The third run may take a few steps only: both loops must stop at the
    // same one.
    if (run == 3) program.SetBudget(RunBudget{.maxSteps = kThirdRunSteps});
    lines.push_back("run " + std::to_string(run));
    lines.push_back(RunOutcome(program, loop));
    for (const auto& [slot, name] : script.names) lines.push_back(name + " = " + DescribeExactly(program.Slot(slot)));
    lines.push_back("object calls = " + std::to_string(object.calls));
  }
  return lines;
}

// Compiles the script and compares the two loops' transcripts.
Comparison CompareLoops(const std::string& utf8, const HostValues& hostValues) {
  ScriptGuard guard(utf8);
  CompiledScript script;
  try {
    script = CompileScript(utf8);
  } catch (const std::exception& e) {
    return {::testing::AssertionFailure() << "the script does not compile: " << e.what() << "\n" << Numbered(utf8), ""};
  }
  const std::vector<std::string> fast = Transcript(script, Loop::Fast, hostValues);
  const std::vector<std::string> stepwise = Transcript(script, Loop::Stepwise, hostValues);
  Comparison result{::testing::AssertionSuccess(), ""};
  for (const std::string& line : stepwise)
    if (line == "finished" || line.starts_with("error ")) {
      result.firstOutcome = line;
      break;
    }
  if (fast == stepwise) return result;
  size_t i = 0;
  while (i < fast.size() && i < stepwise.size() && fast[i] == stepwise[i]) ++i;
  auto lineAt = [](const std::vector<std::string>& lines, size_t k) {
    return k < lines.size() ? lines[k] : std::string("(no more lines)");
  };
  auto failure = ::testing::AssertionFailure() << "Run and RunStepwise disagree at transcript line " << i << ":\n";
  for (size_t k = i >= 3 ? i - 3 : 0; k < i; ++k) failure << "  both:     " << fast[k] << "\n";
  failure << "  Run:      " << lineAt(fast, i) << "\n  Stepwise: " << lineAt(stepwise, i) << "\nhost values:";
  for (const auto& [name, value] : hostValues) failure << " " << name << "=" << DescribeExactly(value) << ";";
  failure << "\nscript:\n" << Numbered(utf8) << "the lines of it that still disagree:\n"
          << Numbered(Shrunk(utf8, hostValues));
  result.agree = failure;
  return result;
}

}  // namespace vornak::test
