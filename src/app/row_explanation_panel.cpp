// The explanation panel of the 配筋表 page.
#include "app/row_explanation_panel.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "calc/bar_spec.h"
#include "calc/gjylb_entry.h"
#include "calc/gjylb_list.h"
#include "calc/row_recalculation.h"
#include "persist/text/float_text.h"
#include "uikit/qt_text.h"

namespace vornak {

namespace {

namespace t = app_texts;

// A row as the list shows it: number, component, figure, bar, cut length
// and remark.
QString RowText(int number, const TGjylbEntry& row) {
  std::string bar;
  if (const char letter = GradeLetter(row.Gh())) bar += letter;
  bar += FloatToStr(row.TxZj());
  return ToQ(std::to_string(number) + "  " + row.Gjbh() + "  " + row.Gjtbh() + "  " + bar + "  " +
             std::to_string(row.Dlcd()) + "  " + row.Bz());
}

}  // namespace

RowExplanationPanel::RowExplanationPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("rowExplanation"));
  caption_ = new QLabel(ToQ(t::kExplanationPanel), this);
  auto* split = new QSplitter(Qt::Vertical, this);
  rowList_ = new QListWidget(split);
  rowList_->setObjectName(QStringLiteral("explainedRows"));
  text_ = new QPlainTextEdit(split);
  text_->setObjectName(QStringLiteral("explanationText"));
  text_->setReadOnly(true);
  // Long formulas and term lines wrap: the panel is narrower than they are.
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text_->setTabStopDistance(8 * text_->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
  text_->setPlaceholderText(ToQ(t::kExplanationHint));
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(caption_);
  layout->addWidget(split);
  connect(rowList_, &QListWidget::currentRowChanged, this, &RowExplanationPanel::Explain);
}

void RowExplanationPanel::SetRows(TGjProject* project, const TGjylbList* rows) {
  project_ = project;
  rows_ = rows;
  const QSignalBlocker quiet(rowList_);
  rowList_->clear();
  text_->clear();
  if (!rows_) return;
  for (int i = 0; i < rows_->Count(); ++i) {
    if (const TGjylbEntry* row = rows_->Row(i)) rowList_->addItem(RowText(i + 1, *row));
  }
}

void RowExplanationPanel::SetCurrentRow(int index) { rowList_->setCurrentRow(index); }

int RowExplanationPanel::CurrentRow() const { return rowList_->currentRow(); }

QString RowExplanationPanel::Explanation() const { return text_->toPlainText(); }

void RowExplanationPanel::Explain(int index) {
  const TGjylbEntry* row = rows_ && index >= 0 && index < rows_->Count() ? rows_->Row(index) : nullptr;
  if (!row || !project_) {
    text_->clear();
    return;
  }
  const std::string text = ExplainRowByRecalculating(*project_, *row);
  text_->setPlainText(ToQ(text.empty() ? std::string(t::kNotExplained) : text));
}

}  // namespace vornak
