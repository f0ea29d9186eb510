// CutPlanPage: the 下料优化 page beside the six tables: the stock lengths,
// kerf, minimum offcut and "余料留用" (from the project's common parameters,
// changed here for this plan only), the "优化" button, a line with the
// plan's bars and waste, and the report window of the plan's table, which
// pages, prints and exports as the tables do.  With "余料留用" a node of
// floors (or classes) is planned floor by floor, each floor's offcuts stock
// of the later ones, under a heading per floor.  The rows are planned when
// the page is shown, or on "优化"; a setting that cannot be used is shown
// as an error and the old plan stays.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "cutting/floor_plans.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vornak {

class ReportWindow;
class TGjCustomProject;
class TGjylbList;

namespace cutting {
class CutPlanBook;
}  // namespace cutting

class CutPlanPage : public QWidget {
  Q_OBJECT
 public:
  explicit CutPlanPage(QWidget* parent = nullptr);
  ~CutPlanPage() override;

  // As CutPlanBook::SetRows: the rows (not owned) are planned when the page
  // is next shown, at once when it is showing.
  void SetRows(const TGjCustomProject* project, const TGjylbList* rows, const std::string& item,
               std::vector<cutting::FloorRows> floors = {});
  // "优化": the settings typed are the plan's options, then it is planned.
  // False when a setting cannot be used (the error is shown).
  bool PlanNow();

  // The table laid out anew for the printer's page (after a page set-up).
  void RelayOut();

  cutting::CutPlanBook& Book() const { return *book_; }
  ReportWindow& Report() const { return *report_; }
  QLineEdit& StockEdit() const { return *stock_; }
  QSpinBox& KerfBox() const { return *kerf_; }
  QSpinBox& MinOffcutBox() const { return *minOffcut_; }
  QCheckBox& KeepOffcutsBox() const { return *keepOffcuts_; }
  QLabel& Summary() const { return *summary_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowOptions();
  // Plans the book and shows the plan; errors go to the prompt.
  bool PlanBook();

  std::unique_ptr<cutting::CutPlanBook> book_;
  QLineEdit* stock_;
  QSpinBox* kerf_;
  QSpinBox* minOffcut_;
  QCheckBox* keepOffcuts_;
  QPushButton* plan_;
  QLabel* summary_;
  ReportWindow* report_;
};

}  // namespace vornak
