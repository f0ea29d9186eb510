// "图库管理".
#include "app/dialogs/library_editor_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/dialogs/template_tiles.h"
#include "calc/figure_preview.h"
#include "drawing/drawing_services.h"
#include "drawing/figures_view.h"
#include "drawing/node_doc_item.h"
#include "drawing/ui/graphic_view_widget.h"
#include "drawing/ui/object_inspector.h"
#include "drawing/ui/qt_printer.h"
#include "drawing/ui/tile_view.h"
#include "drawing/ui/tx_inherit_view.h"
#include "library/library_texts.h"
#include "library/mb_space.h"
#include "library/space_docs.h"
#include "library/tk_collections.h"
#include "library/tk_files.h"
#include "library/tk_items.h"
#include "library/tk_list_doc.h"
#include "persist/object/node_item.h"
#include "persist/object/snapshot.h"
#include "persist/object/user_prompt.h"
#include "persist/text/format.h"
#include "persist/text/persist_texts.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

namespace lt = library_texts;

// A filter of the library files in Qt's form.
QString QtFilter(std::string_view filter) {
  QString text = ToQ(filter);
  const QStringList parts = text.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) filters << parts[i];
  return filters.join(QStringLiteral(";;"));
}

LibraryFileKind FileKindOf(int mode) { return mode == 0 ? LibraryFileKind::Figures : LibraryFileKind::Templates; }

// The text editor's font: fixed pitch, with a fallback that has Chinese.
QFont TemplateTextFont() {
  QFont font(QStringLiteral("Courier New"), 10);
  font.setStyleHint(QFont::Monospace);
  font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono"),
                    QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("WenQuanYi Zen Hei Mono")});
  return font;
}

std::vector<std::string> LinesOf(const QString& text) {
  std::vector<std::string> lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(FromQ(line));
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

QString TextOf(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << ToQ(line);
  return list.join(QLatin1Char('\n'));
}

}  // namespace

TfDef_Tkgl::TfDef_Tkgl(TGjtListDoc& listDoc, int mode, TGjCustomProject* project, QWidget* parent)
    : QDialog(parent), listDoc_(listDoc), project_(project), session_(&listDoc) {
  session_.SetMode(mode);
  if (const TDataList* list = listDoc_.DataList()) before_ = TakeSnapshot(*list);
  setWindowTitle(ToQ(lt::kEditorCaption));
  setObjectName(QStringLiteral("TfDef_Tkgl"));
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("pages"));
  tiles_ = new TileView(pages_);
  tiles_->setObjectName(QStringLiteral("tiles"));
  const LibraryEditorMode& info = session_.ModeInfo();
  tiles_->SetTileSize(QSize(info.tileWidth, info.tileHeight));
  connect(tiles_, &TileView::tileActivated, this, [this](const QString& key) { SelectItem(FromQ(key)); });
  pages_->addTab(tiles_, ToQ(lt::kTilesPage));
  pages_->addTab(BuildDrawingPage(), ToQ(lt::kDrawingPage));
  pages_->addTab(BuildTextPage(), ToQ(lt::kTextPage));
  auto* splitter = new QSplitter(this);
  splitter->addWidget(BuildTreePane());
  splitter->addWidget(pages_);
  splitter->setStretchFactor(1, 4);
  splitter->setSizes({200, 800});
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(ToQ(app_texts::kOkCaption));
  buttons->button(QDialogButtonBox::Cancel)->setText(ToQ(app_texts::kCancelCaption));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addWidget(buttons);
  // Deleting the open item in the tree: its edits go with it, after asking.
  listDoc_.OnDeleteItem = [this](TDocument&, TDocItem* item, TDocView*) {
    if (item != session_.Current()) return;
    if (session_.Dirty() && CurrentPrompt().AskYesNoCancel(std::string(lt::kAskSaveEdits)) == YesNoCancel::Yes) {
      SaveItem(false);
    }
    session_.ItemDeleted(item);
    pages_->setCurrentWidget(tiles_);
  };
  RefreshTiles();
  resize(1100, 750);
}

TfDef_Tkgl::~TfDef_Tkgl() {
  listDoc_.OnDeleteItem = nullptr;
  // The views leave the documents before the session frees its own (the
  // index window, a child, would otherwise outlive the editor's document).
  if (auto* index = findChild<TfDef_Inh*>()) index->View()->SetDocument(nullptr);
  editor_->View().OnSelect = nullptr;
  TObjInspector::Shared().ReleaseView(&editor_->View());
  editor_->View().SetDocument(nullptr);
  tree_->SetDocument(nullptr);
}

bool TfDef_Tkgl::Edit(QWidget* parent, TGjtListDoc& listDoc, int mode, TGjCustomProject* project,
                      const std::string& startKey) {
  TfDef_Tkgl window(listDoc, mode, project, parent);
  if (!startKey.empty()) window.SelectItem(startKey);
  window.exec();
  return window.CollectionChanged();
}

TCustomFiguresView& TfDef_Tkgl::EditorView() const { return static_cast<TCustomFiguresView&>(editor_->View()); }

QWidget* TfDef_Tkgl::BuildTreePane() {
  tree_ = new TTxInheritView(this);
  tree_->setObjectName(QStringLiteral("tree"));
  tree_->OnSelectNode = [this](TCustomNodeItem& node, TTxInheritView&) { NodeSelected(node); };
  tree_->SetDocument(&listDoc_);
  QMenu* menu = tree_->TreeView()->Menu();
  menu->addSeparator();
  QAction* load = menu->addAction(ToQ(lt::kLoadLibrary));
  load->setObjectName(QStringLiteral("loadLibrary"));
  connect(load, &QAction::triggered, this, [this] {
    const QString name =
        QFileDialog::getOpenFileName(this, QString(), QString(), QtFilter(session_.ModeInfo().fileFilter));
    if (!name.isEmpty()) LoadLibrary(FromQ(name));
  });
  QAction* save = menu->addAction(ToQ(lt::kSaveLibrary));
  save->setObjectName(QStringLiteral("saveLibrary"));
  connect(save, &QAction::triggered, this, [this] {
    QFileDialog dialog(this, QString(), QString(), QtFilter(session_.ModeInfo().fileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the export asks
    dialog.setDefaultSuffix(ToQ(session_.ModeInfo().fileKind));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
      SaveLibrary(FromQ(dialog.selectedFiles().front()));
    }
  });
  tree_->SelectRoot();
  return tree_;
}

QWidget* TfDef_Tkgl::BuildDrawingPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  editor_ = new GraphicViewWidget(page);
  editor_->setObjectName(QStringLiteral("editor"));
  editor_->UseView<TTxFigureSetView>().SetDocument(&session_.Document());
  // The program's inspector follows what is selected in the drawing (hooks,
  // pens, captions are edited there); it forgets the view when the window goes.
  editor_->View().OnSelect = [](TDocView& view, TDocItem*) { TObjInspector::Shared().ShowSelectionOf(view); };
  toolBar_ = new QToolBar(page);
  toolBar_->setObjectName(QStringLiteral("toolBar"));
  QAction* save = toolBar_->addAction(ToQ(lt::kSaveItem));
  save->setObjectName(QStringLiteral("saveItem"));
  connect(save, &QAction::triggered, this, [this] { SaveItem(); });
  QAction* clear = toolBar_->addAction(ToQ(lt::kNewDrawing));
  clear->setObjectName(QStringLiteral("newDrawing"));
  connect(clear, &QAction::triggered, this, [this] { NewDrawing(); });
  toolBar_->addSeparator();
  for (const EditorToolButton& button : EditorToolButtons()) {
    QAction* action = toolBar_->addAction(ToQ(button.hint));
    action->setObjectName(ToQ(button.hint));
    action->setToolTip(ToQ(button.hint));
    connect(action, &QAction::triggered, this, [this, &button] { Press(button); });
  }
  layout->addWidget(editor_, 1);
  layout->addWidget(toolBar_);
  return page;
}

QWidget* TfDef_Tkgl::BuildTextPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  showBars_ = new QPushButton(ToQ(lt::kShowBars), page);
  showBars_->setObjectName(QStringLiteral("showBars"));
  showBars_->setAutoDefault(false);
  showBars_->setVisible(session_.ModeInfo().showBars);
  connect(showBars_, &QPushButton::clicked, this, [this] { ShowBars(); });
  text_ = new QPlainTextEdit(page);
  text_->setObjectName(QStringLiteral("templateText"));
  text_->setFont(TemplateTextFont());
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(text_, &QPlainTextEdit::textChanged, this, [this] {
    if (!filling_) session_.SetText(LinesOf(text_->toPlainText()));
  });
  barRows_ = new QTableWidget(page);
  barRows_->setObjectName(QStringLiteral("barRows"));
  QStringList columns;
  for (std::string_view column : lt::kBarColumns) columns << ToQ(column);
  barRows_->setColumnCount(static_cast<int>(columns.size()));
  barRows_->setHorizontalHeaderLabels(columns);
  barRows_->verticalHeader()->hide();
  barRows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  barRows_->setMaximumHeight(150);
  barRows_->setVisible(false);
  layout->addWidget(showBars_, 0, Qt::AlignLeft);
  layout->addWidget(text_, 1);
  layout->addWidget(barRows_);
  return page;
}

// ---- items

void TfDef_Tkgl::NodeSelected(TCustomNodeItem& node) {
  auto* item = dynamic_cast<TCustomTxSpaceItem*>(node.Data());
  if (!OpenItem(item) && item) tree_->ShowItem(session_.Current());
}

bool TfDef_Tkgl::OpenItem(TCustomTxSpaceItem* item) {
  if (item && item == session_.Current()) {
    pages_->setCurrentIndex(1);
    return true;
  }
  if (item != session_.Current() && !SettleEdits()) return false;
  if (!item) {
    session_.CloseItem();
    pages_->setCurrentWidget(tiles_);
    return true;
  }
  session_.Open(item);
  SyncTextFromEditor();
  barRows_->setVisible(false);
  tiles_->SelectKey(ToQ(item->Number()));
  pages_->setCurrentIndex(1);
  EditorView().FitToWindow();
  editor_->viewport()->update();
  return true;
}

bool TfDef_Tkgl::SelectItem(const std::string& number) {
  TCustomTkCollect* list = listDoc_.Collection();
  TCustomTxSpaceItem* item = list ? list->Find(number) : nullptr;
  if (!item) return false;
  tree_->ShowItem(item);
  return OpenItem(item);
}

bool TfDef_Tkgl::SaveItem(bool ask) {
  TCustomTxSpaceItem* item = session_.Current();
  if (!item) return false;
  if (ask && !CurrentPrompt().Confirm(FormatText(lt::kAskSaveItem, item->GetCaption()))) return false;
  session_.Save();
  SyncTextFromEditor();
  RefreshTiles();
  if (session_.CheckScript()) ShowScriptProblem();
  return true;
}

void TfDef_Tkgl::NewDrawing() {
  if (!CurrentPrompt().Confirm(std::string(lt::kAskClearDrawing))) return;
  session_.Clear();
  editor_->viewport()->update();
}

void TfDef_Tkgl::SyncTextFromEditor() {
  filling_ = true;
  text_->setPlainText(TextOf(session_.Text()));
  filling_ = false;
}

bool TfDef_Tkgl::SettleEdits() {
  if (!session_.Dirty()) return true;
  switch (CurrentPrompt().AskYesNoCancel(std::string(lt::kAskSaveEdits))) {
    case YesNoCancel::Yes: SaveItem(false); return true;
    case YesNoCancel::No: return true;
    case YesNoCancel::Cancel: return false;
  }
  return false;
}

void TfDef_Tkgl::done(int result) {
  if (!SettleEdits()) return;
  QDialog::done(result);
}

bool TfDef_Tkgl::CollectionChanged() const {
  const TDataList* list = listDoc_.DataList();
  return list && TakeSnapshot(*list) != before_;
}

// ---- tools, tiles, files

void TfDef_Tkgl::Press(const EditorToolButton& button) {
  if (!session_.Press(EditorView(), button.hint)) {
    if (button.action == EditorAction::Print) {
      auto* printer = dynamic_cast<QtPrinter*>(&CurrentPrinter());
      if (printer && printer->HasPrinter()) {
        QPrintDialog dialog(&printer->Printer(), this);
        if (dialog.exec() == QDialog::Accepted) EditorView().Print();
      }
    } else if (button.action == EditorAction::IndexList) {
      auto* index = findChild<TfDef_Inh*>();
      if (!index) {
        index = new TfDef_Inh(this);
        index->setWindowFlag(Qt::Tool);
      }
      index->ShowDocument(&session_.Document());
    }
  }
  editor_->viewport()->update();
}

void TfDef_Tkgl::RefreshTiles() {
  const TDataList* list = listDoc_.DataList();
  if (!list) return;
  FillTemplateTiles(*tiles_, *list);
  RenderTemplateTiles(*tiles_, *list, tiles_->TileSize());
}

std::vector<const TCustomTxSpaceItem*> TfDef_Tkgl::SelectedItems() const {
  std::vector<const TCustomTxSpaceItem*> items;
  for (TDocItem* item : tree_->Selection()) {
    if (auto* figure = dynamic_cast<const TCustomTxSpaceItem*>(item)) items.push_back(figure);
  }
  if (items.empty() && session_.Current()) items.push_back(session_.Current());
  return items;
}

int TfDef_Tkgl::LoadLibrary(const std::filesystem::path& path) {
  try {
    const ImportResult result = ImportLibraryFile(path, FileKindOf(session_.Mode()), listDoc_);
    for (const std::string& warning : result.warnings) CurrentPrompt().ShowMessage(warning);
    tree_->Refresh();
    RefreshTiles();
    return result.count;
  } catch (const std::exception& e) {
    CurrentPrompt().ShowError(e.what());
    return 0;
  }
}

bool TfDef_Tkgl::SaveLibrary(const std::filesystem::path& path) {
  try {
    return ExportLibraryItems(path, FileKindOf(session_.Mode()), SelectedItems());
  } catch (const std::exception& e) {
    CurrentPrompt().ShowError(e.what());
    return false;
  }
}

// ---- the template text

void TfDef_Tkgl::ShowScriptProblem() {
  const std::optional<TemplateScriptProblem> problem = session_.CheckScript();
  if (!problem) return;
  pages_->setCurrentIndex(2);
  if (problem->line > 0) {
    QTextCursor cursor(text_->document()->findBlockByNumber(problem->line - 1));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, problem->column - 1);
    text_->setTextCursor(cursor);
    text_->setFocus();
  }
  CurrentPrompt().ShowError(problem->line > 0 ? Format(lt::kScriptErrorAt, {std::to_string(problem->line),
                                                                             std::to_string(problem->column),
                                                                             problem->message})
                                              : problem->message);
}

void TfDef_Tkgl::ShowBars() {
  if (session_.CheckScript()) return ShowScriptProblem();
  std::unique_ptr<TDocItem> copy = session_.Space().Clone();
  auto* space = dynamic_cast<TCustomMbSpace*>(copy.get());
  if (!space) return;
  space->SetText(session_.Text());
  const std::string key = session_.Current() ? session_.Current()->Number() : std::string();
  const FigurePreview preview = PreviewFigure(*space, session_.Mode(), project_, key);
  barRows_->setRowCount(static_cast<int>(preview.rows.size()));
  for (int r = 0; r < static_cast<int>(preview.rows.size()); ++r) {
    const GjylbRowValues& row = preview.rows[static_cast<size_t>(r)];
    const QStringList cells = {ToQ(row.Gjtbh), QString::number(row.Gh), QString::number(static_cast<double>(row.Zj)),
                               QString::number(row.Gs), QString::number(row.Dlcd), ToQ(row.Bz)};
    for (int c = 0; c < cells.size(); ++c) barRows_->setItem(r, c, new QTableWidgetItem(cells[c]));
  }
  barRows_->setVisible(true);
  std::string alarms;
  for (const std::string& alarm : preview.alarms) alarms += alarm + "\n";
  if (!alarms.empty()) CurrentPrompt().ShowMessage(alarms);
  else if (preview.rows.empty()) CurrentPrompt().ShowMessage(std::string(lt::kNoBars));
}

}  // namespace vornak
