// The parameter colours and their ini keys.
#include "library/color_config.h"

#include "library/library_texts.h"
#include "persist/containers/ini_file.h"

namespace vornak {

namespace t = library_texts;

// Both colours are integer properties mapped as TColor; the info is built once, on the first call.
const ClassInfo& TGjColorConfig::StaticClassInfo() {
  using C = TGjColorConfig;
  static const ClassInfo info = ClassInfo::Of<C, TRvPersistent>(
      "TGjColorConfig", {Property::Integer("CsNoData", &C::CsNoData, &C::SetCsNoData).MappedAs("TColor"),
                         Property::Integer("CsHasData", &C::CsHasData, &C::SetCsHasData).MappedAs("TColor")});
  return info;
}

void TGjColorConfig::ReadFrom(const IniFile& ini) {
  // A missing key yields the class default, here 0xFFFFFF for empty boxes; WriteTo casts back to
  // int, so colours up to 0xFFFFFF round-trip unchanged.
  CsNoData_ = static_cast<uint32_t>(ini.ReadInteger(t::kColorSection, t::kKeyNoDataColor, kNoDataDefault));
  CsHasData_ = static_cast<uint32_t>(ini.ReadInteger(t::kColorSection, t::kKeyHasDataColor, kHasDataDefault));
}

void TGjColorConfig::WriteTo(IniFile& ini) const {
  ini.WriteInteger(t::kColorSection, t::kKeyNoDataColor, static_cast<int>(CsNoData_));
  ini.WriteInteger(t::kColorSection, t::kKeyHasDataColor, static_cast<int>(CsHasData_));
}

void TGjColorConfig::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TGjColorConfig*>(&dest);
  // Only another TGjColorConfig takes both colours directly; any other target is left to the base
  // class.
  if (!target) return TRvPersistent::AssignTo(dest);
  target->CsNoData_ = CsNoData_;
  target->CsHasData_ = CsHasData_;
}

}  // namespace vornak
