// TOutVars: the host's get- and set-by-name hooks, through which a script
// reads and writes every name it does not declare.  One process-wide object.
#pragma once

#include <functional>
#include <string_view>

#include "script/variant.h"

namespace vornak {

// Names arrive as the compiler stored them: upper case, GBK.
using TGetVarByName = std::function<Variant(std::string_view name)>;
using TSetVarByName = std::function<void(std::string_view name, const Variant& value)>;

class TOutVars {
 public:
  // Either hook may be empty: a read then gives integer 0, a write is ignored.
  void SetHooks(TGetVarByName get, TSetVarByName set) {
    get_ = std::move(get);
    set_ = std::move(set);
  }
  void ClearHooks() { SetHooks({}, {}); }
  const TGetVarByName& GetHook() const { return get_; }
  const TSetVarByName& SetHook() const { return set_; }

  Variant Get(std::string_view name) const { return get_ ? get_(name) : Variant(int32_t{0}); }
  void Set(std::string_view name, const Variant& value) const {
    if (set_) set_(name, value);
  }

 private:
  TGetVarByName get_;
  TSetVarByName set_;
};

TOutVars& OutVars();

}  // namespace vornak
