// TSysHeadData: the "Info" header of a project file (password and data
// version).
#pragma once

#include <string>

#include "persist/object/rv_persistent.h"

namespace vornak {

// The data version written into every saved project.
inline constexpr const char* kDocVersion = "7.2";

class TSysHeadData : public TRvPersistent {
  VORNAK_CLASS(TSysHeadData)
 public:
  explicit TSysHeadData(TRvPersistent* owner = nullptr);

  const std::string& Password() const { return Password_; }
  void SetPassword(const std::string& value) { Password_ = value; }
  const std::string& DocVersion() const { return DocVersion_; }
  void SetDocVersion(const std::string& value) { DocVersion_ = value; }

  void AssignTo(TPersistent& dest) const override;
  // Snapshot: Password, DocVersion.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  std::string Password_;                // 密码 project password; empty = none
  std::string DocVersion_ = kDocVersion;  // 数据版本 format version of the file
};

}  // namespace vornak
