// The resource constant table and the constants the engine starts with.
#include "script/res_consts.h"

#include <map>
#include <mutex>
#include <string>

#include "persist/text/text_codec.h"
#include "script/fun_list.h"
#include "script/gbk_case.h"

namespace vornak {
namespace {

struct StartConst {
  const char* name;
  int32_t value;
};

constexpr StartConst kStartConsts[] = {
    {"qrMasterDataAdvance", 0}, {"qrBandPrinted", 1}, {"qrBandSizeChange", 2},
    {"mbLeft", 0}, {"mbRight", 1}, {"mbMiddle", 2},
    {"ssShift", 0}, {"ssAlt", 1}, {"ssCtrl", 2}, {"ssLeft", 3},
    {"ssRight", 4}, {"ssMiddle", 5}, {"ssDouble", 6},
};

struct ResConstTable {
  std::mutex mutex;
  std::map<std::string, ConstValue, std::less<>> values;
};

ResConstTable& Table() {
  static ResConstTable* table = [] {
    auto* t = new ResConstTable;
    for (const StartConst& c : kStartConsts) t->values[AnsiUpperCaseGbk(c.name)] = c.value;
    t->values["PI"] = kScriptPi;  // the built-in library's constant
    return t;
  }();
  return *table;
}

}  // namespace

void RegisterResConst(std::string_view name, ConstValue value) {
  ResConstTable& table = Table();
  std::lock_guard lock(table.mutex);
  table.values[AnsiUpperCaseGbk(Utf8ToGbk(name))] = std::move(value);
}

std::optional<ConstValue> FindResConst(std::string_view upperName) {
  ResConstTable& table = Table();
  std::lock_guard lock(table.mutex);
  auto it = table.values.find(upperName);
  if (it == table.values.end()) return std::nullopt;
  return it->second;
}

}  // namespace vornak
