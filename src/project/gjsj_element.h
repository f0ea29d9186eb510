// TCustomGjsjElement: the calculation element a component record owns (its
// template key and entered values), and TGjsjElement_Error, the kind that
// stands for a kind code nobody registered ("未定义").
#pragma once

#include <memory>
#include <string>

#include "drawing/doc_item.h"
#include "project/gj_input_data.h"

namespace vornak {

class TCustomGjsjElement : public TDocItem {
  VORNAK_CLASS(TCustomGjsjElement)
 public:
  explicit TCustomGjsjElement(TRvPersistent* owner = nullptr);
  ~TCustomGjsjElement() override;

  const std::string& Mbbh() const { return Mbbh_; }
  // Compared ignoring letter case; a change calls Changed.
  void SetMbbh(const std::string& value);

  TCustomGjInputData& Data() { return *Data_; }
  const TCustomGjInputData& Data() const { return *Data_; }
  // Copies value into the held data.
  void SetData(TCustomGjInputData* value);

  // The kind's name; "未定义" here.
  std::string GetDescription() const override;

  // Clears the stored results of the last calculation (none in the base;
  // the calculating kinds hold four result lists).
  virtual void ClearResults() {}
  // Adds a span item to a beam element; false for kinds without spans.
  virtual bool AddBeamSpan(const std::string& /*name*/, bool /*bendLeft*/, bool /*bendRight*/) {
    return false;
  }

  // Copies Mbbh (through its setter), Data and the reserved values.
  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the TDocItem data: Mbbh, the data of Data, the two
  // reserved values.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  std::string Mbbh_;                         // 模板编号 template or figure key
  std::unique_ptr<TCustomGjInputData> Data_;  // 输入数据 entered values
  Extended reserved1_ = 0;                   // kept and copied; unused
  Extended reserved2_ = 0;
};

// An unknown kind: keeps what was entered, calculates nothing.
class TGjsjElement_Error : public TCustomGjsjElement {
  VORNAK_CLASS(TGjsjElement_Error)
 public:
  explicit TGjsjElement_Error(TRvPersistent* owner = nullptr);
};

}  // namespace vornak
