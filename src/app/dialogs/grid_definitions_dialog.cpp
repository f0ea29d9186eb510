// "钢筋图库参数表格管理".
#include "app/dialogs/grid_definitions_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "drawing/ui/figure_image.h"
#include "library/figure_items/template_views.h"
#include "library/grid_definitions.h"
#include "library/grid_scheme_editor.h"
#include "library/library_state.h"
#include "library/library_texts.h"
#include "library/param_table_defs.h"
#include "library/tk_collections.h"
#include "library/tk_items.h"
#include "persist/containers/ini_file.h"
#include "persist/object/user_prompt.h"
#include "persist/text/errors.h"
#include "project/gj_project.h"
#include "project/settings_paths.h"
#include "project/system_library.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

namespace lt = library_texts;
using namespace app_texts;

constexpr QSize kFigureSize(320, 240);

// The filter of ".Gdf" files in Qt's form.
QString GdfFilter() { return ToQ(lt::kGdfFilter).replace(QStringLiteral("|*.Gdf|"), QStringLiteral(";;")).replace(QStringLiteral("|*.*"), QString()); }

QPushButton* Button(QWidget* parent, const char* name, std::string_view caption) {
  auto* button = new QPushButton(ToQ(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

GridDefinitionsDialog::GridDefinitionsDialog(const TMbtCollect& templates, QWidget* parent)
    : QDialog(parent),
      systemTemplates_(templates),
      copy_(std::make_unique<TGjTkGridFieldDefList>()),
      editor_(std::make_unique<GridSchemeEditor>(*copy_)),
      templates_(new QListWidget(this)),
      figure_(new QLabel(this)),
      defaultScheme_(new QLineEdit(this)),
      parameters_(new QTableWidget(this)),
      schemes_(new QListWidget(this)),
      lines_(new QListWidget(this)),
      sample_(new QTableWidget(this)) {
  setWindowTitle(ToQ(lt::kGridManagerCaption));
  setObjectName(QStringLiteral("GridDefinitions"));
  copy_->Assign(GridDefinitions());
  templates_->setObjectName(QStringLiteral("templates"));
  for (int i = 0; i < templates.Count(); ++i) {
    if (const TCustomTxSpaceItem* item = templates.Item(i)) {
      auto* row = new QListWidgetItem(ToQ(item->Number()), templates_);
      row->setData(Qt::UserRole, ToQ(item->Number()));
    }
  }
  connect(templates_, &QListWidget::currentRowChanged, this, &GridDefinitionsDialog::SelectTemplate);
  figure_->setObjectName(QStringLiteral("figure"));
  figure_->setFixedSize(kFigureSize);
  figure_->setAlignment(Qt::AlignCenter);
  defaultScheme_->setObjectName(QStringLiteral("defaultScheme"));
  connect(defaultScheme_, &QLineEdit::editingFinished, this, [this] {
    if (TGjTkGridFieldDef* current = editor_->Current()) current->SetDefaultDef(FromQ(defaultScheme_->text()));
  });
  parameters_->setObjectName(QStringLiteral("parameters"));
  parameters_->setColumnCount(2);
  parameters_->setHorizontalHeaderLabels({ToQ(kParameterCode), ToQ(kParameterName)});
  parameters_->verticalHeader()->hide();
  parameters_->verticalHeader()->setDefaultSectionSize(parameters_->fontMetrics().height() + 6);
  parameters_->horizontalHeader()->setStretchLastSection(true);
  connect(parameters_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    TGjTkGridFieldDef* current = editor_->Current();
    if (filling_ || !current || item->column() != 1) return;
    if (TGjTkFieldNameDef* field = current->CsFields().Def(item->row())) field->SetCsCName(FromQ(item->text()));
  });
  schemes_->setObjectName(QStringLiteral("schemes"));
  connect(schemes_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_ || row < 0) return;
    editor_->SelectScheme(row);
    ShowLines(-1);
  });
  lines_->setObjectName(QStringLiteral("columns"));
  connect(lines_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (filling_) return;
    editor_->SetChecked(lines_->row(item), item->checkState() == Qt::Checked);
    ShowSample();
  });
  sample_->setObjectName(QStringLiteral("sample"));
  sample_->setRowCount(1);
  sample_->verticalHeader()->hide();
  sample_->horizontalHeader()->setDefaultSectionSize(6 * sample_->fontMetrics().averageCharWidth() + 12);
  sample_->setMaximumHeight(80);

  auto* up = Button(this, "moveUp", kMoveUp);
  connect(up, &QPushButton::clicked, this, [this] { ShowLines(editor_->MoveUp(lines_->currentRow())); });
  auto* down = Button(this, "moveDown", kMoveDown);
  connect(down, &QPushButton::clicked, this, [this] { ShowLines(editor_->MoveDown(lines_->currentRow())); });
  auto* save = Button(this, "saveScheme", kSaveScheme);
  connect(save, &QPushButton::clicked, this, [this] { editor_->Save(); });
  auto* read = Button(this, "readGdf", kReadGdf);
  connect(read, &QPushButton::clicked, this, [this] {
    const QString name = QFileDialog::getOpenFileName(this, QString(), QString(), GdfFilter());
    if (!name.isEmpty()) ImportFile(FromQ(name));
  });
  auto* write = Button(this, "writeGdf", kWriteGdf);
  connect(write, &QPushButton::clicked, this, [this] {
    QFileDialog dialog(this, QString(), QString(), GdfFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);  // ExportGridDefinitions asks
    dialog.setDefaultSuffix(ToQ(lt::kGdfExtension));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
      ExportFile(FromQ(dialog.selectedFiles().front()));
    }
  });
  auto* rebuild = Button(this, "rebuild", kRebuildGrids);
  connect(rebuild, &QPushButton::clicked, this, &GridDefinitionsDialog::Rebuild);

  auto* moves = new QHBoxLayout();
  moves->addWidget(up);
  moves->addWidget(down);
  moves->addWidget(save);
  moves->addStretch();
  auto* form = new QFormLayout();
  form->addRow(ToQ(kDefaultSchemeLabel), defaultScheme_);
  auto* lists = new QHBoxLayout();
  auto* left = new QVBoxLayout();
  left->addLayout(form);
  left->addWidget(parameters_, 1);
  lists->addLayout(left, 2);
  auto* middle = new QVBoxLayout();
  middle->addWidget(new QLabel(ToQ(kSchemeColumn), this));
  middle->addWidget(schemes_, 1);
  lists->addLayout(middle, 1);
  auto* right = new QVBoxLayout();
  right->addWidget(lines_, 1);
  right->addLayout(moves);
  lists->addLayout(right, 2);
  auto* page = new QWidget(this);
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  pageLayout->addWidget(figure_, 0, Qt::AlignHCenter);
  pageLayout->addLayout(lists, 1);
  pageLayout->addWidget(sample_);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(templates_);
  splitter->addWidget(page);
  splitter->setStretchFactor(1, 4);
  splitter->setSizes({180, 820});
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(ToQ(kOkCaption));
  buttons->button(QDialogButtonBox::Cancel)->setText(ToQ(kCancelCaption));
  buttons->addButton(read, QDialogButtonBox::ActionRole);
  buttons->addButton(write, QDialogButtonBox::ActionRole);
  buttons->addButton(rebuild, QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &GridDefinitionsDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addWidget(buttons);
  resize(1000, 700);
  if (templates_->count() > 0) templates_->setCurrentRow(0);
}

GridDefinitionsDialog::~GridDefinitionsDialog() = default;

// ---- the selected template

void GridDefinitionsDialog::SelectTemplate(int row) {
  const std::string key = row < 0 ? std::string() : FromQ(templates_->item(row)->data(Qt::UserRole).toString());
  editor_->SelectTemplate(key);
  QImage image;
  for (int i = 0; i < systemTemplates_.Count(); ++i) {
    TCustomTxSpaceItem* item = systemTemplates_.Item(i);
    if (item && item->Number() == key) {
      TGjShowView view;
      image = RenderItemImage(item->TxSpace(), view, kFigureSize);
      break;
    }
  }
  figure_->setPixmap(QPixmap::fromImage(image));
  ShowDefinition();
}

void GridDefinitionsDialog::ShowDefinition() {
  filling_ = true;
  const TGjTkGridFieldDef* current = editor_->Current();
  defaultScheme_->setText(current ? ToQ(current->DefaultDef()) : QString());
  defaultScheme_->setEnabled(current != nullptr);
  parameters_->setRowCount(0);
  schemes_->clear();
  if (current) {
    const TGjTkFieldNameList& fields = current->CsFields();
    parameters_->setRowCount(fields.Count());
    for (int i = 0; i < fields.Count(); ++i) {
      const TGjTkFieldNameDef* field = fields.Def(i);
      auto* code = new QTableWidgetItem(field ? ToQ(field->CsName()) : QString());
      code->setFlags(code->flags() & ~Qt::ItemIsEditable);
      parameters_->setItem(i, 0, code);
      parameters_->setItem(i, 1, new QTableWidgetItem(field ? ToQ(field->CsCName()) : QString()));
    }
    for (const std::string& name : SchemeNames(*current)) schemes_->addItem(ToQ(name));
    schemes_->setCurrentRow(editor_->SchemeIndex());
  }
  filling_ = false;
  ShowLines(-1);
}

void GridDefinitionsDialog::ShowLines(int selected) {
  filling_ = true;
  lines_->clear();
  for (const GridSchemeEditor::CheckLine& line : editor_->Lines()) {
    auto* item = new QListWidgetItem(ToQ(line.Text()), lines_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(line.checked ? Qt::Checked : Qt::Unchecked);
  }
  if (selected >= 0) lines_->setCurrentRow(selected);
  filling_ = false;
  ShowSample();
}

// The preview grid: the checked columns, in the list's order.
void GridDefinitionsDialog::ShowSample() {
  const std::vector<GridColumn> columns = editor_->SampleColumns();
  sample_->setColumnCount(static_cast<int>(columns.size()));
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
    sample_->setHorizontalHeaderItem(i, new QTableWidgetItem(ToQ(columns[static_cast<size_t>(i)].caption)));
    sample_->setColumnHidden(i, !columns[static_cast<size_t>(i)].visible);
  }
}

// ---- files and the rebuild

bool GridDefinitionsDialog::ImportFile(const std::filesystem::path& path) {
  try {
    LoadGridDefinitions(path, *copy_);
  } catch (const Error& e) {
    CurrentPrompt().ShowError(e.what());
    return false;
  }
  editor_ = std::make_unique<GridSchemeEditor>(*copy_);
  SelectTemplate(templates_->currentRow());
  return true;
}

bool GridDefinitionsDialog::ExportFile(const std::filesystem::path& path) {
  editor_->Save();
  try {
    return ExportGridDefinitions(path, *copy_);
  } catch (const Error& e) {
    CurrentPrompt().ShowError(e.what());
    return false;
  }
}

void GridDefinitionsDialog::Rebuild() {
  if (!CurrentPrompt().Confirm(std::string(kRebuildQuestion))) return;
  // The editor points into the definitions the rebuild replaces.
  RebuildGridDefinitions(systemTemplates_, *copy_);
  editor_ = std::make_unique<GridSchemeEditor>(*copy_);
  SelectTemplate(templates_->currentRow());
}

// The copy becomes the program's definitions, and is kept for the next
// start in the user's definitions file.
void GridDefinitionsDialog::accept() {
  if (editor_->Modified()) editor_->Save();
  GridDefinitions().Assign(*copy_);
  try {
    SaveGridDefinitions(WritableSettingsFile(lt::kGdfDefaultFile), GridDefinitions());
  } catch (const Error& e) {
    CurrentPrompt().ShowError(e.what());
  }
  QDialog::accept();
}

bool GridDefinitionsDialog::Edit(QWidget* parent) {
  if (!IsLibraryReady() || !SystemLibrary()) return false;
  const TMbtCollect& templates = SystemLibrary()->GjProject().Mbtk();
  if (GridDefinitions().Count() == 0) RebuildGridDefinitions(templates, GridDefinitions());
  GridDefinitionsDialog dialog(templates, parent);
  return dialog.exec() == QDialog::Accepted;
}

std::optional<std::string> LoadStartUpGridDefinitions() {
  IniFile ini;
  if (std::optional<std::filesystem::path> settings = FindSettingsFile(kSettingsFile)) {
    try {
      ini = IniFile::Load(settings->string());
    } catch (const Error&) {
      // The default file name then.
    }
  }
  const std::string name = ini.ReadString(lt::kGdfSection, lt::kGdfKey, std::string(lt::kGdfDefaultFile));
  const std::filesystem::path file(name);
  std::filesystem::path folder = WritableSettingsFile(lt::kGdfDefaultFile).parent_path();
  if (file.is_relative()) {
    if (std::optional<std::filesystem::path> found = FindSettingsFile(name)) folder = found->parent_path();
  }
  return LoadGridDefinitionsAtStartUp(ini, folder, GridDefinitions());
}

}  // namespace vornak
