// The page setup of a document: paper kind, orientation, margins and the
// printable extent derived from them, all in 0.1 mm.
#pragma once

#include <cstdint>
#include <optional>

#include "persist/text/extended.h"

namespace vornak {

// A paper size in 0.1 mm, width x height as the paper is printed.
struct PaperSize {
  Extended width = 0;
  Extended height = 0;
};

// The paper of the "no printer" case, portrait.
inline constexpr PaperSize kNoPrinterPaper{1941, 2825};

enum class PageOrientation : uint8_t { Portrait = 0, Landscape = 1 };

// Holds the page fields of a document and recomputes the extent.  For the
// user-defined kind the user's own size is kept apart from the derived
// extent, so a recompute never turns it round twice.
class PageSetup {
 public:
  PageOrientation Orientation() const { return orientation_; }
  uint8_t PaperKind() const { return paperKind_; }
  Extended PageWidth() const { return pageWidth_; }
  Extended PageHeight() const { return pageHeight_; }
  Extended MarginTop() const { return marginTop_; }
  Extended MarginBottom() const { return marginBottom_; }
  Extended MarginLeft() const { return marginLeft_; }
  Extended MarginRight() const { return marginRight_; }

  void SetOrientation(PageOrientation o) { orientation_ = o; }
  // Switching to the user-defined kind starts from the current extent.
  void SetPaperKind(uint8_t kind);
  void SetMarginTop(Extended v) { marginTop_ = v; }
  void SetMarginBottom(Extended v) { marginBottom_ = v; }
  void SetMarginLeft(Extended v) { marginLeft_ = v; }
  void SetMarginRight(Extended v) { marginRight_ = v; }
  // Stores a page extent as read or entered.  For the user-defined kind it
  // becomes the user's size in the current orientation.
  void SetPageWidth(Extended v);
  void SetPageHeight(Extended v);

  // Recomputes the page extent.  printerPaper is the current printer's
  // physical page in 0.1 mm in portrait, or nothing without a printer.
  // Numbers outside the paper table count as the printer kind.
  void Recompute(std::optional<PaperSize> printerPaper);

  // The whole sheet in 0.1 mm as printed (orientation applied).
  PaperSize Paper(std::optional<PaperSize> printerPaper) const;

  bool IsLandscape() const { return orientation_ == PageOrientation::Landscape; }

 private:
  PageOrientation orientation_ = PageOrientation::Portrait;
  uint8_t paperKind_ = 28;
  Extended pageWidth_ = 0;   // derived printable extent
  Extended pageHeight_ = 0;
  Extended userWidth_ = 0;   // user-defined size, portrait form
  Extended userHeight_ = 0;
  Extended marginTop_ = 130;
  Extended marginBottom_ = 130;
  Extended marginLeft_ = 150;
  Extended marginRight_ = 130;
};

}  // namespace vornak
