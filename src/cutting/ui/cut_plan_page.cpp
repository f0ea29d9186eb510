// The 下料优化 page.
#include "cutting/ui/cut_plan_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "cutting/cut_plan_book.h"
#include "cutting/cut_plan_table.h"
#include "cutting/cut_settings.h"
#include "cutting/cutting_texts.h"
#include "persist/object/user_prompt.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "reports/ui/report_window.h"
#include "uikit/qt_text.h"

namespace vornak {

using namespace cutting;


namespace {

QSpinBox* MillimetreBox(int maximum, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(0, maximum);
  box->setSingleStep(10);
  return box;
}

}  // namespace

CutPlanPage::CutPlanPage(QWidget* parent) : QWidget(parent), book_(std::make_unique<CutPlanBook>()) {
  auto* bar = new QHBoxLayout();
  bar->addWidget(new QLabel(ToQ(cutting::texts::kStockLabel), this));
  stock_ = new QLineEdit(this);
  stock_->setObjectName(QStringLiteral("stock"));
  stock_->setToolTip(ToQ(cutting::texts::kStockHint));
  stock_->setMinimumWidth(stock_->fontMetrics().horizontalAdvance(QStringLiteral("9000,12000:4350#40")));
  bar->addWidget(stock_, 2);
  bar->addWidget(new QLabel(ToQ(cutting::texts::kKerfLabel), this));
  kerf_ = MillimetreBox(100, this);
  kerf_->setSingleStep(1);
  bar->addWidget(kerf_);
  bar->addWidget(new QLabel(ToQ(cutting::texts::kMinOffcutLabel), this));
  minOffcut_ = MillimetreBox(12000, this);
  bar->addWidget(minOffcut_);
  keepOffcuts_ = new QCheckBox(ToQ(cutting::texts::kKeepOffcutsLabel), this);
  bar->addWidget(keepOffcuts_);
  plan_ = new QPushButton(ToQ(cutting::texts::kPlanButton), this);
  plan_->setObjectName(QStringLiteral("plan"));
  bar->addWidget(plan_);
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("summary"));
  summary_->setMinimumWidth(0);
  summary_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  bar->addWidget(summary_, 3);
  connect(plan_, &QPushButton::clicked, this, [this] { PlanNow(); });
  connect(stock_, &QLineEdit::returnPressed, this, [this] { PlanNow(); });

  report_ = new ReportWindow(this);
  report_->SetTable(&book_->Table());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(bar);
  layout->addWidget(report_, 1);
  ShowOptions();
}

CutPlanPage::~CutPlanPage() {
  report_->blockSignals(true);
  report_->SetTable(nullptr);
}

void CutPlanPage::SetRows(const TGjCustomProject* project, const TGjylbList* rows, const std::string& item,
                          std::vector<cutting::FloorRows> floors) {
  book_->SetRows(project, rows, item, std::move(floors));
  ShowOptions();
  summary_->clear();
  if (!book_->ProjectOptionsError().empty()) summary_->setText(ToQ(book_->ProjectOptionsError()));
  if (isVisible()) PlanBook();
  report_->ShowPage(PageStep::First);
}

void CutPlanPage::RelayOut() {
  book_->Table().RebuildLayout();
  report_->SetTable(&book_->Table());
}

void CutPlanPage::ShowOptions() {
  const CutOptions& options = book_->Options();
  stock_->setText(ToQ(StockListText(options.stock)));
  kerf_->setValue(options.kerf);
  minOffcut_->setValue(options.minOffcut);
  keepOffcuts_->setChecked(options.keepOffcuts);
}

bool CutPlanPage::PlanNow() {
  CutOptions options = book_->Options();
  try {
    options.stock = ParseStockList(FromQ(stock_->text()));
  } catch (const Error& e) {
    CurrentPrompt().ShowError(e.what());
    return false;
  }
  options.kerf = kerf_->value();
  options.minOffcut = minOffcut_->value();
  options.keepOffcuts = keepOffcuts_->isChecked();
  book_->SetOptions(std::move(options));
  return PlanBook();
}

bool CutPlanPage::PlanBook() {
  try {
    book_->Plan();
  } catch (const Error& e) {
    CurrentPrompt().ShowError(e.what());
    return false;
  }
  const FloorsTotal total = book_->Total();
  std::string text = FormatMessage(cutting::texts::kPlanSummary, std::to_string(total.boughtBars).c_str(),
                                   WasteAmountText(total.sum).c_str());
  if (book_->UnplacedPieces() > 0)
    text += FormatMessage(cutting::texts::kUnplacedSummary, std::to_string(book_->UnplacedPieces()).c_str());
  summary_->setText(ToQ(text));
  report_->ShowPage(PageStep::First);
  return true;
}

void CutPlanPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (book_->Stale()) PlanBook();
}

}  // namespace vornak
