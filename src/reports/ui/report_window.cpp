// The report window: its tool bar, page steps, zoom, printing and export.
#include "reports/ui/report_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>

#include "uikit/busy_cursor.h"
#include "uikit/qt_text.h"
#include "drawing/drawing_services.h"
#include "drawing/ui/qt_printer.h"
#include "persist/text/format.h"
#include "persist/object/user_prompt.h"
#include "reports/custom_table.h"
#include "reports/report_texts.h"
#include "reports/table_export.h"
#include "reports/ui/report_view_widget.h"

namespace vornak {
namespace t = report_texts;
namespace {


constexpr double kZoomSteps[] = {0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 3, 4};
// The zoom box's entries after the steps, by what they hold as data.
constexpr double kFitWidthChoice = -1;
constexpr double kFitPageChoice = -2;
// A zoom typed into the box is kept within these.
constexpr double kSmallestZoom = 0.05;
constexpr double kLargestZoom = 10;
// Zooms this close count as the same step.
constexpr double kZoomTolerance = 1e-6;

struct ExportChoice {
  const char* filter;  // "description|pattern"
  const char* extension;
  TableFileFormat format;
};

constexpr ExportChoice kExportChoices[] = {
    {t::kTextFileFilter, t::kTextFileExtension, TableFileFormat::Text},
    {t::kCsvFileFilter, t::kCsvFileExtension, TableFileFormat::Csv},
    {t::kXlsxFileFilter, t::kXlsxFileExtension, TableFileFormat::Xlsx},
    {t::kPdfFileFilter, t::kPdfFileExtension, TableFileFormat::Pdf},
};

// A filter as Qt shows it: its description, which names its pattern.
QString FilterDescription(const ExportChoice& choice) { return ToQ(choice.filter).section('|', 0, 0); }

const ExportChoice& ChoiceOfFilter(const QString& description) {
  for (const ExportChoice& choice : kExportChoices) {
    if (FilterDescription(choice) == description) return choice;
  }
  return kExportChoices[0];
}

QString ZoomText(double zoom) {
  return ToQ(Format(t::kZoomPercent, {static_cast<int>(std::lround(zoom * 100))}));
}

}  // namespace

ReportWindow::ReportWindow(QWidget* parent) : QWidget(parent) {
  viewWidget_ = new ReportViewWidget(this);
  toolBar_ = new QToolBar(this);
  BuildToolBar();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolBar_);
  layout->addWidget(viewWidget_, 1);
  connect(viewWidget_, &ReportViewWidget::contentChanged, this, &ReportWindow::SyncControls);
  SyncControls();
}

ReportWindow::~ReportWindow() {
  disconnect(viewWidget_, nullptr, this, nullptr);
  View().SetDocument(nullptr);
}

TReportView& ReportWindow::View() const { return viewWidget_->ReportView(); }

TRVCustomTable* ReportWindow::Table() const { return View().Table(); }

void ReportWindow::SetTable(TRVCustomTable* table) {
  TReportView& view = View();
  view.SetDocument(table);
  if (table) view.SetTool(t::kTableToolName);
  view.ScrollTo({0, 0});
  SyncControls();
}

// ---- tool bar

QAction* ReportWindow::AddCommand(const char* text, const QKeySequence& shortcut, std::function<void()> command) {
  QAction* action = toolBar_->addAction(ToQ(text));
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(action);
  connect(action, &QAction::triggered, this, [command = std::move(command)] { command(); });
  return action;
}

void ReportWindow::BuildToolBar() {
  firstPage_ = AddCommand(t::kFirstPage, QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { ShowPage(PageStep::First); });
  previousPage_ = AddCommand(t::kPreviousPage, QKeySequence(Qt::Key_PageUp), [this] { ShowPage(PageStep::Previous); });
  pageBox_ = new QSpinBox(toolBar_);
  pageBox_->setPrefix(ToQ(t::kPagePrefix));
  pageBox_->setSuffix(ToQ(t::kPageSuffix));
  pageBox_->setKeyboardTracking(false);
  toolBar_->addWidget(pageBox_);
  connect(pageBox_, &QSpinBox::valueChanged, this, [this](int page) { ShowPage(page); });
  pageCount_ = new QLabel(toolBar_);
  toolBar_->addWidget(pageCount_);
  nextPage_ = AddCommand(t::kNextPage, QKeySequence(Qt::Key_PageDown), [this] { ShowPage(PageStep::Next); });
  lastPage_ = AddCommand(t::kLastPage, QKeySequence(Qt::CTRL | Qt::Key_End), [this] { ShowPage(PageStep::Last); });
  toolBar_->addSeparator();

  AddCommand(t::kZoomOut, QKeySequence::ZoomOut, [this] { ZoomOut(); });
  zoomBox_ = new QComboBox(toolBar_);
  zoomBox_->setEditable(true);
  zoomBox_->setInsertPolicy(QComboBox::NoInsert);
  for (double zoom : kZoomSteps) zoomBox_->addItem(ZoomText(zoom), zoom);
  zoomBox_->addItem(ToQ(t::kFitWidth), kFitWidthChoice);
  zoomBox_->addItem(ToQ(t::kFitPage), kFitPageChoice);
  toolBar_->addWidget(zoomBox_);
  connect(zoomBox_, &QComboBox::activated, this, &ReportWindow::ZoomChosen);
  connect(zoomBox_->lineEdit(), &QLineEdit::returnPressed, this, &ReportWindow::ZoomTyped);
  AddCommand(t::kZoomIn, QKeySequence::ZoomIn, [this] { ZoomIn(); });
  toolBar_->addSeparator();

  print_ = AddCommand(t::kPrint, QKeySequence::Print, [this] { Print(); });
  preview_ = AddCommand(t::kPrintPreview, QKeySequence(), [this] { PrintPreview(); });
  export_ = AddCommand(t::kExport, QKeySequence(), [this] { ExportToFile(); });
}

void ReportWindow::SyncControls() {
  const TReportView& view = View();
  const int count = view.PageCount();
  const int current = view.CurrentPage();
  {
    QSignalBlocker quiet(pageBox_);
    pageBox_->setRange(std::min(1, count), count);
    pageBox_->setValue(current);
    pageBox_->setEnabled(count > 1);
  }
  pageCount_->setText(ToQ(Format(t::kPageCount, {count})));
  firstPage_->setEnabled(current > 1);
  previousPage_->setEnabled(current > 1);
  nextPage_->setEnabled(current < count);
  lastPage_->setEnabled(current < count);
  print_->setEnabled(count > 0);
  preview_->setEnabled(count > 0);
  export_->setEnabled(Table() != nullptr);
  if (!zoomBox_->lineEdit()->hasFocus()) zoomBox_->lineEdit()->setText(ZoomText(static_cast<double>(view.Zoom())));
  if (current != shownPage_ || count != shownCount_) {
    shownPage_ = current;
    shownCount_ = count;
    emit pageChanged(current, count);
  }
}

// ---- pages

void ReportWindow::ShowPage(int page) {
  ChangePage([&] { View().ShowPage(page); });
}

void ReportWindow::ShowPage(PageStep step) {
  ChangePage([&] { View().ShowPage(step); });
}

void ReportWindow::ChangePage(const std::function<void()>& change) {
  TReportView& view = View();
  const int before = view.CurrentPage();
  change();
  if (view.CurrentPage() != before) view.ScrollTo({view.ScrollPos().x, 0});
  SyncControls();
}

// ---- zoom

void ReportWindow::SetZoom(double zoom) {
  View().SetZoom(std::clamp(zoom, kSmallestZoom, kLargestZoom));
  SyncControls();
}

void ReportWindow::ZoomIn() {
  const double zoom = static_cast<double>(View().Zoom());
  for (double step : kZoomSteps) {
    if (step > zoom + kZoomTolerance) return SetZoom(step);
  }
}

void ReportWindow::ZoomOut() {
  const double zoom = static_cast<double>(View().Zoom());
  for (auto step = std::rbegin(kZoomSteps); step != std::rend(kZoomSteps); ++step) {
    if (*step < zoom - kZoomTolerance) return SetZoom(*step);
  }
}

void ReportWindow::FitWidth() {
  View().FitToWidth();
  SyncControls();
}

void ReportWindow::FitPage() {
  View().FitToWindow();
  SyncControls();
}

void ReportWindow::ZoomChosen(int index) {
  const double choice = zoomBox_->itemData(index).toDouble();
  if (choice == kFitWidthChoice) FitWidth();
  else if (choice == kFitPageChoice) FitPage();
  else SetZoom(choice);
  viewWidget_->setFocus();
}

// "150%", "150" or "150 %": that percentage; anything else shows the
// zoom as it is.
void ReportWindow::ZoomTyped() {
  QString text = zoomBox_->lineEdit()->text();
  text.remove('%');
  bool number = false;
  const double percent = text.trimmed().toDouble(&number);
  viewWidget_->setFocus();
  if (number && percent > 0) SetZoom(percent / 100);
  else SyncControls();
}

// ---- printing

QtPrinter& ReportWindow::Printer() {
  if (auto* installed = dynamic_cast<QtPrinter*>(&CurrentPrinter())) return *installed;
  if (!ownPrinter_) ownPrinter_ = std::make_unique<QtPrinter>();
  return *ownPrinter_;
}

bool ReportWindow::PrintPages(int from, int to) {
  if (View().PageCount() == 0) return false;
  PrinterScope scope(Printer());
  try {
    BusyCursor busy;
    View().PrintPages(from, to);
    return true;
  } catch (const std::exception& e) {
    CurrentPrompt().ShowError(e.what());
    return false;
  }
}

// The page set-up may have changed with the printer: the report follows it
// before the range is read, so that "all pages" counts the new pages.
bool ReportWindow::PrintChosenRange(const QPrinter& printer) {
  PrinterScope scope(Printer());
  View().FollowPrinterSetup();
  switch (printer.printRange()) {
    case QPrinter::PageRange: return PrintPages(printer.fromPage(), printer.toPage());
    case QPrinter::CurrentPage: return PrintPages(0, 0);
    default: return PrintPages(1, View().PageCount());
  }
}

bool ReportWindow::Print() {
  TRVCustomTable* table = Table();
  if (!table || View().PageCount() == 0) return false;
  QtPrinter& printer = Printer();
  printer.SetOrientation(table->Page().Orientation());
  QPrintDialog dialog(&printer.Printer(), this);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                    QAbstractPrintDialog::PrintCurrentPage);
  dialog.setMinMax(1, View().PageCount());
  dialog.setFromTo(1, View().PageCount());
  if (dialog.exec() != QDialog::Accepted) return false;
  return PrintChosenRange(printer.Printer());
}

void ReportWindow::PrintPreview() {
  TRVCustomTable* table = Table();
  if (!table || View().PageCount() == 0) return;
  QtPrinter& printer = Printer();
  printer.SetOrientation(table->Page().Orientation());
  printer.Printer().setPrintRange(QPrinter::AllPages);
  QPrintPreviewDialog dialog(&printer.Printer(), this);
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* target) { PrintChosenRange(*target); });
  dialog.exec();
}

// ---- export

bool ReportWindow::ExportToFile() {
  TRVCustomTable* table = Table();
  if (!table) return false;
  QFileDialog dialog(this, ToQ(t::kExportTitle));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);  // asked below, in the system's words
  QStringList filters;
  for (const ExportChoice& choice : kExportChoices) filters << FilterDescription(choice);
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(ToQ(kExportChoices[0].extension));
  connect(&dialog, &QFileDialog::filterSelected, &dialog,
          [&dialog](const QString& filter) { dialog.setDefaultSuffix(ToQ(ChoiceOfFilter(filter).extension)); });
  if (!table->Heading().empty()) dialog.selectFile(ToQ(table->Heading()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const std::filesystem::path path(dialog.selectedFiles().front().toStdString());
  const TableFileFormat format = TableFileFormatOf(path).value_or(ChoiceOfFilter(dialog.selectedNameFilter()).format);
  BusyCursor busy;
  return ExportTableAsked(*table, path, format);
}

}  // namespace vornak
