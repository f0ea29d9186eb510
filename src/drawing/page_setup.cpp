// Page extent from paper kind, orientation and margins.
#include "drawing/page_setup.h"

#include <utility>

#include "drawing/paper_table.h"
#include "persist/text/rounding.h"

namespace vornak {
namespace {

// Page values are in 0.1 mm, so rounding to a whole number gives whole tenths of a millimetre.
Extended RoundTenths(Extended v) { return static_cast<Extended>(Round(v)); }

}  // namespace

void PageSetup::SetPaperKind(uint8_t kind) {
  if (kind == kUserPaperKind && paperKind_ != kUserPaperKind) {
    // The user size is kept in portrait form. For example, a landscape page of 2710 x 1820 becomes
    // userWidth 1820 and userHeight 2710. This happens only on the switch into the user kind, so
    // choosing it again keeps the stored size.
    userWidth_ = IsLandscape() ? pageHeight_ : pageWidth_;
    userHeight_ = IsLandscape() ? pageWidth_ : pageHeight_;
  }
  paperKind_ = kind;
}

void PageSetup::SetPageWidth(Extended v) {
  // The user fields are written whatever the kind, but they are read only for the user-defined
  // kind. In landscape the entered width is the portrait height.
  pageWidth_ = v;
  (IsLandscape() ? userHeight_ : userWidth_) = v;
}

void PageSetup::SetPageHeight(Extended v) {
  pageHeight_ = v;
  (IsLandscape() ? userWidth_ : userHeight_) = v;
}

PaperSize PageSetup::Paper(std::optional<PaperSize> printerPaper) const {
  std::optional<PaperKindInfo> info = FindPaperKind(paperKind_);
  PaperSize paper;
  if (info && info->source == PaperSource::UserSize) {
    paper = {userWidth_, userHeight_};
  } else if (info && info->source == PaperSource::Table) {
    // Table sizes are in mm and are scaled to 0.1 mm. For example, A4 210 x 297 gives 2100 x 2970,
    // or 2970 x 2100 once landscape swaps them.
    paper = {info->widthMm * 10, info->heightMm * 10};
  } else {
    // Printer kinds, and numbers outside the table, take the printer's paper, or kNoPrinterPaper
    // when there is no printer.
    paper = printerPaper.value_or(kNoPrinterPaper);
  }
  if (IsLandscape()) std::swap(paper.width, paper.height);
  return paper;
}

void PageSetup::Recompute(std::optional<PaperSize> printerPaper) {
  PaperSize paper = Paper(printerPaper);
  std::optional<PaperKindInfo> info = FindPaperKind(paperKind_);
  if (info && info->source == PaperSource::UserSize) {
    pageWidth_ = RoundTenths(paper.width);  // the user's size has no margins
    pageHeight_ = RoundTenths(paper.height);
    return;
  }
  // With the default margins (150 + 130 across, 130 + 130 down), A4 portrait gives 2100 - 280 =
  // 1820 by 2970 - 260 = 2710.
  pageWidth_ = RoundTenths(paper.width - (marginLeft_ + marginRight_));
  pageHeight_ = RoundTenths(paper.height - (marginTop_ + marginBottom_));
}

}  // namespace vornak
