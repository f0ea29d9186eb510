// The class catalogue chooser.
#include "app/dialogs/class_chooser_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "persist/text/float_text.h"
#include "project/djlx_entry.h"
#include "project/fxgck_entry.h"
#include "project/sys_bak_data.h"
#include "shell/component_input_form.h"
#include "shell/shell_texts.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

namespace t = shell_texts;

// Catalogue cells can be selected but not edited, so the grid is only a list to pick from.
QTableWidgetItem* Cell(const std::string& text) {
  auto* cell = new QTableWidgetItem(ToQ(text));
  cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return cell;
}

}  // namespace

ClassChooserDialog::ClassChooserDialog(const TDjlxk& splices, QWidget* parent)
    : QDialog(parent), pages_(new QTabWidget(this)), splice_(new QComboBox(this)), threshold_(new QLineEdit(this)) {
  setWindowTitle(ToQ(t::kClassChooserCaption));
  setObjectName(QStringLiteral("ClassChooser"));
  TSysBakData& catalogue = SysBakData();
  // Page i shows tables[i] under the title kCataloguePages[i]. The loop is bounded by the title
  // list, so that list must not hold more than these four tables.
  const TFxgck* tables[] = {&catalogue.FxZtjgk(), &catalogue.FxLxgjk(), &catalogue.FxgcBak(), &catalogue.FxZdyk()};
  for (size_t i = 0; i < t::kCataloguePages.size(); ++i) AddPage(*tables[i], ToQ(t::kCataloguePages[i]));

  splice_->setObjectName(QStringLiteral("spliceType"));
  // The empty first item means no splice type was chosen. It has no leading number, so SpliceType
  // returns 0 for it.
  splice_->addItem(QString());
  for (int i = 0; i < splices.Count(); ++i) {
    const TDjlxEntry& type = *splices.Entry(i);
    // Items read "lx: name" so that SpliceType can recover the type number from the text before
    // the colon.
    splice_->addItem(ToQ(std::to_string(type.lx()) + ": " + type.Name()));
  }
  threshold_->setObjectName(QStringLiteral("threshold"));
  // Typed thresholds are limited to 0 to 100 with one decimal. An empty field is read as 0 by
  // Threshold.
  threshold_->setValidator(new QDoubleValidator(0, 100, 1, threshold_));
  auto* row = new QHBoxLayout();
  row->addWidget(new QLabel(ToQ(t::kThresholdBefore)));
  row->addWidget(threshold_);
  row->addWidget(new QLabel(ToQ(t::kThresholdAfter)));
  row->addWidget(splice_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addLayout(row);
  layout->addWidget(buttons);
  resize(560, 420);
}

ClassChooserDialog::~ClassChooserDialog() = default;

void ClassChooserDialog::AddPage(const TFxgck& table, const QString& title) {
  // The grid is created without a parent; addTab reparents it to the tab widget, which then owns
  // it.
  auto* grid = new QTableWidget(table.Count(), 5);
  grid->setHorizontalHeaderLabels({QStringLiteral("编号"), QStringLiteral("名称"), QStringLiteral("定额编号"),
                                   QStringLiteral("保护层"), QStringLiteral("接头类型")});
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->verticalHeader()->hide();
  for (int i = 0; i < table.Count(); ++i) {
    const TFXGCKEntry& entry = *table.Entry(i);
    grid->setItem(i, 0, Cell(std::to_string(entry.Fxgcdh())));
    grid->setItem(i, 1, Cell(entry.Fxgcmc()));
    grid->setItem(i, 2, Cell(entry.Dedh()));
    grid->setItem(i, 3, Cell(FloatToStr(entry.Bhchd())));
    // The splice column shows the splice type number and its name separated by a space.
    grid->setItem(i, 4, Cell(std::to_string(entry.Djlx()) + " " + entry.DjMc()));
  }
  // A double click on any cell accepts the dialog. The clicked row is then the grid's current row,
  // which Chosen reads.
  connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
  pages_->addTab(grid, title);
  // tables_ grows in the same order as the tabs, so a tab index is also an index into tables_.
  tables_.push_back(&table);
}

const TFXGCKEntry* ClassChooserDialog::Chosen() const {
  int page = pages_->currentIndex();
  auto* grid = qobject_cast<QTableWidget*>(pages_->currentWidget());
  // The result is null when there is no page, when the current page is not a grid, or when no row
  // is current.
  if (page < 0 || !grid || grid->currentRow() < 0) return nullptr;
  return tables_[static_cast<size_t>(page)]->Entry(grid->currentRow());
}

int ClassChooserDialog::SpliceType() const {
  // The number before the item text's colon is the type. When LeadingNumber finds none, as for the
  // empty first item, 0 comes back, which means the class's own type.
  return ComponentInputForm::LeadingNumber(FromQ(splice_->currentText())).value_or(0);
}

double ClassChooserDialog::Threshold() const { return threshold_->text().toDouble(); }

}  // namespace vornak
