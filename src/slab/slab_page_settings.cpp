// The slab editor's page set-up in the program settings.
#include "slab/slab_page_settings.h"

#include <cmath>
#include <string_view>

#include "drawing/document.h"
#include "drawing/paper_table.h"
#include "persist/containers/ini_file.h"
#include "persist/text/format_float.h"
#include "persist/text/number_parse.h"

namespace vornak {
namespace {

// These are the names stored in the settings file; renaming one loses the values users have
// remembered under it.
constexpr std::string_view kSection = "图形页面";
constexpr std::string_view kPaperKey = "纸张";
constexpr std::string_view kOrientationKey = "打印方向";
constexpr std::string_view kWidthKey = "打印区宽";
constexpr std::string_view kHeightKey = "打印区高";
constexpr std::string_view kTopKey = "上边距";
constexpr std::string_view kBottomKey = "下边距";
constexpr std::string_view kLeftKey = "左边距";
constexpr std::string_view kRightKey = "右边距";
constexpr std::string_view kZoomKey = "页面视图比例";

// A hand-edited file must not give a page the view cannot lay out.
constexpr Extended kMaxMargin = 10000;
// The bounds apply only to reading; Write stores whatever the fields hold.
constexpr Extended kMaxArea = 50000;
// A positive lower bound rejects a zoom of zero or below.
constexpr Extended kMinZoom = 0.001L;
constexpr Extended kMaxZoom = 1000;

// The value changes only when the key exists, its text parses, and the number is finite and within
// [low, high]. For example, 上边距=-5 leaves marginTop at its previous value, such as the default
// 130.
void ReadNumber(const IniFile& ini, std::string_view key, Extended low, Extended high, Extended& value) {
  std::optional<std::string> text = ini.Value(kSection, key);
  if (!text) return;
  std::optional<Extended> read = ParseExtended(*text);
  if (read && std::isfinite(*read) && *read >= low && *read <= high) value = *read;
}

void WriteNumber(IniFile& ini, std::string_view key, Extended value) {
  // The pattern keeps up to ten decimals, with no trailing zeros.
  ini.WriteString(kSection, key, FormatFloat("0.##########", value));
}

}  // namespace

SlabPageSettings SlabPageSettings::Of(const TDocument& doc, Extended pageZoom) {
  SlabPageSettings s;
  s.paperKind = doc.PaperKind();
  s.orientation = doc.GetOrientation();
  // Other paper kinds keep a page size of 0; ApplyTo then leaves the document's size alone.
  if (s.paperKind == kUserPaperKind) {
    s.pageWidth = doc.PageWidth();
    s.pageHeight = doc.PageHeight();
  }
  s.marginTop = doc.MarginTop();
  s.marginBottom = doc.MarginBottom();
  s.marginLeft = doc.MarginLeft();
  s.marginRight = doc.MarginRight();
  s.pageZoom = pageZoom;
  return s;
}

void SlabPageSettings::ApplyTo(TDocument& doc) const {
  doc.SetOrientation(orientation);
  doc.SetPaperKind(paperKind);
  // The user-defined paper's size only; the others follow from the kind.
  if (paperKind == kUserPaperKind && pageWidth > 0 && pageHeight > 0) {
    doc.SetPageWidth(pageWidth);
    doc.SetPageHeight(pageHeight);
  }
  doc.SetMarginTop(marginTop);
  doc.SetMarginBottom(marginBottom);
  doc.SetMarginLeft(marginLeft);
  doc.SetMarginRight(marginRight);
}

void SlabPageSettings::Read(const IniFile& ini) {
  // The current value is the default, and a kind outside the paper table is ignored.
  const int kind = ini.ReadInteger(kSection, kPaperKey, paperKind);
  if (kind >= 0 && kind < kPaperKindCount) paperKind = static_cast<uint8_t>(kind);
  const int turn = ini.ReadInteger(kSection, kOrientationKey, orientation);
  // Only 0 and 1 are accepted; anything else keeps the current orientation.
  if (turn == 0 || turn == 1) orientation = static_cast<uint8_t>(turn);
  ReadNumber(ini, kWidthKey, 0, kMaxArea, pageWidth);
  ReadNumber(ini, kHeightKey, 0, kMaxArea, pageHeight);
  ReadNumber(ini, kTopKey, 0, kMaxMargin, marginTop);
  ReadNumber(ini, kBottomKey, 0, kMaxMargin, marginBottom);
  ReadNumber(ini, kLeftKey, 0, kMaxMargin, marginLeft);
  ReadNumber(ini, kRightKey, 0, kMaxMargin, marginRight);
  ReadNumber(ini, kZoomKey, kMinZoom, kMaxZoom, pageZoom);
}

void SlabPageSettings::Write(IniFile& ini) const {
  ini.WriteInteger(kSection, kPaperKey, paperKind);
  ini.WriteInteger(kSection, kOrientationKey, orientation);
  // The page size is written even for printed paper kinds, where it is usually 0.
  WriteNumber(ini, kWidthKey, pageWidth);
  WriteNumber(ini, kHeightKey, pageHeight);
  WriteNumber(ini, kTopKey, marginTop);
  WriteNumber(ini, kBottomKey, marginBottom);
  WriteNumber(ini, kLeftKey, marginLeft);
  WriteNumber(ini, kRightKey, marginRight);
  WriteNumber(ini, kZoomKey, pageZoom);
}

SlabPageSettings& RememberedSlabPage() {
  // One instance per process, starting from the member defaults.
  static SlabPageSettings settings;
  return settings;
}

}  // namespace vornak
