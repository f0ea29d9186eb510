// "拷贝平法梁跨参数": copies the entered values of chosen parameter groups
// from one span of a flat-method beam (templates 平法梁04/08/20) to others.
// The span parameters are numbered: NZm, NSm, NXm, NYm, NGm, a(2m), a(2m+1)
// and Lnm belong to span m.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vornak {

// The parameter groups, as the dialog's check boxes combine them.
enum FlatBeamCopyGroup : uint32_t {
  kCopySupportBars = 1,  // 负筋 NZ
  kCopyTopBars = 2,      // 上部筋 NS
  kCopyBottomBars = 4,   // 底筋 NX
  kCopySideBars = 8,     // 梁侧筋 NY
  kCopyStirrups = 16,    // 箍筋及截面 NG
  kCopyA2 = 32,          // a2: a(2m)
  kCopyA3 = 64,          // a3: a(2m+1)
  kCopyLn = 128,         // Ln
};

// The groups' captions in bit order.
inline constexpr std::string_view kFlatBeamCopyGroupCaptions[] = {"负筋", "上部筋", "底筋", "梁侧筋",
                                                                  "箍筋及截面", "a2", "a3", "Ln"};

// The number of spans of a flat-method template key ("平法梁04" 4, "平法梁08"
// 8, "平法梁20" 20); 0 for any other key.
int FlatBeamSpanCount(std::string_view templateKey);

// The dialog's caption of span k, 1..20: "第一跨" ... "第二十跨".
std::string FlatBeamSpanCaption(int span);

struct FlatBeamSpanCopy {
  int source = 0;                 // the span giving its values
  std::vector<int> destinations;  // the spans receiving them
  uint32_t groups = 0;            // FlatBeamCopyGroup bits
};

// The entered lines (name "=" value) with the copy applied: for every
// destination the chosen groups' values of the source.  Names compare
// without case; a name the lines lack on either side is left alone (the
// template does not declare it).  Nothing changes without a source, a
// destination or a group.  A span outside 1..spanCount throws Error.
std::vector<std::string> CopyFlatBeamSpanValues(const std::vector<std::string>& lines, const FlatBeamSpanCopy& copy,
                                                int spanCount);

}  // namespace vornak
