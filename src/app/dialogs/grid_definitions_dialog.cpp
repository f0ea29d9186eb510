// "钢筋图库参数表格管理".
#include "app/dialogs/grid_definitions_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/dialogs/template_tiles.h"
#include "drawing/drawing_services.h"
#include "drawing/node_doc_item.h"
#include "drawing/show_item_doc.h"
#include "drawing/tools/view_tools.h"
#include "drawing/ui/graphic_view_widget.h"
#include "drawing/ui/qt_printer.h"
#include "drawing/ui/tile_view.h"
#include "persist/object/node_item.h"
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

// Tiles are drawn at this size: it is set on the TileView and passed to RenderTemplateTiles, so
// the two agree.
constexpr QSize kTileSize(400, 400);
// The key the zoom tool is registered under on the figure document. The toolbar's zoom-rectangle
// action selects the view's tool by the same key.
constexpr const char* kZoomToolName = "TZoomTool";

// The filter of ".Gdf" files in Qt's form.
QString GdfFilter() { return ToQ(lt::kGdfFilter).replace(QStringLiteral("|*.Gdf|"), QStringLiteral(";;")).replace(QStringLiteral("|*.*"), QString()); }

// With autoDefault off, a focused action button doesn't become the dialog's default button when it
// takes focus.
QPushButton* Button(QWidget* parent, const char* name, std::string_view caption) {
  auto* button = new QPushButton(ToQ(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// Everything here edits copy_, a copy of the program's grid definitions. editor_ is built on that
// copy. Only accept writes the copy back, so Cancel leaves the program's definitions as they were.
GridDefinitionsDialog::GridDefinitionsDialog(TMbtCollect& templates, QWidget* parent)
    : QDialog(parent),
      systemTemplates_(templates),
      copy_(std::make_unique<TGjTkGridFieldDefList>()),
      editor_(std::make_unique<GridSchemeEditor>(*copy_)),
      figure_(std::make_unique<TShowItemDoc>()),
      templates_(new QTreeWidget(this)),
      defaultScheme_(new QLineEdit(this)),
      parameters_(new QTableWidget(this)),
      schemes_(new QListWidget(this)),
      lines_(new QListWidget(this)),
      sample_(new QTableWidget(this)) {
  setWindowTitle(ToQ(lt::kGridManagerCaption));
  setObjectName(QStringLiteral("GridDefinitions"));
  // The copy is filled before NodeSelected runs at the end of the constructor, since the editor
  // shows its contents.
  copy_->Assign(GridDefinitions());
  templates_->setObjectName(QStringLiteral("templates"));
  templates_->setHeaderHidden(true);
  FillTree();
  connect(templates_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* node) { NodeSelected(node); });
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
  // Only column 1, the name, writes back; the code column is read-only. The row is used as the
  // field's index because ShowDefinition fills the rows in field order. filling_ ignores the
  // changes ShowDefinition makes itself.
  connect(parameters_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    TGjTkGridFieldDef* current = editor_->Current();
    if (filling_ || !current || item->column() != 1) return;
    if (TGjTkFieldNameDef* field = current->CsFields().Def(item->row())) field->SetCsCName(FromQ(item->text()));
  });
  schemes_->setObjectName(QStringLiteral("schemes"));
  // Row -1 arrives when the list is cleared, and filling_ covers ShowDefinition's own
  // setCurrentRow. A real choice selects the scheme and redraws its lines with none selected.
  connect(schemes_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_ || row < 0) return;
    editor_->SelectScheme(row);
    ShowLines(-1);
  });
  lines_->setObjectName(QStringLiteral("columns"));
  // A check toggled by the user goes to the editor by row, and then the preview is redrawn.
  // filling_ keeps ShowLines' own setCheckState calls from getting here.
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
  // MoveUp and MoveDown return the row to select afterwards, so the selection follows the moved
  // line.
  connect(up, &QPushButton::clicked, this, [this] { ShowLines(editor_->MoveUp(lines_->currentRow())); });
  auto* down = Button(this, "moveDown", kMoveDown);
  connect(down, &QPushButton::clicked, this, [this] { ShowLines(editor_->MoveDown(lines_->currentRow())); });
  auto* save = Button(this, "saveScheme", kSaveScheme);
  connect(save, &QPushButton::clicked, this, [this] { editor_->Save(); });
  auto* read = Button(this, "readGdf", kReadGdf);
  // An empty name means the file dialog was cancelled.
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
    // The first selected file is used, and only when the dialog was accepted.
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
  auto* pages = new QTabWidget(page);
  pages->addTab(BuildGraphicPage(), ToQ(kGraphicPage));
  pageLayout->addWidget(pages, 3);
  pageLayout->addLayout(lists, 2);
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
  resize(1100, 800);
  // The first top-level node is chosen when there is one. The explicit NodeSelected also covers an
  // empty tree, where it gets null and the tiles are shown.
  if (templates_->topLevelItemCount() > 0) templates_->setCurrentItem(templates_->topLevelItem(0));
  NodeSelected(templates_->currentItem());
}

GridDefinitionsDialog::~GridDefinitionsDialog() {
  // The view lets go of the figure's document first.
  figureView_->View().SetDocument(nullptr);
}

// "图形界面": the tiles, or the figure with its buttons above it.
QWidget* GridDefinitionsDialog::BuildGraphicPage() {
  // Page 0 is the tiles and page 1 the figure. ShowTemplate switches by index 1, so the order of
  // the addWidget calls matters.
  graphic_ = new QStackedWidget(this);
  tiles_ = new TileView(graphic_);
  tiles_->setObjectName(QStringLiteral("templateTiles"));
  tiles_->SetTileSize(kTileSize);
  // Activating a tile selects that template's node in the tree, and the tree's currentItemChanged
  // handler then shows it.
  connect(tiles_, &TileView::tileActivated, this, [this](const QString& key) { SelectTemplate(FromQ(key)); });
  graphic_->addWidget(tiles_);

  auto* page = new QWidget(graphic_);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QToolBar(page);
  bar->setObjectName(QStringLiteral("figureToolBar"));
  figureView_ = new GraphicViewWidget(page);
  figureView_->setObjectName(QStringLiteral("figureView"));
  // The view draws figure_, which the destructor detaches before figure_ goes away.
  figureView_->UseView<TGjShowView>().SetDocument(figure_.get());
  figure_->RegisterTool(kZoomToolName, "", std::make_unique<TZoomTool>());
  for (const MenuCommand& entry : kFigureToolBar) {
    QAction* action = bar->addAction(ToQ(entry.caption));
    action->setObjectName(ToQ(entry.name));
    const std::string_view name = entry.name;
    connect(action, &QAction::triggered, this, [this, name] {
      TCustomGraphicView& view = figureView_->View();
      if (name == kFitWindow) view.FitToWindow();
      else if (name == kFitWidth) view.FitToWidth();
      else if (name == kZoomRect) view.SetTool(kZoomToolName);
      else if (name == kZoomOne) view.SetZoom(1);
      else if (name == kPrintFigure) PrintFigure();
      // The viewport is repainted after every toolbar action, whatever it changed.
      figureView_->viewport()->update();
    });
  }
  layout->addWidget(bar);
  layout->addWidget(figureView_, 1);
  graphic_->addWidget(page);
  return graphic_;
}

// "打印": the figure on the printer chosen in the print dialog.
void GridDefinitionsDialog::PrintFigure() {
  // Printing needs a QtPrinter with a printer, and a figure on show. Otherwise nothing happens.
  auto* printer = dynamic_cast<QtPrinter*>(&CurrentPrinter());
  if (!figure_->Shown() || !printer || !printer->HasPrinter()) return;
  QPrintDialog dialog(&printer->Printer(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  // A failure while printing is shown to the user instead of leaving the dialog.
  try {
    figureView_->View().Print();
  } catch (const std::exception& e) {
    CurrentPrompt().ShowError(e.what());
  }
}

// ---- the tree and the selected template

// The templates' index tree, as the library's list would build it; a
// template's node keeps its number.
void GridDefinitionsDialog::FillTree() {
  // A temporary root node named after the collection. Each template item adds its own nodes under
  // it.
  TNodeDocItem root;
  root.SetCaption(systemTemplates_.ClassName());
  root.SetDescription(systemTemplates_.Title());
  for (int i = 0; i < systemTemplates_.Count(); ++i) {
    if (TCustomTxSpaceItem* item = systemTemplates_.Item(i)) item->FillTreeNode(root);
  }
  // Held in a std::function so the lambda can call itself for each child. Each label prefers the
  // node's description to its caption. Only nodes whose data is a template item store a number
  // under Qt::UserRole; other nodes keep none, which NodeSelected reads as "no template".
  std::function<void(const TCustomNodeItem&, QTreeWidgetItem*)> add = [&](const TCustomNodeItem& node,
                                                                         QTreeWidgetItem* parent) {
    const std::string description = node.GetDescription();
    auto* shown = new QTreeWidgetItem(QStringList{ToQ(description.empty() ? node.Caption() : description)});
    if (auto* item = dynamic_cast<TCustomTxSpaceItem*>(node.Data())) shown->setData(0, Qt::UserRole, ToQ(item->Number()));
    if (parent) parent->addChild(shown);
    else templates_->addTopLevelItem(shown);
    const TCustomNodeList* children = node.Children();
    for (int i = 0; children && i < children->Count(); ++i) add(*children->Nodes(i), shown);
  };
  // The old nodes are removed, so a second fill doesn't add the nodes twice.
  templates_->clear();
  add(root, nullptr);
  // Only the root's children are opened at first.
  templates_->expandToDepth(0);
}

bool GridDefinitionsDialog::ShowsTiles() const { return graphic_->currentWidget() == tiles_; }

// Finds the first node whose stored number equals number and makes it current, which runs
// NodeSelected through the tree's signal. It returns false when no node carries that number.
bool GridDefinitionsDialog::SelectTemplate(const std::string& number) {
  const QString key = ToQ(number);
  for (QTreeWidgetItemIterator it(templates_); *it; ++it) {
    if ((*it)->data(0, Qt::UserRole).toString() != key) continue;
    templates_->setCurrentItem(*it);
    templates_->scrollToItem(*it);
    return true;
  }
  return false;
}

// Empty when no node is current or the current node is not a template.
std::string GridDefinitionsDialog::CurrentNumber() const {
  const QTreeWidgetItem* node = templates_->currentItem();
  return node ? FromQ(node->data(0, Qt::UserRole).toString()) : std::string();
}

// An empty number, or one the collection doesn't find, clears the editor's template and shows the
// tiles. Either way the definition panels are redrawn afterwards.
void GridDefinitionsDialog::NodeSelected(QTreeWidgetItem* node) {
  const std::string number = node ? FromQ(node->data(0, Qt::UserRole).toString()) : std::string();
  TCustomTxSpaceItem* item = number.empty() ? nullptr : systemTemplates_.Find(number);
  editor_->SelectTemplate(item ? number : std::string());
  if (item) ShowTemplate(item);
  else ShowTiles();
  ShowDefinition();
}

void GridDefinitionsDialog::ShowTemplate(TCustomTxSpaceItem* item) {
  // The figure is shown on page 1 and fitted to the window.
  figure_->Show(&item->TxSpace());
  graphic_->setCurrentIndex(1);
  figureView_->View().FitToWindow();
  figureView_->viewport()->update();
}

// Nothing is shown in the figure. The tiles are filled and rendered only the first time;
// tilesDrawn_ keeps later visits from drawing them again.
void GridDefinitionsDialog::ShowTiles() {
  figure_->Show(nullptr);
  graphic_->setCurrentWidget(tiles_);
  if (tilesDrawn_) return;
  FillTemplateTiles(*tiles_, systemTemplates_);
  RenderTemplateTiles(*tiles_, systemTemplates_, kTileSize);
  tilesDrawn_ = true;
}

// filling_ is set for the whole refill, so the handlers ignore the changes made here. With no
// current definition the panels stay empty and the default-scheme field is disabled.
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
      // A missing field still gets a row, with empty texts, so rows keep matching field indexes.
      auto* code = new QTableWidgetItem(field ? ToQ(field->CsName()) : QString());
      code->setFlags(code->flags() & ~Qt::ItemIsEditable);
      parameters_->setItem(i, 0, code);
      parameters_->setItem(i, 1, new QTableWidgetItem(field ? ToQ(field->CsCName()) : QString()));
    }
    for (const std::string& name : SchemeNames(*current)) schemes_->addItem(ToQ(name));
    schemes_->setCurrentRow(editor_->SchemeIndex());
  }
  filling_ = false;
  // Called after filling_ is reset, since ShowLines sets and resets it itself.
  ShowLines(-1);
}

// Rebuilds the list from the editor's current lines. A selected value of -1 leaves no line
// selected.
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
  // Hidden columns stay in the grid, so column i always matches the editor's column i.
  const std::vector<GridColumn> columns = editor_->SampleColumns();
  sample_->setColumnCount(static_cast<int>(columns.size()));
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
    sample_->setHorizontalHeaderItem(i, new QTableWidgetItem(ToQ(columns[static_cast<size_t>(i)].caption)));
    sample_->setColumnHidden(i, !columns[static_cast<size_t>(i)].visible);
  }
}

// ---- files and the rebuild

bool GridDefinitionsDialog::ImportFile(const std::filesystem::path& path) {
  // On a load error the editor and the panels are left as they were, and false is returned.
  try {
    LoadGridDefinitions(path, *copy_);
  } catch (const Error& e) {
    CurrentPrompt().ShowError(e.what());
    return false;
  }
  // A new editor is built over the reloaded copy, and the current node is shown again from it.
  editor_ = std::make_unique<GridSchemeEditor>(*copy_);
  NodeSelected(templates_->currentItem());
  return true;
}

bool GridDefinitionsDialog::ExportFile(const std::filesystem::path& path) {
  // Pending scheme edits go into the copy first, so the file holds what is on screen.
  editor_->Save();
  try {
    // Returns ExportGridDefinitions' own answer. A thrown Error is shown and turns into false.
    return ExportGridDefinitions(path, *copy_);
  } catch (const Error& e) {
    CurrentPrompt().ShowError(e.what());
    return false;
  }
}

void GridDefinitionsDialog::Rebuild() {
  // Nothing happens unless the user confirms.
  if (!CurrentPrompt().Confirm(std::string(kRebuildQuestion))) return;
  // The editor points into the definitions the rebuild replaces.
  RebuildGridDefinitions(systemTemplates_, *copy_);
  // The editor is rebuilt over the new definitions, and the current node is redrawn from it.
  editor_ = std::make_unique<GridSchemeEditor>(*copy_);
  NodeSelected(templates_->currentItem());
}

// The copy becomes the program's definitions, and is kept for the next
// start in the user's definitions file.
void GridDefinitionsDialog::accept() {
  // The editor saves only when it reports a change. Then the whole copy replaces the program's
  // definitions.
  if (editor_->Modified()) editor_->Save();
  GridDefinitions().Assign(*copy_);
  try {
    // A failed write is only reported. The dialog still closes, and the new definitions stay in
    // use for this run.
    SaveGridDefinitions(WritableSettingsFile(lt::kGdfDefaultFile), GridDefinitions());
  } catch (const Error& e) {
    CurrentPrompt().ShowError(e.what());
  }
  QDialog::accept();
}

// Returns false at once when the library isn't ready or there is no system library. Empty
// definitions are first rebuilt from the system templates, so the dialog's copy starts with
// something. Returns true on OK.
bool GridDefinitionsDialog::Edit(QWidget* parent) {
  if (!IsLibraryReady() || !SystemLibrary()) return false;
  TMbtCollect& templates = SystemLibrary()->GjProject().Mbtk();
  if (GridDefinitions().Count() == 0) RebuildGridDefinitions(templates, GridDefinitions());
  GridDefinitionsDialog dialog(templates, parent);
  return dialog.exec() == QDialog::Accepted;
}

// A settings file that can't be read is ignored, and an empty IniFile is used. The definitions
// file name then falls back to the default.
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
  // A relative name is looked for among the settings folders. Otherwise, and for an absolute name,
  // the writable settings folder is passed on.
  if (file.is_relative()) {
    if (std::optional<std::filesystem::path> found = FindSettingsFile(name)) folder = found->parent_path();
  }
  return LoadGridDefinitionsAtStartUp(ini, folder, GridDefinitions());
}

}  // namespace vornak
