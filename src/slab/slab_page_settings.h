// SlabPageSettings: the slab editor's page set-up -- paper, orientation,
// the user-defined print area, margins and the page view's zoom.  The
// program keeps it across editors and runs (in its settings file); a slab
// file never holds it.  Every editor starts from RememberedSlabPage() and
// leaves its page set-up there.
#pragma once

#include <cstdint>

#include "persist/text/extended.h"

namespace vornak {

class IniFile;
class TDocument;

struct SlabPageSettings {
  uint8_t paperKind = 28;    // the paper table's kind
  uint8_t orientation = 0;   // 0 portrait, 1 landscape
  Extended pageWidth = 0;    // print area of the user-defined paper, 0.1 mm
  Extended pageHeight = 0;
  Extended marginTop = 130;  // 0.1 mm
  Extended marginBottom = 130;
  Extended marginLeft = 150;
  Extended marginRight = 130;
  Extended pageZoom = 1;     // the page view's zoom

  // The page set-up of a document and the page view's zoom.
  static SlabPageSettings Of(const TDocument& doc, Extended pageZoom);
  // Sets the document's page set-up (the zoom is the caller's).
  void ApplyTo(TDocument& doc) const;

  // Section "图形页面"; a missing or unusable value keeps its start value.
  void Read(const IniFile& ini);
  void Write(IniFile& ini) const;

  bool operator==(const SlabPageSettings&) const = default;
};

// The process's page set-up for the next slab editor.
SlabPageSettings& RememberedSlabPage();

}  // namespace vornak
