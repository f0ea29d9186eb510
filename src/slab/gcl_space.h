// TCustomGclSpace: the slab sheet ("图形法计算钢筋" drawing).  A drawing sheet
// whose structural elements -- columns, beams, walls, slabs and holes,
// outline shapes told apart by their usage code (FigureUsesType) -- live in
// one list per kind, and whose negative, bottom and top bars live in one
// list each; break points live only in their bar.  Model units are
// millimetres at 1:200.  TGclSpace publishes it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/figures/found_space.h"
#include "drawing/shapes/outline_figure.h"
#include "slab/pj_line.h"

namespace vornak {

// A list of elements of one kind: outline shapes only, each forced to the
// list's usage code when it is added.  An item of another class is refused (a stream drops
// it with a read warning).
class TWdbxCollectFigure : public TTxCollectFigure {
  VORNAK_CLASS(TWdbxCollectFigure)
 public:
  explicit TWdbxCollectFigure(TRvPersistent* owner = nullptr, int32_t usesType = 0);

  int32_t UsesType() const { return usesType_; }
  TCustomWdbxFigure& Element(int i) const { return static_cast<TCustomWdbxFigure&>(*Items(i)); }
  int Add(std::unique_ptr<TRvPersistent> item) override;
  void Insert(int index, std::unique_ptr<TRvPersistent> item) override;
  bool AcceptsItemClass(const ClassInfo& cls) const override;
  // Gives every element the list's usage code (its colours follow).
  void ForceUsesType();

 private:
  static bool IsElement(const TRvPersistent* item);
  void Force(TCustomWdbxFigure& element) const;
  int32_t usesType_;
};

#define VORNAK_ELEMENT_LIST(Name)                                  \
  class Name : public TWdbxCollectFigure {                         \
    VORNAK_CLASS(Name)                                             \
   public:                                                         \
    explicit Name(TRvPersistent* owner = nullptr);                 \
  };
VORNAK_ELEMENT_LIST(TTxCollectzu)   // columns ("柱")
VORNAK_ELEMENT_LIST(TTxCollectLia)  // beams ("梁")
VORNAK_ELEMENT_LIST(TTxCollectQi)   // walls ("墙")
VORNAK_ELEMENT_LIST(TTxCollectBan)  // slabs ("板")
VORNAK_ELEMENT_LIST(TTxCollectDon)  // holes ("洞")
#undef VORNAK_ELEMENT_LIST

// The bars of one kind (same-class lists).
class TTxCollectPjLineFj : public CheckedList<TRvSamePersistentList, TPjLineFj> {
  VORNAK_CLASS(TTxCollectPjLineFj)
 public:
  explicit TTxCollectPjLineFj(TRvPersistent* owner = nullptr);
};
class TTxCollectPjLineDj : public CheckedList<TRvSamePersistentList, TPjLineDj> {
  VORNAK_CLASS(TTxCollectPjLineDj)
 public:
  explicit TTxCollectPjLineDj(TRvPersistent* owner = nullptr);
};
class TTxCollectPjLineMj : public CheckedList<TRvSamePersistentList, TPjLineMj> {
  VORNAK_CLASS(TTxCollectPjLineMj)
 public:
  explicit TTxCollectPjLineMj(TRvPersistent* owner = nullptr);
};

// Marker classes: figures without data that stand for any element of their
// kind where a class is asked for (tool item classes, hit-test filters).
#define VORNAK_ELEMENT_MARKER(Name)                      \
  class Name : public TCustomFigure {                    \
    VORNAK_CLASS(Name)                                   \
   public:                                               \
    using TCustomFigure::TCustomFigure;                  \
    void Draw(PaintRecord&) override {}                  \
    void DrawOutline(PaintRecord&) override {}           \
  };
VORNAK_ELEMENT_MARKER(TWdbxZuDumy)
VORNAK_ELEMENT_MARKER(TWdbxLiaDumy)
VORNAK_ELEMENT_MARKER(TWdbxQiDumy)
VORNAK_ELEMENT_MARKER(TWdbxBanDumy)
VORNAK_ELEMENT_MARKER(TWdbxDonDumy)
#undef VORNAK_ELEMENT_MARKER

// A slab's areas: original and net area (m²) and perimeter (m).
struct SlabAreas {
  Extended original = 0;
  Extended net = 0;
  Extended perimeter = 0;
};

class TCustomGclSpace : public TCustomFoundSpace {
  VORNAK_CLASS(TCustomGclSpace)
 public:
  explicit TCustomGclSpace(TRvPersistent* owner = nullptr);
  ~TCustomGclSpace() override;

  TTxCollectzu& ListZu() const { return *columns_; }
  TTxCollectLia& ListLia() const { return *beams_; }
  TTxCollectQi& ListQi() const { return *walls_; }
  TTxCollectBan& ListBan() const { return *slabs_; }
  TTxCollectDon& ListDon() const { return *holes_; }
  TTxCollectPjLineFj& ListFj() const { return *negativeBars_; }
  TTxCollectPjLineDj& ListDj() const { return *bottomBars_; }
  TTxCollectPjLineMj& ListMj() const { return *topBars_; }
  // The element list of a usage code (1060, 1070, 1090, 1100, 1120), or null.
  TWdbxCollectFigure* ElementList(int32_t usesType) const;
  // The marker class of an element list.
  static const ClassInfo& MarkerOf(int32_t usesType);

  // ---- view flags (not stored); setters notify a change
  bool ShowNegativeBars() const { return showNegative_; }
  void SetShowNegativeBars(bool on);
  bool ShowBottomBars() const { return showBottom_; }
  void SetShowBottomBars(bool on);
  bool ShowTopBars() const { return showTop_; }
  void SetShowTopBars(bool on);
  // Bit 0 of SpaceOptions.
  bool ShowAuxAxes() const { return ShowsAuxAxes(); }
  void SetShowAuxAxes(bool on);
  // Points the rebar tools snap to besides the sheet's (not stored).
  std::vector<PickedPoint>& RebarLocatingPoints() { return rebarPoints_; }

  // ---- routing
  // An outline shape with an element code goes to its kind's list; bars to
  // theirs; a break point nowhere (freed: it belongs to a bar); anything
  // else as on any sheet.  Always at position 0.
  void AddFigure(std::unique_ptr<TDocItem> figure) override;
  // Also takes a break point out of every bar that holds it.
  std::unique_ptr<TDocItem> RemoveFigure(TDocItem* figure) override;
  // In this order, each when the class matches (or none is given): user
  // locating points; negative bars; bottom bars and their break points; top
  // bars and their break points (each bar kind only when shown); ordinary
  // figures; auxiliary axes (when shown); columns, beams, walls, holes,
  // slabs (the outline before the inside); coordinate systems; the sheet.
  TCustomFigure* FigureAt(ModelPoint p, const ClassInfo* cls, Extended tolerance) override;
  void MembersOfClass(const ClassInfo& cls, std::vector<TDocItem*>& list) const override;
  // Every member a rectangle selection may take, in the order of
  // GetItemsInRect: figures, elements, shown bars, shown auxiliary axes,
  // locating points.
  void AllMembers(std::vector<TDocItem*>& list) const;

  // ---- slabs
  // For code 1100 the slab captioned `caption` (ignoring case), else null.
  TCustomWdbxFigure* FindSlab(int32_t code, const std::string& caption) const;
  // Appends every slab's caption in list order.
  void GetSlabCaptions(std::vector<std::string>& captions) const;
  // The slab's original area, its area without the columns, holes and
  // beams over it (each region once; walls are not subtracted) and its
  // perimeter.  Throws EGeometryError for outlines that cross themselves.
  SlabAreas GetSlabAreas(const TCustomWdbxFigure& slab) const;
  // Numbers the bars with one counter: bottom bars "底筋n", then top bars
  // "面筋n", then negative bars "负筋n" (n from 1), after an undo snapshot.
  void AutoNumberBars();

  // ---- sheet-wide bar commands
  // Bars whose XsFb (XsCd) equals old exactly get the new value.
  void ReplaceDistributionFactor(Extended oldValue, Extended newValue);
  void ReplaceLengthFactor(Extended oldValue, Extended newValue);
  // In every negative bar's FjGhZj and FbjGhZj and every bottom and top
  // bar's GhZj and Remark, the first occurrence of oldWord standing as a
  // whole word becomes newWord (ReplaceWordIn).
  void RenameInTexts(std::string_view oldWord, std::string_view newWord);
  void SetShowRange(bool on);
  void SetShowText(bool on);
  // The calculation's result marks on every bottom and top bar.
  void SetShowResults(bool on);

  // Walls, beams, columns, holes and slabs (each list from its end), the
  // systems, auxiliary axes and shown bars (bottom, top, negative) and the
  // locating points, after the figure set's own picture.
  void Draw(PaintRecord& record) override;

  // Snapshot after the sheet's: ListZu, ListLia, ListQi, ListBan, ListDon,
  // ListFj, ListDj, ListMj.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 protected:
  // Also every element and bar: owner, document, the list's usage code;
  // break points their bar.
  void LinkChildren() override;
  void UpdateMembers() override;

 private:
  template <class F>
  void ForEachList(F f) const;
  template <class F>
  void ForEachBar(F f) const;
  TCustomFigure* ElementAt(const TWdbxCollectFigure& list, ModelPoint p, const ClassInfo* cls,
                           Extended tolerance) const;

  std::unique_ptr<TTxCollectzu> columns_;
  std::unique_ptr<TTxCollectLia> beams_;
  std::unique_ptr<TTxCollectQi> walls_;
  std::unique_ptr<TTxCollectBan> slabs_;
  std::unique_ptr<TTxCollectDon> holes_;
  std::unique_ptr<TTxCollectPjLineFj> negativeBars_;
  std::unique_ptr<TTxCollectPjLineDj> bottomBars_;
  std::unique_ptr<TTxCollectPjLineMj> topBars_;
  bool showNegative_ = true;
  bool showBottom_ = true;
  bool showTop_ = true;
  std::vector<PickedPoint> rebarPoints_;
};

template <class F>
inline void TCustomGclSpace::ForEachList(F f) const {
  for (TRvUndoSavePersistentList* list : std::initializer_list<TRvUndoSavePersistentList*>{
           columns_.get(), beams_.get(), walls_.get(), slabs_.get(), holes_.get(), negativeBars_.get(),
           bottomBars_.get(), topBars_.get()}) {
    f(*list);
  }
}

template <class F>
inline void TCustomGclSpace::ForEachBar(F f) const {
  for (int i = 0; i < negativeBars_->Count(); ++i) f(static_cast<TCustomPjLineCom&>(negativeBars_->At(i)));
  for (int i = 0; i < bottomBars_->Count(); ++i) f(static_cast<TCustomPjLineCom&>(bottomBars_->At(i)));
  for (int i = 0; i < topBars_->Count(); ++i) f(static_cast<TCustomPjLineCom&>(topBars_->At(i)));
}

// Defaults: TXWidth 56000, TXHeight 38600, Scale 0.005, UnitKind 1, Yd
// (0, 0), AbsGap 1000, no grid, no stretch, not transparent, white brush.
class TGclSpace : public TCustomGclSpace {
  VORNAK_CLASS(TGclSpace)
 public:
  explicit TGclSpace(TRvPersistent* owner = nullptr);
};

}  // namespace vornak
