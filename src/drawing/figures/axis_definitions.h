// The definitions of coordinate systems: named axes with their spacings.
//   TTxDefZxItem      one axis: Caption (its name), gap (from the previous
//                     axis of its list; the first from the origin), McWz
//                     (where its name bubble goes)
//   TTxDefZjZbx       rectangular: SHZ, XHZ (horizontal axes, dimension
//                     chain on the left / right), ZVZ, YVZ (vertical axes,
//                     chain at the bottom / top)
//   TTxDefHZbx        arc: JXZ (radial axes, gaps in degrees), WXZ (arc
//                     axes, gaps as radius increments)
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/figures/checked_list.h"
#include "persist/object/cap_persistent.h"
#include "persist/object/same_class_list.h"

namespace vornak {

// Where an axis shows its name: none, at its start, at its end, at both.
enum class BubblePlace : int32_t { None = 0, Start = 1, End = 2, Both = 3 };
inline constexpr int kBubblePlaceCount = 4;

// Published: Caption (default "轴线编号"), gap (Extended), McWz (0..3).
class TTxDefZxItem : public TCapPersistent {
  VORNAK_CLASS(TTxDefZxItem)
 public:
  explicit TTxDefZxItem(TRvPersistent* owner = nullptr);

  Extended Gap() const { return gap_; }
  void SetGap(Extended gap);
  int32_t McWz() const { return mcWz_; }
  void SetMcWz(int32_t place);

  // Snapshot after the TCapPersistent data: gap (Extended), McWz (integer).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  Extended gap_ = 0;
  int32_t mcWz_ = 0;
};

// An axis list; an item reads Caption + "--(" + gap "0.##" + ")".  A new
// item of TTxCollectDefZz shows its name at the start, of TTxCollectDefZzZd
// at the end.
class TTxCollectDefZz : public CheckedList<TRvSameClassList, TTxDefZxItem> {
  VORNAK_CLASS(TTxCollectDefZz)
 public:
  explicit TTxCollectDefZz(TRvPersistent* owner = nullptr);
  TTxDefZxItem& Item(int i) const { return At(i); }
  void NewItemAdded(TRvPersistent& item) override;
  void ItemText(int i, std::string& s) const override;
  // The running sums of the gaps: each axis's position.
  std::vector<Extended> Positions() const;
  // Appends an item (quietly, as a dialog fills a new list); without a
  // place it shows its name where the list puts new items.
  TTxDefZxItem& Append(const std::string& name, Extended gap, std::optional<int32_t> place = std::nullopt);

 protected:
  virtual int32_t NewItemPlace() const { return static_cast<int32_t>(BubblePlace::Start); }
};

class TTxCollectDefZzZd : public TTxCollectDefZz {
  VORNAK_CLASS(TTxCollectDefZzZd)
 public:
  using TTxCollectDefZz::TTxCollectDefZz;

 protected:
  int32_t NewItemPlace() const override { return static_cast<int32_t>(BubblePlace::End); }
};

// The base of the two definitions: their axis lists in stream order.
class TCustomZbxDef : public TRsPersistent {
  VORNAK_CLASS(TCustomZbxDef)
 public:
  using TRsPersistent::TRsPersistent;
  virtual std::vector<TTxCollectDefZz*> Lists() const = 0;
  // Snapshot: each list's data in order.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;
};

class TTxDefZjZbx : public TCustomZbxDef {
  VORNAK_CLASS(TTxDefZjZbx)
 public:
  explicit TTxDefZjZbx(TRvPersistent* owner = nullptr);
  ~TTxDefZjZbx() override;
  TTxCollectDefZz& SHZ() const { return *shz_; }
  TTxCollectDefZz& XHZ() const { return *xhz_; }
  TTxCollectDefZz& ZVZ() const { return *zvz_; }
  TTxCollectDefZz& YVZ() const { return *yvz_; }
  std::vector<TTxCollectDefZz*> Lists() const override { return {shz_.get(), xhz_.get(), zvz_.get(), yvz_.get()}; }

 private:
  std::unique_ptr<TTxCollectDefZzZd> shz_;
  std::unique_ptr<TTxCollectDefZz> xhz_;
  std::unique_ptr<TTxCollectDefZz> zvz_;
  std::unique_ptr<TTxCollectDefZzZd> yvz_;
};

class TTxDefHZbx : public TCustomZbxDef {
  VORNAK_CLASS(TTxDefHZbx)
 public:
  explicit TTxDefHZbx(TRvPersistent* owner = nullptr);
  ~TTxDefHZbx() override;
  TTxCollectDefZz& JXZ() const { return *jxz_; }
  TTxCollectDefZz& WXZ() const { return *wxz_; }
  std::vector<TTxCollectDefZz*> Lists() const override { return {jxz_.get(), wxz_.get()}; }

 private:
  std::unique_ptr<TTxCollectDefZz> jxz_;
  std::unique_ptr<TTxCollectDefZz> wxz_;
};

}  // namespace vornak
