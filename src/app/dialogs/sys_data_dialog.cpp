// The system data dialog: grids over the working copy's tables, plain
// fields for its texts and options, written back on OK.
#include "app/dialogs/sys_data_dialog.h"

#include <algorithm>
#include <optional>
#include <set>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "grid/property_adapter.h"
#include "grid/ui/grid_table_model.h"
#include "persist/text/format.h"
#include "project/cysz_line.h"
#include "project/sys_ini_data.h"
#include "project/sysdata_store.h"
#include "persist/object/user_prompt.h"
#include "project/sys_table_columns.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

using namespace app_texts;

// An option of the page "计算设置": its label, the names of its values 0, 1,
// ... and the property.
struct IntOption {
  // Shown as the row's label on the page.
  std::string_view label;
  // A name's position is the stored value: for 取整方式, "尾数进位" stands for 1.
  std::vector<std::string_view> names;
  // The getter and setter are member pointers, applied to the dialog's data_.
  int32_t (TSysIniData::*get)() const;
  void (TSysIniData::*set)(int32_t);
};

// The table is built once, on the first call, and shared by every dialog.
const std::vector<IntOption>& IntOptions() {
  static const std::vector<IntOption> options = {
      {"计算方式:", {"几何尺寸", "下料尺寸"}, &TSysIniData::CalcType, &TSysIniData::SetCalcType},
      {"板钢筋统计:", {"合并处理", "明细"}, &TSysIniData::GjylbType, &TSysIniData::SetGjylbType},
      {"取整方式:", {"四舍五入", "尾数进位"}, &TSysIniData::MakeIntType, &TSysIniData::SetMakeIntType},
      {"平法梁缺省:", {"00(96)G101", "中南标", "03G101-1"}, &TSysIniData::PFLIniType, &TSysIniData::SetPFLIniType},
      {"平法梁负筋长度参数:", {"含支座", "不含支座"}, &TSysIniData::PFLFjCsType, &TSysIniData::SetPFLFjCsType},
      {"平法梁底筋连通:", {"不连通", "能通则通"}, &TSysIniData::PFLDjTcType, &TSysIniData::SetPFLDjTcType},
      {"剪力墙水平筋个数:", {"扣加筋", "不扣加筋"}, &TSysIniData::JlqJjJsType, &TSysIniData::SetJlqJjJsType},
      {"集水坑缺省:", {"有放射筋", "无放射筋"}, &TSysIniData::JSKIniType, &TSysIniData::SetJSKIniType},
      {"分批搭接缺省:", {"是", "否"}, &TSysIniData::FpDjIniType, &TSysIniData::SetFpDjIniType},
      {"板筋深入梁内长度计算：", {"按锚固值", "伸到远端"}, &TSysIniData::BanJmgJsType,
       &TSysIniData::SetBanJmgJsType},
  };
  return options;
}

// The list, the class of its rows and the columns shown, per grid.
struct GridSource {
  TRvUndoSavePersistentList& list;
  const ClassInfo& itemClass;
  // columns points at a table of count entries, in the order and with the captions the grid shows.
  const TableColumn* columns;
  size_t count;
};

// kTwistedWeights, and kGridCount, which is no real grid, both fall through to NGjbzbk. That list
// is shown with the same columns as the plain weight table.
GridSource SourceOf(TSysIniData& data, SysDataDialog::Grid grid) {
  switch (grid) {
    case SysDataDialog::kFloors:
      return {data.Csbhk(), TCSBHEntry::StaticClassInfo(), kFloorColumns.data(), kFloorColumns.size()};
    case SysDataDialog::kClasses:
      return {data.Fxgck(), TFXGCKEntry::StaticClassInfo(), kClassColumns.data(), kClassColumns.size()};
    case SysDataDialog::kSplices:
      return {data.Djlxk(), TDjlxEntry::StaticClassInfo(), kSpliceColumns.data(), kSpliceColumns.size()};
    case SysDataDialog::kWeights:
      return {data.Gjbzbk(), TBzbEntry::StaticClassInfo(), kWeightColumns.data(), kWeightColumns.size()};
    case SysDataDialog::kTwistedWeights:
    case SysDataDialog::kGridCount:
      break;
  }
  return {data.NGjbzbk(), TBzbEntry::StaticClassInfo(), kWeightColumns.data(), kWeightColumns.size()};
}

// The lines are joined with '\n' for a plain text edit; LinesOf below splits them back.
QString Lines(const TRvStringList& list) {
  QStringList lines;
  for (const std::string& line : list.Lines()) lines << ToQ(line);
  return lines.join(QLatin1Char('\n'));
}

// Trailing empty lines are dropped, so a final newline adds no blank entry, but blank lines inside
// are kept: "a\n\nb\n\n" gives {"a", "", "b"}.
std::vector<std::string> LinesOf(const QPlainTextEdit& edit) {
  std::vector<std::string> lines;
  for (const QString& line : edit.toPlainText().split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The first key that two rows of the list share, if any: the tables find
// a floor, a class or a splice type by it.
template <class Entry, class Key>
std::optional<int64_t> SharedKey(const TRvUndoSavePersistentList& list, Key (Entry::*key)() const) {
  // Keys are widened to int64_t. insert().second is false on a repeat, so the key of the second
  // row holding it is returned. Rows that ItemAs does not yield as Entry are skipped.
  std::set<int64_t> seen;
  for (int i = 0; i < list.Count(); ++i) {
    if (const Entry* entry = list.ItemAs<Entry>(i); entry && !seen.insert((entry->*key)()).second)
      return (entry->*key)();
  }
  return std::nullopt;
}

// The floors shown by number (1, 2, 10), whatever order the list keeps
// them in (it sorts them as text).
class NumericOrder : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  // Two numbers compare as numbers, so "2" < "10". A number sorts before any text. Two texts
  // compare as strings.
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
    const QString a = left.data(Qt::DisplayRole).toString(), b = right.data(Qt::DisplayRole).toString();
    bool aNumber = false, bNumber = false;
    const qlonglong x = a.toLongLong(&aNumber), y = b.toLongLong(&bNumber);
    if (aNumber && bNumber) return x < y;
    if (aNumber != bNumber) return aNumber;  // numbers before texts
    return a < b;
  }
};

// A cell of the grid's model as the view shows it (through its sorting).
QModelIndex ShownIndex(const QTableView& view, const QModelIndex& index) {
  // Only the floor grid sits behind a proxy; for the others qobject_cast yields null and the index
  // passes unchanged.
  auto* proxy = qobject_cast<QSortFilterProxyModel*>(view.model());
  return proxy ? proxy->mapFromSource(index) : index;
}

QModelIndex SourceIndex(const QTableView& view, const QModelIndex& index) {
  auto* proxy = qobject_cast<QSortFilterProxyModel*>(view.model());
  return proxy ? proxy->mapToSource(index) : index;
}

}  // namespace

// Commit selects a tab by Page value, so the addTab calls must stay in the order of the Page enum.
SysDataDialog::SysDataDialog(TSysIniData& data, std::string_view caption, QWidget* parent)
    : QDialog(parent), data_(data), pages_(new QTabWidget(this)), status_(new QLabel(this)) {
  setWindowTitle(ToQ(caption));
  setObjectName(QStringLiteral("SysDataDialog"));
  pages_->addTab(BuildDescriptionPage(), ToQ(kSysDataPages[kDescriptionPage]));
  pages_->addTab(BuildGridPage({kFloors}, kGradeNote), ToQ(kSysDataPages[kFloorPage]));
  pages_->addTab(BuildGridPage({kClasses, kSplices}, kSpliceNote), ToQ(kSysDataPages[kClassPage]));
  pages_->addTab(BuildCalcSettingsPage(), ToQ(kSysDataPages[kCalcSettingsPage]));
  pages_->addTab(BuildParameterPage(), ToQ(kSysDataPages[kCalcParamPage]));
  pages_->addTab(BuildGridPage({kWeights, kTwistedWeights}, {}), ToQ(kSysDataPages[kWeightPage]));
  pages_->addTab(BuildTextsPage(), ToQ(kSysDataPages[kTextsPage]));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The working copy becomes what new projects start from.
  QPushButton* defaults = buttons->addButton(ToQ(kSaveAsDefaults), QDialogButtonBox::ActionRole);
  // Commit runs first, and on failure the status already names the reason, so nothing is saved. On
  // success the status shows the path that SaveProgramSysData returns. An exception is shown as an
  // error, and the dialog stays open.
  connect(defaults, &QPushButton::clicked, this, [this] {
    if (!Commit()) return;
    try {
      status_->setText(ToQ(Format(kSavedAsDefaults, {SaveProgramSysData(data_).string()})));
    } catch (const std::exception& e) {
      CurrentPrompt().ShowError(e.what());
    }
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addWidget(status_);
  layout->addWidget(buttons);
  resize(960, 560);
}

SysDataDialog::~SysDataDialog() {
  // The models go before the adapters they show.
  for (QTableView* view : views_) {
    // Each view is detached before its model is deleted. The adapters, held by unique_ptr, outlive
    // the models because they are destroyed after this body.
    if (view) view->setModel(nullptr);
  }
  for (GridTableModel* model : models_) delete model;
}

// Each field registers a writer. Edits reach the description only when Commit runs the writers.
QWidget* SysDataDialog::BuildDescriptionPage() {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  TProjectDescription& description = data_.Gcsm();
  using Getter = const std::string& (TProjectDescription::*)() const;
  using Setter = void (TProjectDescription::*)(const std::string&);
  const std::array<std::pair<Getter, Setter>, 4> fields = {{
      {&TProjectDescription::GcMc, &TProjectDescription::SetGcMc},
      {&TProjectDescription::Jsdw, &TProjectDescription::SetJsdw},
      {&TProjectDescription::Sgdw, &TProjectDescription::SetSgdw},
      {&TProjectDescription::Rq, &TProjectDescription::SetRq},
  }};
  for (size_t i = 0; i < fields.size(); ++i) {
    auto* edit = new QLineEdit(ToQ((description.*fields[i].first)()), page);
    form->addRow(ToQ(kDescriptionLabels[i]), edit);
    // The writer keeps a reference into data_, the edit's pointer and a copy of the setter.
    writers_.push_back([&description, edit, set = fields[i].second] {
      (description.*set)(edit->text().toStdString());
    });
  }
  auto* remarks = new QPlainTextEdit(Lines(description.Bz()), page);
  form->addRow(ToQ(kRemarksLabel), remarks);
  // The remarks are replaced by a fresh list built from the edit's lines.
  writers_.push_back([&description, remarks] {
    TRvStringList lines;
    lines.SetLines(LinesOf(*remarks));
    description.SetBz(lines);
  });
  return page;
}

QWidget* SysDataDialog::BuildGridPage(std::initializer_list<Grid> grids, std::string_view note) {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  auto* row = new QHBoxLayout();
  // In a row, the splice grid gets stretch 2 and the other grids 5.
  for (Grid grid : grids) row->addWidget(BuildGrid(grid), grid == kSplices ? 2 : 5);
  layout->addLayout(row);
  if (!note.empty()) layout->addWidget(new QLabel(ToQ(note), page));
  return page;
}

// A grid of the list's rows showing the table's columns in their order and
// captions ("|" gives a second header line), with buttons to add and delete.
QWidget* SysDataDialog::BuildGrid(Grid grid) {
  // A table column is shown only if the adapter finds its field. Entries it cannot find are
  // skipped without notice.
  GridSource source = SourceOf(data_, grid);
  auto adapter = std::make_unique<PropertyGridAdapter>(source.list, source.itemClass);
  std::vector<int> shown;
  std::vector<int> widths;  // the table's width of each shown column
  for (size_t i = 0; i < source.count; ++i) {
    if (std::optional<int> column = adapter->ColumnOf(source.columns[i].field)) {
      std::string caption(source.columns[i].caption);
      // Only the first '|' becomes a line break: "A|B|C" gives "A\nB|C".
      if (size_t bar = caption.find('|'); bar != std::string::npos) caption[bar] = '\n';
      adapter->SetCaption(*column, caption);
      shown.push_back(*column);
      widths.push_back(source.columns[i].width);
    }
  }
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(ToQ(kSysGridTitles[grid]), box));
  auto* view = new QTableView(box);
  view->setObjectName(ToQ(kSysGridTitles[grid]));
  // The model refers to the adapter. Moving the unique_ptr into adapters_ later keeps the same
  // object, so the reference stays valid.
  auto* model = new GridTableModel(*adapter);
  // Only the floor grid is sorted numerically, by its Csh column. If the adapter has no Csh
  // column, the model is shown directly.
  std::optional<int> floorNumber = grid == kFloors ? adapter->ColumnOf("Csh") : std::nullopt;
  if (floorNumber) {
    auto* sorted = new NumericOrder(view);
    sorted->setSourceModel(model);
    sorted->sort(*floorNumber);
    view->setModel(sorted);
  } else {
    view->setModel(model);
  }
  // A nonzero count of refused cells is shown, and zero clears the status.
  connect(model, &GridTableModel::refused, this, [this](int cells) {
    status_->setText(cells ? ToQ(Format(kRefusedCells, {cells})) : QString());
  });
  QHeaderView* header = view->horizontalHeader();
  // All columns are hidden first. Each shown one is then revealed and moved to visual position i,
  // so the table's order wins over the adapter's.
  for (int c = 0; c < model->columnCount(); ++c) view->setColumnHidden(c, true);
  for (size_t i = 0; i < shown.size(); ++i) {
    view->setColumnHidden(shown[i], false);
    header->moveSection(header->visualIndex(shown[i]), static_cast<int>(i));
    // As wide as the table asks, and never narrower than its title's lines.
    const int width = widths[i];
    // With width 10 and an average character of 7 px this gives (10 + 2) * 7 + 8 = 92. Width 0
    // gives 8 * 7 + 8 = 64. The result is then widened to fit each header line plus 12.
    int pixels = (width > 0 ? width + 2 : 8) * view->fontMetrics().averageCharWidth() + 8;
    for (const QString& line : model->headerData(shown[i], Qt::Horizontal, Qt::DisplayRole).toString().split('\n'))
      pixels = std::max(pixels, header->fontMetrics().horizontalAdvance(line) + 12);
    view->setColumnWidth(shown[i], pixels);
  }
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
  auto* buttons = new QHBoxLayout();
  auto* add = new QPushButton(ToQ(kAddRow), box);
  auto* remove = new QPushButton(ToQ(kDeleteRow), box);
  connect(add, &QPushButton::clicked, this, [this, grid] { AddRow(grid); });
  connect(remove, &QPushButton::clicked, this, [this, grid] { DeleteRow(grid); });
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addStretch();
  layout->addWidget(view);
  layout->addLayout(buttons);
  adapters_[grid] = std::move(adapter);
  models_[grid] = model;
  views_[grid] = view;
  return box;
}

// A pending edit is posted before the insert and the new row is posted after it. The model then
// reloads, and the new row is selected through the proxy, clamped to the last row.
void SysDataDialog::AddRow(Grid grid) {
  GridAdapter& adapter = *adapters_[grid];
  adapter.Post();
  const int row = adapter.Insert(adapter.RowCount());
  adapter.Post();
  models_[grid]->Reload();
  views_[grid]->setCurrentIndex(
      ShownIndex(*views_[grid], models_[grid]->index(std::min(row, adapter.RowCount() - 1), 0)));
}

void SysDataDialog::DeleteRow(Grid grid) {
  // The current index is mapped back to the model, since the proxy can order rows differently.
  // With no current cell, nothing is deleted.
  const QModelIndex current = SourceIndex(*views_[grid], views_[grid]->currentIndex());
  if (!current.isValid()) return;
  adapters_[grid]->Delete(current.row());
  models_[grid]->Reload();
}

QWidget* SysDataDialog::BuildCalcSettingsPage() {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  // FieldsStayAtSizeHint keeps the combo boxes at their natural width instead of stretching them.
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  for (const IntOption& option : IntOptions()) {
    auto* combo = new QComboBox(page);
    for (std::string_view name : option.names) combo->addItem(ToQ(name));
    combo->setCurrentIndex((data_.*option.get)());
    form->addRow(ToQ(option.label), combo);
    // A stored value this program has no name for is kept unless changed.
    writers_.push_back([this, combo, set = option.set] {
      if (combo->currentIndex() >= 0) (data_.*set)(combo->currentIndex());
    });
  }
  auto* stirrups = new QComboBox(page);
  stirrups->addItems({QStringLiteral("单独统计"), QStringLiteral("合并统计")});
  // A true GjTjType selects "单独统计" (index 0), and OK writes index 0 back as true.
  stirrups->setCurrentIndex(data_.GjTjType() ? 0 : 1);
  form->addRow(ToQ(kStirrupCounting), stirrups);
  auto* results = new QCheckBox(ToQ(kSaveResults), page);
  results->setChecked(data_.SaveJsjg());
  form->addRow(results);
  writers_.push_back([this, stirrups, results] {
    data_.SetGjTjType(stirrups->currentIndex() == 0);
    data_.SetSaveJsjg(results->isChecked());
  });
  return page;
}

// The common parameters as rows of description, name and value.
QWidget* SysDataDialog::BuildParameterPage() {
  // Each stored line is split into description, name and value. The writer joins them back with
  // JoinCyszLine.
  const std::vector<std::string>& lines = data_.Cysz().Lines();
  parameters_ = new QTableWidget(static_cast<int>(lines.size()), 3, this);
  parameters_->setObjectName(QStringLiteral("Cysz"));
  QStringList headers;
  for (std::string_view caption : kParameterColumns) headers << ToQ(caption);
  parameters_->setHorizontalHeaderLabels(headers);
  for (size_t r = 0; r < lines.size(); ++r) {
    CyszLine line = SplitCyszLine(lines[r]);
    const int row = static_cast<int>(r);
    parameters_->setItem(row, 0, new QTableWidgetItem(ToQ(line.Description)));
    parameters_->setItem(row, 1, new QTableWidgetItem(ToQ(line.Name)));
    parameters_->setItem(row, 2, new QTableWidgetItem(ToQ(line.Value)));
  }
  parameters_->setColumnWidth(0, 300);
  parameters_->setColumnWidth(1, 140);
  parameters_->horizontalHeader()->setStretchLastSection(true);
  parameters_->verticalHeader()->setDefaultSectionSize(parameters_->fontMetrics().height() + 6);
  // The writer rebuilds every line from the table in row order, so added and removed rows take
  // effect. A cell with no item writes an empty string.
  writers_.push_back([this] {
    std::vector<std::string> written;
    auto text = [this](int row, int column) {
      QTableWidgetItem* item = parameters_->item(row, column);
      return item ? item->text().toStdString() : std::string();
    };
    for (int row = 0; row < parameters_->rowCount(); ++row)
      written.push_back(JoinCyszLine({text(row, 0), text(row, 1), text(row, 2)}));
    data_.Cysz().SetLines(std::move(written));
  });
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(parameters_);
  auto* buttons = new QHBoxLayout();
  auto* add = new QPushButton(ToQ(kAddRow), page);
  auto* remove = new QPushButton(ToQ(kDeleteRow), page);
  connect(add, &QPushButton::clicked, this, [this] {
    // A new row has no items until edited; the writer treats its cells as empty.
    parameters_->insertRow(parameters_->rowCount());
    parameters_->setCurrentCell(parameters_->rowCount() - 1, 0);
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    if (parameters_->currentRow() >= 0) parameters_->removeRow(parameters_->currentRow());
  });
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addStretch();
  layout->addLayout(buttons);
  return page;
}

QWidget* SysDataDialog::BuildTextsPage() {
  auto* page = new QWidget(this);
  auto* layout = new QHBoxLayout(page);
  // The three lists line up with kTextLabels by index.
  const std::array<TRvStringList*, 3> lists = {&data_.CyGjSm(), &data_.CyGhZj(), &data_.GjbhDyb()};
  for (size_t i = 0; i < lists.size(); ++i) {
    auto* column = new QVBoxLayout();
    column->addWidget(new QLabel(ToQ(kTextLabels[i]), page));
    auto* edit = new QPlainTextEdit(Lines(*lists[i]), page);
    column->addWidget(edit);
    layout->addLayout(column);
    writers_.push_back([list = lists[i], edit] { list->SetLines(LinesOf(*edit)); });
  }
  return page;
}

// Commit clears focus, posts every adapter while counting refused cells, reloads the models, and
// runs every writer, even when cells were refused. It then fails on refused cells or on a repeated
// key, and returns true only when there are neither.
bool SysDataDialog::Commit() {
  // An open cell editor hands its text to the model when it loses focus.
  if (QWidget* focused = focusWidget()) focused->clearFocus();
  int refused = 0;
  for (auto& adapter : adapters_) refused += static_cast<int>(adapter->Post().size());
  for (GridTableModel* model : models_) model->Reload();
  for (const auto& write : writers_) write();
  if (refused) {
    status_->setText(ToQ(Format(kRefusedCells, {refused})));
    return false;
  }
  // Floors are checked by Csh on the floor page. Classes (Fxgcdh) and splice types (lx) are both
  // checked on the class page. Only the first repeat found is reported, with its matching
  // kSharedKeys text.
  const std::array<std::pair<std::optional<int64_t>, Page>, 3> shared = {{
      {SharedKey(data_.Csbhk(), &TCSBHEntry::Csh), kFloorPage},
      {SharedKey(data_.Fxgck(), &TFXGCKEntry::Fxgcdh), kClassPage},
      {SharedKey(data_.Djlxk(), &TDjlxEntry::lx), kClassPage},
  }};
  for (size_t i = 0; i < shared.size(); ++i) {
    if (!shared[i].first) continue;
    pages_->setCurrentIndex(shared[i].second);
    status_->setText(ToQ(Format(kSharedKeys[i], {*shared[i].first})));
    return false;
  }
  status_->clear();
  return true;
}

void SysDataDialog::accept() {
  // OK closes the dialog only when Commit succeeds; otherwise the status line already says why.
  if (Commit()) QDialog::accept();
}

}  // namespace vornak
