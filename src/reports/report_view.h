// TReportView: the view of a report document.  It shows one page at its
// paper size: one unit is 0.1 mm at zoom 1 and y grows downwards, on the
// screen and on the printer alike.  A page smaller than the window sits in
// its middle.
#pragma once

#include "drawing/graphic_view.h"

namespace vornak {

class TRVCustomTable;
class TRVRootReport;

// A step of the page navigation.
enum class PageStep : uint8_t { First, Previous, Next, Last };

class TReportView : public TCustomGraphicView {
 public:
  // The document as a report, or null (no document or another kind).
  TRVRootReport* Report() const;
  TRVCustomTable* Table() const;

  // ---- pages of the document (0 and 0 without one)
  int PageCount() const;
  int CurrentPage() const;
  // Shows page n; a page outside 1 .. PageCount is ignored.
  void ShowPage(int page);
  void ShowPage(PageStep step);

  // A report is shown and printed at its paper size, whatever the paper
  // set-up of the document says.
  Extended GetPrintScale() const override { return 1.0L; }
  // Zoom 1 and the printable page in the middle of the printer's paper;
  // its top-left corner never leaves the paper.
  ViewMapping PrintMapping(const PrinterPage& page) const override;

  // Prints pages from .. to (cut to the page count; 0 .. 0: the current
  // page) on the current printer and shows the page that was shown before,
  // also when printing fails.  Throws the printer's error; a page that
  // fails to paint aborts the job (nothing is printed).  A report without
  // pages prints nothing: no job, no blank sheet.
  void PrintPages(int from, int to);
  // After the printer's set-up changed (a print dialog): the document takes
  // the printer's orientation, and a page extent that changed lays the
  // report out anew.  Nothing without a printer.
  void FollowPrinterSetup();

 protected:
  ViewMapping MappingAt(DevicePoint scroll) const override;
};

}  // namespace vornak
