// TGjColorConfig: the colours of parameter boxes, empty and filled, kept in
// the "颜色方案" section of "sysdata.ini".
#pragma once

#include <cstdint>

#include "persist/object/rv_persistent.h"

namespace vornak {

class IniFile;

class TGjColorConfig : public TRvPersistent {
  VORNAK_CLASS(TGjColorConfig)
 public:
  static constexpr uint32_t kNoDataDefault = 0xFFFFFF;  // white
  static constexpr uint32_t kHasDataDefault = 0xFFFF;   // yellow (red and green full)

  explicit TGjColorConfig(TRvPersistent* owner = nullptr) : TRvPersistent(owner) {}

  uint32_t CsNoData() const { return CsNoData_; }
  void SetCsNoData(uint32_t value) { CsNoData_ = value; }
  uint32_t CsHasData() const { return CsHasData_; }
  void SetCsHasData(uint32_t value) { CsHasData_ = value; }

  // Integer keys "空参数颜色" and "已填参数颜色" of section "颜色方案";
  // a missing or unreadable key keeps the default.
  void ReadFrom(const IniFile& ini);
  // Writes both keys.
  void WriteTo(IniFile& ini) const;

  void AssignTo(TPersistent& dest) const override;

 private:
  uint32_t CsNoData_ = kNoDataDefault;    // 空参数颜色 colour of an empty box, RGB 0xBBGGRR
  uint32_t CsHasData_ = kHasDataDefault;  // 已填参数颜色 colour of a filled box
};

}  // namespace vornak
