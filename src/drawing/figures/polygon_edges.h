// Polygon edge records: TTxPolygonBxdy is one vertex of a polygon or
// multi-line and the kind of the edge that starts there; TTxCollectBxdy is
// the ordered vertex list.  An arc edge keeps its centre and radius; the
// sign of the radius keeps its direction (negative: clockwise), so a
// clockwise arc is not drawn as its complement.
#pragma once

#include <memory>

#include "drawing/figures/checked_list.h"
#include "drawing/figures/tx_point.h"
#include "persist/object/cap_persistent.h"
#include "persist/object/same_class_list.h"

namespace vornak {

// The kind of an edge (TBxlx; stored by name and as its position).
enum class TBxlx : uint8_t { blLine = 0, blArc = 1, blCir = 2 };
inline constexpr int kBxlxCount = 3;

// Published: Dwd (the vertex, a located point), Lx, Yxx, Yxy (the arc's
// centre), YBj (its radius; negative for a clockwise arc).
class TTxPolygonBxdy : public TCapPersistent {
  VORNAK_CLASS(TTxPolygonBxdy)
 public:
  explicit TTxPolygonBxdy(TRvPersistent* owner = nullptr);
  ~TTxPolygonBxdy() override;

  TTxPointOff& Dwd() const { return *dwd_; }
  TBxlx Lx() const { return lx_; }
  void SetLx(TBxlx kind);
  Extended Yxx() const { return yxx_; }
  void SetYxx(Extended x);
  Extended Yxy() const { return yxy_; }
  void SetYxy(Extended y);
  Extended YBj() const { return ybj_; }
  void SetYBj(Extended radius);
  ModelPoint Centre() const { return {yxx_, yxy_}; }
  Extended Radius() const;
  bool Clockwise() const { return ybj_ < 0; }
  // The centre, radius and direction of an arc or circle edge in one step;
  // a straight edge becomes an arc.
  void SetArc(ModelPoint centre, Extended radius, bool clockwise);

  // Snapshot after the TCapPersistent data: Dwd data, Lx (integer), Yxx,
  // Yxy, YBj (Extended).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  std::unique_ptr<TTxPointOff> dwd_;
  TBxlx lx_ = TBxlx::blLine;
  Extended yxx_ = 0;
  Extended yxy_ = 0;
  Extended ybj_ = 0;
};

// The vertices in order; an item reads "(%1.2f,%1.2f)" of its point.
class TTxCollectBxdy : public CheckedList<TRvSameClassList, TTxPolygonBxdy> {
  VORNAK_CLASS(TTxCollectBxdy)
 public:
  explicit TTxCollectBxdy(TRvPersistent* owner = nullptr);

  TTxPolygonBxdy& Vertex(int i) const { return At(i); }
  // Appends a vertex of the list's item class at p.
  TTxPolygonBxdy& AddVertex(ModelPoint p);
  void ItemText(int i, std::string& s) const override;
  // Vertices may repeat their captions.
  bool CanSetCaption(std::string&) override { return true; }
};

}  // namespace vornak
