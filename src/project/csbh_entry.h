// TCSBHEntry, one floor of the project (楼层), and TCsbhk, the floor table
// "楼层定义" sorted by the floor number's text.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "drawing/data_list.h"
#include "drawing/doc_item.h"

namespace vornak {

// The five steel grade groups of the anchorage and lap multiples, 1 to 5,
// shown as the letters A, B, L, C and D.
inline constexpr int kGradeGroupCount = 5;
inline constexpr std::array<char, kGradeGroupCount> kGradeGroupLetters = {'A', 'B', 'L', 'C', 'D'};

class TCSBHEntry : public TDocItem {
  VORNAK_CLASS(TCSBHEntry)
 public:
  explicit TCSBHEntry(TRvPersistent* owner = nullptr);

  int32_t Csh() const { return Csh_; }
  // A change re-sorts the entry in its list.
  void SetCsh(int32_t value);
  const std::string& Chsm() const { return Chsm_; }
  void SetChsm(const std::string& value);
  Extended Cg() const { return Cg_; }
  // 99 mm or less is ignored.
  void SetCg(Extended value);
  int32_t Xtcs() const { return Xtcs_; }
  // 0 or less is ignored.
  void SetXtcs(int32_t value);
  // Anchorage La and lap Le multiples of grade group 1..5; negative values
  // (and groups outside 1..5) are ignored.
  Extended CMgCd(int grade) const;
  void SetCMgCd(int grade, Extended value);
  Extended CDjCd(int grade) const;
  void SetCDjCd(int grade, Extended value);
  const std::string& TBh() const { return TBh_; }
  void SetTBh(const std::string& value);
  const std::string& Tag() const { return Tag_; }
  void SetTag(const std::string& value);

  // Csh as decimal text.
  std::string GetCaption() const override;
  std::string GetDescription() const override { return Chsm_; }
  void SetDescription(const std::string& s) override { SetChsm(s); }

  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the TDocItem data: Csh, Cg, Chsm, Xtcs, the ten multiples
  // (CMgCd1, CDjCd1, ... CMgCd5, CDjCd5), TBh, Tag.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  int32_t Csh_ = 0;          // 层号 floor number
  std::string Chsm_;         // 层号说明 floor description
  Extended Cg_ = 3300.0L;    // 层高 floor height, mm
  int32_t Xtcs_ = 1;         // 相同层数 number of identical floors
  std::array<Extended, kGradeGroupCount> CMgCd_{};  // 锚固 La anchorage, multiples of d
  std::array<Extended, kGradeGroupCount> CDjCd_{};  // 搭接 Le lap length, multiples of d
  std::string TBh_;          // 砼标号 concrete grade
  std::string Tag_;          // free text, hidden in the grid
};

class TCsbhk : public TDataList {
  VORNAK_CLASS(TCsbhk)
 public:
  // Sorted, items of TCSBHEntry, title "楼层定义".
  explicit TCsbhk(TRvPersistent* owner = nullptr);

  TCSBHEntry* Entry(int i) const { return ItemAs<TCSBHEntry>(i); }
  // The floor numbered csh, or null.
  TCSBHEntry* FindFloor(int32_t csh) const;
};

}  // namespace vornak
