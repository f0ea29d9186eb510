// TProjectDescription: the project description (工程说明) of the system data.
#pragma once

#include <string>

#include "persist/object/rv_persistent.h"
#include "persist/object/string_list.h"

namespace vornak {

class TProjectDescription : public TRvPersistent {
  VORNAK_CLASS(TProjectDescription)
 public:
  // Rq starts as today's date in the short date format ("yyyy-M-d").
  explicit TProjectDescription(TRvPersistent* owner = nullptr);

  const std::string& GcMc() const { return GcMc_; }
  void SetGcMc(const std::string& value);
  const std::string& Jsdw() const { return Jsdw_; }
  void SetJsdw(const std::string& value);
  const std::string& Sgdw() const { return Sgdw_; }
  void SetSgdw(const std::string& value);
  const std::string& Rq() const { return Rq_; }
  void SetRq(const std::string& value);
  const TRvStringList& Bz() const { return Bz_; }
  TRvStringList& Bz() { return Bz_; }
  // Copies the lines.
  void SetBz(const TRvStringList& value);

  void AssignTo(TPersistent& dest) const override;
  // Snapshot: GcMc, Jsdw, Sgdw, Rq, the number of Bz lines, the lines.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  void SetText(std::string& field, const std::string& value);

  std::string GcMc_;   // 工程名称 project name
  std::string Jsdw_;   // 建设单位 client
  std::string Sgdw_;   // 编制人 author
  std::string Rq_;     // 工作日期 work date
  TRvStringList Bz_;   // 备注 remarks
};

// Today's local date as the short date text "yyyy-M-d".
std::string TodayShortDate();

}  // namespace vornak
