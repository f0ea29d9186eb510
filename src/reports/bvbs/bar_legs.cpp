// Reading a bar's legs and bends from its figure's bar line.
#include "reports/bvbs/bar_legs.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/figures/polygon_edges.h"
#include "geometry/geometry_types.h"
#include "library/figure_items/bar_line.h"
#include "library/mb_space.h"
#include "library/template_text.h"
#include "persist/text/format_float.h"
#include "persist/text/number_parse.h"
#include "persist/text/persist_texts.h"
#include "persist/text/text_codec.h"
#include "reports/bvbs/bvbs_texts.h"

namespace vornak {
namespace {

namespace t = bvbs_texts;

constexpr Extended kZeroLength = 1e-7L;
constexpr Extended kLongestLeg = 1e7L;    // mm; no bar is 10 km long
constexpr Extended kAngleStep = 5;         // degrees a drawn bend is snapped to
constexpr Extended kAngleTolerance = 0.5;  // degrees a drawn bend may miss it by
constexpr Extended kStirrupHookBend = 135;
constexpr Extended kHalfTurn = 180;  // degrees

struct Vec {
  Extended x = 0;
  Extended y = 0;
  Vec operator-() const { return {-x, -y}; }
};

Vec Between(ModelPoint from, ModelPoint to) { return {to.x - from.x, to.y - from.y}; }
Extended Norm(Vec v) { return std::hypot(v.x, v.y); }
Vec Unit(Vec v) {
  const Extended n = Norm(v);
  return {v.x / n, v.y / n};
}
Vec TurnedLeft(Vec v) { return {-v.y, v.x}; }
Vec TurnedRight(Vec v) { return {v.y, -v.x}; }

// The signed turn from direction a to direction b, degrees, positive to the
// left.
Extended Turn(Vec a, Vec b) {
  return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * kHalfTurn / kPi;
}

// The drawn turn as a bend, or none when the drawing does not fix it.
std::optional<Extended> SnappedBend(Extended turn) {
  if (turn > kHalfTurn + kAngleTolerance) turn -= 2 * kHalfTurn;
  if (turn < -kHalfTurn - kAngleTolerance) turn += 2 * kHalfTurn;
  const Extended snapped = std::round(turn / kAngleStep) * kAngleStep;
  if (std::fabs(turn - snapped) > kAngleTolerance) return std::nullopt;
  return snapped;
}

std::string UnsureAngle(Extended turn) {
  return FormatMessage(t::kUnsureAngle, FormatFloat("0.#", std::fabs(turn)).c_str());
}

// The figure's one bar line, or the problem.
const TCustomGjLine* OnlyBarLine(const TCustomMbSpace& space, std::string& problem) {
  const TCustomGjLine* found = nullptr;
  int count = 0;
  for (int i = 0; i < space.Figures().Count(); ++i) {
    if (auto* line = dynamic_cast<const TCustomGjLine*>(&space.Figures().Figure(i))) {
      found = line;
      ++count;
    }
  }
  if (count == 0) problem = t::kNoBarLine;
  if (count > 1) problem = FormatMessage(t::kManyBarLines, count);
  return count == 1 ? found : nullptr;
}

// The segments of a line: drawn directions and lengths, then the bends
// between them.
class LegReader {
 public:
  LegReader(const TCustomMbSpace& space, const TCustomGjLine& line, const BarLegsInput& input)
      : space_(space), line_(line), input_(input) {}

  BarLegs Read() {
    BarLegs result;
    if (!ReadSegments() || !ResolveUnlabelled() || !CheckLengths() || !JoinLegs(result.legs)) {
      result.legs.clear();
      result.problem = problem_;
      return result;
    }
    AddHooks(result.legs);
    return result;
  }

 private:
  int SegmentCount() const { return static_cast<int>(directions_.size()); }
  ModelPoint PointOf(int vertex) const { return line_.DDList().Vertex(vertex).Dwd().Point(); }

  bool Fail(std::string problem) {
    problem_ = std::move(problem);
    return false;
  }

  // The value of a parameter: the row's line, else the figure's default.
  std::optional<Extended> ValueOf(const std::string& name) {
    int at = FindLineOfName(input_.values, name);
    std::string text;
    if (at >= 0) {
      text = LineValue(input_.values[static_cast<size_t>(at)]);
    } else {
      const std::vector<std::string>& defaults = space_.ParamList();
      at = FindLineOfName(defaults, name);
      if (at >= 0) text = LineValue(defaults[static_cast<size_t>(at)]);
    }
    return ParseExtended(TrimBlanks(text));
  }

  bool ReadSegments() {
    const int vertices = line_.DDList().Count();
    for (int i = 0; i + 1 < vertices; ++i) {
      if (line_.DDList().Vertex(i).Lx() != TBxlx::blLine) return Fail(t::kArc);
      const Vec drawn = Between(PointOf(i), PointOf(i + 1));
      if (!std::isfinite(Norm(drawn))) return Fail(FormatMessage(t::kBadPoint, i + 1));
      if (Norm(drawn) <= kZeroLength) return Fail(FormatMessage(t::kSamePoint, i + 1));
      directions_.push_back(Unit(drawn));
      const TTxGjBxdy* label = line_.Label(i);
      std::optional<Extended> length;
      if (label && !label->Caption().empty()) {
        length = ValueOf(label->Caption());
        if (!length) return Fail(FormatMessage(t::kNoValue, label->Caption().c_str()));
      }
      lengths_.push_back(length);
    }
    if (directions_.empty()) return Fail(t::kNoLength);
    labelled_ = lengths_;
    return true;
  }

  // A stirrup's end segment without a label that turns by 135 degrees.
  bool IsStirrupHookTail(int i) const {
    if (!input_.stirrup || SegmentCount() < 2) return false;
    if (i != 0 && i != SegmentCount() - 1) return false;
    const Extended turn = i == 0 ? Turn(directions_[0], directions_[1])
                                 : Turn(directions_[static_cast<size_t>(i - 1)], directions_[static_cast<size_t>(i)]);
    return std::fabs(std::fabs(turn) - kStirrupHookBend) <= kAngleTolerance;
  }

  // The length of the labelled segments drawn opposite to segment i, when
  // there are some and they agree.
  std::optional<Extended> OppositeLength(int i) const {
    std::optional<Extended> found;
    for (int j = 0; j < SegmentCount(); ++j) {
      const std::optional<Extended>& other = labelled_[static_cast<size_t>(j)];
      if (j == i || !other) continue;
      if (std::fabs(Turn(directions_[static_cast<size_t>(i)], -directions_[static_cast<size_t>(j)])) >
          kAngleTolerance)
        continue;
      if (found && std::fabs(*found - *other) > kZeroLength) return std::nullopt;
      found = other;
    }
    return found;
  }

  bool ResolveUnlabelled() {
    for (int i = 0; i < SegmentCount(); ++i) {
      std::optional<Extended>& length = lengths_[static_cast<size_t>(i)];
      if (length) continue;
      if (IsStirrupHookTail(i)) {
        length = std::max(10 * input_.diameter, Extended(75));
      } else {
        length = OppositeLength(i);
      }
      if (!length) return Fail(FormatMessage(t::kUnknownLength, i + 1));
    }
    return true;
  }

  bool CheckLengths() {
    for (int i = 0; i < SegmentCount(); ++i) {
      const Extended length = *lengths_[static_cast<size_t>(i)];
      if (length < 0) return Fail(FormatMessage(t::kNegativeLength, i + 1));
      if (!(length <= kLongestLeg)) return Fail(FormatMessage(t::kTooLong, i + 1));
    }
    first_ = 0;
    last_ = SegmentCount() - 1;
    while (first_ <= last_ && *lengths_[static_cast<size_t>(first_)] <= kZeroLength) ++first_;
    while (last_ >= first_ && *lengths_[static_cast<size_t>(last_)] <= kZeroLength) --last_;
    if (first_ > last_) return Fail(t::kNoLength);
    return true;
  }

  // The segments of the printed span as legs: zero-length segments pass
  // their turn on, straight continuations lengthen the leg.
  bool JoinLegs(std::vector<BvbsLeg>& legs) {
    Extended turn = 0;
    for (int i = first_; i <= last_; ++i) {
      if (i > first_) turn += Turn(directions_[static_cast<size_t>(i - 1)], directions_[static_cast<size_t>(i)]);
      const Extended length = *lengths_[static_cast<size_t>(i)];
      if (length <= kZeroLength) continue;
      if (legs.empty()) {
        legs.push_back({length, 0});
        continue;
      }
      const std::optional<Extended> bend = SnappedBend(turn);
      if (!bend) return Fail(UnsureAngle(turn));
      if (*bend == 0) {
        legs.back().length += length;
      } else {
        legs.back().bend = *bend;
        legs.push_back({length, 0});
      }
      turn = 0;
    }
    return true;
  }

  bool HookDrawn(const TGjHead& head) const {
    return head.Style() == TGjHeadStyle::gsHave || (head.Style() == TGjHeadStyle::gsOption && input_.grade == 1);
  }

  // The hook's bend: from the tail (along outward) over the hook's width
  // (along the normal) back into the bar, or the reverse at the end.
  static Extended HookBend(Vec outward, bool left, bool atStart) {
    const Vec normal = left ? TurnedLeft(outward) : TurnedRight(outward);
    if (atStart) return Turn(outward, -normal) + Turn(-normal, -outward);
    return Turn(outward, normal) + Turn(normal, -outward);
  }

  void AddHooks(std::vector<BvbsLeg>& legs) const {
    const Extended tail = 3 * input_.diameter;
    if (HookDrawn(line_.HStart())) {
      const Vec outward = -directions_[static_cast<size_t>(first_)];
      legs.insert(legs.begin(), {tail, *SnappedBend(HookBend(outward, line_.HStart().Fx(), true))});
    }
    if (HookDrawn(line_.HXLast())) {
      const Vec outward = directions_[static_cast<size_t>(last_)];
      legs.back().bend = *SnappedBend(HookBend(outward, line_.HXLast().Fx(), false));
      legs.push_back({tail, 0});
    }
  }

  const TCustomMbSpace& space_;
  const TCustomGjLine& line_;
  const BarLegsInput& input_;
  std::vector<Vec> directions_;                  // of the drawn segments, unit
  std::vector<std::optional<Extended>> lengths_;  // mm; none: not known yet
  std::vector<std::optional<Extended>> labelled_;  // the lengths the labels give
  int first_ = 0;  // the printed span of segments
  int last_ = 0;
  std::string problem_;
};

}  // namespace

BarLegs BarLegsOf(const TCustomMbSpace& space, const BarLegsInput& input) {
  BarLegs result;
  const TCustomGjLine* line = OnlyBarLine(space, result.problem);
  if (!line) return result;
  return LegReader(space, *line, input).Read();
}

}  // namespace vornak
