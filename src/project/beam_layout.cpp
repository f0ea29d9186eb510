// The beam layout of the component dialog's beam panel.
#include "project/beam_layout.h"

#include <algorithm>

#include "persist/text/errors.h"
#include "persist/text/format.h"
#include "persist/text/integer_text.h"
#include "persist/text/text_codec.h"
#include "project/model_texts.h"

namespace vornak {

namespace {

// Level 0, the third value CheckValues accepts, is a cantilever at the same level as its span;
// neither constant names it.
constexpr int kLevelLower = 1;   // 低于
constexpr int kLevelHigher = 2;  // 高于

// 悬臂梁B when the cantilever stands higher, 悬臂梁C when it has one height,
// else 悬臂梁A; the "03" family with the project's 平法梁初始值 2.
std::string CantileverTemplate(bool unequal, int level, int32_t pflIniType) {
  // Level decides before height: level 2 gives 'B' even when the heights are unequal. Otherwise
  // one height gives 'C' and unequal heights 'A', so pflIniType 2, level 0 and unequal heights
  // yield the 03 key plus 'A'.
  std::string key(pflIniType == 2 ? model_texts::kCantilever03 : model_texts::kCantilever);
  key += level == kLevelHigher ? 'B' : !unequal ? 'C' : 'A';
  return key;
}

// A span end next to a cantilever anchors its top bars at the support only
// when the cantilever's top is lower or higher; at the same level they run
// on into the cantilever.
bool AnchoredNextTo(int level) { return level == kLevelLower || level == kLevelHigher; }

// Rejects what SpanChooser cannot lay out: a span count outside 1 to kMaxBeamSpans, two
// cantilevers with fewer than three spans, or a level outside 0 to 2 on a side that has a
// cantilever.
void CheckValues(const BeamLayoutValues& v) {
  if (v.spanCount < 1 || v.spanCount > kMaxBeamSpans) {
    throw Error(Format(model_texts::kBadSpanCount, {IntToStr(v.spanCount)}));
  }
  if (v.leftCantilever && v.rightCantilever && v.spanCount < 3) {
    throw Error(std::string(model_texts::kTwoCantileversNeedThreeSpans));
  }
  const auto checkLevel = [](bool cantilever, int level, std::string_view field) {
    if (cantilever && (level < 0 || level > kLevelHigher)) {
      throw Error(Format(model_texts::kBadDialogField, {field, IntToStr(level)}));
    }
  };
  checkLevel(v.leftCantilever, v.leftLevel, model_texts::kFieldLeftLevel);
  checkLevel(v.rightCantilever, v.rightLevel, model_texts::kFieldRightLevel);
}

// The spans of a kind-3 beam, position by position.
class SpanChooser {
 public:
  // Keeps a reference to v, so the chooser must not outlive it; both cantilever keys are built up
  // front, even for a side without a cantilever.
  SpanChooser(const BeamLayoutValues& v, int32_t pflIniType)
      : v_(v),
        leftCantilever_(CantileverTemplate(v.leftUnequal, v.leftLevel, pflIniType)),
        rightCantilever_(CantileverTemplate(v.rightUnequal, v.rightLevel, pflIniType)) {}

  // Branch order settles overlaps: for n = 3, i = 2 is also n - 1 but takes the second branch.
  // Example, n = 4 with only a left cantilever: 1 the cantilever, 2 a left end span flagged on its
  // left, 3 a middle span, 4 a right end span.
  BeamSpanLayout At(int i) const {
    const int n = v_.spanCount;
    const bool left = v_.leftCantilever;
    const bool right = v_.rightCantilever;
    if (i == 1) {
      if (left) return Span(i, leftCantilever_);
      // Two spans with a right cantilever: the mirror of the left case.
      if (right && n == 2) return WithRightFlag(Span(i, model_texts::kSingleSpan));
      return Span(i, model_texts::kLeftEndSpan);
    }
    if (i == 2 && n > 2) {
      // Two cantilevers over three spans leave one real span between them, a single span flagged
      // on both sides.
      if (n == 3 && left && right) return WithRightFlag(WithLeftFlag(Span(i, model_texts::kSingleSpan)));
      if (n == 3 && right) return WithRightFlag(Span(i, model_texts::kRightEndSpan));
      if (left) return WithLeftFlag(Span(i, model_texts::kLeftEndSpan));
      return Span(i, model_texts::kMiddleSpan);
    }
    if (i == n - 1 && n > 3) {
      if (right) return WithRightFlag(Span(i, model_texts::kRightEndSpan));
      return Span(i, model_texts::kMiddleSpan);
    }
    if (i == n) {
      if (right) return Span(i, rightCantilever_);
      if (left && n == 2) return WithLeftFlag(Span(i, model_texts::kSingleSpan));
      return Span(i, model_texts::kRightEndSpan);
    }
    return Span(i, model_texts::kMiddleSpan);
  }

 private:
  // The name puts the 1-based position before the key, as "3:" plus the key; both anchor flags
  // start unset, so ApplyBeamSpanFlags leaves their lines alone.
  static BeamSpanLayout Span(int i, std::string_view key) {
    return {IntToStr(i) + ":" + std::string(key), std::string(key), std::nullopt, std::nullopt};
  }
  BeamSpanLayout WithLeftFlag(BeamSpanLayout span) const {
    span.leftAnchored = AnchoredNextTo(v_.leftLevel);
    return span;
  }
  BeamSpanLayout WithRightFlag(BeamSpanLayout span) const {
    span.rightAnchored = AnchoredNextTo(v_.rightLevel);
    return span;
  }

  const BeamLayoutValues& v_;
  std::string leftCantilever_;
  std::string rightCantilever_;
};

}  // namespace

BeamLayout LayOutBeam(const BeamLayoutValues& v, int32_t pflIniType) {
  CheckValues(v);
  BeamLayout layout;
  const bool anyCantilever = v.leftCantilever || v.rightCantilever;
  // CheckValues has already refused two cantilevers with fewer than three spans, so only one side
  // can be set here.
  if (v.spanCount == 1 && anyCantilever) {
    // One span that is a cantilever: the lone cantilever of its side.
    layout.lx = 2;
    layout.templateKey = v.leftCantilever ? CantileverTemplate(v.leftUnequal, v.leftLevel, pflIniType)
                                          : CantileverTemplate(v.rightUnequal, v.rightLevel, pflIniType);
    layout.srsm = std::string(model_texts::kCantilever);
    return layout;
  }
  if (v.spanCount == 1 && !v.secondaryBeam) {
    layout.lx = 2;
    layout.templateKey = layout.srsm = std::string(model_texts::kSingleSpan);
    return layout;
  }
  layout.lx = 3;
  if (v.spanCount == 1) {
    layout.templateKey = layout.srsm = std::string(model_texts::kSingleSpan);
    const std::string single(model_texts::kSingleSpan);
    const std::string secondary(model_texts::kSecondaryBeam);
    // Both entries carry the number 1: the secondary beam is a second entry over the same span,
    // not a second span.
    layout.spans = {{"1:" + single, single, std::nullopt, std::nullopt},
                    {"1:" + secondary, secondary, std::nullopt, std::nullopt}};
    return layout;
  }
  layout.templateKey = std::string(model_texts::kContinuousBeam);
  // The caption is the count before the suffix, as "4" plus kSpansSuffix for four spans.
  layout.srsm = IntToStr(v.spanCount) + std::string(model_texts::kSpansSuffix);
  const SpanChooser chooser(v, pflIniType);
  for (int i = 1; i <= v.spanCount; ++i) layout.spans.push_back(chooser.At(i));
  return layout;
}

// Each set flag becomes "name=True" or "name=False", replacing the first line whose trimmed name
// matches with ASCII case folded, else appended; an unset flag changes nothing.
void ApplyBeamSpanFlags(const BeamSpanLayout& span, std::vector<std::string>& lines) {
  const auto apply = [&lines](std::string_view name, std::optional<bool> value) {
    if (!value) return;
    const std::string line = std::string(name) + "=" + (*value ? "True" : "False");
    for (std::string& existing : lines) {
      const size_t eq = existing.find('=');
      if (eq != std::string::npos && SameText(TrimBlanks(std::string_view(existing).substr(0, eq)), name)) {
        existing = line;
        return;
      }
    }
    lines.push_back(line);
  };
  apply(model_texts::kLeftAnchoredName, span.leftAnchored);
  apply(model_texts::kRightAnchoredName, span.rightAnchored);
}

// The reverse of ApplyBeamSpanFlags: lines without '=' are skipped, any value but "False"
// (trimmed, ASCII case folded) reads as true, so "0" is true, and a later line for a name
// overrides an earlier one.
BeamSpanLayout BeamSpanOf(std::string name, std::string templateKey, const std::vector<std::string>& lines) {
  BeamSpanLayout span{std::move(name), std::move(templateKey), std::nullopt, std::nullopt};
  for (const std::string& line : lines) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string_view lineName = TrimBlanks(std::string_view(line).substr(0, eq));
    const bool value = !SameText(TrimBlanks(std::string_view(line).substr(eq + 1)), "False");
    if (SameText(lineName, model_texts::kLeftAnchoredName)) span.leftAnchored = value;
    if (SameText(lineName, model_texts::kRightAnchoredName)) span.rightAnchored = value;
  }
  return span;
}

namespace {

bool IsWaistBarSpan(const BeamSpanLayout& span) {
  return span.name.find(model_texts::kWaistBars) != std::string::npos ||
         span.templateKey.find(model_texts::kWaistBars) != std::string::npos;
}

bool IsCantileverKey(const std::string& key) { return key.find(model_texts::kCantilever) != std::string::npos; }

// The height and level of a cantilever from its template and the flag of
// the neighbouring span's end.
void ReadCantilever(const std::string& key, std::optional<bool> neighbourFlag, bool& unequal, int& level) {
  // The variant is the key's last byte. Only 'B' means higher; otherwise the neighbour's anchor
  // flag tells a lower cantilever (true) from one at the same level.
  const char variant = key.empty() ? '\0' : key.back();
  unequal = variant == 'A';
  if (variant == 'B') level = kLevelHigher;
  else level = neighbourFlag.value_or(false) ? kLevelLower : 0;
}

}  // namespace

BeamLayoutValues BeamLayoutValuesOf(const std::vector<BeamSpanLayout>& spans) {
  BeamLayoutValues v;
  std::vector<const BeamSpanLayout*> ordinary;
  for (const BeamSpanLayout& span : spans) {
    if (IsWaistBarSpan(span)) v.secondaryBeam = true;
    else ordinary.push_back(&span);
  }
  const int n = static_cast<int>(ordinary.size());
  // The count never drops below 1, the least CheckValues accepts, even when the list is empty or
  // holds only waist-bar spans.
  v.spanCount = std::max(n, 1);
  // A cantilever needs a neighbour to read its level from, so a list with one ordinary span never
  // sets a cantilever.
  if (n >= 2 && IsCantileverKey(ordinary.front()->templateKey)) {
    v.leftCantilever = true;
    ReadCantilever(ordinary.front()->templateKey, ordinary[1]->leftAnchored, v.leftUnequal, v.leftLevel);
  }
  if (n >= 2 && IsCantileverKey(ordinary.back()->templateKey)) {
    v.rightCantilever = true;
    // ordinary[n - 2] is the span just left of the right cantilever, and its right flag carries
    // the level.
    ReadCantilever(ordinary.back()->templateKey, ordinary[static_cast<size_t>(n - 2)]->rightAnchored, v.rightUnequal,
                   v.rightLevel);
  }
  return v;
}

}  // namespace vornak
