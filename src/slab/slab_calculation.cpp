// The slab calculation (see slab_calculation.h).
#include "slab/slab_calculation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/bar_spec.h"
#include "calc/calc_context.h"
#include "calc/calc_node.h"
#include "calc/calc_rounding.h"
#include "calc/routine_support.h"
#include "calc/script_runs.h"
#include "drawing/shapes/band.h"
#include "geometry/outline_split.h"
#include "persist/text/errors.h"
#include "persist/text/format.h"
#include "persist/text/rounding.h"
#include "project/gjsjk_item.h"
#include "slab/gcl_space.h"
#include "slab/pj_rect_ban.h"
#include "slab/slab_texts.h"

namespace vornak {
namespace {

namespace st = slab_texts;

constexpr Extended kPi = 3.14159265358979323846264338327950288L;
constexpr int kMaxBarsPerDrawnBar = 10000;
constexpr Extended kMinSpacing = 10;

Point P(ModelPoint p) { return {p.x, p.y}; }
Extended Len(Point v) { return std::hypot(v.x, v.y); }
Point Unit(Extended degrees) { return {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)}; }
Extended DirectionOf(Point a, Point b) { return std::atan2(b.y - a.y, b.x - a.x) * 180 / kPi; }

// Splits a remark "[B1]底筋2@150" into its slab number and the rest.
void SplitRemark(const std::string& remark, std::string& group, std::string& rest) {
  group.clear();
  rest = remark;
  if (remark.starts_with('[')) {
    const size_t close = remark.find(']');
    if (close != std::string::npos) {
      group = remark.substr(1, close - 1);
      rest = remark.substr(close + 1);
    }
  }
}

struct Interval {
  Extended t0, t1;
};

// The pieces of path inside any of the outlines (merged) and outside all.
std::vector<SplitPiece> SplitByAll(const BarPath& path, const std::vector<const TShowDbxzx*>& outlines) {
  std::vector<Interval> in;
  for (const TShowDbxzx* o : outlines) {
    for (const SplitPiece& p : SplitByOutline(path, *o)) {
      if (p.Inside) in.push_back({p.StartParam, p.EndParam});
    }
  }
  std::sort(in.begin(), in.end(), [](const Interval& a, const Interval& b) { return a.t0 < b.t0; });
  std::vector<SplitPiece> pieces;
  Extended at = 0;
  for (const Interval& i : in) {
    if (!pieces.empty() && pieces.back().Inside && i.t0 <= pieces.back().EndParam + 1e-12L) {
      pieces.back().EndParam = std::max(pieces.back().EndParam, i.t1);
      at = pieces.back().EndParam;
      continue;
    }
    if (i.t0 > at) pieces.push_back({at, i.t0, false});
    pieces.push_back({i.t0, i.t1, true});
    at = i.t1;
  }
  if (at < 1 || pieces.empty()) pieces.push_back({at, 1, false});
  return pieces;
}

// A bar segment on its way through the clipping chain.
struct ClipBar {
  BarPath path;
  int m = 0;
  Extended f = 0, g = 0;    // end bends; -1 anchored
  Extended k0 = 0, k1 = 0;  // cover factors at the ends
  Extended ws3 = 0, we3 = 0;  // interrupting widths of columns and alongside beams
};

// The elements of one kind by where they lie: a bar asks only for those
// whose bounds meet its own (a floor holds thousands).
class ElementIndex {
 public:
  void Build(const std::vector<const TCustomWdbxFigure*>& figures) {
    items_.clear();
    Box all;
    for (const TCustomWdbxFigure* f : figures) {
      const Box b = f->Outline().Bounds();
      if (b.IsEmpty()) continue;
      items_.push_back({f, b});
      all.Add(b);
    }
    all_ = all;
    stamp_.assign(items_.size(), 0);
    if (items_.empty()) return;
    const Extended w = std::max<Extended>(all.right - all.left, 1), h = std::max<Extended>(all.top - all.bottom, 1);
    const Extended side = std::sqrt(w * h / static_cast<Extended>(items_.size())) * 2;
    nx_ = static_cast<int>(std::clamp<Extended>(std::ceil(w / side), 1, 512));
    ny_ = static_cast<int>(std::clamp<Extended>(std::ceil(h / side), 1, 512));
    cells_.assign(static_cast<size_t>(nx_) * ny_, {});
    for (size_t i = 0; i < items_.size(); ++i) {
      Cells(items_[i].box, [&](size_t c) { cells_[c].push_back(static_cast<int>(i)); });
    }
  }
  // Calls f once for every element whose bounds meet the box.
  template <class F>
  void Query(const Box& box, F f) const {
    if (items_.empty() || !box.Intersects(all_, 1)) return;
    ++now_;
    Cells(box, [&](size_t c) {
      for (int i : cells_[c]) {
        if (stamp_[i] == now_) continue;
        stamp_[i] = now_;
        if (items_[i].box.Intersects(box, 1)) f(*items_[i].figure);
      }
    });
  }

 private:
  template <class F>
  void Cells(const Box& b, F f) const {
    // Clamped before it becomes an int: a far-off coordinate overflows one.
    auto cell = [](Extended share, int n) {
      const Extended at = std::floor(share * n);
      return !(at >= 0) ? 0 : at >= n - 1 ? n - 1 : static_cast<int>(at);
    };
    auto cx = [&](Extended x) { return cell((x - all_.left) / (all_.right - all_.left + 1), nx_); };
    auto cy = [&](Extended y) { return cell((y - all_.bottom) / (all_.top - all_.bottom + 1), ny_); };
    if (!std::isfinite(b.left) || !std::isfinite(b.right) || !std::isfinite(b.bottom) || !std::isfinite(b.top)) {
      for (size_t c = 0; c < cells_.size(); ++c) f(c);
      return;
    }
    for (int i = cx(b.left); i <= cx(b.right); ++i) {
      for (int j = cy(b.bottom); j <= cy(b.top); ++j) f(static_cast<size_t>(j) * nx_ + i);
    }
  }
  struct Item {
    const TCustomWdbxFigure* figure;
    Box box;
  };
  std::vector<Item> items_;
  Box all_;
  int nx_ = 1, ny_ = 1;
  std::vector<std::vector<int>> cells_;
  mutable std::vector<unsigned> stamp_;
  mutable unsigned now_ = 0;
};

Box BoundsOf(const BarPath& path) {
  if (path.IsArc) return ArcBounds(path.Arc);
  Box b;
  b.Add(path.Seg.start);
  b.Add(path.Seg.end);
  return b;
}

std::vector<const TCustomWdbxFigure*> Figures(const TWdbxCollectFigure& list) {
  std::vector<const TCustomWdbxFigure*> v;
  for (int i = 0; i < list.Count(); ++i) v.push_back(&list.Element(i));
  return v;
}

class SlabRun {
 public:
  SlabRun(TCustomGjsjElement& e, TCustomGclSpace& sheet, SlabBarNode* bars, std::vector<SlabTraceLine>& trace)
      : e_(e), sheet_(sheet), bars_(bars), trace_(trace) {}

  void Run() {
    columns_.Build(Figures(sheet_.ListZu()));
    beams_.Build(Figures(sheet_.ListLia()));
    holes_.Build(Figures(sheet_.ListDon()));
    std::vector<const TCustomWdbxFigure*> supports = Figures(sheet_.ListLia());
    for (const TCustomWdbxFigure* wall : Figures(sheet_.ListQi())) supports.push_back(wall);
    supports_.Build(supports);
    const CalcContext* context = CalcContext::Active();
    jsType_ = context ? context->settings.BanJmgJsType : 0;
    e_.SetParamVar("Mgcd", Variant(0));
    for (int i = 0; i < sheet_.ListBan().Count(); ++i) {
      if (auto* rect = dynamic_cast<TCustomPjRectBan*>(&sheet_.ListBan().Element(i))) Guarded("", [&] { RectSlab(*rect); });
    }
    for (int i = 0; i < sheet_.ListFj().Count(); ++i) NegativeBar(sheet_.ListFj().At(i));
    for (int i = 0; i < sheet_.ListDj().Count(); ++i) MainBar(sheet_.ListDj().At(i), false);
    bool first = true;
    for (int i = 0; i < sheet_.ListMj().Count(); ++i) {
      if (first) {
        e_.SetParamVar("Mgcd", Variant(0));
        e_.SetParamVar("GjLx", Variant(0));
        first = false;
      }
      MainBar(sheet_.ListMj().At(i), true);
    }
  }

 private:
  // ---- environment
  Extended Real(std::string_view name, Extended fallback = 0) {
    try {
      return e_.GetParamVar(name).ToReal();
    } catch (const Error&) {
      return fallback;
    }
  }
  std::string Text(Extended v) { return std::to_string(Round(v)); }
  int64_t MakeIntOf(Extended x) {
    const CalcContext* c = CalcContext::Active();
    return MakeInt(x, c ? c->settings.MakeIntType : 0, c ? c->carryThreshold : 0.1L);
  }
  Extended EdgeDistance() {
    const Extended e = Real("BanjLBJj");
    return e < 1 ? 100 : e;
  }
  void Alarm(const std::string& text) {
    if (CalcContext* c = CalcContext::Active()) c->AddCurrentAlarm(" " + text);
  }
  template <class F>
  void Guarded(const std::string& remark, F f) {
    try {
      f();
    } catch (const ECalcCancelled&) {
      throw;
    } catch (const ECalcLimit&) {
      throw;
    } catch (const ECalcScriptError&) {
      throw;
    } catch (const Error& err) {
      Alarm(Format(st::kGeometryFailed, {remark, std::string(err.what())}));
    }
  }

  // The remark of the bars made next, and their node, which stands for the
  // drawn bar or rectangular slab that makes them.
  void BeginBar(const std::string& remark, const TPersistent& drawn) {
    e_.SetParamVar("Bz", Variant::FromUtf8(remark));
    remark_ = remark;
    if (!bars_) return;
    std::string group, rest;
    SplitRemark(remark, group, rest);
    bars_->SetBar(group, rest, const_cast<TPersistent*>(&drawn));
  }
  void Figure(std::string_view flag) { routines::RunBarFigure(e_, flag); }

  // ---- the elements
  // The outlines of the index's elements near the path.
  static std::vector<const TShowDbxzx*> Near(const ElementIndex& index, const BarPath& path) {
    std::vector<const TShowDbxzx*> v;
    index.Query(BoundsOf(path), [&](const TCustomWdbxFigure& f) { v.push_back(&f.Outline()); });
    return v;
  }
  static const TCustomRectArc* Band(const TCustomWdbxFigure& f) { return dynamic_cast<const TCustomRectArc*>(&f); }
  // A straight band whose axis lies within `degrees` of the direction.
  static bool AxisNear(const TCustomRectArc& b, Extended direction, Extended degrees, bool perpendicular) {
    if (b.Lx() != TBxlx::blLine) return false;
    const Extended axis = DirectionOf(P(b.Qd().Point()), P(b.Zd().Point()));
    const Extended d = (axis - direction) * kPi / 180;
    const Extended v = perpendicular ? std::fabs(std::cos(d)) : std::fabs(std::sin(d));
    return v <= std::sin(degrees * kPi / 180) + 1e-12L;
  }
  // A beam alongside P-Q: within 9° of parallel and its axis, projected on
  // P-Q, overlapping it by more than min(200, half its length).
  static bool Alongside(const TCustomRectArc& b, Point p, Point q) {
    const Extended l = Len(q - p);
    if (l <= 0 || !AxisNear(b, DirectionOf(p, q), 9, false)) return false;
    const Point u = (q - p) * (1 / l);
    const Extended a = Dot(P(b.Qd().Point()) - p, u), c = Dot(P(b.Zd().Point()) - p, u);
    const Extended overlap = std::min(l, std::max(a, c)) - std::max<Extended>(0, std::min(a, c));
    return overlap > std::min<Extended>(200, l / 2);
  }

  // ---- negative bars
  struct RunLength {
    Extended total = 0;
    std::vector<Extended> pieces;
    Extended D = 0;
  };
  RunLength RunLengthOn(Point a, Point b, bool alongSupport) {
    const Extended e = EdgeDistance();
    Extended k = Real("BanFbjKj");
    if (k < 1 || k > 10000) k = 0;
    std::vector<const TShowDbxzx*> beams;
    const Extended dir = DirectionOf(a, b);
    const BarPath path = BarPath::Straight(a, b);
    beams_.Query(BoundsOf(path), [&](const TCustomWdbxFigure& f) {
      const TCustomRectArc* band = Band(f);
      if (band && AxisNear(*band, dir, 10, true)) beams.push_back(&band->Outline());
    });
    const Extended l = path.Length();
    const std::vector<SplitPiece> pieces = SplitByAll(path, beams);
    RunLength r;
    for (const SplitPiece& s : pieces) {
      if (s.Inside) continue;
      const Extended p = (s.EndParam - s.StartParam) * l - 2 * e;
      if (p >= 50) {
        r.total += p;
        r.pieces.push_back(p);
      }
    }
    if (alongSupport) {
      const Extended s = pieces.front().Inside ? pieces.front().EndParam : 0;
      const Extended t = pieces.back().Inside ? pieces.back().StartParam : 1;
      r.D = l * (t - s) - k;
      if (r.D < 100) r.D = 0;
    }
    return r;
  }
  // The count of bars over the pieces at spacing s: one more than the
  // spaces of each piece.
  int64_t CountOver(const std::vector<Extended>& pieces, Extended factor, Extended s) {
    int64_t n = 0;
    for (Extended p : pieces) n += MakeIntOf(p * factor / s) + 1;
    return n;
  }
  std::string NegativeRemark(const TPjLineFj& bar, const char* word, Extended jj) {
    std::string r;
    if (!bar.BBh.empty()) r += "[" + bar.BBh + "]";
    r += word;
    if (!bar.Caption().empty()) r += "(" + bar.Caption() + ")";
    if (jj > 0) r += "@" + Text(jj);
    if (bar.BBh.empty() && bar.Caption().empty()) {
      r += "(" + bar.Qd().GetText() + " -> " + bar.Zd().GetText() + ")";
    }
    return r;
  }
  bool SpacingUsable(Extended jj, const std::string& remark) {
    if (jj > 0 && jj < kMinSpacing) {
      Alarm(Format(st::kSpacingTooSmall, {remark}));
      return false;
    }
    return true;
  }
  void NegativeBar(TPjLineFj& bar) {
    const Point qd = P(bar.Qd().Point()), zd = P(bar.Zd().Point());
    const Extended A = Len(zd - qd);
    Guarded(NegativeRemark(bar, st::kNegativeBar, 0), [&] {
      e_.SetParamVar("GjLx", Variant(0));
      e_.SetParamVar("Gjtbh", Variant::FromUtf8("222"));
      e_.SetParamVar("_L", Variant(static_cast<double>(bar.GLength())));
      e_.SetParamVar("_H1", Variant(static_cast<double>(bar.WzZ)));
      e_.SetParamVar("_H2", Variant(static_cast<double>(bar.WzY)));
      e_.SetParamVar("GSGHZJJJFBC", Variant::FromUtf8(bar.FjGhZj()));
      const Extended jj = Real("Jj");
      Extended fbc = Real("Fbc");
      Extended D = A;
      const bool given = fbc > 0;
      RunLength run;
      if (!given) {
        run = RunLengthOn(qd, zd, true);
        fbc = run.total;
        D = run.D;
      }
      const Extended xs = bar.XsFb > 0 ? bar.XsFb : 1;
      fbc *= xs;
      const std::string remark = NegativeRemark(bar, st::kNegativeBar, jj);
      if (!SpacingUsable(jj, remark)) return;
      if (jj > 0) {
        int64_t gs = given ? MakeIntOf(fbc / jj) + 1
                           : (run.pieces.empty() ? MakeIntOf(A / jj) + 1 : CountOver(run.pieces, xs, jj));
        e_.SetParamVar("Gs", Variant(static_cast<double>(gs)));
      }
      BeginBar(remark, bar);
      Figure("0");
      NegativeTrace(remark, bar.GLength(), bar.WzZ, bar.WzY, qd, zd, "222");
      // The distribution bars.
      if (bar.FbjGhZj.empty()) return;
      if (bar.XsFb > 0) D *= bar.XsFb;
      e_.SetParamVar("_L", Variant(static_cast<double>(bar.FbjLength > 10 ? bar.FbjLength : D)));
      e_.SetParamVar("_H1", Variant(0));
      e_.SetParamVar("_H2", Variant(0));
      e_.SetParamVar("GSGHZJJJFBC", Variant::FromUtf8(bar.FbjGhZj));
      const Extended fjj = Real("Jj");
      const Extended ffbc = Real("Fbc");
      const std::string fremark = NegativeRemark(bar, st::kDistributionBar, fjj);
      if (!SpacingUsable(fjj, fremark)) return;
      if (fjj > 0) {
        int64_t gs = 0;
        if (ffbc > 0) {
          gs = MakeIntOf(ffbc / fjj) + 1;
        } else {
          const Point mid = (qd + zd) * 0.5L;
          const Point n = Unit(DirectionOf(qd, zd) + 90) * (bar.GLength() / 2);
          gs = CountOver(RunLengthOn(mid - n, mid + n, false).pieces, 1, fjj);
        }
        e_.SetParamVar("Gs", Variant(static_cast<double>(gs)));
      }
      BeginBar(fremark, bar);
      Figure("0");
      NegativeTrace(fremark, Real("_L"), 0, 0, qd, zd, "222");
    });
  }
  void NegativeTrace(const std::string& remark, Extended l, Extended h1, Extended h2, Point a, Point b,
                     const char* figure) {
    SlabTraceLine t;
    t.remark = remark;
    t.m = 1;
    t.A0 = a, t.A1 = b;
    t.Ws = t.We = -1;
    t.S = t.Sr = l;
    t.H1 = h1, t.H2 = h2;
    t.f = h1, t.g = h2;
    t.figure = figure;
    t.flag = "0";
    trace_.push_back(t);
  }

  // ---- bottom and top bars
  std::string MainRemark(const TCustomPjLineZj& bar, bool top, Extended jj) {
    std::string r;
    if (!bar.BBh.empty() || !bar.Caption().empty()) {
      if (!bar.BBh.empty()) r += "[" + bar.BBh + "]";
      r += bar.Caption();
    } else {
      r += top ? st::kTopPrefix : st::kBottomPrefix;
      r += bar.Qd().GetText() + " -> " + bar.Zd().GetText() + ")";
    }
    if (jj > 0) r += "@" + Text(jj);
    return r;
  }
  // The slab a bar names, or null (with an alarm when it names none or two).
  const TCustomWdbxFigure* SlabOf(const std::string& bbh) {
    if (bbh.empty()) return nullptr;
    const TCustomWdbxFigure* found = sheet_.FindSlab(figure_use::kSlab, bbh);
    if (!found) {
      Alarm(Format(st::kSlabNotFound, {bbh}));
      return nullptr;
    }
    int count = 0;
    for (int i = 0; i < sheet_.ListBan().Count(); ++i) {
      if (CompareText(sheet_.ListBan().Element(i).Caption(), bbh) == 0) ++count;
    }
    if (count > 1) {
      Alarm(Format(st::kSlabDuplicate, {bbh}));
      return nullptr;
    }
    return found;
  }

  void MainBar(TCustomPjLineZj& bar, bool top) {
    bar.ClearResultMarks();
    bar.UpdateFigure();
    drawn_ = &bar;
    Guarded(MainRemark(bar, top, 0), [&] {
      e_.SetParamVar("Gjtbh", Variant::FromUtf8(top ? "222" : "201"));
      e_.SetParamVar("GSGHZJJJFBC", Variant::FromUtf8(bar.GhZj));
      if (!top) {
        e_.SetParamVar("GjLx", Variant(0));
        if (Real("Mgcd") == 0) e_.SetParamVar("Mgcd", Variant(static_cast<double>(Real("BanDjMgcd"))));
      }
      const Extended jj = Real("Jj");
      const std::string remark = MainRemark(bar, top, jj);
      BeginBar(remark, bar);
      if (!(jj > 0)) return;
      const TCustomWdbxFigure* slab = SlabOf(bar.BBh);
      const Point qd = P(bar.Qd().Point()), zd = P(bar.Zd().Point());
      std::vector<ClipBar> bars;
      if (bar.DPjLx() == kEqualAngle && bar.BLx() != TBxlx::blArc) {
        EqualAngle(bar, qd, zd, jj, bars);
      } else if (bar.BLx() == TBxlx::blArc) {
        ArcBars(bar, jj, slab, bars);
      } else {
        Parallel(qd, zd, bar.LengthA(), bar.LengthB(), jj, bar.XsFb, slab, bars);
      }
      if (bars.size() > static_cast<size_t>(kMaxBarsPerDrawnBar)) {
        Alarm(Format(st::kTooManyBars, {remark}));
        return;
      }
      for (ClipBar& b : bars) {
        b.f = bar.WzZ, b.g = bar.WzY;
        Clip(b, slab, top ? 1 : 0, top ? "222" : "201");
      }
    });
    drawn_ = nullptr;
  }

  void EqualAngle(const TCustomPjLineZj& bar, Point qd, Point zd, Extended jj, std::vector<ClipBar>& bars) {
    const Extended theta = DirectionOf(qd, zd), A = Len(zd - qd), y = bar.YxLength();
    const Point c = qd + Unit(theta) * y;
    const Extended r = A - y;
    if (r <= 0) return Alarm(Format(st::kNoRadius, {remark_}));
    if (!SpacingUsable(jj, remark_)) return;
    Extended a = jj > 5 ? jj / r * 180 / kPi : jj;
    if (a < 0.05L) a = 0.05L;
    const Extended start = bar.LengthB();
    Extended end = bar.LengthA();
    if (end <= start) end += 360;
    int m = 0;
    for (Extended angle = start; angle <= end + a / 2; angle = start + a * m) {
      if (++m > kMaxBarsPerDrawnBar + 1) break;
      const Point u = Unit(theta + angle);
      bars.push_back({BarPath::Straight(c - u * y, c + u * r), m});
    }
  }

  void ArcBars(const TCustomPjLineZj& bar, Extended jj, const TCustomWdbxFigure* slab, std::vector<ClipBar>& bars) {
    (void)slab;
    Extended s = jj;
    if (bar.XsFb > 0) s /= bar.XsFb;
    if (!SpacingUsable(s, remark_)) return;
    const ArcRecord arc = bar.GetArc();
    if (!(arc.Radius > 0)) return;
    const Extended h = bar.BYBj() - bar.LengthB(), g = bar.BYBj() + bar.LengthA();
    if (g <= h) return;
    const Extended mid = (arc.StartAngle + arc.EndAngle) / 2;
    const Point dir{std::cos(mid), std::sin(mid)};
    std::vector<const TShowDbxzx*> beams;
    for (int i = 0; i < sheet_.ListLia().Count(); ++i) {
      const TCustomRectArc* band = Band(sheet_.ListLia().Element(i));
      if (band && band->Lx() == TBxlx::blArc && Len(P(band->Yx().Point()) - arc.Centre) <= 1) {
        beams.push_back(&band->Outline());
      }
    }
    const BarPath radial = BarPath::Straight(arc.Centre + dir * h, arc.Centre + dir * g);
    const Extended w0 = g - h;
    int m = 0;
    auto add = [&](Extended radius) {
      if (radius <= 0) return;
      ArcRecord a = arc;
      a.Radius = radius;
      bars.push_back({BarPath::OfArc(a), ++m});
    };
    for (const SplitPiece& piece : SplitByAll(radial, beams)) {
      const Extended x = piece.StartParam * w0, w = (piece.EndParam - piece.StartParam) * w0;
      if (piece.Inside) {
        add(h + x + w / 2);
      } else if (w > 50) {
        int64_t n = std::max<int64_t>(1, MakeIntOf((w - 100) / s));
        if (n > kMaxBarsPerDrawnBar) n = kMaxBarsPerDrawnBar + 1;
        const Extended p = (w - 100) / n;
        for (int64_t i = 0; i <= n && bars.size() <= static_cast<size_t>(kMaxBarsPerDrawnBar); ++i) {
          add(h + x + 50 + p * i);
        }
      }
    }
  }

  // Parallel bars P-Q moved across [-b, a] (to the left positive).
  void Parallel(Point p, Point q, Extended a, Extended b, Extended s, Extended xsFb, const TCustomWdbxFigure* slab,
                std::vector<ClipBar>& bars) {
    (void)slab;
    if (xsFb > 0) s /= xsFb;
    if (!SpacingUsable(s, remark_) || !(s > 0)) return;
    const Extended theta = DirectionOf(p, q);
    const Point n = Unit(theta + 90);
    const Point mid = (p + q) * 0.5L;
    // The strips of the alongside beams on the range line, as offsets.
    std::vector<Interval> strips;
    Box range;
    for (Point corner : {p + n * a, p - n * b, q + n * a, q - n * b}) range.Add(corner);
    std::vector<const TCustomRectArc*> near;
    beams_.Query(range, [&](const TCustomWdbxFigure& f) {
      if (const TCustomRectArc* band = Band(f)) near.push_back(band);
    });
    for (const TCustomRectArc* band : near) {
      if (!Alongside(*band, p, q)) continue;
      const Point bq = P(band->Qd().Point()), bz = P(band->Zd().Point());
      const Extended bl = Len(bz - bq);
      if (bl <= 0) continue;
      const Point bu = (bz - bq) * (1 / bl);
      // distance(t) = Cross(bu, mid + n t - bq) = d0 + d1 t
      const Extended d0 = Cross(bu, mid - bq), d1 = Cross(bu, n);
      if (std::fabs(d1) < 1e-12L) continue;
      Extended t0 = (-band->Width() / 2 - d0) / d1, t1 = (band->Width() / 2 - d0) / d1;
      if (t0 > t1) std::swap(t0, t1);
      t0 = std::max(t0, -b), t1 = std::min(t1, a);
      if (t1 > t0) strips.push_back({t0, t1});
    }
    std::sort(strips.begin(), strips.end(), [](const Interval& x, const Interval& y) { return x.t0 < y.t0; });
    struct Piece {
      Extended from, to;
      bool inside;
    };
    std::vector<Piece> pieces;
    Extended at = -b;
    for (const Interval& i : strips) {
      if (!pieces.empty() && pieces.back().inside && i.t0 <= pieces.back().to) {
        pieces.back().to = std::max(pieces.back().to, i.t1);
        at = pieces.back().to;
        continue;
      }
      if (i.t0 > at) pieces.push_back({at, i.t0, false});
      pieces.push_back({std::max(i.t0, at), i.t1, true});
      at = i.t1;
    }
    if (at < a) pieces.push_back({at, a, false});
    const Extended e = EdgeDistance();
    const Extended tol = std::fabs(Real("Banj5PWc") * 10000 / 5);
    for (const Piece& piece : pieces) {
      const Extended w = piece.to - piece.from, x = piece.from + b;
      int64_t count = 0;
      Extended pitch = 0, o = 0;
      if (!piece.inside) {
        const Extended L = w - 2 * e;
        if (L <= 0) continue;
        int64_t nn = MakeIntOf(L / s);
        if (nn < 1) continue;
        if (nn == 1 && L > 0.75L * s) nn = 2;
        pitch = nn < 2 ? L : L / (nn - 1);
        if (nn >= 2 && pitch - s >= tol) pitch = L / nn, ++nn;
        o = x + e - b + (nn == 1 ? pitch / 2 : 0);
        count = nn;
      } else {
        const Extended L = w + 2 * e;
        if (L <= s) continue;
        int64_t nn = MakeIntOf(L / s);
        if (nn < 1) continue;
        pitch = nn >= 4 ? L / (nn - 1) : L / 2;
        if (nn >= 3 && pitch - s >= tol) pitch = L / nn, ++nn;
        o = x - e - b + pitch;
        count = std::max<int64_t>(nn, 3) - 2;
      }
      if (count > kMaxBarsPerDrawnBar) count = kMaxBarsPerDrawnBar + 1;
      for (int64_t i = 0; i < count && bars.size() <= static_cast<size_t>(kMaxBarsPerDrawnBar); ++i) {
        const Point d = n * (o + pitch * i);
        bars.push_back({BarPath::Straight(p + d, q + d), static_cast<int>(i + 1)});
      }
    }
  }

  // ---- the clipping chain
  void Clip(ClipBar bar, const TCustomWdbxFigure* slab, int layer, const char* figure) {
    std::vector<ClipBar> step1;
    if (slab) {
      for (const SplitPiece& s : SplitByOutline(bar.path, slab->Outline())) {
        if (!s.Inside || (s.EndParam - s.StartParam) * bar.path.Length() <= 100) continue;
        ClipBar c = bar;
        c.path = bar.path.Sub(s.StartParam, s.EndParam);
        const bool whole = s.StartParam <= 1e-7L && s.EndParam >= 0.9999999L;
        c.k0 = c.k1 = whole ? 0 : 1;
        step1.push_back(c);
      }
    } else {
      step1.push_back(bar);
    }
    for (ClipBar& c : step1) Holes(c, layer, figure);
  }

  void Holes(const ClipBar& bar, int layer, const char* figure) {
    const std::vector<SplitPiece> pieces = SplitByAll(bar.path, Near(holes_, bar.path));
    const Extended l = bar.path.Length();
    for (const SplitPiece& s : pieces) {
      if (s.Inside || (s.EndParam - s.StartParam) * l <= 100) continue;
      ClipBar c = bar;
      c.path = bar.path.Sub(s.StartParam, s.EndParam);
      if (s.StartParam > 1e-7L) c.f = 0, c.k0 = 1;  // a hole face keeps the cover
      if (s.EndParam < 0.9999999L) c.g = 0, c.k1 = 1;
      Columns(c, layer, figure);
    }
  }

  void Columns(const ClipBar& bar, int layer, const char* figure) {
    std::vector<const TShowDbxzx*> cutters = Near(columns_, bar.path);
    if (!bar.path.IsArc) {
      beams_.Query(BoundsOf(bar.path), [&](const TCustomWdbxFigure& f) {
        const TCustomRectArc* band = Band(f);
        if (band && Alongside(*band, bar.path.Seg.start, bar.path.Seg.end)) cutters.push_back(&band->Outline());
      });
    }
    const std::vector<SplitPiece> pieces = SplitByAll(bar.path, cutters);
    const Extended l = bar.path.Length();
    for (size_t i = 0; i < pieces.size(); ++i) {
      const SplitPiece& s = pieces[i];
      if (s.Inside) continue;
      ClipBar c = bar;
      c.path = bar.path.Sub(s.StartParam, s.EndParam);
      if (s.StartParam > 1e-7L && i > 0) {
        c.f = -1;
        c.ws3 = (pieces[i - 1].EndParam - pieces[i - 1].StartParam) * l;
      }
      if (s.EndParam < 0.9999999L && i + 1 < pieces.size()) {
        c.g = -1;
        c.we3 = (pieces[i + 1].EndParam - pieces[i + 1].StartParam) * l;
      }
      if ((s.EndParam - s.StartParam) * l > 100) Supports(c, layer, figure);
    }
  }

  // The width of the support covering a point: a band's Width, else the
  // length of the path inside it at that end.
  Extended SupportAt(const ClipBar& bar, bool atStart) {
    const Point x = bar.path.At(atStart ? 0 : 1);
    Box at;
    at.Add(x);
    Extended width = -1;
    bool found = false;
    supports_.Query(at, [&](const TCustomWdbxFigure& s) {
      if (found || !ContainsExact(s.Outline(), x)) return;
      found = true;
      if (const TCustomRectArc* band = Band(s)) {
        width = band->Width();
        return;
      }
      const std::vector<SplitPiece> pieces = SplitByOutline(bar.path, s.Outline());
      const SplitPiece& end = atStart ? pieces.front() : pieces.back();
      width = (end.EndParam - end.StartParam) * bar.path.Length();
    });
    return width;
  }

  void Supports(ClipBar bar, int layer, const char* figure) {
    const std::vector<const TShowDbxzx*> cutters = Near(supports_, bar.path);
    Extended ws = SupportAt(bar, true), we = SupportAt(bar, false);
    const std::vector<SplitPiece> pieces = SplitByAll(bar.path, cutters);
    const Extended l = bar.path.Length();
    Extended t0 = -1, t1 = -1;
    for (const SplitPiece& s : pieces) {
      if (s.Inside || (s.EndParam - s.StartParam) * l <= 100) continue;
      if (t0 < 0) t0 = s.StartParam;
      t1 = s.EndParam;
    }
    if (t0 < 0) return;
    if (bar.f == -1 && bar.ws3 > ws) ws = bar.ws3;
    if (bar.g == -1 && bar.we3 > we) we = bar.we3;
    // An end cut at a support face is anchored there.
    if (t0 > 1e-7L && ws <= 0) ws = -1;
    if (t1 < 0.9999999L && we <= 0) we = -1;
    if (ws > 0 && !(bar.f > 0)) bar.f = -1;
    else if (bar.f == -1) bar.f = 0;
    if (we > 0 && !(bar.g > 0)) bar.g = -1;
    else if (bar.g == -1) bar.g = 0;
    bar.path = bar.path.Sub(t0, t1);
    if (bar.path.Length() > 100) Place(bar, ws, we, layer, figure);
  }

  // ---- placing
  struct Anchor {
    Extended ext = 0;  // straight extension beyond the piece's end
    Extended bend = 0;
  };
  Anchor AnchorAt(Extended W, Extended M, Extended c, Extended d, int layer) {
    Anchor a;
    if (layer == 1 && M > W - c) {
      a.ext = W - c;
      a.bend = std::max(M - (W - c), 15 * d);
      if (W - c < 0.35L * M) Alarm(Format(st::kShortSupport, {remark_}));
    } else if (jsType_ == 1) {
      a.ext = W - c;
    } else {
      a.ext = std::min(W - c, std::max({M, 5 * d, W / 2}));
    }
    return a;
  }

  void Place(const ClipBar& bar, Extended ws, Extended we, int layer, const char* figure) {
    const CalcContext* context = CalcContext::Active();
    (void)context;
    const Extended q = e_.RoundModulus();  // GjQzms, at least 5
    const int32_t gh = static_cast<int32_t>(Real("Gh"));
    const Extended d = Real("Zj");
    const Extended c = Real("Bhchd");
    const int group = GradeGroup(gh);
    Extended M = Real("Mgcd");
    if (M == 0) M = Real("CMgcd" + std::to_string(group));
    const Extended jRead = std::trunc(Real("CDjcd" + std::to_string(group)));
    Extended J = jRead;
    if (M < 80) M *= d;
    if (J < 80) J *= d;
    Extended T = Real("TcDj");
    if (T < 1000) T = 8000;
    // Ends: cover at free ends, the far face of a positive-bend support.
    BarPath path = bar.path;
    const Extended l = path.Length();
    Extended cut0 = 0, cut1 = 0;  // moved inwards (positive) or outwards (negative)
    if (bar.f >= 0) cut0 = bar.k0 * c - (ws > 0 ? ws - c : 0);
    if (bar.g >= 0) cut1 = bar.k1 * c - (we > 0 ? we - c : 0);
    path = Extend(path, -cut0, -cut1);
    const Extended len = path.Length();
    (void)l;
    const Anchor a0 = bar.f < 0 ? AnchorAt(ws, M, c, d, layer) : Anchor{};
    const Anchor a1 = bar.g < 0 ? AnchorAt(we, M, c, d, layer) : Anchor{};
    const Extended f1 = bar.f < 0 ? M : bar.f, g1 = bar.g < 0 ? M : bar.g;
    const Extended total = len + f1 + g1;
    // Splitting at break points.
    std::vector<Extended> cuts{0, 1};
    if (total > T + 1e-7L && drawn_ && drawn_->Djds().Count() > 0) {
      e_.SetParamVar("Djcd", Variant(static_cast<double>(jRead)));
      for (int i = 0; i < drawn_->Djds().Count(); ++i) {
        const TPjLineDjd& b = drawn_->Djds().Break(i);
        const bool odd = bar.m % 2 == 1;
        if (!(b.Lx() == 0 || (b.Lx() == 1 && odd) || (b.Lx() == 2 && !odd))) continue;
        const std::optional<Extended> u = BreakParam(path, b);
        if (!u || *u <= 0 || *u >= 1) continue;
        const auto it = std::upper_bound(cuts.begin(), cuts.end(), *u);
        const Extended lo = *(it - 1), hi = *it;
        if (*u - lo < 1e-7L || hi - *u < 1e-7L) continue;
        const Extended piece = (hi - lo) * len + (lo == 0 ? f1 : J / 2) + (hi == 1 ? g1 : J / 2);
        if (piece > T + 1e-7L) cuts.insert(it, *u);
      }
    }
    const size_t k = cuts.size() - 2;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
      const Extended w = (cuts[i + 1] - cuts[i]) * len;
      Extended S = w, H1 = 0, H2 = 0, ext0 = 0, ext1 = 0;
      if (i > 0) {
        ext0 = J / 2;
      } else if (bar.f >= 0) {
        H1 = bar.f;
      } else {
        ext0 = a0.ext, H1 = a0.bend;
      }
      if (i < k) {
        ext1 = J / 2;
      } else if (bar.g >= 0) {
        H2 = bar.g;
      } else {
        ext1 = a1.ext, H2 = a1.bend;
      }
      S += ext0 + ext1;
      Extended Sr = static_cast<Extended>(Round(S / q + 1e-7L)) * q;
      if (Sr + H1 + H2 <= 100) continue;
      BarPath piece = Extend(path.Sub(cuts[i], cuts[i + 1]), ext0 + (i == 0 ? Sr - S : 0), ext1 + (i > 0 ? Sr - S : 0));
      if (drawn_) {
        if (piece.IsArc) drawn_->AddResultArc(piece.Arc);
        else drawn_->AddResultSegment({piece.Seg.start.x, piece.Seg.start.y}, {piece.Seg.end.x, piece.Seg.end.y});
      }
      std::string fig = figure;
      const bool hooked = H1 != 0 || H2 != 0;
      if (layer == 1) fig = hooked ? "222" : "221";
      if (path.IsArc) fig = layer == 1 && hooked ? "911" : "910";
      const Extended S0 = Sr;
      if (drawn_ && drawn_->XsCd > 0) Sr *= drawn_->XsCd;
      e_.SetParamVar("Gjtbh", Variant::FromUtf8(fig));
      if (path.IsArc) {
        e_.SetParamVar("_C", Variant(static_cast<double>(Sr)));
        e_.SetParamVar("_R", Variant(static_cast<double>(path.Arc.Radius)));
      } else {
        e_.SetParamVar("_L", Variant(static_cast<double>(Sr)));
      }
      e_.SetParamVar("_H1", Variant(static_cast<double>(H1)));
      e_.SetParamVar("_H2", Variant(static_cast<double>(H2)));
      e_.SetParamVar("Gs", Variant(1));
      const std::string flag = i > 0 ? "1" : "0";
      Figure(flag);
      (void)S0;
      SlabTraceLine t;
      t.remark = remark_;
      t.m = bar.m;
      t.i = static_cast<int>(i);
      t.A0 = piece.At(0), t.A1 = piece.At(1);
      t.Ws = ws, t.We = we, t.f = bar.f, t.g = bar.g;
      t.S = S, t.Sr = Sr, t.H1 = H1, t.H2 = H2;
      t.figure = fig;
      t.flag = flag;
      trace_.push_back(t);
    }
  }

  // The path lengthened by e0 at its start and e1 at its end.
  static BarPath Extend(const BarPath& path, Extended e0, Extended e1) {
    if (path.IsArc) {
      ArcRecord a = path.Arc;
      if (a.Radius > 0) a.StartAngle -= e0 / a.Radius, a.EndAngle += e1 / a.Radius;
      return BarPath::OfArc(a);
    }
    const Extended l = path.Length();
    if (l <= 0) return path;
    const Point u = (path.Seg.end - path.Seg.start) * (1 / l);
    return BarPath::Straight(path.Seg.start - u * e0, path.Seg.end + u * e1);
  }

  // Where the perpendicular at the break point meets the bar.
  std::optional<Extended> BreakParam(const BarPath& path, const TPjLineDjd& b) const {
    const ModelPoint mp = drawn_->PointAtPosition(b.Position());
    const Point x{mp.x, mp.y};
    if (path.IsArc) {
      if (path.Arc.Span() <= 0) return std::nullopt;
      return (AngleOfPointAboutCentre(x, path.Arc) - path.Arc.StartAngle) / path.Arc.Span();
    }
    const Point dd = P(drawn_->Zd().Point()) - P(drawn_->Qd().Point());
    const Extended den = Dot(path.Seg.end - path.Seg.start, dd);
    if (std::fabs(den) < 1e-12L) return std::nullopt;
    return Dot(x - path.Seg.start, dd) / den;
  }

  // ---- rectangular slabs
  std::string RectRemark(const TCustomPjRectBan& r, const char* name, Extended jj) {
    std::string s;
    if (!r.Caption().empty()) s += "[" + r.Caption() + "]";
    s += name;
    if (jj > 0) s += "@" + Text(jj);
    return s;
  }
  static Extended Bend(Extended v) { return v < 1e-7L ? 0 : v; }
  void RectNegative(const TCustomPjRectBan& r, const SlabDirectionBars& v, Extended extent, const char* fjName,
                    const char* fbName) {
    if (!v.FjGhZj.empty()) {
      e_.SetParamVar("Gjtbh", Variant::FromUtf8("222"));
      e_.SetParamVar("_L", Variant(static_cast<double>(v.FjLength)));
      e_.SetParamVar("_H1", Variant(static_cast<double>(Bend(v.FjWzZ))));
      e_.SetParamVar("_H2", Variant(static_cast<double>(Bend(v.FjWzY))));
      e_.SetParamVar("GSGHZJJJFBC", Variant::FromUtf8(v.FjGhZj));
      const Extended jj = Real("Jj"), fbc = Real("Fbc");
      const std::string remark = RectRemark(r, fjName, jj);
      if (!SpacingUsable(jj, remark)) return;
      if (jj > 0) e_.SetParamVar("Gs", Variant(static_cast<double>(MakeIntOf((fbc > 0 ? fbc : extent) / jj) + 1)));
      BeginBar(remark, r);
      Figure("0");
      NegativeTrace(remark, v.FjLength, Bend(v.FjWzZ), Bend(v.FjWzY), {}, {}, "222");
    }
    if (!r.FbjGhZj.empty()) {
      e_.SetParamVar("Gjtbh", Variant::FromUtf8("222"));
      e_.SetParamVar("_L", Variant(static_cast<double>(extent)));
      e_.SetParamVar("_H1", Variant(0));
      e_.SetParamVar("_H2", Variant(0));
      e_.SetParamVar("GSGHZJJJFBC", Variant::FromUtf8(r.FbjGhZj));
      const Extended jj = Real("Jj");
      const std::string remark = RectRemark(r, fbName, jj);
      if (!SpacingUsable(jj, remark)) return;
      e_.SetParamVar("Gs", Variant(static_cast<double>(jj > 0 ? MakeIntOf(v.FjFbjfbc / jj) + 1 : 0)));
      BeginBar(remark, r);
      Figure("0");
      NegativeTrace(remark, extent, 0, 0, {}, {}, "222");
    }
  }
  void RectMain(const TCustomPjRectBan& r, const std::string& data, Extended wzZ, Extended wzY, const char* name,
                Point p, Point q, Extended across, int layer) {
    if (data.empty()) return;
    e_.SetParamVar("GSGHZJJJFBC", Variant::FromUtf8(data));
    if (layer == 0 && Real("Mgcd") == 0) e_.SetParamVar("Mgcd", Variant(static_cast<double>(Real("BanDjMgcd"))));
    const Extended jj = Real("Jj");
    BeginBar(RectRemark(r, name, jj), r);
    if (!(jj > 0)) return;
    std::vector<ClipBar> bars;
    Parallel(p, q, across, 0, jj, 0, &r, bars);
    if (bars.size() > static_cast<size_t>(kMaxBarsPerDrawnBar)) return Alarm(Format(st::kTooManyBars, {remark_}));
    for (ClipBar& b : bars) {
      b.f = Bend(wzZ), b.g = Bend(wzY);
      Clip(b, &r, layer, layer == 1 ? "222" : "201");
    }
  }
  void RectSlab(TCustomPjRectBan& r) {
    const Point qd = P(r.Qd().Point()), zd = P(r.Zd().Point());
    const Point v = zd - qd;
    const Extended gamma = r.Rotation();
    const Point ux = Unit(gamma), uy = Unit(gamma + 90);
    const Extended sx = Dot(v, ux), sy = Dot(v, uy);
    const Extended X = std::fabs(sx), Y = std::fabs(sy);
    e_.SetParamVar("Mgcd", Variant(0));
    e_.SetParamVar("GjLx", Variant(0));
    RectNegative(r, r.X, X, st::kRectNegativeX, st::kRectDistributionX);
    RectNegative(r, r.Y, Y, st::kRectNegativeY, st::kRectDistributionY);
    // Representative bars along an edge with the rectangle on their left.
    const Point xEnd = qd + ux * sx, yEnd = qd + uy * sy;
    const bool xLeft = sx * sy > 0, yLeft = sx * sy < 0;
    const Point xp = xLeft ? qd : xEnd, xq = xLeft ? xEnd : qd;
    const Point yp = yLeft ? qd : yEnd, yq = yLeft ? yEnd : qd;
    e_.SetParamVar("Gjtbh", Variant::FromUtf8("222"));
    RectMain(r, r.X.MjGhZj, r.X.MjWzZ, r.X.MjWzY, st::kRectTopX, xp, xq, Y, 1);
    RectMain(r, r.Y.MjGhZj, r.Y.MjWzZ, r.Y.MjWzY, st::kRectTopY, yp, yq, X, 1);
    e_.SetParamVar("Gjtbh", Variant::FromUtf8("201"));
    RectMain(r, r.X.DjGhZj, r.X.DjWzZ, r.X.DjWzY, st::kRectBottomX, xp, xq, Y, 0);
    RectMain(r, r.Y.DjGhZj, r.Y.DjWzZ, r.Y.DjWzY, st::kRectBottomY, yp, yq, X, 0);
  }

  TCustomGjsjElement& e_;
  TCustomGclSpace& sheet_;
  SlabBarNode* bars_;
  ElementIndex columns_, beams_, holes_, supports_;  // supports: beams and walls
  std::vector<SlabTraceLine>& trace_;
  int32_t jsType_ = 0;
  std::string remark_;
  TCustomPjLineZj* drawn_ = nullptr;
};

}  // namespace

void SlabBarNode::SetBar(std::string group, std::string remark, TPersistent* drawn) {
  group_ = std::move(group);
  remark_ = std::move(remark);
  current_ = &target_.AddPartNode({.group = group_, .caption = remark_, .data = drawn});
}

GjylbRowValues SlabBarNode::Keyed(GjylbRowValues row) const {
  row.Gjbh = group_;
  row.Bz = remark_;
  return row;
}

void CalculateSlabSheet(TCustomGjsjElement& element, TCustomGclSpace& sheet, SlabBarNode* bars,
                        std::vector<SlabTraceLine>& trace) {
  SlabRun run(element, sheet, bars, trace);
  run.Run();
}

}  // namespace vornak
