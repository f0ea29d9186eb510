// TPjRectBan: a rectangular slab drawn by two points (Qd, Zd) that carries
// its whole reinforcement as values, for the first (X) and the second (Y)
// direction of the rectangle.  Its usage code is the slab's (1100), so the
// sheet files it with the slabs.  Lengths in millimetres.
#pragma once

#include <string>

#include "drawing/shapes/rectangle.h"

namespace vornak {

// The bars of one direction: Fj negative, Mj top, Dj bottom bars.
struct SlabDirectionBars {
  std::string FjGhZj;     // 负筋数据 negative-bar data
  Extended FjLength = 0;  // 负筋长度 negative-bar length
  Extended FjFbjfbc = 0;  // 分布筋分布长 length the distribution bars cover
  Extended FjWzZ = 0;     // negative-bar bend at the first end
  Extended FjWzY = 0;     // negative-bar bend at the second end
  std::string MjGhZj;     // 面筋数据 top-bar data
  Extended MjWzZ = 0;
  Extended MjWzY = 0;
  std::string DjGhZj;     // 底筋数据 bottom-bar data
  Extended DjWzZ = 0;     // bottom-bar bend-up at the first end
  Extended DjWzY = 0;
};

class TCustomPjRectBan : public TCustomXRect {
  VORNAK_CLASS(TCustomPjRectBan)
 public:
  explicit TCustomPjRectBan(TRvPersistent* owner = nullptr);

  Extended BThick = 120;  // 板厚 slab thickness
  std::string FbjGhZj;    // 分布筋数据 distribution-bar data
  SlabDirectionBars X;
  SlabDirectionBars Y;

  // Snapshot after the rectangle's: BThick, FbjGhZj, then for X and for Y:
  // FjGhZj, FjLength, FjFbjfbc, FjWzZ, FjWzY, MjGhZj, MjWzZ, MjWzY, DjGhZj,
  // DjWzZ, DjWzY.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;
};

// Published: Caption, Qd, Zd, BThick, FbjGhZj and the values of both
// directions (XFjGhZj, YFjGhZj, XFjLength, ...).
class TPjRectBan : public TCustomPjRectBan {
  VORNAK_CLASS(TPjRectBan)
 public:
  using TCustomPjRectBan::TCustomPjRectBan;
};

}  // namespace vornak
