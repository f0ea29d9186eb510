#include "calc/through_bar_stack.h"

#include <optional>

#include "calc/calc_texts.h"
#include "persist/text/extended_text.h"
#include "persist/text/format.h"

namespace vornak {

namespace {

namespace t = calc_texts;

bool SameNameFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

// The line of name: its index, or -1.
int FindLine(const std::vector<std::string>& lines, std::string_view name) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view key = line.substr(0, eq);
    while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
    while (!key.empty() && key.front() == ' ') key.remove_prefix(1);
    if (SameNameFolded(key, name)) return static_cast<int>(i);
  }
  return -1;
}

std::optional<Extended> Number(const std::vector<std::string>& lines, std::string_view name) {
  if (FindLine(lines, name) < 0) return std::nullopt;
  return TextToFloat(ParamLineValue(lines, name));
}

// A value the piece may leave empty counts as 0.
Extended NumberOrZero(const std::vector<std::string>& lines, std::string_view name) {
  return Number(lines, name).value_or(0);
}

void SetNumber(std::vector<std::string>& lines, std::string_view name, Extended value) {
  SetParamLine(lines, name, FloatToText(value));
}

bool EndOpenRight(int32_t mode) { return mode == kRightContinues || mode == kBothContinue; }
bool EndOpenLeft(int32_t mode) { return mode == kLeftContinues || mode == kBothContinue; }

// Whether the piece takes the entry's bars on into the next span.
bool Consecutive(const TLiaTcGjEntry& e, const TLiaTcGjEntry& piece) {
  return piece.span == e.span + 1 && piece.kind == e.kind && piece.barType == e.barType &&
         piece.grade == e.grade && piece.diameter10 == e.diameter10 && EndOpenRight(e.mode) &&
         EndOpenLeft(piece.mode);
}

bool SamePiece(const TLiaTcGjEntry& e, const TLiaTcGjEntry& piece) {
  return piece.span == e.span && piece.kind == e.kind && piece.barType == e.barType &&
         piece.grade == e.grade && piece.diameter10 == e.diameter10 && piece.figure == e.figure &&
         piece.params == e.params && piece.remark == e.remark;
}

enum class Join { None, Straight, CantileverEnd, TwoCantileverEnds, RightTip, BothTips };

// The join rule that takes piece on from e (rules 2-6), or None.
Join JoinRule(const TLiaTcGjEntry& e, const TLiaTcGjEntry& piece) {
  if (!Consecutive(e, piece)) return Join::None;
  const std::string& g = piece.figure;
  if (g == "201" || g == "221") return Join::Straight;
  if (e.figure == "221" && g == "521" && HasParamLine(e.params, "_H1")) return Join::CantileverEnd;
  if (e.figure == "521" && g == "521") return Join::TwoCantileverEnds;
  if (e.figure == "221" && g == "317") return Join::RightTip;
  if (e.figure == "316" && g == "317") return Join::BothTips;
  return Join::None;
}

int32_t ModeAfter(Join rule, int32_t entryMode, int32_t pieceMode) {
  switch (rule) {
    case Join::Straight:
      if (pieceMode == kBothContinue) return entryMode;
      return entryMode == kRightContinues ? kBothEndsAnchored : kLeftContinues;
    case Join::CantileverEnd:
    case Join::RightTip:
      return entryMode == kRightContinues ? kBothEndsAnchored : kLeftContinues;
    default:
      return kBothEndsAnchored;
  }
}

// Joins piece (its length L) onto e by rule.
void ApplyJoin(TLiaTcGjEntry& e, const TLiaTcGjEntry& piece, Join rule, Extended pieceLength) {
  const Extended joinedLength = NumberOrZero(e.params, "_L") + pieceLength + e.a3 + piece.a2;
  std::vector<std::string>& p = e.params;
  const std::vector<std::string>& s = piece.params;
  switch (rule) {
    case Join::Straight:
      SetNumber(p, "_H2", NumberOrZero(s, "_H2"));
      break;
    case Join::CantileverEnd: {
      const std::string leftBend = ParamLineValue(p, "_H1");
      p = s;
      SetParamLine(p, "_H2", leftBend);
      e.figure = piece.figure;
      break;
    }
    case Join::TwoCantileverEnds: {
      SetParamLine(p, "_H2", ParamLineValue(s, "_H1"));
      SetParamLine(p, "_L3", ParamLineValue(s, "_L1"));
      SetParamLine(p, "_L4", ParamLineValue(s, "_L2"));
      if (HasParamLine(p, "_C")) SetParamLine(p, "_C1", ParamLineValue(p, "_C"));
      SetParamLine(p, "_C2", ParamLineValue(s, "_C"));
      e.figure = "801";
      break;
    }
    case Join::RightTip:
    case Join::BothTips:
      SetParamLine(p, "_C2", ParamLineValue(s, "_C2"));
      SetParamLine(p, "_L2", ParamLineValue(s, "_L2"));
      e.figure = rule == Join::RightTip ? "317" : "479";
      break;
    case Join::None:
      return;
  }
  SetNumber(p, "_L", joinedLength);
  e.mode = ModeAfter(rule, e.mode, piece.mode);
  e.a3 = piece.a3;
  e.span = piece.span;
  e.joined = true;
}

// An entry the visit may join: numeric "_L" and an "_H2" line.
bool Joinable(const TLiaTcGjEntry& e) {
  return Number(e.params, "_L").has_value() && HasParamLine(e.params, "_H2");
}

// The parameter lines of an entry completed by its mode: the ends that still
// continue become straight extensions.  Empty text when complete, else why
// the entry is skipped.
std::string CompleteByMode(TLiaTcGjEntry& e) {
  std::vector<std::string>& p = e.params;
  const std::optional<Extended> length = Number(p, "_L");
  if (!length) return Format(t::kThroughBarNoLength, {e.figure});
  auto take = [&](std::string_view name, Extended& sum) {
    const std::optional<Extended> v = Number(p, name);
    if (!v) return false;
    sum += *v;
    SetNumber(p, name, 0);
    return true;
  };
  Extended sum = *length;
  bool complete = true;
  switch (e.mode) {
    case kRightContinues:
      complete = take("_H2", sum);
      break;
    case kLeftContinues:
      complete = e.figure == "521" ? take("_H2", sum) : take("_H1", sum);
      break;
    case kBothContinue:
      complete = take("_H1", sum) && take("_H2", sum);
      break;
    default:
      return {};
  }
  if (!complete) return Format(t::kThroughBarNoEnd, {e.figure});
  SetNumber(p, "_L", sum);
  return {};
}

}  // namespace

bool HasParamLine(const std::vector<std::string>& lines, std::string_view name) {
  return FindLine(lines, name) >= 0;
}

std::string ParamLineValue(const std::vector<std::string>& lines, std::string_view name) {
  const int i = FindLine(lines, name);
  if (i < 0) return {};
  const std::string& line = lines[static_cast<size_t>(i)];
  std::string value = line.substr(line.find('=') + 1);
  while (!value.empty() && value.front() == ' ') value.erase(value.begin());
  while (!value.empty() && value.back() == ' ') value.pop_back();
  return value;
}

void SetParamLine(std::vector<std::string>& lines, std::string_view name, std::string_view value) {
  std::string line = std::string(name) + "=" + std::string(value);
  const int i = FindLine(lines, name);
  if (i < 0) lines.push_back(std::move(line));
  else lines[static_cast<size_t>(i)] = std::move(line);
}

bool TLiaTcGjStack::Push(const TLiaTcGjEntry& piece) {
  const std::optional<Extended> length = Number(piece.params, "_L");
  if (!length) return false;
  int32_t left = piece.count;
  const size_t visited = entries_.size();
  for (size_t i = 0; i < visited && left > 0; ++i) {
    TLiaTcGjEntry& e = entries_[i];
    if (!Joinable(e)) continue;
    if (SamePiece(e, piece)) {
      e.count += left;
      return true;
    }
    const Join rule = JoinRule(e, piece);
    if (rule == Join::None) continue;
    if (left >= e.count) {
      left -= e.count;
      ApplyJoin(e, piece, rule, *length);
      continue;
    }
    e.count -= left;
    TLiaTcGjEntry copy = e;
    copy.count = left;
    ApplyJoin(copy, piece, rule, *length);
    entries_.push_back(std::move(copy));
    return true;
  }
  if (left > 0) {
    TLiaTcGjEntry rest = piece;
    rest.count = left;
    rest.joined = false;
    entries_.push_back(std::move(rest));
  }
  return true;
}

std::vector<ClosedThroughBar> TLiaTcGjStack::Close() {
  std::vector<ClosedThroughBar> bars;
  bars.reserve(entries_.size());
  for (TLiaTcGjEntry& e : entries_) {
    ClosedThroughBar bar{std::move(e), {}};
    bar.skipped = CompleteByMode(bar.bar);
    if (bar.skipped.empty() && bar.bar.joined) bar.bar.remark += t::kThroughBarRemark;
    bars.push_back(std::move(bar));
  }
  entries_.clear();
  return bars;
}

}  // namespace vornak
