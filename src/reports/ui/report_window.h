// ReportWindow: shows the pages of one table report.  A tool bar steps
// through the pages (first, previous, next, last, the page number), zooms
// (steps, a percentage, the page's width, the whole page), prints through
// the print dialog, shows the print preview and exports the table as text,
// CSV or XLSX; the mouse drags the table's column and row lines.  Errors
// are shown through the current prompt (error boxes in the program).
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "reports/report_view.h"

class QAction;
class QComboBox;
class QLabel;
class QPrinter;
class QSpinBox;
class QToolBar;

namespace vornak {

class QtPrinter;
class ReportViewWidget;
class TRVCustomTable;

class ReportWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ReportWindow(QWidget* parent = nullptr);
  ~ReportWindow() override;

  // Shows the table from its current page, the table tool current.  The
  // table is not owned; when it is destroyed first, the window shows
  // nothing.  Null shows nothing.
  void SetTable(TRVCustomTable* table);
  TRVCustomTable* Table() const;
  TReportView& View() const;
  ReportViewWidget& ViewWidget() const { return *viewWidget_; }
  QToolBar& ToolBar() const { return *toolBar_; }

  // ---- pages: the new page is shown from its top
  void ShowPage(int page);
  void ShowPage(PageStep step);

  // ---- zoom: 1 shows the paper at its size
  void SetZoom(double zoom);
  // The next larger or smaller of the zoom steps (25% .. 400%).
  void ZoomIn();
  void ZoomOut();
  void FitWidth();
  void FitPage();

  // ---- printing (the current printer when it is a QtPrinter, else the
  // window's own)
  // The print dialog, then the range it names: all pages, a range or the
  // page shown.  True when printed.
  bool Print();
  // Prints pages from .. to without a dialog (0 .. 0: the page shown);
  // an error is shown and the job dropped.  True when printed.
  bool PrintPages(int from, int to);
  // The print preview of the pages, laid out anew when the preview's page
  // set-up changes.
  void PrintPreview();

  // ---- export
  // The save dialog (text, CSV or XLSX; the extension typed, else the
  // filter chosen, decides), the question before replacing a file, the
  // export; an error is shown.  True when the file was written.
  bool ExportToFile();

 signals:
  // The page shown or the page count changed (0 and 0 without a table).
  void pageChanged(int current, int count);

 private:
  void BuildToolBar();
  QAction* AddCommand(const char* text, const QKeySequence& shortcut, std::function<void()> command);
  // Runs a change of the page; a new page is shown from its top.
  void ChangePage(const std::function<void()>& change);
  void ZoomChosen(int index);
  void ZoomTyped();
  // Page box, page count, zoom text and which commands can run, from the view.
  void SyncControls();
  QtPrinter& Printer();
  // Prints the range the printer was set to (the print dialog sets it).
  bool PrintChosenRange(const QPrinter& printer);

  ReportViewWidget* viewWidget_;
  QToolBar* toolBar_;
  QAction* firstPage_;
  QAction* previousPage_;
  QAction* nextPage_;
  QAction* lastPage_;
  QAction* print_;
  QAction* preview_;
  QAction* export_;
  QSpinBox* pageBox_;
  QLabel* pageCount_;
  QComboBox* zoomBox_;
  std::unique_ptr<QtPrinter> ownPrinter_;  // when the program installed none
  int shownPage_ = -1;  // what pageChanged last told
  int shownCount_ = -1;
};

}  // namespace vornak
