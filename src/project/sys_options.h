// The option switches of TSysIniData as data: property name, key in the
// "系统参数" section of "sysdata.ini" (empty when not kept there) and
// accessors.  The published properties, the snapshot and the ini pass all
// read these tables, so their order is the stream and snapshot order.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "project/project_texts.h"
#include "project/sys_ini_data.h"

namespace vornak {

struct BoolOption {
  const char* name;
  std::string_view iniKey;
  bool (TSysIniData::*get)() const;
  void (TSysIniData::*set)(bool);
};

struct IntOption {
  const char* name;
  std::string_view iniKey;
  int32_t (TSysIniData::*get)() const;
  void (TSysIniData::*set)(int32_t);
};

// Booleans: declared default true, so only false is streamed; the ini
// default is 1.
inline constexpr std::array<BoolOption, 4> kBoolOptions = {{
    {"ShowGjLong", {}, &TSysIniData::ShowGjLong, &TSysIniData::SetShowGjLong},
    {"ShowCshLong", {}, &TSysIniData::ShowCshLong, &TSysIniData::SetShowCshLong},
    {"SaveJsjg", project_texts::kKeySaveJsjg, &TSysIniData::SaveJsjg, &TSysIniData::SetSaveJsjg},
    {"GjTjType", project_texts::kKeyGjTjType, &TSysIniData::GjTjType, &TSysIniData::SetGjTjType},
}};

// Integers: no declared default, always streamed; the ini default is 0.
inline constexpr std::array<IntOption, 10> kIntOptions = {{
    {"CalcType", project_texts::kKeyCalcType, &TSysIniData::CalcType, &TSysIniData::SetCalcType},
    {"GjylbType", project_texts::kKeyGjylbType, &TSysIniData::GjylbType, &TSysIniData::SetGjylbType},
    {"MakeIntType", project_texts::kKeyMakeIntType, &TSysIniData::MakeIntType,
     &TSysIniData::SetMakeIntType},
    {"PFLIniType", project_texts::kKeyPFLIniType, &TSysIniData::PFLIniType,
     &TSysIniData::SetPFLIniType},
    {"PFLFjCsType", project_texts::kKeyPFLFjCsType, &TSysIniData::PFLFjCsType,
     &TSysIniData::SetPFLFjCsType},
    {"PFLDjTcType", project_texts::kKeyPFLDjTcType, &TSysIniData::PFLDjTcType,
     &TSysIniData::SetPFLDjTcType},
    {"JlqJjJsType", project_texts::kKeyJlqJjJsType, &TSysIniData::JlqJjJsType,
     &TSysIniData::SetJlqJjJsType},
    {"JSKIniType", project_texts::kKeyJSKIniType, &TSysIniData::JSKIniType,
     &TSysIniData::SetJSKIniType},
    {"FpDjIniType", project_texts::kKeyFpDjIniType, &TSysIniData::FpDjIniType,
     &TSysIniData::SetFpDjIniType},
    {"BanJmgJsType", project_texts::kKeyBanJmgJsType, &TSysIniData::BanJmgJsType,
     &TSysIniData::SetBanJmgJsType},
}};

}  // namespace vornak
