// The beam layout: what the component dialog's beam panel (span count,
// cantilevers, their levels, secondary beams) makes of a beam record: its
// kind, template key and remark, and the spans with their templates and the
// end flags BZdWz/BYdWz.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vornak {

// The beam panel's values.  The span count counts the cantilevers too: three
// spans with both cantilevers are cantilever, span, cantilever.
struct BeamLayoutValues {
  int spanCount = 1;             // 梁跨数, 1..50
  bool secondaryBeam = false;    // 含次梁或腰筋
  bool leftCantilever = false;   // 左端是悬臂
  bool rightCantilever = false;  // 右端是悬臂
  bool leftUnequal = false;      // 左端不等高悬臂
  bool rightUnequal = false;     // 右端不等高悬臂
  int leftLevel = 0;             // 0 相等, 1 低于, 2 高于 (悬臂和后一跨梁顶面标高)
  int rightLevel = 0;            // the same against the span before
  bool operator==(const BeamLayoutValues&) const = default;
};

// The highest span count a beam takes.
inline constexpr int kMaxBeamSpans = 50;

// One span of a beam record.
struct BeamSpanLayout {
  std::string name;                   // "n:" + template key, e.g. "2:中跨"
  std::string templateKey;            // the span's template
  std::optional<bool> leftAnchored;   // BZdWz when the layout sets it
  std::optional<bool> rightAnchored;  // BYdWz when the layout sets it
  bool operator==(const BeamSpanLayout&) const = default;
};

// The record the beam panel gives.
struct BeamLayout {
  int32_t lx = 2;            // 2 a one-template record, 3 a beam with spans
  std::string templateKey;   // the record's template (Mbbh)
  std::string srsm;          // the record's remark
  std::vector<BeamSpanLayout> spans;  // kind 3 only
};

// The layout of the panel's values; pflIniType is the project's 平法梁初始值
// (2 gives the "03" cantilevers).  A value the layout cannot build throws
// Error with a message for the user: a span count outside 1..50, both
// cantilevers with fewer than 3 spans, a level outside 0..2.
BeamLayout LayOutBeam(const BeamLayoutValues& values, int32_t pflIniType);

// Writes the span's flags into its entered lines (name "=" value), made by
// the template's InitInput: an existing line takes the value, a missing name
// is appended.  Spans without flags leave the lines alone.
void ApplyBeamSpanFlags(const BeamSpanLayout& span, std::vector<std::string>& lines);

// A beam's span as the layout would name it: its flags read back from its
// entered lines ("False" false, any other value true, absent none).
BeamSpanLayout BeamSpanOf(std::string name, std::string templateKey, const std::vector<std::string>& lines);

// The panel's values that lay out a beam's spans as they are, so that the
// dialog opened on a beam shows them and keeps the spans on OK: the span
// count (waist-bar items not counted), secondary beams when the beam holds
// 次梁及腰筋, the cantilevers at either end with their height (悬臂梁B
// higher, 悬臂梁C of one height) and level (a neighbour's end flag False:
// the same level, True: lower).
BeamLayoutValues BeamLayoutValuesOf(const std::vector<BeamSpanLayout>& spans);

}  // namespace vornak
