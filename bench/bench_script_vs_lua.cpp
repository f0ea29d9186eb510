// The script engine against Lua 5.4 on the same work, side by side: each
// workload is written once in our script language and once in Lua, compiled
// once, then run.  At the end the ratio of the times (ours / Lua) is printed
// per workload and overall (geometric mean); below 1 means we are faster.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "persist/text/text_codec.h"
#include "script/hal_runner.h"
#include "script/out_vars.h"

namespace vornak {
namespace {

// One unit of work: the same loop in both languages.  Declared script
// variables correspond to Lua locals; undeclared names go to the host.
struct Workload {
  const char* name;
  const char* script;  // UTF-8
  const char* lua;
};

constexpr Workload kWorkloads[] = {
    {"IntegerLoops",
     "Var I,J,S:Integer;\n"
     "Begin\n"
     "  S:=0;\n"
     "  For I:=1 to 2000 do Begin\n"
     "    J:=I*3+7;\n"
     "    S:=S+J Mod 11-I Div 5;\n"
     "    If S>100000 then S:=S-100000;\n"
     "  End;\n"
     "End.\n",
     "local s = 0\n"
     "for i = 1, 2000 do\n"
     "  local j = i * 3 + 7\n"
     "  s = s + j % 11 - i // 5\n"
     "  if s > 100000 then s = s - 100000 end\n"
     "end\n"},
    {"RealLoops",
     "Var I:Integer; X,Y:Real;\n"
     "Begin\n"
     "  X:=0.0; Y:=1.0;\n"
     "  For I:=1 to 2000 do Begin\n"
     "    X:=X+I*0.5;\n"
     "    Y:=Y*1.0001+X/1000.0;\n"
     "    If Y>1000000.0 then Y:=1.0;\n"
     "  End;\n"
     "End.\n",
     "local x, y = 0.0, 1.0\n"
     "for i = 1, 2000 do\n"
     "  x = x + i * 0.5\n"
     "  y = y * 1.0001 + x / 1000.0\n"
     "  if y > 1000000.0 then y = 1.0 end\n"
     "end\n"},
    {"StringBuilding",
     "Var I:Integer; S:String;\n"
     "Begin\n"
     "  S:='';\n"
     "  For I:=1 to 1000 do Begin\n"
     "    S:=S+'ab'+'c';\n"
     "    If Length(S)>60 then S:=Copy(S,4,40);\n"
     "  End;\n"
     "End.\n",
     "local s = ''\n"
     "for i = 1, 1000 do\n"
     "  s = s .. 'ab' .. 'c'\n"
     "  if #s > 60 then s = string.sub(s, 4, 43) end\n"
     "end\n"},
    {"BuiltinCalls",
     "Var I,K:Integer; S:String;\n"
     "Begin\n"
     "  K:=0;\n"
     "  For I:=1 to 1000 do Begin\n"
     "    K:=K+ROUND(I/3)+TRUNC(SQRT(I));\n"
     "    S:=Copy('abcdefgh',2,3);\n"
     "  End;\n"
     "End.\n",
     "local k, s = 0, ''\n"
     "local floor, sqrt, sub = math.floor, math.sqrt, string.sub\n"
     "for i = 1, 1000 do\n"
     "  k = k + floor(i / 3 + 0.5) + floor(sqrt(i))\n"
     "  s = sub('abcdefgh', 2, 4)\n"
     "end\n"},
    {"HostReadsWrites",
     "Var I:Integer;\n"
     "Begin\n"
     "  HostA:=0;\n"
     "  For I:=1 to 1000 do Begin\n"
     "    HostA:=HostA+HostB;\n"
     "    HostC:=HostA-I;\n"
     "  End;\n"
     "End.\n",
     "HostA = 0\n"
     "for i = 1, 1000 do\n"
     "  HostA = HostA + HostB\n"
     "  HostC = HostA - i\n"
     "end\n"},
};
constexpr int kWorkloadCount = static_cast<int>(std::size(kWorkloads));

// The host storage of both sides: names the scripts do not declare.
std::map<std::string, Variant, std::less<>> scriptHost;
std::map<std::string, lua_Number, std::less<>> luaHost;

void InstallScriptHost() {
  scriptHost.clear();
  scriptHost["HOSTB"] = Variant(int32_t{3});
  OutVars().SetHooks(
      [](std::string_view name) {
        auto it = scriptHost.find(name);
        return it == scriptHost.end() ? Variant(int32_t{0}) : it->second;
      },
      [](std::string_view name, const Variant& value) {
        auto it = scriptHost.find(name);
        if (it == scriptHost.end()) scriptHost.emplace(std::string(name), value);
        else it->second = value;
      });
}

// __index and __newindex of the Lua chunks' environment: globals the chunk
// does not find go to luaHost, like the script's host hooks.
int LuaHostGet(lua_State* lua) {
  size_t length = 0;
  const char* name = luaL_checklstring(lua, 2, &length);
  auto it = luaHost.find(std::string_view(name, length));
  lua_pushnumber(lua, it == luaHost.end() ? 0 : it->second);
  return 1;
}

int LuaHostSet(lua_State* lua) {
  size_t length = 0;
  const char* name = luaL_checklstring(lua, 2, &length);
  const lua_Number value = luaL_checknumber(lua, 3);
  auto it = luaHost.find(std::string_view(name, length));
  if (it == luaHost.end()) luaHost.emplace(std::string(name, length), value);
  else it->second = value;
  return 0;
}

// A Lua state whose globals table keeps the standard library and sends every
// other name to the host.
lua_State* NewLuaState() {
  lua_State* lua = luaL_newstate();
  luaL_openlibs(lua);
  lua_pushglobaltable(lua);
  lua_newtable(lua);
  lua_pushcfunction(lua, LuaHostGet);
  lua_setfield(lua, -2, "__index");
  lua_pushcfunction(lua, LuaHostSet);
  lua_setfield(lua, -2, "__newindex");
  lua_setmetatable(lua, -2);
  lua_pop(lua, 1);
  luaHost.clear();
  luaHost["HostB"] = 3;
  return lua;
}

void ScriptRun(benchmark::State& state, const Workload& work) {
  InstallScriptHost();
  THalRuner runner(Utf8ToGbk(work.script));
  runner.SetCompileOnly(true);
  runner.CompileAndRun();
  TBinProg& program = *runner.Program();
  for (auto _ : state) program.Run(0);
  OutVars().ClearHooks();
}

void LuaRun(benchmark::State& state, const Workload& work) {
  std::unique_ptr<lua_State, decltype(&lua_close)> lua(NewLuaState(), lua_close);
  if (luaL_loadstring(lua.get(), work.lua) != LUA_OK) {
    state.SkipWithError(lua_tostring(lua.get(), -1));
    return;
  }
  const int chunk = luaL_ref(lua.get(), LUA_REGISTRYINDEX);
  for (auto _ : state) {
    lua_rawgeti(lua.get(), LUA_REGISTRYINDEX, chunk);
    if (lua_pcall(lua.get(), 0, 0, 0) != LUA_OK) {
      state.SkipWithError(lua_tostring(lua.get(), -1));
      return;
    }
  }
}

// A typical calculation template of 200 lines: declarations, then blocks of
// conditions, loops, built-in calls and host names.
std::string TemplateScript() {
  std::string text =
      "Var I,J,K,N:Integer; X,Y:Real; S:String;\n"
      "钢筋计算\n";
  const char* block =
      "If Lx%1$d>0 then Begin\n"
      "  N:=ROUND(Ln%1$d/Jj+0.5)+1;\n"
      "  X:=Ln%1$d-2*Bhc;\n"
      "End else N:=0;\n"
      "For I:=1 to N do Begin\n"
      "  J:=J+I Mod 3; Y:=Y+SQRT(I*1.0);\n"
      "End;\n"
      "S:=Copy('钢筋编号%1$d',1,Length('钢筋'));\n"
      "Gs%1$d:=Max(N,J)*Zs;\n"
      "Bz%1$d:=S+IntToStr(N);\n";
  char buffer[1024];
  for (int b = 0; b < 20; ++b) {
    std::snprintf(buffer, sizeof buffer, block, b);
    text += buffer;
  }
  return text + "结束;\n";
}

void BM_CompileTemplate200Lines(benchmark::State& state) {
  const std::string gbk = Utf8ToGbk(TemplateScript());
  for (auto _ : state) {
    THalRuner runner(gbk);
    runner.SetCompileOnly(true);
    runner.CompileAndRun();
    benchmark::DoNotOptimize(runner.Program());
  }
}

// One evaluation of the template for a component record: the host serves
// the record's parameters, as the calculation does.
void BM_RunTemplate200Lines(benchmark::State& state) {
  InstallScriptHost();
  scriptHost["JJ"] = Variant(int32_t{200});
  scriptHost["BHC"] = Variant(int32_t{25});
  scriptHost["ZS"] = Variant(int32_t{2});
  for (int b = 0; b < 20; ++b) {
    scriptHost["LX" + std::to_string(b)] = Variant(int32_t{1});
    scriptHost["LN" + std::to_string(b)] = Variant(3000.0 + 100 * b);
  }
  THalRuner runner(Utf8ToGbk(TemplateScript()));
  runner.SetCompileOnly(true);
  runner.CompileAndRun();
  TBinProg& program = *runner.Program();
  for (auto _ : state) program.Run(0);
  OutVars().ClearHooks();
}

// Collects the CPU time per iteration of every run for the summary: the
// least of the repetitions (--benchmark_repetitions) when there are several,
// as the machine may be shared.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        auto [it, added] = cpuTimes.try_emplace(run.run_name.function_name, run.GetAdjustedCPUTime());
        if (!added) it->second = std::min(it->second, run.GetAdjustedCPUTime());
      }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> cpuTimes;
};

void PrintRatios(const std::map<std::string, double>& times) {
  std::printf("\nScript / Lua 5.4 time ratio (below 1: the script engine is faster)\n");
  double logSum = 0;
  int count = 0;
  for (const Workload& work : kWorkloads) {
    auto ours = times.find(std::string("Script/") + work.name);
    auto theirs = times.find(std::string("Lua/") + work.name);
    if (ours == times.end() || theirs == times.end() || theirs->second <= 0) continue;
    const double ratio = ours->second / theirs->second;
    std::printf("  %-16s %6.2f\n", work.name, ratio);
    logSum += std::log(ratio);
    ++count;
  }
  if (count > 0) std::printf("  %-16s %6.2f  (geometric mean of %d)\n", "Overall", std::exp(logSum / count), count);
}

}  // namespace
}  // namespace vornak

int main(int argc, char** argv) {
  using namespace vornak;
  for (int i = 0; i < kWorkloadCount; ++i) {
    const Workload& work = kWorkloads[i];
    benchmark::RegisterBenchmark((std::string("Script/") + work.name).c_str(), ScriptRun, work);
    benchmark::RegisterBenchmark((std::string("Lua/") + work.name).c_str(), LuaRun, work);
  }
  benchmark::RegisterBenchmark("Script/CompileTemplate200Lines", BM_CompileTemplate200Lines)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Script/RunTemplate200Lines", BM_RunTemplate200Lines)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintRatios(reporter.cpuTimes);
  return 0;
}
